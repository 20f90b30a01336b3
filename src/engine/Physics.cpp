#include "engine/Physics.h"

namespace engine {

Physics::~Physics() = default;
void Physics::step() {}
void Physics::forget(SceneObject&) {}
std::optional<RaycastHit> Physics::raycast(const Vector3&, const Vector3&, float) const { return std::nullopt; }

}  // namespace engine
