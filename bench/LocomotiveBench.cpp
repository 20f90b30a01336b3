// One frame of 1,000 driven locomotives, each dragging 10 wagons: the speed model, the
// level's braking rule, the motion along the cached points and the effects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "railway/RouteManager.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/SplineBasedWagon.h"
#include "QuietEngine.h"

namespace {

// 10 km of gently swaying track, one spline per kilometre, as one route.
RailroadSystem::RouteManager& tenKilometres(engine::Engine& e) {
    engine::SceneObject& routes = e.createObject("Routes");
    routes.setActive(false);
    auto& m = routes.addComponent<RailroadSystem::RouteManager>();
    m.CreateRoute();
    for (int i = 0; i < 10; ++i) {
        engine::SceneObject& o = e.createObject("Track " + std::to_string(i));
        o.setActive(false);
        auto& s = o.addComponent<Splines::Spline>();
        const float z = 1000.0f * static_cast<float>(i);
        s.SetControlPoints({{0, 0, z}, {0, 0, z + 170}, {20, 0, z + 330}, {20, 0, z + 500},
                            {20, 0, z + 670}, {0, 0, z + 830}, {0, 0, z + 1000}});
        o.setActive(true);
        m.Routes()[0]._splines.emplace_back(&s);
    }
    routes.setActive(true);
    return m;
}

// A driven locomotive; with effects it also has engine, wheel and brake sounds, smoke and
// two spark systems, as the game's trains do.
struct LocomotiveFleet {
    std::unique_ptr<engine::Engine> world = quietEngine();
    std::vector<RailroadSystem::SplineBasedLocomotive*> locomotives;

    LocomotiveFleet(int count, int wagons, bool effects) {
        auto& level = world->createObject("GameManager").addComponent<GameManager>();
        level.setEnabled(false);
        GameManager::Instance.reset(&level);
        auto& routes = tenKilometres(*world);
        auto clip = std::make_shared<engine::AudioClip>("loop", 30.0f);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& head = world->createObject("Locomotive");
            head.setActive(false);
            auto& loco = head.addComponent<RailroadSystem::SplineBasedLocomotive>();
            loco.followerBehaviour = RailroadSystem::SplineFollowerBehaviour::Loop;
            loco.followersOffset = 5;
            for (int k = 0; k < wagons; ++k) {
                auto& w = world->createObject("Wagon").addComponent<RailroadSystem::SplineBasedWagon>();
                w.followingOffset = 12;
                loco.linkedFollowers.emplace_back(&w);
            }
            if (effects) {
                auto sound = [&](const char* name) {
                    auto& s = world->createObject(name, &head).addComponent<engine::AudioSource>();
                    s.setPlayOnAwake(false);
                    s.setLoop(true);
                    s.setClip(clip);
                    return &s;
                };
                loco.EngineSFX(sound("Engine"));
                loco.WheelsSFX(sound("Wheels"));
                loco.BrakesSFX(sound("Brakes"));
                auto particles = [&](const char* name) {
                    auto& p = world->createObject(name, &head).addComponent<engine::ParticleSystem>();
                    p.setPlayOnAwake(false);
                    return &p;
                };
                loco.SmokeParticles(particles("Smoke"));
                loco.BrakingSparksParticles({particles("Sparks"), particles("Sparks")});
            }
            loco.AssignRoute(routes.Routes()[0], static_cast<float>(i % 100) / 100.0f);
            head.setActive(true);
            // Half accelerate, half brake, so both paths of the model run.
            loco.EnginesOn(true);
            loco.AutomaticBrakes(i % 2 == 1);
            loco.Acceleration(i % 2 == 0 ? 1.0f : 0.5f);
            locomotives.push_back(&loco);
        }
        // Up to speed, every train past its first step.
        for (int frame = 0; frame < 120; ++frame) world->step(1.0f / 60);
    }
};

void BM_FrameOfThousandLocomotivesWithTenWagons(benchmark::State& state) {
    LocomotiveFleet fleet(1000, 10, state.range(0) != 0);
    for (auto _ : state) fleet.world->step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel(state.range(0) ? "with sounds, smoke and sparks" : "bare");
}
BENCHMARK(BM_FrameOfThousandLocomotivesWithTenWagons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The locomotives' own share: speed model, motion, wagons and effects, without the rest of
// the engine's frame.
void BM_LocomotiveUpdatesOnlyOfThousandWithTenWagons(benchmark::State& state) {
    LocomotiveFleet fleet(1000, 10, state.range(0) != 0);
    for (auto _ : state)
        for (auto* loco : fleet.locomotives) loco->update();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel(state.range(0) ? "with sounds, smoke and sparks" : "bare");
}
BENCHMARK(BM_LocomotiveUpdatesOnlyOfThousandWithTenWagons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
