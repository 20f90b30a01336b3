#pragma once
// The door operations of a train (cab doors and the passenger doors of the locomotive and
// its wagons) that the driving controls, the keyboard and the station stop use.
#include "railway/StationDoorDirection.h"

namespace RailroadSystem {

class ITrainDoorsController {
public:
    virtual ~ITrainDoorsController() = default;

    // The platform side the passenger doors open on.
    virtual RailroadSystem::StationDoorDirection StationDoorDirection() const = 0;
    virtual void StationDoorDirection(RailroadSystem::StationDoorDirection direction) = 0;
    virtual bool CabinLeftDoorOpen() const = 0;
    virtual bool CabinRightDoorOpen() const = 0;
    virtual bool PassengerLeftDoorOpen() const = 0;
    virtual bool PassengerRightDoorOpen() const = 0;
    virtual void OpenCabinDoorLeft() = 0;
    virtual void OpenCabinDoorRight() = 0;
    virtual void CloseCabinDoorLeft() = 0;
    virtual void CloseCabinDoorRight() = 0;
    // On the side of StationDoorDirection.
    virtual void OpenPassengersDoors() = 0;
    virtual void OpenPassengersDoors(RailroadSystem::StationDoorDirection doorsDiretion) = 0;
    virtual void ClosePassengersDoors() = 0;
    virtual void ClosePassengersLeftDoors() = 0;
    virtual void ClosePassengersRightDoors() = 0;
    // Rebuilds the list of the connected wagons' doors controllers.
    virtual void UpdateWagonsDoorsControllers() = 0;
};

}  // namespace RailroadSystem
