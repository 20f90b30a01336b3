/*
 * Checks how trains get their materials: the player's controller looks up locomotive and carriage
 * paint by train and colour index in GameData, while the AI controller only draws an index.
 * PaintRig builds a small world, writes a stored colour if one is given, and steps one frame so
 * that GameData has loaded before a test picks the train and asks for paint. Material names encode
 * train and colour, so "Engine1-2" shows which entry was used. Warnings in the world's log tell a
 * refusal from a paint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/StoredKeys.h"
#include "support/LogWarnings.h"
#include "support/World.h"
#include "systems/AIMaterialController.h"
#include "systems/MaterialController.h"

using namespace testing_support;

namespace {

// GameData with `trains` entries of `colours` locomotive and carriage colours, and a rig
// with a locomotive and two carriages painted "AsBuilt".
struct PaintRig {
    World w;
    GameData* data = nullptr;
    MaterialController* paint = nullptr;
    engine::MeshRenderer* locomotive = nullptr;
    std::vector<engine::MeshRenderer*> carriages;
    std::shared_ptr<engine::Material> asBuilt = std::make_shared<engine::Material>("AsBuilt");

    PaintRig(int trains, int colours, int storedColourOfPosition1 = -1) {
        // The default of -1 writes nothing. A value from 0 up has to be in the settings before the
        // step at the end of the constructor, since that is when GameData reads it.
        if (storedColourOfPosition1 >= 0) {
            w->settings().setInt(StoredKeys::IsDataSet, 1);
            w->settings().setInt(StoredKeys::indexedKey(StoredKeys::ColorTrainPrefix, 1), storedColourOfPosition1);
        }
        engine::SceneObject& board = w->createObject("GameData");
        data = &board.addComponent<GameData>();
        for (int t = 0; t < trains; ++t) {
            TrainData entry;
            for (int c = 0; c < colours; ++c) {
                entry.engineMat.push_back(std::make_shared<engine::Material>("Engine" + std::to_string(t) + "-" + std::to_string(c)));
                entry.buggyMat.push_back(std::make_shared<engine::Material>("Buggy" + std::to_string(t) + "-" + std::to_string(c)));
            }
            data->trainData.push_back(entry);
        }
        engine::SceneObject& rig = w->createObject("Rig");
        paint = &rig.addComponent<MaterialController>();
        locomotive = &renderer("Locomotive", rig);
        paint->engine.reset(locomotive);
        for (const char* name : {"Carriage1", "Carriage2"}) {
            carriages.push_back(&renderer(name, rig));
            paint->buggies.emplace_back(carriages.back());
        }
        w.step();  // GameData loads the stored colours
    }
    std::string locomotiveMaterial() const { return locomotive->sharedMaterial()->name(); }
    std::string carriageMaterial(size_t i) const { return carriages[i]->sharedMaterial()->name(); }

private:
    engine::MeshRenderer& renderer(const char* name, engine::SceneObject& parent) {
        auto& r = w->createObject(name, &parent).addComponent<engine::MeshRenderer>();
        r.setSharedMaterial(asBuilt);
        return r;
    }
};

}  // namespace

TEST(Paint, ThePlayersTrainTakesTheStoredColourOfItsGaragePosition) {
    // Train index 1 matches stored position 1, so a stored 2 must yield Engine1-2 and Buggy1-2 on
    // both carriages. Running all three indices keeps a fixed default from passing.
    for (int stored : {0, 1, 2}) {
        PaintRig r(3, 3, stored);
        r.data->currentTrain = 1;  // set by the garage after GameData's first frame
        r.paint->CahngeMaterial();
        const std::string colour = "1-" + std::to_string(stored);
        EXPECT_EQ("Engine" + colour, r.locomotiveMaterial());
        EXPECT_EQ("Buggy" + colour, r.carriageMaterial(0));
        EXPECT_EQ("Buggy" + colour, r.carriageMaterial(1));
        EXPECT_EQ(0u, warningCount(r.w->log()));
    }
}

TEST(Paint, ATrainBeyondTheStoredPositionsUsesTheColourItsSceneDataGives) {
    PaintRig r(5, 3);
    // Written after the rig's first frame, so the value the paint call finds is this one and not a
    // leftover of loading.
    r.data->trainData[4].SelectedMaterial = 2;
    r.data->currentTrain = 4;
    r.paint->CahngeMaterial();
    EXPECT_EQ("Engine4-2", r.locomotiveMaterial());
    EXPECT_EQ("Buggy4-2", r.carriageMaterial(1));
}

TEST(Paint, AColourOrTrainOutsideTheTablesWarnsWithTheObjectsNameAndKeepsThePaint) {
    const struct {
        int train;
        int colour;
        const char* warning;
    } cases[] = {
        {4, 3, "MaterialController on 'Rig' has no material for colour 3 (3 locomotive, 3 carriage colours)"},
        {4, -1, "MaterialController on 'Rig' has no material for colour -1"},
        {9, 0, "MaterialController on 'Rig' finds no GameData.trainData entry for train 9 (5 entries)"},
        {-1, 0, "MaterialController on 'Rig' finds no GameData.trainData entry for train -1"},
    };
    for (const auto& c : cases) {
        PaintRig r(5, 3);
        r.data->currentTrain = c.train;
        // Trains 9 and -1 have no entry to hold a colour, and indexing with them would leave the
        // vector, so their colour goes unused.
        if (c.train >= 0 && c.train < 5) r.data->trainData[static_cast<size_t>(c.train)].SelectedMaterial = c.colour;
        r.paint->CahngeMaterial();
        EXPECT_EQ("AsBuilt", r.locomotiveMaterial()) << c.warning;
        EXPECT_EQ("AsBuilt", r.carriageMaterial(0)) << c.warning;
        ASSERT_EQ(1u, warningCount(r.w->log())) << c.warning;
        // A result of 0 means the line starts with the expected text, which lets the rows for -1
        // leave out the counts in brackets that follow.
        EXPECT_EQ(0u, r.w->log().lines().back().text.find(c.warning)) << r.w->log().lines().back().text;
    }
}

TEST(Paint, RandomPaintUsesOneOfFourColoursForTheWholeTrainAndLogsEachCarriage) {
    // With three colours only, a draw of 3 has no material: it must warn, not overrun.
    bool painted = false, refused = false;
    // Each seed gets a fresh rig, so paint and log lines don't carry over. The loop ends early
    // once both outcomes have been seen.
    for (uint32_t seed = 1; seed <= 40 && !(painted && refused); ++seed) {
        PaintRig r(3, 3);
        r.w->random().seed(seed);
        r.paint->CahngeMaterial_AI();
        if (warningCount(r.w->log()) == 1) {
            refused = true;
            EXPECT_EQ("AsBuilt", r.locomotiveMaterial());
            // The checks below need a painted train: AsBuilt has 7 characters, fewer than the 8 of
            // Engine0-, so substr would throw.
            continue;
        }
        painted = true;
        // Strips the prefix, turning Engine0-2 into 2, so the carriages can be compared with
        // whichever colour was drawn.
        const std::string colour = r.locomotiveMaterial().substr(std::string("Engine0-").size());
        EXPECT_EQ("Buggy0-" + colour, r.carriageMaterial(0));
        EXPECT_EQ("Buggy0-" + colour, r.carriageMaterial(1));
        const auto& lines = r.w->log().lines();
        // Keeps size() - 2 from wrapping around, as the size is unsigned.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ("0", lines[lines.size() - 2].text);
        EXPECT_EQ("1", lines.back().text);
    }
    EXPECT_TRUE(painted);
    EXPECT_TRUE(refused);
}

TEST(Paint, AnAiTrainDrawsItsColourIndexButKeepsItsPaint) {
    World w;
    auto asBuilt = std::make_shared<engine::Material>("AsBuilt");
    engine::SceneObject& ai = w->createObject("AiTrain");
    auto& body = w->createObject("Body", &ai).addComponent<engine::MeshRenderer>();
    body.setSharedMaterial(asBuilt);
    auto& controller = ai.addComponent<AIMaterialController>();
    controller.engine.reset(&body);
    // 42 lies outside 0 to 3, so the range checks pass only if the step replaced it.
    controller.trainID = 42;
    w.step();
    EXPECT_GE(controller.trainID, 0);
    EXPECT_LE(controller.trainID, 3);
    EXPECT_EQ(asBuilt, body.sharedMaterial());
}
