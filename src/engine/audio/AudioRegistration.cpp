/*
 * Makes the clip, mixer and mixer group assets and the audio source component known to the
 * registry that scene data is built from.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void registerAudio(ComponentRegistry& registry) {
    registry.addAsset<AudioClip>();
    registry.addAsset<AudioMixer>();
    registry.addAsset<AudioMixerGroup>();
    registry.add<AudioSource>("AudioSource");
}

}  // namespace engine
