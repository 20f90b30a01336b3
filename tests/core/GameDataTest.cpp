// GameData: first-run colour seeding, colours loaded from the store, the run starting on
// train 0, the singleton role and surviving scene loads.
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/StoredKeys.h"
#include "engine/MemorySettings.h"
#include "engine/SqliteSettings.h"
#include "support/TempDirectory.h"
#include "support/World.h"

namespace {

using core_testing::Choice;
using core_testing::GameplayWorld;
using testing_support::World;

// Copies the store into a sorted map, so a comparison doesn't depend on the order in which the
// store lists its entries, and a key too many fails it just as a missing one does.
std::map<std::string, std::string> storedEntries(const engine::StoredSettings& s) {
    std::map<std::string, std::string> out;
    for (const auto& e : s.entries()) out[e.key] = e.value;
    return out;
}

std::shared_ptr<engine::Material> material(const std::string& name) { return std::make_shared<engine::Material>(name); }

// Three garage positions of three colours each, like the steam garage.
GameData& gameDataWithColours(World& w) {
    // The component comes back before any frame has run. Callers use that gap to change its fields
    // or the store ahead of the first step, which is what reads them.
    auto& data = w->createObject("GameData").addComponent<GameData>();
    for (int p = 0; p < 3; ++p) {
        TrainData train;
        for (const char* colour : {"red", "blue", "green"}) {
            train.engineMat.push_back(material(std::string("engine ") + colour));
            train.buggyMat.push_back(material(std::string("buggy ") + colour));
        }
        // The train is copied in after both of its lists are full, so each position holds three
        // engine and three buggy materials, and a colour index runs from 0 to 2.
        data.trainData.push_back(train);
    }
    return data;
}

struct ColourCase {
    const char* name;
    // Written with setInt before the first frame; an empty list stands for a fresh install.
    std::vector<std::pair<std::string, int>> stored;
    std::vector<int> selected;                        // trainData[0..2].SelectedMaterial after the first frame
    std::map<std::string, std::string> storeAfter;    // every key in the store after the first frame
};

// GoogleTest finds this overload by argument type and prints the case name in a failure, where it
// would otherwise dump the struct.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class GameDataColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(GameDataColours, FirstFrameSeedsOnlyAFreshInstallAndLoadsTheStoredColours) {
    const ColourCase& c = GetParam();
    World w;
    // The keys must be in the store before the step below, because seeding and loading both happen
    // in the first frame.
    for (const auto& [key, value] : c.stored) w->settings().setInt(key, value);
    GameData& data = gameDataWithColours(w);
    w.step();

    for (size_t p = 0; p < c.selected.size(); ++p)
        EXPECT_EQ(data.trainData[p].SelectedMaterial, c.selected[p]) << "garage position " << p;
    // Values are compared as text: a colour stored with setInt as 2 is expected back as "2".
    // Comparing the whole map also shows that loading wrote no further keys.
    EXPECT_EQ(storedEntries(w->settings()), c.storeAfter);
}

// In the second row ColorTrain2 is absent while the flag is set. Position 2 then reads 0, not its
// seed 2, and the key stays absent from the store, so loading a default doesn't save it.
INSTANTIATE_TEST_SUITE_P(
    Installs, GameDataColours,
    ::testing::Values(
        // Nothing else is written: cash, player level and the rest read their defaults.
        ColourCase{"FreshInstall", {}, {0, 1, 2},
                   {{"ColorTrain0", "0"}, {"ColorTrain1", "1"}, {"ColorTrain2", "2"}, {"Is_DataSet", "1"}}},
        ColourCase{"ColoursChangedInTheGarage",
                   {{"Is_DataSet", 1}, {"ColorTrain0", 2}, {"ColorTrain1", 0}},
                   {2, 0, 0},
                   {{"ColorTrain0", "2"}, {"ColorTrain1", "0"}, {"Is_DataSet", "1"}}},
        // Colour keys without the seeding flag are seeded over.
        ColourCase{"ColoursWithoutTheFlag",
                   {{"ColorTrain0", 2}, {"ColorTrain1", 2}, {"ColorTrain2", 2}},
                   {0, 1, 2},
                   {{"ColorTrain0", "0"}, {"ColorTrain1", "1"}, {"ColorTrain2", "2"}, {"Is_DataSet", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both components sit on root objects, which is the condition for surviving the load. Losing the
// singleton role to the second doesn't destroy the first.
TEST(GameData, TheLastCreatedTakesTheRoleAndEveryRootOneOutlivesASceneLoad) {
    GameplayWorld w;
    auto& first = w->createObject("FirstData").addComponent<GameData>();
    auto& second = w->createObject("SecondData").addComponent<GameData>();
    engine::SceneObject& ordinary = w->createObject("Ordinary");
    engine::Ref<engine::SceneObject> ordinaryRef(ordinary);
    // The Refs test false once their object is destroyed, so they can be asked after the load,
    // when a plain C++ reference could dangle.
    engine::Ref<GameData> firstRef(first), secondRef(second);
    // Checked with no frame in between: the role changes hands as soon as the component is added,
    // not on its first frame.
    EXPECT_EQ(GameData::Instance.get(), &second);

    ASSERT_TRUE(w->scenes().loadScene("Steam0"));
    w.world.step();
    EXPECT_FALSE(ordinaryRef) << "an object not marked to survive goes with its scene";
    EXPECT_TRUE(firstRef);
    EXPECT_TRUE(secondRef);
    EXPECT_EQ(GameData::Instance.get(), secondRef.get());
}

TEST(GameData, OnAChildObjectItWarnsThatItCannotSurvive) {
    World w;
    engine::SceneObject& parent = w->createObject("Boot");
    // No step follows, so the warning has to be logged while the component is being added.
    w->createObject("GameData", &parent).addComponent<GameData>();
    EXPECT_TRUE(w->log().contains("GameData on 'GameData' is not on a root object"));
}

// After a restart the stored colours come back, the stored train choice does not.
TEST(GameData, ARestartStartsOnTrainZeroAndARaceEnteredFirstUsesIt) {
    // Locals are destroyed in reverse order, so the directory and the log declared here outlive
    // the worlds whose stores use them.
    testing_support::TempDirectory dir;
    const auto file = dir / "settings.db";
    engine::Log storeLog;
    storeLog.setEcho(false);
    {
        // The inner block destroys this world, and the store it owns, before the second world
        // opens the same file.
        GameplayWorld firstRun(engine::SqliteSettings::open(file, storeLog));
        GameData& data = firstRun.boot();
        // The garage selects train 7 and paints position 1 with colour 2.
        data.currentTrain = 7;
        // The choice is put in the store as well as in the field, so the 0 expected after the
        // restart shows that the stored train is not taken up.
        firstRun->settings().setInt(StoredKeys::SelectedTrain, 7);
        firstRun->settings().setInt(StoredKeys::indexedKey(StoredKeys::ColorTrainPrefix, 1), 2);
        // This changes memory alone and is gone with the first world. The 2 read after the restart
        // comes from the key written above.
        data.trainData[1].SelectedMaterial = 2;
    }
    GameplayWorld secondRun(engine::SqliteSettings::open(file, storeLog));
    GameData& data = secondRun.boot();
    EXPECT_EQ(data.currentTrain, 0);
    EXPECT_EQ(data.trainData[1].SelectedMaterial, 2);

    // The train has to be passed as nullopt, since a Choice left at its default would write 0
    // itself and hide what boot() left in currentTrain.
    secondRun.enterGameplay(Choice{3, 0, std::nullopt});
    ASSERT_TRUE(secondRun.runUntilLog("Done"));
    EXPECT_EQ(secondRun.gameManager().train.get(), secondRun.rigs[0]);
}

TEST(GameData, FirstFrameResetsTheTrainChosenInScene) {
    World w;
    GameData& data = gameDataWithColours(w);
    // Set after the component was added and before its first frame, so the reset is shown to
    // belong to that frame.
    data.currentTrain = 4;
    w.step();
    EXPECT_EQ(data.currentTrain, 0);
}

}  // namespace
