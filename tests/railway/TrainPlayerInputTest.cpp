/*
 * Feeds simulated key presses to a keyboard-driven train and checks what reaches the doubles
 * standing in for its locomotive and doors. The usual order is to build a fresh world and train,
 * arrange starting values, press a key, step the world so that the input component reads it, and
 * then inspect the doubles. Held keys keep setting throttle or brake, while tapped keys act once.
 * The remaining tests cover custom keys paired with events, unknown key names, and input that is
 * disabled or has no key table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "railway/TrainPlayerInput.h"
#include "support/CallRecorder.h"
#include "support/LocomotiveDoubles.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;
using RailroadSystem::TrainPlayerInput;

namespace {

// Borrowed pointers into the train object, usable only while the World that made it lives; keys is
// shared with the input, so a test can rename keys after the train is built.
struct KeyboardTrain {
    LocomotiveDouble* locomotive = nullptr;
    DoorsDouble* doors = nullptr;
    TrainPlayerInput* input = nullptr;
    std::shared_ptr<TrainInputSettings> keys;
};

// Builds locomotive, doors and input on one object and turns the keyboard on. The table is named
// because that name appears in the unknown-key warning.
KeyboardTrain keyboardTrain(engine::Engine& e) {
    KeyboardTrain k;
    engine::SceneObject& o = e.createObject("Train");
    k.locomotive = &o.addComponent<LocomotiveDouble>();
    k.doors = &o.addComponent<DoorsDouble>();
    k.input = &o.addComponent<TrainPlayerInput>();
    k.keys = std::make_shared<TrainInputSettings>();
    k.keys->setName("Keys");
    k.input->inputSettings = k.keys;
    k.input->enablePlayerInput = true;
    return k;
}

// One key press (or hold) and what it must leave behind.
struct KeyCase {
    const char* name;
    // May be null, in which case the doubles keep their defaults.
    std::function<void(KeyboardTrain&)> arrange;
    const char* key;
    // True presses the key and leaves it down, false taps it; held cases are checked again after
    // three more frames.
    bool hold;
    std::function<void(const KeyboardTrain&)> check;
};

TEST(TrainPlayerInput, EachKeyOfTheTableDoesItsJob) {
    using Calls = std::vector<std::string>;
    // The top speed moves in steps of 5 from a default of 70, giving 75 or 65; from 3 it ends at
    // 0, not -2. The F1 row holds a key that drives nothing, so an open throttle of 0.4 must fall
    // back to 0.
    const KeyCase cases[] = {
        {"W drives forwards", nullptr, "W", true, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->acceleration, 1); }},
        {"S reverses", nullptr, "S", true, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->acceleration, -1); }},
        {"no key closes the throttle", [](KeyboardTrain& k) { k.locomotive->acceleration = 0.4f; }, "F1", true,
         [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->acceleration, 0); }},
        {"emergency brakes keep the throttle", [](KeyboardTrain& k) {
             k.locomotive->emergencyBrakes = true;
             k.locomotive->acceleration = 0.4f;
         }, "W", true, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->acceleration, 0.4f); }},
        {"Space brakes", nullptr, "Space", true, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->brake, 1); }},
        {"automatic brakes keep the brake", [](KeyboardTrain& k) {
             k.locomotive->automaticBrakes = true;
             k.locomotive->brake = 0.3f;
         }, "Space", true, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->brake, 0.3f); }},
        {"Page Up raises the top speed", nullptr, "PageUp", false,
         [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, 75); }},
        {"Page Down lowers it", nullptr, "PageDown", false,
         [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, 65); }},
        {"Page Down stops at 0", [](KeyboardTrain& k) { k.locomotive->maxSpeed = 3; }, "PageDown", false,
         [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, 0); }},
        {"physics trains take more below 105", [](KeyboardTrain& k) {
             // The limit is compared before the 5 is added: 104 is below 105 and becomes 109,
             // while the next row starts at 105 and stays there.
             k.locomotive->trainType = RailroadSystem::TrainType::PhysicsBased;
             k.locomotive->maxSpeed = 104;
         }, "PageUp", false, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, 109); }},
        {"physics trains stop at 105", [](KeyboardTrain& k) {
             k.locomotive->trainType = RailroadSystem::TrainType::PhysicsBased;
             k.locomotive->maxSpeed = 105;
         }, "PageUp", false, [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, 105); }},
        {"spline trains have no such limit", [](KeyboardTrain& k) { k.locomotive->maxSpeed = 105; }, "PageUp", false,
         [](const KeyboardTrain& k) { EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, 110); }},
        {"L", nullptr, "L", false, [](const KeyboardTrain& k) { EXPECT_EQ(k.locomotive->calls, Calls{"ToggleLights"}); }},
        {"I", nullptr, "I", false, [](const KeyboardTrain& k) { EXPECT_EQ(k.locomotive->calls, Calls{"ToggleInternalLights"}); }},
        {"H", nullptr, "H", false, [](const KeyboardTrain& k) { EXPECT_EQ(k.locomotive->calls, Calls{"Honk"}); }},
        {"B", nullptr, "B", false, [](const KeyboardTrain& k) { EXPECT_EQ(k.locomotive->calls, Calls{"ToogleBell"}); }},
        {"E", nullptr, "E", false, [](const KeyboardTrain& k) { EXPECT_TRUE(k.locomotive->enginesOn); }},
        {"Left Control", nullptr, "LeftControl", false,
         [](const KeyboardTrain& k) { EXPECT_TRUE(k.locomotive->emergencyBrakes); }},
        {"1 opens the left cab door", nullptr, "Alpha1", false, [](const KeyboardTrain& k) { EXPECT_TRUE(k.doors->cabinLeft); }},
        {"1 closes it again", [](KeyboardTrain& k) { k.doors->cabinLeft = true; }, "Alpha1", false,
         [](const KeyboardTrain& k) { EXPECT_FALSE(k.doors->cabinLeft); }},
        {"2 opens the right cab door", nullptr, "Alpha2", false,
         [](const KeyboardTrain& k) { EXPECT_TRUE(k.doors->cabinRight); }},
        {"3 opens the left passenger doors", nullptr, "Alpha3", false, [](const KeyboardTrain& k) {
             // Order counts: the side is chosen first, then the opening call acts on it, so only
             // the left doors open.
             EXPECT_EQ(k.doors->calls, (Calls{"StationDoorDirection", "OpenPassengersDoors"}));
             EXPECT_EQ(k.doors->side, StationDoorDirection::Left);
             EXPECT_TRUE(k.doors->passengerLeft);
             EXPECT_FALSE(k.doors->passengerRight);
         }},
        {"3 closes open left doors", [](KeyboardTrain& k) { k.doors->passengerLeft = k.doors->passengerRight = true; },
         "Alpha3", false, [](const KeyboardTrain& k) {
             // Both sides start open; closing is a single call for the left side that leaves the
             // right open and sets no door direction.
             EXPECT_EQ(k.doors->calls, Calls{"ClosePassengersLeftDoors"});
             EXPECT_TRUE(k.doors->passengerRight);
         }},
        {"4 opens the right passenger doors", nullptr, "Alpha4", false, [](const KeyboardTrain& k) {
             EXPECT_EQ(k.doors->side, StationDoorDirection::Right);
             EXPECT_TRUE(k.doors->passengerRight);
         }},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        KeyboardTrain k = keyboardTrain(w.engine());
        if (c.arrange) c.arrange(k);
        // pressKey returns false for a name it does not know, so a mistyped row fails here instead
        // of quietly having no effect.
        if (c.hold) ASSERT_TRUE(w->input().pressKey(c.key));
        else ASSERT_TRUE(w->input().tapKey(c.key));
        w.step();
        c.check(k);
        // A press acts once; a held key keeps acting.
        const std::vector<std::string> callsAfterOne = k.locomotive->calls;
        const float maxSpeedAfterOne = k.locomotive->maxSpeed;
        // After a tapped Page Up, 75 must still be 75 once these frames have passed; repeating on
        // each one would give 90.
        w.step(3);
        EXPECT_EQ(k.locomotive->calls, callsAfterOne);
        EXPECT_FLOAT_EQ(k.locomotive->maxSpeed, maxSpeedAfterOne);
        if (c.hold) c.check(k);
    }
}

TEST(TrainPlayerInput, CustomKeysRaiseTheirEventsAndKeysWithoutAnEventDoNothing) {
    World w;
    KeyboardTrain k = keyboardTrain(w.engine());
    k.keys->customEventTriggers = {"C", "D"};
    // Keys and events pair up by index: C has event 0, while D at index 1 has none and only earns
    // the warning.
    k.input->customEvents.resize(1);
    CallRecorder first(w.engine());
    k.input->customEvents[0].addListener(first.listener());

    w->input().tapKey("D");
    w.step();
    EXPECT_EQ(first.count(), 0u);
    EXPECT_TRUE(w->log().contains("2 custom keys but 1 custom events"));
    w->input().tapKey("C");
    w.step(2);
    EXPECT_EQ(first.count(), 1u);
}

TEST(TrainPlayerInput, UnknownKeyNamesAreReportedOnceAndNeverFire) {
    World w;
    KeyboardTrain k = keyboardTrain(w.engine());
    k.keys->forward = "Up";
    // Three frames with one expected log line: the warning must not repeat each frame.
    w.step(3);
    EXPECT_EQ(w->log().count("unknown key \"Up\" in 'Keys'"), 1u);
    EXPECT_TRUE(k.keys->UnknownKeys() == std::vector<std::string>{"Up"});
    EXPECT_FALSE(w->input().pressKey("Up"));
}

TEST(TrainPlayerInput, NothingHappensWithTheKeyboardOffOrWithoutAKeyTable) {
    for (bool withTable : {true, false}) {
        SCOPED_TRACE(withTable ? "keyboard off" : "no key table");
        World w;
        KeyboardTrain k = keyboardTrain(w.engine());
        if (withTable) k.input->enablePlayerInput = false;
        else k.input->inputSettings.reset();
        // With active input and no throttle key down this would drop to 0, as the F1 row shows, so
        // keeping 0.4 proves that the input left the locomotive alone.
        k.locomotive->acceleration = 0.4f;
        w->input().pressKey("E");
        w.step();
        EXPECT_FLOAT_EQ(k.locomotive->acceleration, 0.4f);
        EXPECT_FALSE(k.locomotive->enginesOn);
        EXPECT_FALSE(k.input->Active());
    }
}

}  // namespace
