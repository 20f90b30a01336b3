/*
 * Checks what game code sees of keys and the pointer from frame to frame. A sampler component
 * reads the input in its update and stores one entry per frame, while the test feeds input between
 * steps. What is fed before a step is therefore seen by that step's update, and the stored lists
 * can be compared as a timeline.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/KeyNames.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// Writes what game code sees of one key and the pointer in each update.
class InputSampler : public engine::Component {
public:
    explicit InputSampler(std::string key) : key_(std::move(key)) {}
    void update() override {
        const engine::Input& in = engine().input();
        std::string s;
        if (in.getKeyDown(key_)) s += "down ";
        if (in.getKey(key_)) s += "held ";
        if (in.getKeyUp(key_)) s += "up ";
        // Each word is added with a trailing space, so the last character is cut off; a frame with
        // no key activity is stored as a dash.
        keys.push_back(s.empty() ? "-" : s.substr(0, s.size() - 1));
        mouse.push_back({in.getAxis("Mouse X"), in.getAxis("Mouse Y"), 0});
    }
    std::vector<std::string> keys;
    std::vector<engine::Vector3> mouse;

private:
    std::string key_;
};

// The world comes first because the other two members are obtained from it.
struct InputRig {
    World w;
    engine::Input& input = w->input();
    InputSampler& sampler = w->createObject("sampler").addComponent<InputSampler>("H");
};

// One idle frame, three with the key down and two after the release give six entries. The down
// flag shows in the first held frame, and the up flag in the first frame after the release, when
// the key no longer counts as held.
TEST(InputKeys, PressedOnlyInTheFirstFrameWhileHeldLastsUntilReleased) {
    InputRig r;
    r.w.step();
    ASSERT_TRUE(r.input.pressKey("H"));
    r.w.step(3);
    r.input.releaseKey("H");
    r.w.step(2);
    EXPECT_EQ((std::vector<std::string>{"-", "down held", "held", "held", "up", "-"}), r.sampler.keys);
}

TEST(InputKeys, PressingAHeldKeyAgainIsNoNewPress) {
    InputRig r;
    r.input.pressKey("H");
    r.w.step();
    r.input.pressKey("H");
    r.w.step();
    EXPECT_EQ((std::vector<std::string>{"down held", "held"}), r.sampler.keys);
}

// A tap needs no release: the key goes up by itself in the next frame.
TEST(InputKeys, ATapIsDownForOneFrameAndUpTheNext) {
    InputRig r;
    ASSERT_TRUE(r.input.tapKey("H"));
    r.w.step(3);
    EXPECT_EQ((std::vector<std::string>{"down held", "up", "-"}), r.sampler.keys);
}

// A tap on a key that is already held gives neither a second down nor an up, so a tap must not
// schedule a release for a held key.
TEST(InputKeys, ATapDuringAHoldDoesNotEndTheHold) {
    InputRig r;
    r.input.pressKey("H");
    r.w.step();
    r.input.tapKey("H");
    r.w.step(2);
    EXPECT_EQ((std::vector<std::string>{"down held", "held", "held"}), r.sampler.keys);
}

// Names must match exactly, including case and spacing: H is a key, h is not. The sampler's blank
// frame shows that the refused calls left no trace.
TEST(InputKeys, UnknownNamesAreRefusedAndChangeNothing) {
    InputRig r;
    for (const char* bad : {"h", "space", "1", "Page Up", "", "Ctrl"}) {
        EXPECT_FALSE(r.input.pressKey(bad)) << bad;
        EXPECT_FALSE(r.input.tapKey(bad)) << bad;
        EXPECT_FALSE(r.input.getKey(bad)) << bad;
    }
    r.w.step();
    EXPECT_EQ(std::vector<std::string>{"-"}, r.sampler.keys);
}

TEST(InputKeyNames, CoverTheTrainsKeyboardTableAndAreUnique) {
    for (std::string_view k : {engine::key::E, engine::key::W, engine::key::S, engine::key::PageUp, engine::key::PageDown,
                               engine::key::Space, engine::key::LeftControl, engine::key::L, engine::key::I, engine::key::H,
                               engine::key::B, engine::key::Alpha1, engine::key::Alpha2, engine::key::Alpha3,
                               engine::key::Alpha4, engine::key::Escape, engine::key::LeftArrow, engine::key::RightArrow,
                               engine::key::UpArrow, engine::key::DownArrow, engine::key::Return})
        EXPECT_TRUE(engine::isKnownKey(k)) << k;
    // A set drops repeats, so equal sizes mean that no name occurs twice.
    std::set<std::string_view> unique(engine::kKeyNames.begin(), engine::kKeyNames.end());
    EXPECT_EQ(engine::kKeyNames.size(), unique.size());
    EXPECT_EQ(0u, unique.count("")) << "an empty name would make every blank entry a key";
}

// Two moves between steps add up: (600, 300) to (625, 295) is 25 and -5, not just the last hop of
// 15 and 5. A frame without a new position reads zero.
TEST(InputPointer, MouseAxesCountThisFramesMovementAndResetAfterIt) {
    InputRig r;
    r.input.setPointer({600, 300, 0}, false);  // first sighting: no movement
    r.w.step();
    r.input.setPointer({610, 290, 0}, false);
    r.input.setPointer({625, 295, 0}, false);
    r.w.step();
    r.w.step();
    ASSERT_EQ(3u, r.sampler.mouse.size());
    EXPECT_EQ(engine::Vector3(0, 0, 0), r.sampler.mouse[0]);
    EXPECT_EQ(engine::Vector3(25, -5, 0), r.sampler.mouse[1]);
    EXPECT_EQ(engine::Vector3(0, 0, 0), r.sampler.mouse[2]);
}

// A finger can land far from the last known position, so going from up to down counts no movement,
// while moves made during the touch do. From (900, 500) to (880, 530) is -20 and 30. The down and
// up flags can be read as soon as the pointer is set, before any step.
TEST(InputPointer, ATouchLandingElsewhereIsNoMovementButDraggingIs) {
    InputRig r;
    r.input.setPointer({100, 100, 0}, false);
    r.w.step();
    r.input.setPointer({900, 500, 0}, true);
    EXPECT_TRUE(r.input.pointerDown());
    EXPECT_TRUE(r.input.pointerHeld());
    r.w.step();
    EXPECT_FALSE(r.input.pointerDown()) << "down lasts one frame";
    r.input.setPointer({880, 530, 0}, true);
    r.w.step();
    r.input.setPointer({880, 530, 0}, false);
    EXPECT_TRUE(r.input.pointerUp());
    r.w.step();
    ASSERT_EQ(4u, r.sampler.mouse.size());
    EXPECT_EQ(engine::Vector3(0, 0, 0), r.sampler.mouse[1]) << "the jump to the touch";
    EXPECT_EQ(engine::Vector3(-20, 30, 0), r.sampler.mouse[2]);
    EXPECT_EQ(engine::Vector3(0, 0, 0), r.sampler.mouse[3]);
    EXPECT_EQ(engine::Vector3(880, 530, 0), r.input.pointerPosition());
    EXPECT_FALSE(r.input.pointerHeld());
}

}  // namespace
