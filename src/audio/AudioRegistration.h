#pragma once
// Registers the game's audio component types for scene data.
namespace engine {
class ComponentRegistry;
}
void registerGameAudio(engine::ComponentRegistry& registry);
