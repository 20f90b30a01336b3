#include "stations/PassengerController.h"

#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "engine/Collider.h"
#include "railway/StationStopTrigger.h"
#include "stations/NearestPath.h"
#include "stations/StationManager.h"

using RailroadSystem::StationDoorDirection;

namespace {

StationManager* currentStation() {
    GameManager* board = GameManager::Instance.get();
    TrainManager* train = board ? board->train.get() : nullptr;
    return train ? train->currentStation.get() : nullptr;
}

}  // namespace

void PassengerController::describe(engine::Describe<PassengerController>& d) {
    // The passenger's own waypoint path mover.
    d.field("pathMover", &PassengerController::pathMover);
    d.method("Assignroute", &PassengerController::Assignroute);
}

void PassengerController::onTriggerEnter(engine::Collider& other) {
    // Not a platform exit.
    if (!other.sceneObject().hasTag(kExitTag)) return;
    StationManager* station = currentStation();
    // Not standing at a station.
    if (!station) return;
    RailroadSystem::StationStopTrigger* trigger = station->stationtrigger.get();
    // A station without its trigger cannot say what it does.
    if (!trigger) return;
    // Boarding passengers keep their walk to the doors.
    if (trigger->TrainActivity() != RailroadSystem::TrainActivity::Drop) return;
    Assignroute();
}

void PassengerController::Assignroute() {
    engine::PathMover* mover = pathMover.get();
    if (!mover) {
        engine().log().warning("PassengerController on '" + sceneObject().name() + "' has no pathMover");
        return;
    }
    engine::WaypointPath* exit = FindNearestDoorPath();
    // No walkway (BothSides, none authored): the passenger keeps walking as it was.
    if (!exit) return;
    mover->setPath(exit);
    mover->setMoveToPath(true);
    mover->setReverse(false);
    // From the walkway's first waypoint: the drop walk left its own start waypoint here,
    // which would skip most of the exit walkway (or, on a short one, start at its end).
    mover->setStartPoint(0);
    mover->startMove();
}

engine::WaypointPath* PassengerController::FindNearestDoorPath() {
    StationManager* station = currentStation();
    if (!station) return nullptr;
    RailroadSystem::StationStopTrigger* trigger = station->stationtrigger.get();
    if (!trigger) return nullptr;
    const engine::Vector3 here = sceneObject().transform().position();
    switch (trigger->StationDoorDirection()) {
        case StationDoorDirection::Left: return NearestPath(here, station->leftExitSplies);
        case StationDoorDirection::Right: return NearestPath(here, station->rightExitSpline);
        case StationDoorDirection::BothSides: break;
    }
    return nullptr;
}
