#pragma once
// Registers the UI control models and the "sprite" asset kind for scene data.
namespace engine {
class ComponentRegistry;
void registerUi(ComponentRegistry& registry);
}  // namespace engine
