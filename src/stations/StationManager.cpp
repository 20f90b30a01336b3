#include "stations/StationManager.h"

#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "engine/path/PathMover.h"
#include "railway/StationStopTrigger.h"
#include "stations/NearestPath.h"

using RailroadSystem::StationDoorDirection;
using RailroadSystem::TrainActivity;

void StationManager::describe(engine::Describe<StationManager>& d) {
    // The station's stop trigger (a child of the station); its activity, door side and
    // stop time drive the station.
    d.field("stationtrigger", &StationManager::stationtrigger);
    // Kept for scene data; nothing reads it.
    d.field("passengersToGenrate", &StationManager::passengersToGenrate);
    // Blend-list rigs of the left and right platform views (children 0, 1, 2 are placed at
    // the driving camera and the train's centre and back anchors).
    d.field("left_Cam", &StationManager::left_Cam);
    d.field("Right_Cam", &StationManager::Right_Cam);
    // Swaps the platforms: the left door side boards the right platform's passengers.
    d.field("revertPassengers", &StationManager::revertPassengers);
    // Standing spots (objects whose world pose a passenger takes). The last spot of each
    // list is left empty.
    d.field("p_Left_Positions", &StationManager::p_Left_Positions);
    d.field("p_Right_Positions", &StationManager::p_Right_Positions);
    // Walkways out of the station for alighting passengers, per platform side.
    d.field("leftExitSplies", &StationManager::leftExitSplies);
    d.field("rightExitSpline", &StationManager::rightExitSpline);
    // Kept for scene data; nothing reads it.
    d.field("stopPosition", &StationManager::stopPosition);
    d.method("AssignRoutes", &StationManager::AssignRoutes);
}

void StationManager::start() {
    RailroadSystem::StationStopTrigger* trigger = stationtrigger.get();
    if (!trigger) return warn("has no stationtrigger: no passengers placed");
    // Drop-off and Both stations get no waiting passengers.
    if (trigger->TrainActivity() != TrainActivity::Pick) return;
    // Each side leaves its last spot empty, and the pool member matching the last left
    // spot is skipped, so the right side starts at index L.
    const size_t left = p_Left_Positions.size();
    const size_t right = p_Right_Positions.size();
    if (left > 1) placeOnSpots(p_Left_Positions, 0, leftPassengers, "left");
    if (right > 1) placeOnSpots(p_Right_Positions, left, rightPassengers, "right");
}

void StationManager::placeOnSpots(const std::vector<engine::Ref<engine::SceneObject>>& spots, size_t first,
                                  std::vector<engine::Ref<engine::SceneObject>>& placed, const char* side) {
    GameManager* board = GameManager::Instance.get();
    if (!board) return warn("finds no GameManager: no passengers placed");
    const auto pool = board->passengers;  // a copy: activation callbacks may change the board
    const size_t count = spots.size() - 1;
    for (size_t k = 0; k < count; ++k) {
        const size_t index = first + k;
        if (index >= pool.size()) {
            warn("has more " + std::string(side) + " spots than the passenger pool holds (" + std::to_string(pool.size()) +
                 "): the rest stay empty");
            return;
        }
        engine::SceneObject* passenger = pool[index].get();
        engine::SceneObject* spot = spots[k].get();
        if (!passenger) {
            warn("finds pool member " + std::to_string(index) + " missing");
            continue;
        }
        if (!spot) {
            warn("has a missing " + std::string(side) + " spot " + std::to_string(k));
            continue;
        }
        passenger->transform().setPosition(spot->transform().position());
        passenger->transform().setRotation(spot->transform().rotation());
        passenger->setActive(true);
        placed.push_back(passenger);
    }
}

void StationManager::AssignRoutes(StationDoorDirection) {
    RailroadSystem::StationStopTrigger* trigger = stationtrigger.get();
    if (!trigger) return warn("has no stationtrigger: nobody boards");
    const StationDoorDirection side = trigger->StationDoorDirection();
    // Copies: a mover starting its walk may run callbacks that touch these lists.
    if (side == StationDoorDirection::BothSides || side == StationDoorDirection::Left)
        routeToDoors(revertPassengers ? std::vector(rightPassengers) : std::vector(leftPassengers));
    if (side == StationDoorDirection::BothSides || side == StationDoorDirection::Right)
        routeToDoors(revertPassengers ? std::vector(leftPassengers) : std::vector(rightPassengers));
}

void StationManager::routeToDoors(const std::vector<engine::Ref<engine::SceneObject>>& passengers) {
    for (const auto& ref : passengers) {
        engine::SceneObject* passenger = ref.get();
        // Destroyed since it was placed.
        if (!passenger) continue;
        auto* mover = passenger->component<engine::PathMover>();
        // A figure without a mover cannot walk; the others still board.
        if (!mover) {
            warn("skips passenger '" + passenger->name() + "': it has no PathMover");
            continue;
        }
        engine::WaypointPath* door = FindNearestDoorPath(*passenger);
        // No door to walk to: the passenger stays where it stands.
        if (!door) {
            warn("finds no door path for passenger '" + passenger->name() + "'");
            continue;
        }
        mover->setPath(door);
        // Enabling starts the walk with the template's settings; an already enabled
        // mover would not notice, so it is started the same way.
        if (!mover->enabled())
            mover->setEnabled(true);
        else if (mover->moveOnEnable)
            mover->startMove();
    }
}

engine::WaypointPath* StationManager::FindNearestDoorPath(engine::SceneObject& passenger) {
    GameManager* board = GameManager::Instance.get();
    TrainManager* train = board ? board->train.get() : nullptr;
    if (!train) return nullptr;
    return NearestPath(passenger.transform().position(), train->trainEntryPaths);
}

void StationManager::warn(const std::string& what) const {
    engine().log().warning("StationManager on '" + sceneObject().name() + "' " + what);
}
