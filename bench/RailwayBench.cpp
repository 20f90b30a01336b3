// Sampling a long track into normalized points, and one frame of many trains driving on
// those points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "railway/LinkedSplineFollower.h"
#include "railway/RouteManager.h"
#include "railway/Spline.h"
#include "railway/SplineFollower.h"
#include "QuietEngine.h"

namespace {

using engine::Vector3;

// `km` splines of 1 km each, end to end along +z, each a gentle S of two curves swaying
// 20 m sideways, as real track bends.
std::vector<Splines::Spline*> track(engine::Engine& e, int km) {
    std::vector<Splines::Spline*> out;
    for (int i = 0; i < km; ++i) {
        engine::SceneObject& o = e.createObject("Track " + std::to_string(i));
        o.setActive(false);
        auto& s = o.addComponent<Splines::Spline>();
        const float z = 1000.0f * static_cast<float>(i);
        s.SetControlPoints({{0, 0, z}, {0, 0, z + 170}, {20, 0, z + 330}, {20, 0, z + 500},
                            {20, 0, z + 670}, {0, 0, z + 830}, {0, 0, z + 1000}});
        o.setActive(true);
        out.push_back(&s);
    }
    return out;
}

RailroadSystem::RouteManager& manager(engine::Engine& e, const std::vector<Splines::Spline*>& splines) {
    engine::SceneObject& o = e.createObject("Routes");
    o.setActive(false);
    auto& m = o.addComponent<RailroadSystem::RouteManager>();
    m.CreateRoute();
    for (auto* s : splines) m.Routes()[0]._splines.emplace_back(s);
    o.setActive(true);
    return m;
}

void BM_NormalizeHundredKilometresOfTrack(benchmark::State& state) {
    auto world = quietEngine();
    const auto splines = track(*world, 100);
    auto& routes = manager(*world, splines);
    size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every spline measured afresh: nothing cached from the last round.
        for (auto* s : splines) s->InvalidateOrientedPoints();
        state.ResumeTiming();
        routes.NormalizeRoutes();
        state.PauseTiming();
        points = 0;
        for (const auto& p : *routes.Routes()[0]._normalizedRoute) points += p.size();
        state.ResumeTiming();
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["per_km"] = benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (points < 99000) state.SkipWithError("the track was not sampled about a metre apart");
}
BENCHMARK(BM_NormalizeHundredKilometresOfTrack)->Unit(benchmark::kMillisecond);

// 1,000 trains, each a follower dragging 10 linked followers, spread along 10 km of track.
struct FollowerFleet {
    std::unique_ptr<engine::Engine> world = quietEngine();
    std::vector<RailroadSystem::SplineFollower*> trains;

    explicit FollowerFleet(int count, int wagons) {
        const auto splines = track(*world, 10);
        auto& routes = manager(*world, splines);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& head = world->createObject("Train");
            head.setActive(false);
            auto& f = head.addComponent<RailroadSystem::SplineFollower>();
            f.followerBehaviour = RailroadSystem::SplineFollowerBehaviour::Loop;
            f.speedUnit = RailroadSystem::SplineFollowerSpeedUnit::kph;
            f.speed = 60.0f + static_cast<float>(i % 40);
            f.followersOffset = 5;
            for (int k = 0; k < wagons; ++k) {
                auto& w = world->createObject("Wagon").addComponent<RailroadSystem::LinkedSplineFollower>();
                w.followingOffset = 12;
                f.linkedFollowers.emplace_back(&w);
            }
            f.AssignRoute(routes.Routes()[0], static_cast<float>(i % 100) / 100.0f);
            head.setActive(true);
            trains.push_back(&f);
        }
        world->step(1.0f / 60);  // every train has taken its first step
    }
};

void BM_FrameOfThousandTrainsWithTenWagons(benchmark::State& state) {
    FollowerFleet fleet(1000, 10);
    for (auto _ : state) fleet.world->step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 1000 * 11);
}
BENCHMARK(BM_FrameOfThousandTrainsWithTenWagons)->Unit(benchmark::kMicrosecond);

// The followers' own share of that frame, without the rest of the engine's frame.
void BM_FollowersOnlyOfThousandTrainsWithTenWagons(benchmark::State& state) {
    FollowerFleet fleet(1000, 10);
    for (auto _ : state)
        for (auto* t : fleet.trains) t->update();
    state.SetItemsProcessed(state.iterations() * 1000 * 11);
}
BENCHMARK(BM_FollowersOnlyOfThousandTrainsWithTenWagons)->Unit(benchmark::kMicrosecond);

}  // namespace
