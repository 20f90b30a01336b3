/*
 * Checks the strings by which scene data reaches the locomotive code. registerLocomotive fills a
 * component registry, and the tests look up types, fields, methods and an asset factory in it by
 * name. A renamed string would still compile but would no longer match data that uses the old one.
 * The key table is also built from data, on top of its built-in bindings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TrainInputSettings.h"
#include "engine/ComponentRegistry.h"
#include "railway/LocomotiveRegistration.h"
#include "support/JsonFieldReader.h"

using namespace testing_support;

namespace {

TEST(LocomotiveRegistration, SceneDataCanNameTheLocomotiveThePanelTheKeyboardAndTheDisplay) {
    engine::ComponentRegistry registry;
    registerLocomotive(registry);
    for (const char* type : {"SplineBasedLocomotive", "DemoUI_v3", "TrainPlayerInput", "TrainSpeedMonitor"})
        EXPECT_NE(registry.find(type), nullptr) << type;
    const engine::TypeInfo* loco = registry.find("SplineBasedLocomotive");
    // Stops the test here, because the lookups below go through this pointer.
    ASSERT_NE(loco, nullptr);
    // Its own fields and the follower's it is built on.
    for (const char* field : {"_maxSpeed", "_speedUnit", "_brakingSparksParticles", "forceStop", "splines", "followersOffset"})
        EXPECT_NE(loco->field(field), nullptr) << field;
    // Lookup is by exact text, so the spelling ToogleBell is part of what scene data relies on.
    for (const char* op : {"ToggleEngine", "ToogleBell", "Honk", "MaxSpeed", "EmergencyBrakes"})
        EXPECT_NE(loco->method(op), nullptr) << op;
    const engine::TypeInfo* panel = registry.find("DemoUI_v3");
    for (const char* op : {"OnBrakeDown", "OnBrakeUp", "SetBrakeDrag", "SteeringSlider", "CabinDoor"})
        EXPECT_NE(panel->method(op), nullptr) << op;
    // The registry records whether a method wants an argument, so a caller that works by name can
    // tell that a drag value has to be passed.
    EXPECT_TRUE(panel->method("SetBrakeDrag")->takesArgument);
    EXPECT_NE(registry.assetFactory("trainInputSettings"), nullptr);
}

TEST(LocomotiveRegistration, TheKeyTableDefaultsAreKnownKeysAndDataOverridesSomeOfThem) {
    const TrainInputSettings defaults;
    EXPECT_TRUE(defaults.UnknownKeys().empty());
    const std::vector<std::string> bound{defaults.toggleEngine, defaults.forward, defaults.reverse,
                                         defaults.increaseSpeed, defaults.decreaseSpeed, defaults.brakes,
                                         defaults.toggleEmergencyBrakes, defaults.lights, defaults.internalLights,
                                         defaults.honk, defaults.bell, defaults.cabinLeftDoor, defaults.cabinRightDoor,
                                         defaults.passengerLeftDoor, defaults.passengerRightDoor};
    // The whole list is compared at once, so both lists must keep the same order of actions; a new
    // binding has to go in at the same place in each.
    EXPECT_EQ(bound, (std::vector<std::string>{"E", "W", "S", "PageUp", "PageDown", "Space", "LeftControl", "L", "I",
                                               "H", "B", "Alpha1", "Alpha2", "Alpha3", "Alpha4"}));
    EXPECT_FLOAT_EQ(defaults.speedIncreaseAmount, 5);
    EXPECT_TRUE(defaults.customEventTriggers.empty());

    engine::ComponentRegistry registry;
    registerLocomotive(registry);
    // Leaves most keys out on purpose: reverse is absent and must still read S afterwards.
    const nlohmann::json data = {{"name", "Arrows"}, {"forward", "UpArrow"}, {"speedIncreaseAmount", 10},
                                 {"customEventTriggers", {"F1"}}};
    JsonFieldReader reader(data);
    // The factory returns a general asset pointer, and the cast gives null if it built another
    // type.
    auto asset = std::dynamic_pointer_cast<TrainInputSettings>((*registry.assetFactory("trainInputSettings"))(reader));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name(), "Arrows");
    EXPECT_EQ(asset->forward, "UpArrow");
    EXPECT_EQ(asset->reverse, "S");
    EXPECT_FLOAT_EQ(asset->speedIncreaseAmount, 10);
    EXPECT_EQ(asset->customEventTriggers, std::vector<std::string>{"F1"});

    // One letter too many: forwards is not a field. The whole asset is refused and an error
    // recorded, so a typing slip does not quietly leave the default key in place.
    const nlohmann::json misspelt = {{"name", "Bad"}, {"forwards", "W"}};
    JsonFieldReader bad(misspelt);
    EXPECT_EQ((*registry.assetFactory("trainInputSettings"))(bad), nullptr);
    EXPECT_FALSE(bad.errors().empty());
}

}  // namespace
