#pragma once
// Registers the locomotive, the driving panel, the keyboard driving, the speed display and
// the keyboard table asset for scene data.
namespace engine {
class ComponentRegistry;
}

void registerLocomotive(engine::ComponentRegistry& registry);
