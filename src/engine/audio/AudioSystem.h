#pragma once
// The engine's audio playback: keeps the enabled audio sources, moves their voices on in
// real time once a frame, and lists what sounds for the desktop output and for tests.
#include <vector>

#include "engine/Ref.h"
#include "engine/Service.h"

namespace engine {

class AudioSource;
class Engine;

class AudioSystem : public Service {
public:
    explicit AudioSystem(Engine& engine) : engine_(engine) {}

    void frameStart() override;

    void sourceEnabled(AudioSource& s);
    void sourceDisabled(AudioSource& s);
    // Enabled sources on active objects, in the order they were enabled.
    std::vector<AudioSource*> sources() const;

private:
    Engine& engine_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
