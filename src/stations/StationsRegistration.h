#pragma once
// Registers the station and passenger components for scene data.
namespace engine {
class ComponentRegistry;
}

void registerStations(engine::ComponentRegistry& registry);
