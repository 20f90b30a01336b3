/*
 * Fills one registry with the engine layer's types by calling the registration function of each
 * area in turn: physics, UI, audio, rendering and motion.
 */
#include "engine/EngineRegistration.h"

#include "engine/ComponentRegistry.h"
#include "engine/MotionRegistration.h"
#include "engine/PhysicsRegistration.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"

namespace engine {

void registerEngine(ComponentRegistry& registry) {
    registerPhysics(registry);
    registerUi(registry);
    registerAudio(registry);
    registerRender(registry);
    registerMotion(registry);
}

}  // namespace engine
