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

    // A colour index these materials can show: not negative and inside every list that
    // has entries (an entry without materials accepts any index that is not negative).
    bool selectsAMaterial(int colour) const;
};

class GameData : public engine::Component {
public:
    // Garage positions whose colour is kept in the stored settings ("ColorTrain" + p).
    static constexpr int kStoredColourCount = 3;
    // The first career mode: steam trains, the only one with cab levers and weather.
    static constexpr int kSteamMode = 0;

    static inline engine::Ref<GameData> Instance;

    int currentTrain = 0;
    std::vector<std::string> modeNames;
    int currentMode = 0;
    int currentLevel = 0;
    bool modeSelected = false;
    std::vector<TrainData> trainData;

    static void describe(engine::Describe<GameData>& d);

    // Takes the role (the last created wins) and keeps its object across scene loads.
    void awake() override;
    // Seeds the colours on the first run, loads them, and starts on train 0.
    void start() override;

private:
    void seedColoursOnFirstRun();
    void loadColours();
    void warn(const std::string& what) const;
};
