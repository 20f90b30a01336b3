/*
 * Ties the two audio component types to the names by which scene data refers to them.
 */
#include "audio/AudioRegistration.h"

#include "audio/AnimationEventSystem.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"

void registerGameAudio(engine::ComponentRegistry& registry) {
    registry.add<SoundManager>("SoundManager");
    registry.add<AnimationEventSystem>("AnimationEventSystem");
}
