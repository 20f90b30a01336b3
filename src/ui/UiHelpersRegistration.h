#pragma once
// Registers the UI helper component types (the screen fader, ...) for scene data.
namespace engine {
class ComponentRegistry;
}
void registerUiHelpers(engine::ComponentRegistry& registry);
