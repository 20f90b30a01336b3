#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioSystem::frameStart() {
    double dt = engine_.time().unscaledDeltaTime();
    // A source may be destroyed or disabled by nothing here, but walk a copy anyway so the
    // list can change under us without harm.
    auto snapshot = sources_;
    for (auto& r : snapshot)
        if (AudioSource* s = r.get()) s->advance(dt);
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
}

void AudioSystem::sourceEnabled(AudioSource& s) {
    for (auto& r : sources_)
        if (r.get() == &s) return;
    sources_.emplace_back(&s);
}

void AudioSystem::sourceDisabled(AudioSource& s) {
    std::erase_if(sources_, [&s](const Ref<AudioSource>& r) { return !r || r.get() == &s; });
}

std::vector<AudioSource*> AudioSystem::sources() const {
    std::vector<AudioSource*> out;
    for (auto& r : sources_)
        if (AudioSource* s = r.get()) out.push_back(s);
    return out;
}

}  // namespace engine
