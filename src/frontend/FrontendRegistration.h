#pragma once
// Registers the front end's components (menus, loading).
namespace engine {
class ComponentRegistry;
}

void registerFrontend(engine::ComponentRegistry& registry);
