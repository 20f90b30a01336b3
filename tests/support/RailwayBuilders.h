#pragma once
// Track and train fixtures for railway tests: straight and curved splines laid end to end,
// a route manager over them, and a train of a follower dragging n wagons.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "railway/LinkedSplineFollower.h"
#include "railway/RouteManager.h"
#include "railway/Spline.h"
#include "railway/SplineFollower.h"

namespace testing_support {

// A one-curve straight spline from `from` to `to`, in world space (its object sits at the
// origin without a parent).
Splines::Spline& straightSpline(engine::Engine& e, const engine::Vector3& from, const engine::Vector3& to,
                                const std::string& name = "Straight");
// A quarter circle of `radius` in the x-z plane: from `from` heading +z, turning towards +x,
// ending at from + (radius, 0, radius) heading +x. One curve, or two of 45 degrees each.
Splines::Spline& quarterCircle(engine::Engine& e, const engine::Vector3& from, float radius, int curves = 1,
                               const std::string& name = "Curve");

// `count` straight splines of `length` metres each, end to end along +z from the origin.
std::vector<Splines::Spline*> straightRoute(engine::Engine& e, int count, float length);
// A curved route: 50 m straight along +z, a quarter circle of radius 100 to the right,
// then 50 m straight along +x.
std::vector<Splines::Spline*> curvedRoute(engine::Engine& e);

std::vector<engine::Ref<Splines::Spline>> refs(const std::vector<Splines::Spline*>& splines);

// A route manager (on an object that is already active, so its routes are sampled) with
// one route per list, in order.
RailroadSystem::RouteManager& routeManager(engine::Engine& e, std::initializer_list<std::vector<Splines::Spline*>> routes);

// A follower of type F with wagons of the given lengths behind it. The objects are built
// inactive so the caller can finish the set-up; activate() starts the follower.
template <class F = RailroadSystem::SplineFollower>
struct Train {
    F* locomotive = nullptr;
    std::vector<RailroadSystem::LinkedSplineFollower*> wagons;
    void activate() {
        for (auto* w : wagons) w->sceneObject().setActive(true);
        locomotive->sceneObject().setActive(true);
    }
};

template <class F = RailroadSystem::SplineFollower, class W = RailroadSystem::LinkedSplineFollower>
Train<F> train(engine::Engine& e, const std::vector<Splines::Spline*>& splines, std::vector<float> wagonLengths = {},
               float followersOffset = 0) {
    Train<F> t;
    engine::SceneObject& head = e.createObject("Locomotive");
    head.setActive(false);
    t.locomotive = &head.addComponent<F>();
    t.locomotive->splines = refs(splines);
    t.locomotive->followersOffset = followersOffset;
    for (size_t i = 0; i < wagonLengths.size(); ++i) {
        engine::SceneObject& o = e.createObject("Wagon " + std::to_string(i));
        o.setActive(false);
        auto& w = o.addComponent<W>();
        w.followingOffset = wagonLengths[i];
        t.locomotive->linkedFollowers.emplace_back(&w);
        t.wagons.push_back(&w);
    }
    return t;
}

// Distance along +z of an object from the origin (straight routes run along +z).
inline float along(const engine::Component& c) { return c.transform().position().z; }

}  // namespace testing_support
