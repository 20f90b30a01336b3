#pragma once
// Registers the railway kit's component types for scene data. Declared in the global
// namespace, like the other subsystems' registration functions.
namespace engine {
class ComponentRegistry;
}

void registerRailway(engine::ComponentRegistry& registry);
