#pragma once
// Registers the gameplay HUD's component types for scene data.
namespace engine {
class ComponentRegistry;
}

void registerHud(engine::ComponentRegistry& registry);
