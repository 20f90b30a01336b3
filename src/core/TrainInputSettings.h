#pragma once
// The keyboard bindings of the train's keyboard driving (a data asset, kind
// "trainInputSettings"). Keys are named as engine/KeyNames.h names them.
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Describe.h"

class TrainInputSettings : public engine::Asset {
public:
    static constexpr const char* kAssetKind = "trainInputSettings";

    std::string toggleEngine = "E";
    std::string forward = "W";
    std::string reverse = "S";
    std::string increaseSpeed = "PageUp";
    std::string decreaseSpeed = "PageDown";
    // Top-speed change per key press, in the locomotive's speed unit.
    float speedIncreaseAmount = 5;
    std::string brakes = "Space";
    std::string toggleEmergencyBrakes = "LeftControl";
    std::string lights = "L";
    std::string internalLights = "I";
    std::string honk = "H";
    std::string bell = "B";
    // Digits of the top row.
    std::string cabinLeftDoor = "Alpha1";
    std::string cabinRightDoor = "Alpha2";
    std::string passengerLeftDoor = "Alpha3";
    std::string passengerRightDoor = "Alpha4";
    // Key i raises custom event i of the keyboard input.
    std::vector<std::string> customEventTriggers;

    static void describe(engine::Record<TrainInputSettings>& r);

    // Every bound name that is not a known key, in table order (such a key never fires).
    std::vector<std::string> UnknownKeys() const;
};
