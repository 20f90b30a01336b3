#pragma once
// Registers the train rig's components: the rig, its cameras and its data-only companions.
namespace engine {
class ComponentRegistry;
}

void registerRig(engine::ComponentRegistry& registry);
