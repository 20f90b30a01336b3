#pragma once
// Registers the gameplay core's component and asset types for scene data.
namespace engine {
class ComponentRegistry;
}

void registerCore(engine::ComponentRegistry& registry);
