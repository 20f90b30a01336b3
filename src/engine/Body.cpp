#include "engine/Body.h"

#include "engine/Describe.h"
#include "engine/Engine.h"

namespace engine {

void Body::describe(Describe<Body>&) {}

// The colliders below this object look their body up again on the next pass.
void Body::awake() { engine().physics().bodyChanged(sceneObject()); }
void Body::onDestroy() { engine().physics().bodyChanged(sceneObject()); }

}  // namespace engine
