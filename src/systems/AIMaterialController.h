#pragma once
// Sits on a game-driven train: draws the colour index it would wear. The train keeps the
// paint its scene data gives it, so AI trains do not take the player's colours.
#include <vector>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

class AIMaterialController : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> engine;
    std::vector<engine::Ref<engine::MeshRenderer>> buggies;
    int trainID = 0;

    static void describe(engine::Describe<AIMaterialController>& d);

    // Draws trainID from the four colour indexes.
    void start() override;
};
