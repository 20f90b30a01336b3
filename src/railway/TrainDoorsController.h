#pragma once
// Opens and closes the doors of the locomotive or of one wagon: its cab doors, and its
// passenger doors on the station's side, passing door commands on to the wagons behind.
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "railway/ILocomotive.h"
#include "railway/ITrainDoorsController.h"
#include "railway/StationDoorDirection.h"
#include "railway/TrainDoor.h"

namespace RailroadSystem {

class TrainDoorsController : public engine::Component, public ITrainDoorsController {
public:
    engine::Ref<engine::AudioSource> openCabinDoorSFX;
    engine::Ref<engine::AudioSource> closeCabinDoorSFX;
    engine::Ref<engine::AudioSource> openPassengerDoorSFX;
    engine::Ref<engine::AudioSource> closePassengerDoorSFX;
    engine::Ref<engine::AudioSource> closeDoorsWarningSFX;
    engine::Ref<TrainDoor> cabinDoorLeft;
    engine::Ref<TrainDoor> cabinDoorRight;
    std::vector<engine::Ref<TrainDoor>> passengerDoorsLeft;
    std::vector<engine::Ref<TrainDoor>> passengerDoorsRight;

    static void describe(engine::Describe<TrainDoorsController>& d);

    // The first enable takes the locomotive on this object (wagons have none) and the
    // doors controllers of its wagons.
    void onEnable() override;

    // --- ITrainDoorsController ---
    RailroadSystem::StationDoorDirection StationDoorDirection() const override { return _stationDoorDirection; }
    // Also sets every wagon's side, and theirs in turn.
    void StationDoorDirection(RailroadSystem::StationDoorDirection direction) override;
    bool CabinLeftDoorOpen() const override { return _cabinLeftDoorOpen; }
    bool CabinRightDoorOpen() const override { return _cabinRightDoorOpen; }
    bool PassengerLeftDoorOpen() const override { return _passengerLeftDoorOpen; }
    bool PassengerRightDoorOpen() const override { return _passengerRightDoorOpen; }
    void OpenCabinDoorLeft() override;
    void OpenCabinDoorRight() override;
    void CloseCabinDoorLeft() override;
    void CloseCabinDoorRight() override;
    // The shut doors on the station's side (both sides for BothSides, left first), then the
    // wagons' doors. With wagons, the open flags end as the last wagon's.
    void OpenPassengersDoors() override;
    // Takes `doorsDiretion` as this controller's side only (the wagons keep theirs).
    void OpenPassengersDoors(RailroadSystem::StationDoorDirection doorsDiretion) override;
    void ClosePassengersDoors() override;
    void ClosePassengersLeftDoors() override;
    void ClosePassengersRightDoors() override;
    void UpdateWagonsDoorsControllers() override;

    // The doors-closing warning sound, here and in every wagon.
    void CloseDoorWarning();

    const std::vector<engine::Ref<TrainDoorsController>>& WagonsDoorsControllers() const {
        return _wagonsDoorsControllers;
    }

private:
    enum class Side { Left, Right };

    std::vector<engine::Ref<TrainDoor>>& DoorsOf(Side side) { return side == Side::Left ? passengerDoorsLeft : passengerDoorsRight; }
    bool& FlagOf(Side side) { return side == Side::Left ? _passengerLeftDoorOpen : _passengerRightDoorOpen; }
    // Opens the side's shut doors with a sound after each; true when the last door of the
    // list was the one that changed.
    bool OpenSide(Side side);
    // Shuts the side's open doors with one sound; true when none stays open.
    bool CloseSide(Side side);
    void OpenOwnDoors();
    void CloseOwnSide(Side side);
    // Runs `fn` on every live wagon controller; with `copyFlags` this controller then takes
    // that wagon's two passenger flags.
    template <class Fn> void ForEachWagon(Fn fn, bool copyFlags);
    void OpenCab(engine::Ref<TrainDoor>& door, bool& flag, const char* which);
    void CloseCab(engine::Ref<TrainDoor>& door, bool& flag, const char* which);
    void Play(const engine::Ref<engine::AudioSource>& sound);

    bool _cabinLeftDoorOpen = false;
    bool _cabinRightDoorOpen = false;
    bool _passengerLeftDoorOpen = false;
    bool _passengerRightDoorOpen = false;
    RailroadSystem::StationDoorDirection _stationDoorDirection = RailroadSystem::StationDoorDirection::BothSides;
    engine::Ref<ILocomotive> _locomotive;
    std::vector<engine::Ref<TrainDoorsController>> _wagonsDoorsControllers;
    bool _enabledOnce = false;
    // Set while a command is being passed down, so a wagon list that leads back here
    // (bad scene data) cannot recurse forever.
    bool _passingDown = false;
};

}  // namespace RailroadSystem
