#pragma once
// A recording stand-in for callbacks: hand out `listener()` wherever a handler or event
// listener goes, then read when (game time, frame) and how often it was called.
#include <functional>
#include <vector>

#include "engine/Engine.h"

namespace testing_support {

class CallRecorder {
public:
    struct Call {
        double gameTime;
        long frame;
    };

    explicit CallRecorder(engine::Engine& e) : engine_(e) {}

    std::function<void()> listener() {
        return [this] { calls_.push_back({engine_.time().time(), engine_.time().frameCount()}); };
    }

    size_t count() const { return calls_.size(); }
    const std::vector<Call>& calls() const { return calls_; }

private:
    engine::Engine& engine_;
    std::vector<Call> calls_;
};

}  // namespace testing_support
