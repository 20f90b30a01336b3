#pragma once
// Registers the physics component types (Collider, Body) for scene data.
namespace engine {
class ComponentRegistry;
void registerPhysics(ComponentRegistry& registry);
}  // namespace engine
