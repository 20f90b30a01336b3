#pragma once
// Registers the rendering, animation, particle and camera types for scene data.
namespace engine {
class ComponentRegistry;
void registerRender(ComponentRegistry& registry);
}  // namespace engine
