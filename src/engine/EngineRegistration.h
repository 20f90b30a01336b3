#pragma once
// Registers every component and asset type of the engine layer for scene data.
namespace engine {
class ComponentRegistry;
void registerEngine(ComponentRegistry& registry);
}  // namespace engine
