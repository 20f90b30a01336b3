#pragma once
// Registers every component type of the game folders for scene data.
namespace engine {
class ComponentRegistry;
}
namespace game {
void registerGame(engine::ComponentRegistry& registry);
}  // namespace game
