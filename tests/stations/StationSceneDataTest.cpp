// Stations and passenger figures authored in scene data, through registerStations.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/WagonController.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineRegistration.h"
#include "engine/SceneLoader.h"
#include "engine/render/Animator.h"
#include "railway/StationStopRegistration.h"
#include "railway/StationStopTrigger.h"
#include "stations/ActivityCompletedStation.h"
#include "stations/ManAnimationController.h"
#include "stations/MyAnimationPlayer.h"
#include "stations/PassengerController.h"
#include "stations/StationManager.h"
#include "stations/StationsRegistration.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// Loads a small station scene from JSON and checks that its fields and references arrive and that
// its components act on the first frame. Objects in the JSON point at each other by id. The test
// fills a component registry, gives it to the World, makes the GameManager in code, then parses
// and builds the scene. Loaded values are checked before any frame runs; placement and poses are
// checked after a single step.
const char* kScene = R"({"objects": [
  {"id": "station", "components": [
      {"type": "StationManager", "fields": {
          "stationtrigger": {"ref": "zone"}, "passengersToGenrate": 4, "revertPassengers": true,
          "p_Left_Positions": [{"ref": "l0"}, {"ref": "l1"}, {"ref": "l2"}],
          "p_Right_Positions": [{"ref": "r0"}, {"ref": "r1"}],
          "leftExitSplies": [{"ref": "exitL"}], "rightExitSpline": [], "stopPosition": {"ref": "l0"}}},
      {"type": "ActivityCompletedStation", "fields": {"StopTrigger": {"ref": "zone"}, "isActivityCompleted": true}}]},
  {"id": "zone", "parent": "station", "components": [
      {"type": "StationStopTrigger", "fields": {"_trainActivity": "Pick", "_stationDoorDirection": "Left"}}]},
  {"id": "l0", "transform": {"position": [-4, 0, 1]}}, {"id": "l1", "transform": {"position": [-4, 0, 2]}},
  {"id": "l2", "transform": {"position": [-4, 0, 3]}},
  {"id": "r0", "transform": {"position": [4, 0, 1]}}, {"id": "r1", "transform": {"position": [4, 0, 2]}},
  {"id": "exitL", "components": [{"type": "WaypointPath", "fields": {"points": [[0, 0, 0], [1, 0, 0]]}}]},
  {"id": "p0", "active": false, "components": [
      {"type": "PathMover"}, {"type": "PassengerController", "fields": {"pathMover": {"ref": "p0", "component": "PathMover"}}}]},
  {"id": "p1", "active": false, "components": [{"type": "PathMover"}]},
  {"id": "seated", "components": [
      {"type": "Animator"},
      {"type": "MyAnimationPlayer", "fields": {"currentAnimation": "Idle", "anim": {"ref": "seated"}}}]},
  {"id": "man", "components": [
      {"type": "Animator"},
      {"type": "ManAnimationController", "fields": {"animationName": "ListenMusic", "m_animator": {"ref": "man"}}}]},
  {"id": "wagon", "components": [{"type": "WagonController", "fields": {
      "dropSpawnerPoint": {"ref": "l0"}, "leftDropPoints": [{"ref": "exitL"}], "rightDropPoints": [],
      "seatedPassengers": {"ref": "seated"}}}]},
  {"id": "markers", "components": [{"type": "PassengerType"}, {"type": "Passengers"}, {"type": "PatchGenerator"},
                                   {"type": "ActivityCompletedTrigger"}, {"type": "PassengersDropManager"}]}
]})";

TEST(StationSceneData, AStationItsPassengersAndFiguresLoadAndActOnTheirFirstFrame) {
    // Declared before the World so that it is destroyed after it: the options carry only its
    // address.
    engine::ComponentRegistry registry;
    // All three registrations come before the build, because the scene mixes engine types such as
    // Animator and WaypointPath with the stop trigger and the station types.
    engine::registerEngine(registry);
    registerStationStops(registry);
    registerStations(registry);
    engine::EngineOptions o = World::defaultOptions();
    o.registry = &registry;
    World w(std::move(o));
    auto& board = w->createObject("GameManager").addComponent<GameManager>();
    // The manager serves here only as the holder of the passenger pool, so its own per-frame work
    // is kept out of the test.
    board.setEnabled(false);
    GameManager::Instance.reset(&board);

    engine::SceneLoader loader(w.engine());
    engine::LoadError error;
    auto doc = engine::SceneLoader::parse(kScene, "scenes/Station.json", error);
    // An assertion that ends the test, since the next line dereferences doc; the loader's message
    // tells what went wrong in the JSON.
    ASSERT_TRUE(doc) << error.message();
    ASSERT_TRUE(loader.buildScene(*doc, error)) << error.message();
    auto object = [&](const char* id) { return w->findObjectByDataId(id); };
    // The pool can be filled only now that the objects exist, and has to be filled before the
    // step, when the station places passengers. The order gives p0 index 0 and p1 index 1.
    for (const char* id : {"p0", "p1"}) board.passengers.push_back(object(id));

    auto* station = object("station")->component<StationManager>();
    ASSERT_NE(station, nullptr);
    // Only the loading of this number is checked. It does not set how many stand waiting: two do
    // on the left, although it says 4.
    EXPECT_EQ(station->passengersToGenrate, 4);
    EXPECT_TRUE(station->revertPassengers);
    EXPECT_EQ(station->leftExitSplies.size(), 1u);
    // A bare ref to an id is enough here and gives the object itself, while pathMover below also
    // names the component it wants.
    EXPECT_EQ(station->stopPosition.get(), object("l0"));
    // Enabled at load: the activity flag reached the trigger.
    EXPECT_TRUE(object("zone")->component<RailroadSystem::StationStopTrigger>()->IsActivityComplete);
    // p0 is inactive in the data, so this also shows that a reference into an inactive object
    // resolves.
    EXPECT_EQ(object("p0")->component<PassengerController>()->pathMover.get(), object("p0")->component<engine::PathMover>());
    auto* wagon = object("wagon")->component<WagonController>();
    ASSERT_NE(wagon, nullptr);
    EXPECT_EQ(wagon->seatedPassengers.get(), object("seated"));

    w.step();
    // Three left spots: members 0 and 1 stand on the first two.
    ASSERT_EQ(station->leftPassengers.size(), 2u);
    // Index 1 goes to the second left spot, l1; the last one, l2, stays free.
    EXPECT_EQ(object("p1")->transform().position(), object("l1")->transform().position());
    // The data has p1 inactive, so the station must have switched it on.
    EXPECT_TRUE(object("p1")->activeSelf());
    // Two right spots would take member 3: the pool of two runs out, nobody stands there.
    EXPECT_TRUE(station->rightPassengers.empty());
    // The pose is written as "Idle" in the data but plays the state "Talking": for this player,
    // pose names and state names need not match. The man's pose below is spelled like its state.
    EXPECT_EQ(object("seated")->component<engine::Animator>()->currentStateName(), "Talking");
    EXPECT_EQ(object("man")->component<engine::Animator>()->currentStateName(), "ListenMusic");
}

}  // namespace
