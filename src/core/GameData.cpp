#include "core/GameData.h"

#include "core/StoredKeys.h"

void TrainData::describe(engine::Record<TrainData>& r) {
    // Index into engineMat and buggyMat; loaded from "ColorTrain" + p for positions 0..2.
    r.field("SelectedMaterial", &TrainData::SelectedMaterial);
    // Locomotive material per colour index (material asset names).
    r.field("engineMat", &TrainData::engineMat);
    // Carriage material per colour index (material asset names).
    r.field("buggyMat", &TrainData::buggyMat);
}

bool TrainData::selectsAMaterial(int colour) const {
    if (colour < 0) return false;
    if (!engineMat.empty() && colour >= static_cast<int>(engineMat.size())) return false;
    if (!buggyMat.empty() && colour >= static_cast<int>(buggyMat.size())) return false;
    return true;
}

void GameData::describe(engine::Describe<GameData>& d) {
    // Index into GameManager.trains, 0..8; set to 0 on the first frame, then by the garage.
    d.field("currentTrain", &GameData::currentTrain);
    // Element m is the stored key holding mode m's level progress.
    d.field("modeNames", &GameData::modeNames);
    // 0, 1, 2 career modes; 3 the race.
    d.field("currentMode", &GameData::currentMode);
    // 0..6 in a career mode, 0..2 in the race.
    d.field("currentLevel", &GameData::currentLevel);
    // True once a career garage was entered in this run.
    d.field("modeSelected", &GameData::modeSelected);
    // One entry per global train index.
    d.field("trainData", &GameData::trainData);
}

void GameData::awake() {
    Instance.reset(this);
    // Only a root object can outlive its scene; a child would silently go with it.
    if (sceneObject().parent()) warn("is not on a root object, so it will not survive scene loads");
    sceneObject().setSurvivesSceneLoads(true);
}

void GameData::start() {
    seedColoursOnFirstRun();
    loadColours();
    // The stored "SelectedTrain" is deliberately not restored: every run starts on train 0.
    currentTrain = 0;
}

void GameData::seedColoursOnFirstRun() {
    engine::StoredSettings& settings = engine().settings();
    if (settings.getInt(StoredKeys::IsDataSet, 0) != 0) return;
    for (int p = 0; p < kStoredColourCount; ++p) settings.setInt(StoredKeys::indexedKey(StoredKeys::ColorTrainPrefix, p), p);
    settings.setInt(StoredKeys::IsDataSet, 1);
}

void GameData::loadColours() {
    const engine::StoredSettings& settings = engine().settings();
    for (int p = 0; p < kStoredColourCount; ++p) {
        const std::string key = StoredKeys::indexedKey(StoredKeys::ColorTrainPrefix, p);
        if (p >= static_cast<int>(trainData.size())) {
            warn("has no trainData entry for garage position " + std::to_string(p) + "; \"" + key + "\" is not loaded");
            continue;
        }
        TrainData& train = trainData[static_cast<size_t>(p)];
        const int colour = settings.getInt(key, 0);
        // The painter indexes the material lists with this value: keep it inside them.
        if (!train.selectsAMaterial(colour)) {
            warn("stored colour " + std::to_string(colour) + " of \"" + key + "\" selects no material; using colour 0");
            train.SelectedMaterial = 0;
            continue;
        }
        train.SelectedMaterial = colour;
    }
}

void GameData::warn(const std::string& what) const {
    engine().log().warning("GameData on '" + sceneObject().name() + "' " + what);
}
