/*
 * Assembles the station world in dependency order: the board, the passenger pool, the train with
 * its door paths and wagons, then the station. Each part is created in the engine, registered with
 * the manager that uses it and also kept in the returned struct, so tests and managers work on the
 * same objects. The static Instance references point at the newest board and HUD. Nobody is moving
 * when it returns; a test starts boarding or drop-off itself.
 */
#include "support/PassengerBuilders.h"

#include <string>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "stations/PassengerController.h"

namespace testing_support {

// The object stands at the start and the points are offsets from it, one unit apart. Five points
// from (-2, 0, 20) therefore end at (2, 0, 20). A count of 0 leaves the path empty.
engine::WaypointPath& walkway(engine::Engine& e, const char* name, engine::Vector3 at, int points) {
    engine::SceneObject& o = e.createObject(name);
    o.transform().setPosition(at);
    auto& path = o.addComponent<engine::WaypointPath>();
    for (int i = 0; i < points; ++i) path.points.push_back({static_cast<float>(i), 0, 0});
    return path;
}

PassengerStation passengerStation(engine::Engine& e, const PassengerStationOptions& o) {
    PassengerStation s;
    s.board = &e.createObject("GameManager").addComponent<GameManager>();
    s.hud = &e.createObject("UIManager").addComponent<UIManager>();
    // Only their fields are used: the level bootstrap and the HUD's frames stay off.
    s.board->setEnabled(false);
    s.hud->setEnabled(false);
    GameManager::Instance.reset(s.board);
    UIManager::Instance.reset(s.hud);
    s.board->haveToComplete = o.haveToComplete;

    for (int i = 0; i < o.pool; ++i) {
        engine::SceneObject& p = e.createObject("Passenger" + std::to_string(i));
        // With a journal the mover also logs its enabling; either way the rest of the loop sees a
        // plain PathMover.
        engine::PathMover& mover = o.moverJournal ? p.addComponent<JournalingMover>(o.moverJournal)
                                                  : p.addComponent<engine::PathMover>();
        mover.speed = 2;
        // Movers start off, as in the passenger template: a station or the drop-off enables them.
        mover.setEnabled(false);
        p.addComponent<engine::Body>();
        p.addComponent<engine::Collider>().setSize({0.5f, 1.8f, 0.5f});
        p.addComponent<PassengerController>().pathMover.reset(&mover);
        // Switched off only after the components are added and wired.
        p.setActive(false);
        // The pool, the movers and the board's passengers are filled together, so index i means
        // the same passenger in all three.
        s.pool.push_back(&p);
        s.movers.push_back(&mover);
        s.board->passengers.push_back(&p);
    }

    engine::SceneObject& trainObject = e.createObject("PlayerTrain");
    s.train = &trainObject.addComponent<TrainManager>();
    s.drop = &trainObject.addComponent<PassengersDropManager>();
    s.train->passengersDropManager.reset(s.drop);
    s.board->train.reset(s.train);
    // One path per listed x, kept in order, so doorPaths[i] matches doorPathsX[i]. An empty list
    // gives a train without entry paths.
    for (size_t i = 0; i < o.doorPathsX.size(); ++i) {
        auto& path = walkway(e, ("DoorPath" + std::to_string(i)).c_str(), {o.doorPathsX[i], 0, 0});
        s.doorPaths.push_back(&path);
        s.train->trainEntryPaths.push_back(&path);
    }
    for (int w = 0; w < o.wagons; ++w) {
        engine::SceneObject& wagonObject = e.createObject("Wagon" + std::to_string(w));
        auto& wagon = wagonObject.addComponent<WagonController>();
        engine::SceneObject& spawn = e.createObject("DropSpawn" + std::to_string(w));
        // Wagons are spaced 20 units along z, so wagon 2 has its drop spot and both walkways at z
        // = 40.
        spawn.transform().setPosition({0, 1, 20.0f * w});
        wagon.dropSpawnerPoint.reset(&spawn);
        wagon.leftDropPoints.push_back(&walkway(e, "LeftDrop", {-2, 0, 20.0f * w}));
        wagon.rightDropPoints.push_back(&walkway(e, "RightDrop", {2, 0, 20.0f * w}));
        s.wagons.push_back(&wagon);
        s.train->wagonsController.push_back(&wagon);
    }

    engine::SceneObject& stationObject = e.createObject("Station");
    s.station = &stationObject.addComponent<StationManager>();
    // Made a child of the station object, and linked explicitly below as well.
    engine::SceneObject& triggerObject = e.createObject("StopTrigger", &stationObject);
    s.trigger = &triggerObject.addComponent<RailroadSystem::StationStopTrigger>();
    s.trigger->TrainActivity(o.activity);
    s.trigger->StationDoorDirection(o.side);
    s.station->stationtrigger.reset(s.trigger);
    s.station->revertPassengers = o.revertPassengers;
    for (int i = 0; i < o.leftSpots; ++i) {
        engine::SceneObject& spot = e.createObject("LeftSpot" + std::to_string(i));
        spot.transform().setPosition({-5, 0, 10.0f + i});
        s.leftSpots.push_back(&spot);
        s.station->p_Left_Positions.push_back(&spot);
    }
    for (int j = 0; j < o.rightSpots; ++j) {
        engine::SceneObject& spot = e.createObject("RightSpot" + std::to_string(j));
        spot.transform().setPosition({5, 0, 10.0f + j});
        s.rightSpots.push_back(&spot);
        s.station->p_Right_Positions.push_back(&spot);
    }
    // The train already counts this station as its current one, so a test need not drive it there
    // first.
    s.train->currentStation.reset(s.station);
    return s;
}

}  // namespace testing_support
