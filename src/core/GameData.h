#pragma once
// The cross-scene record of the player's choice of mode, level and train, and the trains'
// colour materials. Created in the first scene; survives every scene load.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Material.h"

// One train's colour choice and its materials, index = colour.
struct TrainData {
    int SelectedMaterial = 0;
    std::vector<std::shared_ptr<engine::Material>> engineMat;
    std::vector<std::shared_ptr<engine::Material>> buggyMat;
    static void describe(engine::Record<TrainData>& r);
};

class GameData : public engine::Component {
public:
    static inline engine::Ref<GameData> Instance;

    int currentTrain = 0;
    std::vector<std::string> modeNames;
    int currentMode = 0;
    int currentLevel = 0;
    bool modeSelected = false;
    std::vector<TrainData> trainData;

    static void describe(engine::Describe<GameData>& d);
};
