/*
 * Exercises RouteManager: handing a route to a locomotive by index, sampling routes into point
 * tables, editing the route list and finding the current instance. The tests on the shared fixture
 * start with three routes and a train that has no splines and is not yet activated, so a route can
 * be applied before or after the locomotive initialises. Spline a[1] belongs to two of the routes,
 * which is what the swap and sampling tests build on.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/RailwayBuilders.h"
#include "support/StandInLocomotive.h"
#include "support/World.h"

using namespace testing_support;
using engine::Vector3;
using RailroadSystem::RouteManager;

namespace {

// Members initialise in the order they are declared, so the world comes first and the splines come
// before the manager that lists them. B lies at x = 10 and C at x = 20, so the x of the locomotive
// tells which of them it is on. Route 0 is a[0], a[1], route 1 is B and route 2 is C, a[1].
struct RouteTable : ::testing::Test {
    World w;
    std::vector<Splines::Spline*> a = straightRoute(w.engine(), 2, 40);
    Splines::Spline& b = straightSpline(w.engine(), {10, 0, 0}, {10, 0, 60}, "B");
    Splines::Spline& c = straightSpline(w.engine(), {20, 0, 0}, {20, 0, 80}, "C");
    RouteManager& manager = routeManager(w.engine(), {{a[0], a[1]}, {&b}, {&c, a[1]}});
    Train<StandInLocomotive> t = train<StandInLocomotive>(w.engine(), {});
};

// One call of ApplyRoute and what it must do.
struct ApplyCase {
    const char* label;
    // The sign is dropped: -2 means route 2, not the second from the end.
    int routeIndex;
    // True goes with a start at 90 percent and false with 50; a refused call leaves the start at 0
    // either way.
    bool custom;
    bool applied;
    int route;            // the route the locomotive ends up on (-1: none)
    float startPercent;   // customStartPosition afterwards
};

class ApplyRouteCases : public RouteTable, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(ApplyRouteCases, TakeTheAbsoluteIndexAndRefuseOutOfRange) {
    const ApplyCase k = GetParam();
    EXPECT_EQ(manager.ApplyRoute(t.locomotive, k.routeIndex, k.custom), k.applied);
    // An accepted call assigns the route exactly once, and a refused one must not reach the
    // locomotive at all.
    EXPECT_EQ(t.locomotive->assignRouteCalls, k.applied ? 1 : 0);
    EXPECT_NEAR(t.locomotive->customStartPosition, k.startPercent, 1e-4f);
    // -1 marks a refusal. The return is needed because the line after it would index Routes() with
    // -1.
    if (k.route < 0) {
        EXPECT_TRUE(t.locomotive->splines.empty()) << "the locomotive keeps its (empty) route";
        return;
    }
    EXPECT_EQ(t.locomotive->splines, manager.Routes()[k.route]._splines);
}

// With three routes the valid absolute indices are 0 to 2, so 3 and -3 both fall just outside.
// INT_MIN has no positive counterpart in an int, so simply negating it would overflow; it must be
// refused like the others.
INSTANTIATE_TEST_SUITE_P(Indices, ApplyRouteCases,
                         ::testing::Values(ApplyCase{"first", 0, false, true, 0, 50},
                                           ApplyCase{"minus_two_is_route_two", -2, false, true, 2, 50},
                                           ApplyCase{"custom_position", 1, true, true, 1, 90},
                                           ApplyCase{"one_past_the_end", 3, false, false, -1, 0},
                                           ApplyCase{"negative_past_the_end", -3, true, false, -1, 0},
                                           ApplyCase{"most_negative_int", INT_MIN, false, false, -1, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Index 0 is a valid route, so the null locomotive is the sole reason for the refusal.
TEST_F(RouteTable, AMissingLocomotiveIsRefused) { EXPECT_FALSE(manager.ApplyRoute(nullptr, 0, false)); }

TEST_F(RouteTable, ALocomotiveThatInitialisesAfterwardsStartsAtTheMiddleOfTheFirstSpline) {
    // Applied before activation, so the start position of 50 percent is still to be read when the
    // locomotive initialises.
    ASSERT_TRUE(manager.ApplyRoute(t.locomotive, -2, false));
    t.locomotive->speed = 10;
    t.activate();
    EXPECT_NEAR(t.locomotive->SplineProgress(), 0.5f, 1e-5f);
    w.step();
    // Half of 80 m is 40 m, and one frame of 1/60 s at 10 m/s adds 0.17 m.
    EXPECT_NEAR(along(*t.locomotive), 40 + 10.0f / 60, 0.01f) << "middle of the 80 m spline C";
    EXPECT_EQ(t.locomotive->transform().position().x, 20);
    // Compares addresses, not contents: the locomotive has to use the manager's own point table.
    EXPECT_EQ(&t.locomotive->NormalizedOrientedPoints(), manager.Routes()[2]._normalizedRoute.get())
        << "the route's points are driven on, not sampled again";
}

TEST_F(RouteTable, ARouteSwapKeepsTheProgressAlongTheSharedSpline) {
    manager.ApplyRoute(t.locomotive, 0, false);
    t.locomotive->speed = 10;
    t.activate();
    w.run(5);  // 20 + 50 = 70 m: 30 m into the shared spline a[1]
    ASSERT_EQ(t.locomotive->CurrentSplineIndex(), 1);
    const float progress = t.locomotive->SplineProgress();
    const Vector3 before = t.locomotive->transform().position();

    ASSERT_TRUE(manager.ApplyRoute(t.locomotive, 2, false));
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 1) << "a[1] is the second spline of route 2 too";
    // Compared without tolerance, since the swap must leave the stored progress alone rather than
    // work it out again.
    EXPECT_EQ(t.locomotive->SplineProgress(), progress);
    EXPECT_EQ(t.locomotive->customStartPosition, 50) << "only a later initialisation reads it";
    w.step();
    EXPECT_NEAR(Vector3::distance(t.locomotive->transform().position(), before), 10.0f / 60, 0.01f) << "no jump";
}

TEST_F(RouteTable, ASwapOntoARouteWithoutTheCurrentSplineGoesOnAlongItsFirstSplineAtTheOldProgress) {
    manager.ApplyRoute(t.locomotive, 0, false);
    t.locomotive->speed = 10;
    t.activate();
    w.run(1);  // 30 m: three quarters of a[0]
    const float progress = t.locomotive->SplineProgress();
    manager.ApplyRoute(t.locomotive, 1, false);
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 0);
    w.step();
    EXPECT_EQ(t.locomotive->transform().position().x, 10) << "on spline B";
    // The progress is kept, not the distance: about 0.75 of the 60 m spline B is 45 m, though the
    // locomotive had covered 30 m on a[0]. The added term is one frame's 10/60 m as a fraction of
    // 60 m.
    EXPECT_NEAR(along(*t.locomotive), (progress + 10.0f / 60 / 60) * 60, 0.05f);
}

TEST_F(RouteTable, NormalizingSkipsEmptyRoutesLeavesMissingSplinesEmptyAndSamplesSharedSplinesOnce) {
    manager.CreateRoute();                                  // route 3: no splines
    manager.CreateRoute();
    // The missing spline keeps its place in the list, so a[1] stays at index 1 here and in the
    // point table.
    manager.Routes()[4]._splines = {engine::Ref<Splines::Spline>(), engine::Ref<Splines::Spline>(a[1])};
    manager.NormalizeRoutes();
    // A route without splines gets no table at all, so code that reads _normalizedRoute has to
    // check it for null.
    EXPECT_EQ(manager.Routes()[3]._normalizedRoute, nullptr);
    const auto& gapped = *manager.Routes()[4]._normalizedRoute;
    ASSERT_EQ(gapped.size(), 2u);
    EXPECT_TRUE(gapped[0].empty());
    EXPECT_EQ(gapped[1].size(), 41u);
    const auto& first = *manager.Routes()[0]._normalizedRoute;
    // The sizes must agree first because the loop below indexes both lists with one counter.
    ASSERT_EQ(first[1].size(), gapped[1].size());
    for (size_t i = 0; i < first[1].size(); ++i) EXPECT_EQ(first[1][i]._position, gapped[1][i]._position);
}

TEST_F(RouteTable, ALocomotiveOnARouteWithAGapStopsAtTheGap) {
    manager.CreateRoute();
    manager.Routes()[3]._splines = {engine::Ref<Splines::Spline>(a[0]), engine::Ref<Splines::Spline>()};
    manager.NormalizeRoutes();
    manager.ApplyRoute(t.locomotive, 3, false);
    // Has to follow ApplyRoute, which sets 50, and precede activate, which reads it. 90 percent of
    // 40 m is 36 m, so two seconds at 10 m/s would carry it well past the gap at 40 m.
    t.locomotive->customStartPosition = 90;
    t.locomotive->speed = 10;
    t.activate();
    w.run(2);
    EXPECT_NEAR(along(*t.locomotive), 40, 0.5f) << "stands at the end of the last spline it can drive";
}

TEST_F(RouteTable, NewRoutesAreNamedByTheirNumberAndBadDeletesAreIgnored) {
    manager.CreateRoute();
    // The number is the count including the new route: three exist already, so this is the fourth
    // although its index is 3.
    EXPECT_EQ(manager.Routes().back()._name, "Route 4");
    EXPECT_FALSE(manager.Routes().back().IsValid());
    // Length counts splines, not metres: route 2 holds C and a[1].
    EXPECT_EQ(manager.Routes()[2].Length(), 2);
    // Four routes have indices 0 to 3, so 4 is the first one outside.
    manager.DeleteRoute(4);
    manager.DeleteRoute(-1);
    ASSERT_EQ(manager.Routes().size(), 4u);
    manager.DeleteRoute(1);
    ASSERT_EQ(manager.Routes().size(), 3u);
    // Later routes move down after a delete: the former route 2 now answers to index 1, so an
    // index held from before means another route.
    EXPECT_EQ(manager.Routes()[1]._splines[0].get(), &c);
}

TEST(RouteManagerInstance, IsTheLastCreatedAndReadsNullOnceDestroyed) {
    World w;
    RouteManager& first = routeManager(w.engine(), {});
    EXPECT_EQ(RouteManager::Instance().get(), &first);
    RouteManager& second = routeManager(w.engine(), {});
    EXPECT_EQ(RouteManager::Instance().get(), &second);
    w->destroy(second.sceneObject());
    w.step();
    // The first manager still exists, yet the lookup does not fall back to it.
    EXPECT_EQ(RouteManager::Instance().get(), nullptr);
}

}  // namespace
