#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("playOnAwake", &ParticleSystem::playOnAwake_);      // play on every enable
    d.field("looping", &ParticleSystem::looping_);              // emit for ever, else for `duration`
    d.field("duration", &ParticleSystem::duration_);            // seconds of emission of a non-looping system
    d.field("rateOverTime", &ParticleSystem::rateOverTime_);    // particles per second, below 0 reads as 0
    d.field("startLifetime", &ParticleSystem::startLifetime_);  // seconds each particle lives
    d.field("startSize", &ParticleSystem::startSize_);          // metres across a new particle
    d.field("startColor", &ParticleSystem::startColor_);
    d.field("maxParticles", &ParticleSystem::maxParticles_);    // cap on live particles; emission beyond it is lost
    d.field("unscaledTime", &ParticleSystem::unscaledTime_);    // simulate in real time (effects shown during a pause)
    d.field("renderer", &ParticleSystem::renderer_);            // {"material": "Smoke", "enabled": true}
    d.method("Play", &ParticleSystem::play);
    d.method("Stop", &ParticleSystem::stop);
    d.method("Clear", &ParticleSystem::clear);
}

void ParticleSystem::onEnable() {
    if (playOnAwake_) play();
}

void ParticleSystem::onDisable() {
    playing_ = false;
    clear();
}

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleSystem::stop() {
    playing_ = false;
    owed_ = 0;
}

void ParticleSystem::clear() { ages_.clear(); }

void ParticleSystem::emit(int count) {
    if (count > 0) addParticles(count);
}

bool ParticleSystem::isEmitting() const { return playing_ && (looping_ || elapsed_ < duration_); }

void ParticleSystem::addParticles(long count) {
    long room = std::max(0L, static_cast<long>(maxParticles_) - static_cast<long>(ages_.size()));
    long n = std::min(count, room);
    ages_.insert(ages_.end(), static_cast<size_t>(n), 0.0f);
    totalEmitted_ += n;
}

void ParticleSystem::update() {
    if (!playing_ && ages_.empty()) return;  // idle
    float dt = unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime();
    for (float& a : ages_) a += dt;
    float lifetime = startLifetime_;
    std::erase_if(ages_, [lifetime](float a) { return a >= lifetime; });
    if (!playing_) return;  // stopped: the last particles fade out

    // Emit for the part of this frame that lies inside the emission window.
    double window = dt;
    if (!looping_) window = std::clamp(static_cast<double>(duration_) - elapsed_, 0.0, static_cast<double>(dt));
    elapsed_ += dt;
    owed_ += rateOverTime() * window;
    double whole = std::floor(owed_);
    owed_ -= whole;
    if (whole > 0) addParticles(static_cast<long>(std::min(whole, static_cast<double>(maxParticles_))));

    if (!looping_ && elapsed_ >= duration_ && ages_.empty()) playing_ = false;  // a finished burst
}

}  // namespace engine
