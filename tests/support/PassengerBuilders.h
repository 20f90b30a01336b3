#pragma once
// A small station world for the passenger tests: the level board with its passenger pool,
// the player's train (door paths, wagons with drop spots and drop walkways, the drop-off
// manager) and one station with its stop trigger, platform spots and exit walkways.
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "core/WagonController.h"
#include "engine/Engine.h"
#include "engine/path/PathMover.h"
#include "engine/path/WaypointPath.h"
#include "railway/StationDoorDirection.h"
#include "railway/StationStopTrigger.h"
#include "railway/TrainActivity.h"
#include "stations/PassengersDropManager.h"
#include "stations/StationManager.h"
#include "support/Recorder.h"

namespace testing_support {

// A path mover that writes its object's name to a journal each time it is enabled, so tests
// can read the order in which passengers set off.
class JournalingMover : public engine::PathMover {
public:
    explicit JournalingMover(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void onEnable() override {
        journal_->push_back(sceneObject().name());
        PathMover::onEnable();
    }

private:
    std::shared_ptr<Journal> journal_;
};

struct PassengerStationOptions {
    RailroadSystem::TrainActivity activity = RailroadSystem::TrainActivity::Pick;
    RailroadSystem::StationDoorDirection side = RailroadSystem::StationDoorDirection::Left;
    int leftSpots = 3;
    int rightSpots = 3;
    int pool = 8;
    int wagons = 1;
    // World x of each of the train's door paths (they stand on z = 0).
    std::vector<float> doorPathsX = {0.0f};
    bool revertPassengers = false;
    bool haveToComplete = false;
    // When set, the pool's movers journal their enabling here.
    std::shared_ptr<Journal> moverJournal;
};

struct PassengerStation {
    GameManager* board = nullptr;
    UIManager* hud = nullptr;
    TrainManager* train = nullptr;
    PassengersDropManager* drop = nullptr;
    StationManager* station = nullptr;
    RailroadSystem::StationStopTrigger* trigger = nullptr;
    // Pool members, inactive and at the origin until a station or the drop-off takes them.
    std::vector<engine::SceneObject*> pool;
    std::vector<engine::PathMover*> movers;
    std::vector<engine::SceneObject*> leftSpots, rightSpots;
    std::vector<engine::WaypointPath*> doorPaths;
    std::vector<WagonController*> wagons;
};

// Left spot i stands at (-5, 0, 10 + i), right spot j at (5, 0, 10 + j); each wagon w has
// its drop spot at (0, 1, 20 w) and one five-point walkway per side.
PassengerStation passengerStation(engine::Engine& e, const PassengerStationOptions& o = {});

// A walkway with `points` waypoints along +x from `at`.
engine::WaypointPath& walkway(engine::Engine& e, const char* name, engine::Vector3 at, int points = 5);

}  // namespace testing_support
