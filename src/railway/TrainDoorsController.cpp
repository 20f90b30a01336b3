/*
 * Opens and shuts the cab and passenger doors of one vehicle and passes passenger-door orders on
 * to the controllers of its coupled wagons. A public call acts on this vehicle's own doors first,
 * then ForEachWagon repeats the same call on each wagon. The wagon list is a cache taken from the
 * locomotive, so UpdateWagonsDoorsControllers has to run again after the coupled wagons change.
 * The open flags decide whether a side is worked on at all, and _passingDown stops a call that
 * comes back round to a controller still passing it on.
 */
#include "railway/TrainDoorsController.h"

#include <string>

namespace RailroadSystem {

void TrainDoorsController::describe(engine::Describe<TrainDoorsController>& d) {
    // "BothSides", "Left" or "Right": the side the passenger doors open on until a station
    // stop sets it.
    d.field("_stationDoorDirection", &TrainDoorsController::_stationDoorDirection);
    // Sound sources: cab door open and close, passenger door open (after each door) and
    // close (once per side), and the doors-closing warning. Any may be null (silent).
    d.field("openCabinDoorSFX", &TrainDoorsController::openCabinDoorSFX);
    d.field("closeCabinDoorSFX", &TrainDoorsController::closeCabinDoorSFX);
    d.field("openPassengerDoorSFX", &TrainDoorsController::openPassengerDoorSFX);
    d.field("closePassengerDoorSFX", &TrainDoorsController::closePassengerDoorSFX);
    d.field("closeDoorsWarningSFX", &TrainDoorsController::closeDoorsWarningSFX);
    // The two cab doors, and the passenger doors of each side in the order they open.
    d.field("cabinDoorLeft", &TrainDoorsController::cabinDoorLeft);
    d.field("cabinDoorRight", &TrainDoorsController::cabinDoorRight);
    d.field("passengerDoorsLeft", &TrainDoorsController::passengerDoorsLeft);
    d.field("passengerDoorsRight", &TrainDoorsController::passengerDoorsRight);
    // The door flags (true = open) as the doors start.
    d.field("_cabinLeftDoorOpen", &TrainDoorsController::_cabinLeftDoorOpen);
    d.field("_cabinRightDoorOpen", &TrainDoorsController::_cabinRightDoorOpen);
    d.field("_passengerLeftDoorOpen", &TrainDoorsController::_passengerLeftDoorOpen);
    d.field("_passengerRightDoorOpen", &TrainDoorsController::_passengerRightDoorOpen);

    d.method("OpenCabinDoorLeft", &TrainDoorsController::OpenCabinDoorLeft);
    d.method("OpenCabinDoorRight", &TrainDoorsController::OpenCabinDoorRight);
    d.method("CloseCabinDoorLeft", &TrainDoorsController::CloseCabinDoorLeft);
    d.method("CloseCabinDoorRight", &TrainDoorsController::CloseCabinDoorRight);
    // Bindings get the station-side form; the one-argument form is for code.
    d.method("OpenPassengersDoors", static_cast<void (TrainDoorsController::*)()>(&TrainDoorsController::OpenPassengersDoors));
    d.method("ClosePassengersDoors", &TrainDoorsController::ClosePassengersDoors);
    d.method("ClosePassengersLeftDoors", &TrainDoorsController::ClosePassengersLeftDoors);
    d.method("ClosePassengersRightDoors", &TrainDoorsController::ClosePassengersRightDoors);
    d.method("UpdateWagonsDoorsControllers", &TrainDoorsController::UpdateWagonsDoorsControllers);
    d.method("CloseDoorWarning", &TrainDoorsController::CloseDoorWarning);
}

// Only the first enable does the setup. The locomotive is looked up before the wagon list is
// built, because building the list reads _locomotive.
void TrainDoorsController::onEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    _locomotive.reset(component<ILocomotive>());
    UpdateWagonsDoorsControllers();
}

// Moves no doors: it only stores the side for the next opening, here and on the wagons. The door
// flags are therefore not copied back.
void TrainDoorsController::StationDoorDirection(RailroadSystem::StationDoorDirection direction) {
    _stationDoorDirection = direction;
    ForEachWagon([direction](TrainDoorsController& wagon) { wagon.StationDoorDirection(direction); }, false);
}

void TrainDoorsController::OpenCabinDoorLeft() { OpenCab(cabinDoorLeft, _cabinLeftDoorOpen, "cabinDoorLeft"); }
void TrainDoorsController::OpenCabinDoorRight() { OpenCab(cabinDoorRight, _cabinRightDoorOpen, "cabinDoorRight"); }
void TrainDoorsController::CloseCabinDoorLeft() { CloseCab(cabinDoorLeft, _cabinLeftDoorOpen, "cabinDoorLeft"); }
void TrainDoorsController::CloseCabinDoorRight() { CloseCab(cabinDoorRight, _cabinRightDoorOpen, "cabinDoorRight"); }

void TrainDoorsController::OpenPassengersDoors() {
    if (_passingDown) return;  // reached again through a wagon list that loops back
    OpenOwnDoors();
    ForEachWagon([](TrainDoorsController& wagon) { wagon.OpenPassengersDoors(); }, true);
}

// The side is stored on this controller alone; wagons open on the side they already hold, which
// StationDoorDirection passes down.
void TrainDoorsController::OpenPassengersDoors(RailroadSystem::StationDoorDirection doorsDiretion) {
    _stationDoorDirection = doorsDiretion;
    OpenPassengersDoors();
}

// Works on both sides whatever the station side is, so doors opened before the direction changed
// are shut too. A side whose flag is off is skipped.
void TrainDoorsController::ClosePassengersDoors() {
    if (_passingDown) return;
    CloseOwnSide(Side::Left);
    CloseOwnSide(Side::Right);
    ForEachWagon([](TrainDoorsController& wagon) { wagon.ClosePassengersDoors(); }, true);
}

void TrainDoorsController::ClosePassengersLeftDoors() {
    if (_passingDown) return;
    CloseOwnSide(Side::Left);
    ForEachWagon([](TrainDoorsController& wagon) { wagon.ClosePassengersLeftDoors(); }, true);
}

void TrainDoorsController::ClosePassengersRightDoors() {
    if (_passingDown) return;
    CloseOwnSide(Side::Right);
    ForEachWagon([](TrainDoorsController& wagon) { wagon.ClosePassengersRightDoors(); }, true);
}

// Rebuilds the list from scratch, so calling it repeatedly adds no duplicates. Empty slots, wagons
// without a doors controller and this controller itself are left out.
void TrainDoorsController::UpdateWagonsDoorsControllers() {
    _wagonsDoorsControllers.clear();
    ILocomotive* locomotive = _locomotive.get();
    if (!locomotive) return;  // a wagon's controller: nothing couples behind it
    for (engine::SceneObject* wagon : locomotive->ConnectedWagons()) {
        if (!wagon) continue;
        auto* doors = wagon->component<TrainDoorsController>();
        if (doors && doors != this) _wagonsDoorsControllers.emplace_back(doors);
    }
}

void TrainDoorsController::CloseDoorWarning() {
    // Checked here as well as in ForEachWagon, since otherwise the warning would sound a second
    // time before the loop was refused.
    if (_passingDown) return;
    Play(closeDoorsWarningSFX);
    ForEachWagon([](TrainDoorsController& wagon) { wagon.CloseDoorWarning(); }, false);
}

// Opens the side's doors in list order, with one sound for each door that was shut. The result
// describes the last list entry only: with two shut doors it is true, but it is false if the last
// entry is missing or already open, or if the list is empty.
bool TrainDoorsController::OpenSide(Side side) {
    bool lastChanged = false;
    // A copy: a door's animator hooks may edit the scene while we walk.
    const std::vector<engine::Ref<TrainDoor>> doors = DoorsOf(side);
    for (size_t i = 0; i < doors.size(); ++i) {
        TrainDoor* door = doors[i].get();
        lastChanged = false;
        if (!door) {
            engine().log().warning("TrainDoorsController on '" + sceneObject().name() + "' has a missing " +
                                   (side == Side::Left ? "left" : "right") + " passenger door at " + std::to_string(i));
            continue;
        }
        if (door->IsOpen()) continue;
        lastChanged = door->Open();
        Play(openPassengerDoorSFX);
    }
    return lastChanged;
}

// Returns true when no existing door is left open, which also holds for an empty list. Missing
// doors do not count against it.
bool TrainDoorsController::CloseSide(Side side) {
    bool anyClosed = false;
    bool allShut = true;
    const std::vector<engine::Ref<TrainDoor>> doors = DoorsOf(side);
    for (const auto& ref : doors) {
        TrainDoor* door = ref.get();
        if (!door) continue;  // reported when the side opened
        // Close() stands on the left of the || so that it runs for every door; the other way
        // round, the first door shut would short-circuit the rest.
        anyClosed = door->Close() || anyClosed;
        allShut = allShut && !door->IsOpen();
    }
    if (anyClosed) Play(closePassengerDoorSFX);
    return allShut;
}

void TrainDoorsController::OpenOwnDoors() {
    // Each side is ruled out only by the opposite value, so BothSides passes both tests while Left
    // gives left = true, right = false.
    const bool left = _stationDoorDirection != RailroadSystem::StationDoorDirection::Right;
    const bool right = _stationDoorDirection != RailroadSystem::StationDoorDirection::Left;
    if (left && !_passengerLeftDoorOpen) _passengerLeftDoorOpen = OpenSide(Side::Left);
    if (right && !_passengerRightDoorOpen) _passengerRightDoorOpen = OpenSide(Side::Right);
}

// Does nothing while the side's flag is off, even if a door stands open. The flag is a reference
// to the member, and it stays on unless CloseSide finds the side shut.
void TrainDoorsController::CloseOwnSide(Side side) {
    bool& open = FlagOf(side);
    if (open && CloseSide(side)) open = false;
}

// Calls fn on each live wagon controller in list order. With copyFlags, this controller's
// passenger flags are overwritten after each wagon and so end up as those of the last live one:
// for two wagons, the second's. With no wagons they keep the values its own doors gave them.
template <class Fn>
void TrainDoorsController::ForEachWagon(Fn fn, bool copyFlags) {
    if (_passingDown) return;
    // Held for the whole walk: if A lists B and B lists A, B's call back into A returns at once
    // instead of recursing forever. An early return added inside the loop would have to clear it,
    // or this controller would ignore later passenger-door orders.
    _passingDown = true;
    // The walk uses a copy, so a rebuild of the wagon list during fn cannot invalidate the
    // iteration.
    const std::vector<engine::Ref<TrainDoorsController>> wagons = _wagonsDoorsControllers;
    for (const auto& ref : wagons) {
        TrainDoorsController* wagon = ref.get();
        if (!wagon || wagon == this) continue;
        fn(*wagon);
        if (!copyFlags) continue;
        _passengerLeftDoorOpen = wagon->_passengerLeftDoorOpen;
        _passengerRightDoorOpen = wagon->_passengerRightDoorOpen;
    }
    _passingDown = false;
}

// The flag is the caller's member, passed by reference. It is read back from the door even when
// nothing moved, which corrects a starting flag that disagreed with the door. A missing door
// leaves it unchanged.
void TrainDoorsController::OpenCab(engine::Ref<TrainDoor>& door, bool& flag, const char* which) {
    TrainDoor* d = door.get();
    if (!d) {
        engine().log().warning("TrainDoorsController on '" + sceneObject().name() + "' has no " + which);
        return;
    }
    if (d->Open()) Play(openCabinDoorSFX);
    flag = d->IsOpen();
}

// Mirrors OpenCab: the sound plays only if the door really went from open to shut, and the flag
// again follows the door.
void TrainDoorsController::CloseCab(engine::Ref<TrainDoor>& door, bool& flag, const char* which) {
    TrainDoor* d = door.get();
    if (!d) {
        engine().log().warning("TrainDoorsController on '" + sceneObject().name() + "' has no " + which);
        return;
    }
    if (d->Close()) Play(closeCabinDoorSFX);
    flag = d->IsOpen();
}

void TrainDoorsController::Play(const engine::Ref<engine::AudioSource>& sound) {
    if (engine::AudioSource* s = sound.get()) s->play();
}

}  // namespace RailroadSystem
