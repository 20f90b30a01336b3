#pragma once
// An engine for benchmarks: fixed seed, log kept in memory only, so printing never
// lands in the timings.
#include <memory>

#include "engine/Engine.h"

inline std::unique_ptr<engine::Engine> quietEngine() {
    engine::EngineOptions o;
    o.echoLog = false;
    return std::make_unique<engine::Engine>(std::move(o));
}
