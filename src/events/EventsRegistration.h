#pragma once
// Registers the track-event component types (signals, race, cinematics, weather, ...).
namespace engine {
class ComponentRegistry;
}
void registerEvents(engine::ComponentRegistry& registry);
