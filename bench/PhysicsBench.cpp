// Cost of the trigger pass: static trigger volumes spread over a plain and moving bodies
// wandering among them, every body moving a little each frame. The same density at ten
// times the objects shows how the cost grows; items per second counts colliders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "engine/Engine.h"

namespace {

constexpr float kSpacing = 10.0f;  // between trigger centres, metres

// Wanders in a straight line and turns back at the edge of the plain.
class Wanderer : public engine::Component {
public:
    Wanderer(engine::Vector3 velocity, float limit) : velocity_(velocity), limit_(limit) {}
    void update() override {
        engine::Vector3 p = transform().position() + velocity_;
        if (std::fabs(p.x) > limit_) velocity_.x = -velocity_.x;
        if (std::fabs(p.z) > limit_) velocity_.z = -velocity_.z;
        transform().setPosition(p);
    }

private:
    engine::Vector3 velocity_;
    float limit_;
};

struct Plain {
    std::unique_ptr<engine::Engine> engine;
    float limit = 0;
};

Plain makePlain(int triggers, int bodies) {
    engine::EngineOptions o;
    o.echoLog = false;
    o.seed = 3;
    Plain plain{std::make_unique<engine::Engine>(std::move(o))};
    engine::Engine& e = *plain.engine;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triggers))));
    plain.limit = side * kSpacing * 0.5f;
    for (int i = 0; i < triggers; ++i) {
        auto& t = e.createObject("zone");
        t.transform().setPosition({(i % side) * kSpacing - plain.limit, 0, (i / side) * kSpacing - plain.limit});
        auto& c = t.addComponent<engine::Collider>();
        c.setSize({4, 4, 4});
        c.isTrigger = true;
    }
    for (int i = 0; i < bodies; ++i) {
        auto& b = e.createObject("passenger");
        b.transform().setPosition({e.random().range(-plain.limit, plain.limit), 0, e.random().range(-plain.limit, plain.limit)});
        b.addComponent<engine::Body>();
        b.addComponent<engine::Collider>().setSize({2, 2, 2});
        const float angle = e.random().range(0.f, 6.2831853f);
        b.addComponent<Wanderer>(engine::Vector3{std::cos(angle), 0, std::sin(angle)} * 0.1f, plain.limit);
    }
    for (int i = 0; i < 5; ++i) e.step(1.0f / 60);  // the first pass files every static trigger
    return plain;
}

void BM_PhysicsFrameWithStaticTriggersAndMovingBodies(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    const int bodies = static_cast<int>(state.range(1));
    Plain plain = makePlain(triggers, bodies);
    engine::Engine& e = *plain.engine;
    double contacts = 0;
    for (auto _ : state) {
        e.step(1.0f / 60);
        contacts += static_cast<double>(e.physics().contactCount());
    }
    state.SetItemsProcessed(state.iterations() * (triggers + bodies));
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsFrameWithStaticTriggersAndMovingBodies)
    ->Args({10000, 1000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kMillisecond);

// The trigger pass alone, without the engine's update of the wanderers: the bodies are
// moved by hand outside the timing.
void BM_PhysicsPassAlone(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    const int bodies = static_cast<int>(state.range(1));
    Plain plain = makePlain(triggers, bodies);
    engine::Engine& e = *plain.engine;
    auto movers = e.findObjectsOfType<Wanderer>();
    for (auto _ : state) {
        state.PauseTiming();
        for (Wanderer* w : movers) w->update();
        state.ResumeTiming();
        e.physics().step();
    }
    state.SetItemsProcessed(state.iterations() * (triggers + bodies));
}
BENCHMARK(BM_PhysicsPassAlone)->Args({10000, 1000})->Args({100000, 10000})->Unit(benchmark::kMillisecond);

// One ray across the plain (a sensor probing ahead of a vehicle).
void BM_PhysicsRaycastAcrossThePlain(benchmark::State& state) {
    const int triggers = static_cast<int>(state.range(0));
    Plain plain = makePlain(triggers, triggers / 10);
    engine::Engine& e = *plain.engine;
    int hits = 0;
    float z = -plain.limit;
    for (auto _ : state) {
        z = z > plain.limit ? -plain.limit : z + 0.37f;
        if (e.physics().raycast({-plain.limit - 5, 0.5f, z}, {1, 0, 0.01f}, 60)) ++hits;
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsRaycastAcrossThePlain)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
