/*
 * Describes the key bindings as named fields and checks the bound key names against the engine's
 * known keys. The two parts keep separate member lists, so a new binding has to be added to both
 * the field descriptions and the check.
 */
#include "core/TrainInputSettings.h"

#include "engine/KeyNames.h"

void TrainInputSettings::describe(engine::Record<TrainInputSettings>& r) {
    r.field("toggleEngine", &TrainInputSettings::toggleEngine);
    r.field("forward", &TrainInputSettings::forward);
    r.field("reverse", &TrainInputSettings::reverse);
    r.field("increaseSpeed", &TrainInputSettings::increaseSpeed);
    r.field("decreaseSpeed", &TrainInputSettings::decreaseSpeed);
    r.field("speedIncreaseAmount", &TrainInputSettings::speedIncreaseAmount);
    r.field("brakes", &TrainInputSettings::brakes);
    r.field("toggleEmergencyBrakes", &TrainInputSettings::toggleEmergencyBrakes);
    r.field("lights", &TrainInputSettings::lights);
    r.field("internalLights", &TrainInputSettings::internalLights);
    r.field("honk", &TrainInputSettings::honk);
    r.field("bell", &TrainInputSettings::bell);
    r.field("cabinLeftDoor", &TrainInputSettings::cabinLeftDoor);
    r.field("cabinRightDoor", &TrainInputSettings::cabinRightDoor);
    r.field("passengerLeftDoor", &TrainInputSettings::passengerLeftDoor);
    r.field("passengerRightDoor", &TrainInputSettings::passengerRightDoor);
    r.field("customEventTriggers", &TrainInputSettings::customEventTriggers);
}

std::vector<std::string> TrainInputSettings::UnknownKeys() const {
    // Pointers avoid copying the strings. speedIncreaseAmount is left out because it is not
    // checked as a key, and customEventTriggers has its own loop because it holds several names.
    const std::string* bound[] = {&toggleEngine, &forward, &reverse, &increaseSpeed, &decreaseSpeed, &brakes,
                                  &toggleEmergencyBrakes, &lights, &internalLights, &honk, &bell,
                                  &cabinLeftDoor, &cabinRightDoor, &passengerLeftDoor, &passengerRightDoor};
    std::vector<std::string> unknown;
    for (const std::string* key : bound)
        if (!engine::isKnownKey(*key)) unknown.push_back(*key);
    for (const std::string& key : customEventTriggers)
        if (!engine::isKnownKey(key)) unknown.push_back(key);
    // Empty when every name is known. Repeats are kept: one unknown name bound to both forward and
    // bell appears twice, ahead of unknown custom triggers.
    return unknown;
}
