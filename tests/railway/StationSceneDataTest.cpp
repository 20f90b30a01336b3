/*
 * Loads station, trigger, train and door components from scene text and checks that fields, enum
 * names and references arrive in the right places. The fixture fills a component registry, starts
 * a World with it, and then parses and builds the text, so the types must be registered before a
 * load. Once loaded, the first test also invokes an event bound in the text and opens the doors,
 * to show that the references work and are not merely set. The second test checks that a bad enum
 * name fails the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/EngineRegistration.h"
#include "engine/SceneLoader.h"
#include "railway/StationStopRegistration.h"
#include "railway/StationStopTrigger.h"
#include "railway/TrainDoor.h"
#include "railway/TrainDoorsController.h"
#include "railway/TrainStationController.h"
#include "stations/StationManager.h"
#include "support/World.h"

using namespace testing_support;
using namespace RailroadSystem;

namespace {

struct StationSceneData : ::testing::Test {
    // Declared before the world because the world's options keep a pointer to it. Members are
    // destroyed in reverse order, so the registry outlives the world that uses it.
    engine::ComponentRegistry registry;
    std::unique_ptr<World> world;

    void SetUp() override {
        engine::registerEngine(registry);
        registerStationStops(registry);
        // The scene text refers to components by such names, so a type must be added under the
        // same string that the text uses.
        registry.add<StationManager>("StationManager");
        engine::EngineOptions o = World::defaultOptions();
        o.registry = &registry;
        world = std::make_unique<World>(std::move(o));
    }
    // Either step can fail and put its reason in error. When parsing gives no document, the &&
    // keeps buildScene from running on it.
    bool load(const std::string& text, engine::LoadError& error) {
        engine::SceneLoader loader(world->engine());
        auto doc = engine::SceneLoader::parse(text, "scenes/Station.json", error);
        return doc && loader.buildScene(*doc, error);
    }
    // Gives null for an unknown id, so a test should assert the result before using it.
    template <class T> T* on(const char* id) {
        engine::SceneObject* o = world->engine().findObjectByDataId(id);
        return o ? o->component<T>() : nullptr;
    }
};

// References name object ids, and the field they fill decides which component is taken from that
// object. The station points to "zone" and "leftCam" before either is listed, so the order of the
// objects must not matter. The trigger says Right and the train's doors say Left, so a mix-up
// between the two side fields would show.
const char* kStation = R"({"objects": [
  {"id": "station", "components": [{"type": "StationManager", "fields": {
      "stationtrigger": {"ref": "zone"}, "left_Cam": {"ref": "leftCam"}, "Right_Cam": null}}]},
  {"id": "leftCam", "parent": "station", "active": false, "components": [{"type": "BlendListCamera"}]},
  {"id": "zone", "parent": "station", "components": [
      {"type": "Collider", "fields": {"isTrigger": true, "size": [20, 4, 40]}},
      {"type": "StationStopTrigger", "fields": {
          "_trainActivity": "Drop", "_stopMode": "Random", "_stationDoorDirection": "Right",
          "_stationBehaviour": "StopForever", "_stopTimeout": 7.5, "_randomStopProbability": 40,
          "_turnOffEngines": true, "_reverseTrainDirection": true, "_reverseDirectionMode": "OnlyIfMovingBackwards",
          "_isLevelComplete": false, "IsActivityComplete": true, "_alreadyStopped": false}}]},
  {"id": "train", "tag": "Player", "components": [
      {"type": "TrainStationController", "fields": {
          "leaveWarningTime": 4, "onAfterStoppingEventTime": 2, "onBeforeLeavingEventTime": 1,
          "onStop": [{"target": "door", "component": "TrainDoor", "call": "CloseAnimator"}]}},
      {"type": "TrainDoorsController", "fields": {
          "_stationDoorDirection": "Left", "passengerDoorsLeft": [{"ref": "door"}], "passengerDoorsRight": [],
          "cabinDoorLeft": null, "openPassengerDoorSFX": {"ref": "doorSound"}}}]},
  {"id": "door", "parent": "train", "components": [
      {"type": "Animator"}, {"type": "TrainDoor", "fields": {"animator": {"ref": "door"}, "_isOpen": false}}]},
  {"id": "doorSound", "parent": "train", "components": [{"type": "AudioSource"}]}
]})";

TEST_F(StationSceneData, AStationItsStopTriggerAndATrainsStopComponentsLoadFromSceneData) {
    engine::LoadError error;
    ASSERT_TRUE(load(kStation, error)) << error.message();
    auto* station = on<StationManager>("station");
    auto* trigger = on<StationStopTrigger>("zone");
    ASSERT_NE(station, nullptr);
    ASSERT_NE(trigger, nullptr);
    // Compares pointers, so the reference must lead to the very trigger built for "zone", not to a
    // copy or a second one.
    EXPECT_EQ(station->stationtrigger.get(), trigger);
    EXPECT_EQ(station->left_Cam.get(), on<engine::BlendListCamera>("leftCam"));
    EXPECT_EQ(trigger->TrainActivity(), TrainActivity::Drop);
    EXPECT_EQ(trigger->StopMode(), StopMode::Random);
    EXPECT_EQ(trigger->StationDoorDirection(), StationDoorDirection::Right);
    EXPECT_EQ(trigger->StationBehaviour(), StationBehaviour::StopForever);
    EXPECT_FLOAT_EQ(trigger->StopTimeout(), 7.5f);
    EXPECT_EQ(trigger->RandomStopProbability(), 40);
    EXPECT_TRUE(trigger->TurnOffEngines());
    EXPECT_TRUE(trigger->ReverseTrainDirection());
    EXPECT_EQ(trigger->ReverseDirectionMode(), ReverseDirectionMode::OnlyIfMovingBackwards);
    EXPECT_TRUE(trigger->IsActivityComplete);

    auto* controller = on<TrainStationController>("train");
    auto* doors = on<TrainDoorsController>("train");
    auto* door = on<TrainDoor>("door");
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(doors, nullptr);
    EXPECT_FLOAT_EQ(controller->leaveWarningTime, 4);
    EXPECT_FLOAT_EQ(controller->onAfterStoppingEventTime, 2);
    EXPECT_EQ(doors->StationDoorDirection(), StationDoorDirection::Left);
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(doors->passengerDoorsLeft.size(), 1u);
    EXPECT_EQ(doors->passengerDoorsLeft[0].get(), door);

    // The bound standstill call reaches the door; the loaded doors open on their side.
    controller->onStop.invoke();
    // CloseAnimator writes this line, so finding it shows that target, component and call name in
    // the onStop entry were all resolved.
    EXPECT_TRUE(world->engine().log().contains("disbale animator"));
    // No side is passed, so the loaded Left decides which doors open. The bound call has just been
    // aimed at this door's animator, which is why the check below reads the door's own state.
    doors->OpenPassengersDoors();
    EXPECT_TRUE(door->IsOpen());
    EXPECT_TRUE(doors->PassengerLeftDoorOpen());
}

// A name outside the enum must stop the load; quietly falling back to some default mode would hide
// a typing mistake in the scene.
TEST_F(StationSceneData, AnUnknownStopModeNameIsALoadErrorNamingTheField) {
    engine::LoadError error;
    const std::string text = R"({"objects": [{"id": "zone", "components": [
        {"type": "StationStopTrigger", "fields": {"_stopMode": "Sometimes"}}]}]})";
    EXPECT_FALSE(load(text, error));
    // A failed load alone could have other causes, such as broken text, so the message must also
    // name the field.
    EXPECT_NE(error.message().find("_stopMode"), std::string::npos) << error.message();
}

}  // namespace
