#pragma once
// A test world: an engine with memory settings, a fixed seed and a fixed frame delta.
#include <functional>
#include <memory>

#include "engine/Engine.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

class World {
public:
    explicit World(engine::EngineOptions options = defaultOptions()) : engine_(std::make_unique<engine::Engine>(std::move(options))) {}

    static engine::EngineOptions defaultOptions() {
        engine::EngineOptions o;
        o.seed = 7;
        o.echoLog = false;
        return o;
    }

    engine::Engine& engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->step(kFrame);
    }
    // Steps until `seconds` of real time have passed (whole frames).
    void run(double seconds) {
        int frames = static_cast<int>(seconds / kFrame + 0.5);
        step(frames);
    }
    // Steps until the condition holds or the frame budget runs out; returns whether it held.
    bool stepUntil(const std::function<bool()>& cond, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            engine_->step(kFrame);
        }
        return cond();
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
