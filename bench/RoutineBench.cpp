// Cost of resuming many waiting routines in one frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Sleeper : public engine::Component {
public:
    long resumed = 0;
    engine::Routine Nap() {
        co_await engine::WaitSeconds(0.01);
        ++resumed;
    }
};

void BM_ResumeWaitingRoutinesInOneFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::EngineOptions o;
        o.echoLog = false;
        auto world = std::make_unique<engine::Engine>(std::move(o));
        engine::Engine& e = *world;
        auto& s = e.createObject("s").addComponent<Sleeper>();
        for (int i = 0; i < n; ++i) s.startRoutine(s.Nap());
        e.step(0.001f);  // every routine waiting, none due yet
        if (s.resumed != 0) state.SkipWithError("routines resumed too early");
        state.ResumeTiming();
        e.step(1.0f / 60);
        state.PauseTiming();
        if (s.resumed != n) state.SkipWithError("not every routine resumed");
        world.reset();  // tearing the world down is not part of the frame
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeWaitingRoutinesInOneFrame)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
