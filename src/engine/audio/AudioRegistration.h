#pragma once
// Registers the audio component and asset types for scene data.
namespace engine {
class ComponentRegistry;
void registerAudio(ComponentRegistry& registry);
}  // namespace engine
