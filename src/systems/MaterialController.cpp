/*
 * Gives the locomotive and carriages the materials stored under one colour index in the current
 * train's record. Both public calls fetch that record first and differ only in where the index
 * comes from, a saved choice or a draw. A shared step then checks the index and sets the
 * materials; a failed lookup or check warns and changes nothing.
 */
#include "systems/MaterialController.h"

#include "core/GameData.h"
#include "engine/Describe.h"

void MaterialController::describe(engine::Describe<MaterialController>& d) {
    // The locomotive's renderer and the carriages' renderers.
    d.field("engine", &MaterialController::engine);
    d.field("buggies", &MaterialController::buggies);
    d.method("CahngeMaterial", &MaterialController::CahngeMaterial);
    d.method("CahngeMaterial_AI", &MaterialController::CahngeMaterial_AI);
}

void MaterialController::CahngeMaterial() {
    const TrainData* data = playerTrainData();
    if (!data) return;
    paint(*data, data->SelectedMaterial, false);
}

void MaterialController::CahngeMaterial_AI() {
    const TrainData* data = playerTrainData();
    if (!data) return;
    // The draw covers 0 to 3 whatever the lists hold: with three colours, a 3 is refused in paint
    // and the train keeps its look. The Component:: prefix is needed because the field named
    // engine hides the inherited accessor.
    paint(*data, Component::engine().random().rangeInt(kFirstRandomColour, kLastRandomColour), true);
}

const TrainData* MaterialController::playerTrainData() const {
    const GameData* game = GameData::Instance.get();
    if (!game) {
        warn("finds no GameData; the train is not painted");
        return nullptr;
    }
    const int train = game->currentTrain;
    if (train < 0 || static_cast<size_t>(train) >= game->trainData.size()) {
        warn("finds no GameData.trainData entry for train " + std::to_string(train) + " (" +
             std::to_string(game->trainData.size()) + " entries); the train is not painted");
        return nullptr;
    }
    // Points into GameData's own list, so use it at once and do not keep it: a resize could leave
    // it dangling.
    return &game->trainData[static_cast<size_t>(train)];
}

void MaterialController::paint(const TrainData& data, int colour, bool logCarriages) {
    // The colour comes from stored settings, scene data or a draw: it must name a
    // material in both lists before either is indexed.
    if (colour < 0 || static_cast<size_t>(colour) >= data.engineMat.size() ||
        static_cast<size_t>(colour) >= data.buggyMat.size())
        return warn("has no material for colour " + std::to_string(colour) + " (" + std::to_string(data.engineMat.size()) +
                    " locomotive, " + std::to_string(data.buggyMat.size()) + " carriage colours); the train keeps its paint");
    // Either entry may still be null; that part then keeps its material while the other can
    // change.
    const auto& engineMaterial = data.engineMat[static_cast<size_t>(colour)];
    const auto& buggyMaterial = data.buggyMat[static_cast<size_t>(colour)];
    if (engine::MeshRenderer* locomotive = engine.get()) {
        if (engineMaterial) locomotive->setMaterial(engineMaterial);
    } else {
        warn("has no engine renderer to paint");
    }
    if (!buggyMaterial) return;
    for (size_t i = 0; i < buggies.size(); ++i) {
        if (logCarriages) Component::engine().log().debug(std::to_string(i));
        if (engine::MeshRenderer* carriage = buggies[i].get()) carriage->setMaterial(buggyMaterial);
    }
}

void MaterialController::warn(const std::string& what) const {
    Component::engine().log().warning("MaterialController on '" + sceneObject().name() + "' " + what);
}
