#pragma once
// Registers the train-system component types (cab systems, dirt and paint, horn, sensor).
namespace engine {
class ComponentRegistry;
}
void registerSystems(engine::ComponentRegistry& registry);
