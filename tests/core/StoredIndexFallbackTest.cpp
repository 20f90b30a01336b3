// Indices that come from the menus or the stored settings select from scene tables; one
// outside its table falls back to entry 0 with a warning naming the object, instead of
// reading past the table's end.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/StoredKeys.h"
#include "support/World.h"

namespace {

using core_testing::Choice;
using core_testing::GameplayWorld;

// One bad menu choice, given as mode, level and train, with the scene, rig and warning that must
// come out of it.
struct ChoiceCase {
    const char* name;
    Choice choice;
    const char* scene;  // the level scene loaded
    int rig;            // the rig spawned
    const char* warning;
};

// GoogleTest finds this overload through the argument's namespace and uses it when it prints the
// parameter; without it the struct would appear as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class OutOfRangeChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(OutOfRangeChoice, FallsBackToTheFirstEntryWithAWarningAndStillLoadsTheLevel) {
    const ChoiceCase& c = GetParam();
    GameplayWorld w;
    w.boot();
    w.enterGameplay(c.choice);
    // Loading takes more than one frame, so the test waits for this log line; if it does not come,
    // the checks on scene and rig would mean nothing.
    ASSERT_TRUE(w.runUntilLog("Done"));
    EXPECT_EQ(w->scenes().activeScene()->name, c.scene);
    EXPECT_EQ(w.gameManager().train.get(), w.rigs[static_cast<size_t>(c.rig)]);
    // Exactly one match is required, so a warning repeated by a second lookup of the same index
    // would fail too.
    EXPECT_EQ(w.warnings(std::string("GameManager on 'GameManager': ") + c.warning).size(), 1u);
}

// Each row puts one of the three indices out of range and the valid ones must survive: {1, 12, 4}
// keeps mode 1 and rig 4 and only the level drops to 0, giving Indian0, while {1, 3, 42} keeps
// Indian3 and only the rig drops to 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, OutOfRangeChoice,
    ::testing::Values(ChoiceCase{"ModeBeyondTheTables", {9, 0, 0}, "Steam0", 0, "GameData.currentMode 9 is outside modes"},
                      ChoiceCase{"NegativeMode", {-1, 0, 2}, "Steam0", 2, "GameData.currentMode -1 is outside modes"},
                      ChoiceCase{"LevelBeyondTheMode", {1, 12, 4}, "Indian0", 4,
                                 "GameData.currentLevel 12 is outside modes[1].level"},
                      ChoiceCase{"TrainBeyondTheRigs", {1, 3, 42}, "Indian3", 0,
                                 "GameData.currentTrain 42 is outside trains"},
                      ChoiceCase{"NegativeTrain", {0, 0, -3}, "Steam0", 0, "GameData.currentTrain -3 is outside trains"}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST does not use the fixture class of the same name. The parameterised runs are
// registered under the Choices/ prefix, so the two suites do not clash.
TEST(OutOfRangeChoice, AModeWithoutLevelsLoadsNothingAndLeavesTheOverlayUp) {
    GameplayWorld w;
    w.boot();
    w.enterGameplay(Choice{2, 0, 0});  // the city mode has no levels in this content
    // No end-of-load line is expected here, so a fixed three seconds pass before its absence is
    // checked.
    w.world.run(3);
    EXPECT_FALSE(w.logged("Imhere"));
    EXPECT_EQ(w.warnings("modes[2].level (0 entries); nothing to select").size(), 1u);
    EXPECT_TRUE(w.hud().fakeLoading->activeSelf());
}

struct ColourIndexCase {
    const char* name;
    int position;        // garage position whose stored colour is bad
    int storedColour;
    size_t engineMaterials;  // colours the position's train offers
};

void PrintTo(const ColourIndexCase& c, std::ostream* os) { *os << c.name; }

class OutOfRangeColour : public ::testing::TestWithParam<ColourIndexCase> {};

TEST_P(OutOfRangeColour, SelectsColourZeroWithAWarningNamingTheKey) {
    const ColourIndexCase& c = GetParam();
    testing_support::World w;
    // The last test leaves this flag unset and finds the colours seeded; here it is set so that
    // the bad stored colour is the one read.
    w->settings().setInt(StoredKeys::IsDataSet, 1);
    w->settings().setInt(StoredKeys::indexedKey(StoredKeys::ColorTrainPrefix, c.position), c.storedColour);
    auto& data = w->createObject("GameData").addComponent<GameData>();
    data.trainData.resize(3);
    for (size_t m = 0; m < c.engineMaterials; ++m)
        data.trainData[static_cast<size_t>(c.position)].engineMat.push_back(std::make_shared<engine::Material>("m"));
    // Starting from 1 lets the 0 found later prove that the fallback was written and not just left
    // over from the default.
    data.trainData[static_cast<size_t>(c.position)].SelectedMaterial = 1;
    w.step();
    EXPECT_EQ(data.trainData[static_cast<size_t>(c.position)].SelectedMaterial, 0);
    const std::string key = StoredKeys::indexedKey(StoredKeys::ColorTrainPrefix, c.position);
    EXPECT_TRUE(w->log().contains("GameData on 'GameData' stored colour " + std::to_string(c.storedColour) + " of \"" +
                                  key + "\" selects no material"));
}

// With three materials the valid colours are 0 to 2, so 3 is the first one past the end.
INSTANTIATE_TEST_SUITE_P(Colours, OutOfRangeColour,
                         ::testing::Values(ColourIndexCase{"BeyondTheMaterials", 1, 3, 3},
                                           ColourIndexCase{"FarBeyond", 2, 1000000, 3},
                                           ColourIndexCase{"Negative", 0, -1, 3},
                                           ColourIndexCase{"NegativeWithoutMaterials", 2, -5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutOfRangeColour, FewerTrainEntriesThanStoredColoursLoadsThoseThereAreAndWarnsForTheRest) {
    testing_support::World w;
    auto& data = w->createObject("GameData").addComponent<GameData>();
    data.trainData.resize(2);
    w.step();
    EXPECT_EQ(data.trainData[0].SelectedMaterial, 0);
    // This entry has no materials, yet the seeded colour 1 is kept; the negative colour in the
    // table above does fall back to 0 without materials.
    EXPECT_EQ(data.trainData[1].SelectedMaterial, 1);
    EXPECT_TRUE(w->log().contains("GameData on 'GameData' has no trainData entry for garage position 2"));
    EXPECT_EQ(w->settings().getInt("ColorTrain2"), 2) << "the seeding does not depend on the scene's table";
}

}  // namespace
