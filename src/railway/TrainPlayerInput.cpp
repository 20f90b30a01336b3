/*
 * Turns key presses into calls on the train's locomotive and doors controller. onEnable looks both
 * up once, and update then runs each frame: throttle and brake, top speed, switches, doors and
 * custom events, in that order. Throttle and brake follow keys while they are held; the rest act
 * on the frame a key goes down.
 */
#include "railway/TrainPlayerInput.h"

#include <algorithm>
#include <string>

namespace RailroadSystem {

namespace {
// Physics-driven trains stop taking a higher top speed at this value.
constexpr float kPhysicsTrainSpeedLimit = 105;

// Chooses from the state the controller reports rather than from earlier key presses, so the key
// still does the right thing after something else has moved the door.
void ToggleCabDoor(ITrainDoorsController& doors, bool left) {
    if (left) {
        if (doors.CabinLeftDoorOpen()) doors.CloseCabinDoorLeft();
        else doors.OpenCabinDoorLeft();
        return;
    }
    if (doors.CabinRightDoorOpen()) doors.CloseCabinDoorRight();
    else doors.OpenCabinDoorRight();
}

void TogglePassengerDoors(ITrainDoorsController& doors, StationDoorDirection side) {
    const bool left = side == StationDoorDirection::Left;
    if (left ? doors.PassengerLeftDoorOpen() : doors.PassengerRightDoorOpen()) {
        if (left) doors.ClosePassengersLeftDoors();
        else doors.ClosePassengersRightDoors();
        return;
    }
    // OpenPassengersDoors without an argument works from the stored side, so the side has to be
    // set first. In TrainDoorsController this setter also reaches the wagons, which the overload
    // taking a side does not.
    doors.StationDoorDirection(side);
    doors.OpenPassengersDoors();
}
}  // namespace

void TrainPlayerInput::describe(engine::Describe<TrainPlayerInput>& d) {
    // Whether the keyboard drives the train (the panel then stands still).
    d.field("enablePlayerInput", &TrainPlayerInput::enablePlayerInput);
    // A "trainInputSettings" asset; without one the keyboard does nothing.
    d.field("inputSettings", &TrainPlayerInput::inputSettings);
    // Raised by the keys of the table's customEventTriggers, by position.
    d.field("customEvents", &TrainPlayerInput::customEvents);
}

void TrainPlayerInput::onEnable() {
    // Later enables keep the first result, even where a lookup found nothing.
    if (_cached) return;
    _cached = true;
    _locomotive.reset(component<ILocomotive>());
    _railwayVehicle.reset(component<IRailwayVehicle>());
    _doorsController.reset(component<ITrainDoorsController>());
}

void TrainPlayerInput::update() {
    // Keyboard driving off, or no key table.
    if (!enablePlayerInput || !inputSettings) return;
    const TrainInputSettings& keys = *inputSettings;
    // Compares addresses, so a table is checked once and a different table is checked when it is
    // put in. It comes before the locomotive test, so a train without one still gets its key
    // warnings.
    if (_checkedSettings != &keys) WarnAboutUnknownKeys(keys);
    // Nothing to drive.
    ILocomotive* locomotive = _locomotive.get();
    if (!locomotive) return;
    const engine::Input& input = engine().input();
    Drive(*locomotive, input, keys);
    ChangeMaxSpeed(*locomotive, input, keys);
    Operate(*locomotive, input, keys);
    OperateDoors(input, keys);
    RaiseCustomEvents(input, keys);
}

void TrainPlayerInput::Drive(ILocomotive& locomotive, const engine::Input& input, const TrainInputSettings& keys) {
    // Forward wins when both keys are held, and no key writes 0, so a throttle set elsewhere does
    // not last while the keyboard drives. Under emergency brakes the throttle is not written at
    // all.
    if (!locomotive.EmergencyBrakes())
        locomotive.Acceleration(input.getKey(keys.forward) ? 1.0f : (input.getKey(keys.reverse) ? -1.0f : 0.0f));
    // The brake key is all or nothing, and it leaves the brake value alone while automatic brakes
    // are on.
    if (!locomotive.AutomaticBrakes()) locomotive.Brake(input.getKey(keys.brakes) ? 1.0f : 0.0f);
}

void TrainPlayerInput::ChangeMaxSpeed(ILocomotive& locomotive, const engine::Input& input,
                                      const TrainInputSettings& keys) {
    const float step = keys.speedIncreaseAmount;
    if (input.getKeyDown(keys.increaseSpeed)) {
        IRailwayVehicle* vehicle = _railwayVehicle.get();
        const bool physicsTrain = vehicle && vehicle->TrainType() == TrainType::PhysicsBased;
        // The limit is tested before the step is added: at 100 with a step of 10 the train is
        // asked for 110, and the next press does nothing.
        if (!physicsTrain || locomotive.MaxSpeed() < kPhysicsTrainSpeedLimit)
            locomotive.MaxSpeed(locomotive.MaxSpeed() + step);
    }
    if (input.getKeyDown(keys.decreaseSpeed)) {
        // Never below 0: the setter keeps absolute values, so a negative result would come
        // back as a positive top speed.
        const float current = locomotive.MaxSpeed();
        // From 5 with a step of 10 this sets 0, not -5.
        locomotive.MaxSpeed(current > 0 ? std::max(current - step, 0.0f) : 0.0f);
    }
}

void TrainPlayerInput::Operate(ILocomotive& locomotive, const engine::Input& input, const TrainInputSettings& keys) {
    if (input.getKeyDown(keys.lights)) locomotive.ToggleLights();
    if (input.getKeyDown(keys.internalLights)) locomotive.ToggleInternalLights();
    if (input.getKeyDown(keys.honk)) locomotive.Honk();
    if (input.getKeyDown(keys.bell)) locomotive.ToogleBell();
    if (input.getKeyDown(keys.toggleEngine)) locomotive.ToggleEngine();
    if (input.getKeyDown(keys.toggleEmergencyBrakes)) locomotive.ToggleEmergencyBrakes();
}

void TrainPlayerInput::OperateDoors(const engine::Input& input, const TrainInputSettings& keys) {
    ITrainDoorsController* doors = _doorsController.get();
    // A train without doors ignores the door keys.
    if (!doors) return;
    if (input.getKeyDown(keys.cabinLeftDoor)) ToggleCabDoor(*doors, true);
    if (input.getKeyDown(keys.cabinRightDoor)) ToggleCabDoor(*doors, false);
    if (input.getKeyDown(keys.passengerLeftDoor)) TogglePassengerDoors(*doors, StationDoorDirection::Left);
    if (input.getKeyDown(keys.passengerRightDoor)) TogglePassengerDoors(*doors, StationDoorDirection::Right);
}

void TrainPlayerInput::RaiseCustomEvents(const engine::Input& input, const TrainInputSettings& keys) {
    // Both lists come from data and may differ in length: keys without an event do nothing.
    const size_t count = std::min(keys.customEventTriggers.size(), customEvents.size());
    // The event list's size is tested again on each pass because an invoked event may shorten
    // customEvents while the loop runs.
    for (size_t i = 0; i < count; ++i)
        if (input.getKeyDown(keys.customEventTriggers[i]) && i < customEvents.size()) customEvents[i].invoke();
}

void TrainPlayerInput::WarnAboutUnknownKeys(const TrainInputSettings& keys) {
    // Remembered before the warnings so each table is reported once instead of every frame. The
    // pointer is compared with the current table and never read through.
    _checkedSettings = &keys;
    if (keys.customEventTriggers.size() > customEvents.size())
        engine().log().warning("TrainPlayerInput on '" + sceneObject().name() + "': " +
                               std::to_string(keys.customEventTriggers.size()) + " custom keys but " +
                               std::to_string(customEvents.size()) + " custom events; the extra keys do nothing");
    for (const std::string& key : keys.UnknownKeys())
        engine().log().warning("TrainPlayerInput on '" + sceneObject().name() + "': unknown key \"" + key +
                               "\" in '" + keys.name() + "'; it never fires");
}

}  // namespace RailroadSystem
