#pragma once
// Registers the motion types for scene data: tween players, sequence players and their
// asset kind "sequence", waypoint paths and path movers.
namespace engine {
class ComponentRegistry;
void registerMotion(ComponentRegistry& registry);
}  // namespace engine
