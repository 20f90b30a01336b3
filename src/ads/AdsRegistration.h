#pragma once
// Registers the ad facade's component types for scene data.
namespace engine {
class ComponentRegistry;
}
void registerAds(engine::ComponentRegistry& registry);
