#pragma once
// A particle emitter modelled by counts and ages: it emits `rateOverTime` particles a
// second while playing, each living `startLifetime` seconds, and draws them with its
// renderer's shared material. Positions are left to the desktop front end.
//
// stop() ends the emission and isPlaying() at once; the particles already out live on.
// A non-looping system stops emitting after `duration` and reads as playing until its
// last particle is gone. Disabling it or deactivating its object clears it; playOnAwake
// plays it on every enable.
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/render/Material.h"

namespace engine {

struct ParticleSystemRenderer {
    std::shared_ptr<Material> material;  // "material" asset name, shared with every user
    bool enabled = true;
    static void describe(Record<ParticleSystemRenderer>& r) {
        r.field("material", &ParticleSystemRenderer::material);
        r.field("enabled", &ParticleSystemRenderer::enabled);
    }
};

class ParticleSystem : public Component {
public:
    static void describe(Describe<ParticleSystem>& d);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Restarts the emission clock; particles already out stay.
    void play();
    void stop();
    // Removes every live particle.
    void clear();
    // Adds `count` particles at once (within maxParticles), playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    size_t particleCount() const { return ages_.size(); }
    // Every particle emitted since creation, for tests and effects that count puffs.
    long totalEmitted() const { return totalEmitted_; }

    // Particles per second; negative and NaN values read as 0.
    float rateOverTime() const { return rateOverTime_ > 0 ? rateOverTime_ : 0; }
    void setRateOverTime(float r) { rateOverTime_ = r; }
    const Color& startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    // Metres across a new particle.
    float startSize() const { return startSize_; }
    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float s) { startLifetime_ = s; }
    bool looping() const { return looping_; }
    void setLooping(bool l) { looping_ = l; }
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool p) { playOnAwake_ = p; }

    ParticleSystemRenderer& renderer() { return renderer_; }
    const ParticleSystemRenderer& renderer() const { return renderer_; }
    // Ages in seconds of the live particles, oldest first.
    const std::vector<float>& particleAges() const { return ages_; }

private:
    void addParticles(long count);

    bool playOnAwake_ = true;
    bool looping_ = true;
    float duration_ = 5;
    float rateOverTime_ = 10;
    float startLifetime_ = 5;
    float startSize_ = 1;
    Color startColor_ = Color::white();
    int maxParticles_ = 1000;
    bool unscaledTime_ = false;
    ParticleSystemRenderer renderer_;

    bool playing_ = false;
    double elapsed_ = 0;  // seconds since play()
    double owed_ = 0;     // fraction of a particle carried to the next frame
    std::vector<float> ages_;
    long totalEmitted_ = 0;
};

}  // namespace engine
