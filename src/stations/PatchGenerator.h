#pragma once
// Scenery volume kept for scene data: it notices the player's train and does nothing more.
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"

class PatchGenerator : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<engine::MeshRenderer> renderer_;
};
