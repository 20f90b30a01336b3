/*
 * Makes Collider and Body known to a ComponentRegistry under the names "Collider" and "Body".
 */
#include "engine/PhysicsRegistration.h"

#include "engine/Body.h"
#include "engine/Collider.h"
#include "engine/ComponentRegistry.h"

namespace engine {

void registerPhysics(ComponentRegistry& registry) {
    registry.add<Collider>("Collider");
    registry.add<Body>("Body");
}

}  // namespace engine
