#include "events/RainSoundSystem.h"

#include "engine/Describe.h"

void RainSoundSystem::describe(engine::Describe<RainSoundSystem>& d) {
    // A rain sound kept with the scene; nothing plays it.
    d.field("rain", &RainSoundSystem::rain);
}
