#pragma once
// Paints the player's train in the colour chosen in the garage, from the colour
// materials GameData holds for that train.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

struct TrainData;

class MaterialController : public engine::Component {
public:
    // Colour indexes the random paint draws from (both included).
    static constexpr int kFirstRandomColour = 0;
    static constexpr int kLastRandomColour = 3;

    engine::Ref<engine::MeshRenderer> engine;
    std::vector<engine::Ref<engine::MeshRenderer>> buggies;

    static void describe(engine::Describe<MaterialController>& d);

    // The chosen colour: GameData.trainData[currentTrain].SelectedMaterial.
    void CahngeMaterial();
    // A random colour of the same train's materials.
    void CahngeMaterial_AI();

private:
    // The player's train's colour record, or null (warned) when GameData has none.
    const TrainData* playerTrainData() const;
    void paint(const TrainData& data, int colour, bool logCarriages);
    void warn(const std::string& what) const;
};
