/*
 * Casts rays through the physics world and checks which collider is hit, how far away, at what
 * point and through which face. A fixture builds named boxes, and hits are compared by object
 * name. Fixed cases cover single rays. Further tests follow what a ray sees between physics
 * passes, and a random scene is compared with a plain test of every collider. Since positions of
 * moved colliders are taken from the last pass, the calls to step between moves and rays matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "support/World.h"

using namespace testing_support;
using engine::Body;
using engine::Collider;
using engine::SceneObject;
using engine::Vector3;

namespace {

struct Raycast : ::testing::Test {
    World w;

    // Makes a static box; a test adds a Body itself when the object should count as moving.
    SceneObject& box(const std::string& name, const Vector3& at, const Vector3& size = {1, 1, 1}, float yaw = 0) {
        auto& o = w->createObject(name);
        o.transform().setPosition(at);
        o.transform().setLocalEulerAngles({0, yaw, 0});
        o.addComponent<Collider>().setSize(size);
        return o;
    }
    // A miss gives an empty string, the same value a RayCase uses for one, so a single comparison
    // covers hit and miss.
    std::string nameOf(const std::optional<engine::RaycastHit>& hit) {
        return hit ? hit->collider->sceneObject().name() : "";
    }
};

struct RayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    const char* expected;  // "" for a miss
    float distance;
};

// Shares the Raycast fixture, so the parameterised cases and the plain tests build their scenes
// the same way.
struct RayCases : Raycast, ::testing::WithParamInterface<RayCase> {};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// Boxes along +z at 5 and 10, a box turned 45 degrees on +x at 5, a trigger on -x, a
// disabled collider and an inactive object right in front of the origin.
TEST_P(RayCases, HitTheNearestEnabledColliderOnAnActiveObject) {
    box("near", {0, 0, 5});
    box("far", {0, 0, 10});
    box("turned", {5, 0, 0}, {1, 1, 1}, 45);
    auto& zone = box("zone", {-6, 0, 0}, {2, 2, 2});
    zone.component<Collider>()->isTrigger = true;
    // This box and the next lie on the +z ray ahead of "near"; if either counted, the distance
    // would be 1.5 or 2.5 instead of 4.5.
    box("off", {0, 0, 2}).component<Collider>()->setEnabled(false);
    box("hidden", {0, 0, 3}).setActive(false);
    auto& train = box("train", {0, 0, -8});
    train.addComponent<Body>();
    w.step();

    const RayCase& c = GetParam();
    auto hit = w->physics().raycast(c.origin, c.direction, c.maxDistance);
    ASSERT_EQ(std::string(c.expected), nameOf(hit));
    // An expected miss is done here; the optional must not be read below.
    if (!hit) return;
    EXPECT_NEAR(c.distance, hit->distance, 1e-4f);
    // The distance is in metres whatever the direction's length, so the direction is normalised
    // before scaling.
    const Vector3 expectedPoint = c.origin + c.direction.normalized() * c.distance;
    EXPECT_NEAR(0, Vector3::distance(expectedPoint, hit->point), 1e-4f);
}

// Distances run to the box's surface: "near" is centred at 5 with half size 0.5, so 4.5. The box
// turned 45 degrees reaches 0.7071 towards the origin, so it is hit at 4.2929, and a ray shifted
// 0.72 to the side just passes its corner.
INSTANTIATE_TEST_SUITE_P(
    Raycast, RayCases,
    ::testing::Values(RayCase{"NearestOfTwoInLine", {0, 0, 0}, {0, 0, 1}, 100, "near", 4.5f},
                      RayCase{"ShortRayStopsBeforeIt", {0, 0, 0}, {0, 0, 1}, 4.4f, "", 0},
                      RayCase{"RayJustLongEnough", {0, 0, 0}, {0, 0, 1}, 4.5f, "near", 4.5f},
                      RayCase{"UnnormalisedDirectionMeasuresInMetres", {0, 0, 0}, {0, 0, 25}, 100, "near", 4.5f},
                      RayCase{"StartingInsideABoxSeesTheNextOne", {0, 0, 5}, {0, 0, 1}, 100, "far", 4.5f},
                      RayCase{"BetweenThemForward", {0, 0, 7}, {0, 0, 1}, 100, "far", 2.5f},
                      RayCase{"TurnedBoxMeetsItsCorner", {0, 0, 0}, {1, 0, 0}, 100, "turned", 5 - 0.70710678f},
                      RayCase{"PassingBesideTheTurnedBoxsCorner", {0, 0.0f, 0.72f}, {1, 0, 0}, 100, "", 0},
                      RayCase{"TriggersAreHitToo", {0, 0, 0}, {-1, 0, 0}, 100, "zone", 5},
                      RayCase{"BodyCollidersAreHitToo", {0, 0, 0}, {0, 0, -1}, 100, "train", 7.5f},
                      RayCase{"PointingAwayFromEverything", {0, 0, 0}, {0, 1, 0}, 1e30f, "", 0},
                      RayCase{"ZeroDirection", {0, 0, 0}, {0, 0, 0}, 100, "", 0},
                      RayCase{"NonPositiveDistance", {0, 0, 0}, {0, 0, 1}, 0, "", 0},
                      RayCase{"EndlessRay", {0, 0, -100}, {0, 0, 1}, INFINITY, "train", 91.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Raycast, ReportsTheFaceItCameInThrough) {
    // After a quarter turn the ray meets what was a side face of the box, yet the normal must come
    // back in world space, pointing at the origin.
    box("turned", {0, 0, 5}, {2, 2, 2}, 90);
    auto hit = w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(0, Vector3::distance({0, 0, -1}, hit->normal), 1e-5f);
    EXPECT_NEAR(4, hit->distance, 1e-5f);
}

TEST_F(Raycast, SeesCollidersWhereTheLastPassFoundThemNewOnesAtOnceAndSwitchedOffOnesNever) {
    auto& crate = box("crate", {0, 0, 5});
    crate.addComponent<Body>();
    // Stands behind the other two, so it is hit only once both of them are out of the way.
    auto& wall = box("wall", {0, 0, 30});
    w.step();
    // No pass has run since this move, so the next ray still meets the crate at 5, not at 20.
    crate.transform().setPosition({0, 0, 20});
    auto hit = w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ("crate", nameOf(hit));
    EXPECT_NEAR(4.5f, hit->distance, 1e-4f) << "where the last pass found it";
    w.step();
    hit = w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ("crate", nameOf(hit));
    EXPECT_NEAR(19.5f, hit->distance, 1e-4f) << "where it went, once a pass has seen it";

    auto& fresh = box("fresh", {0, 0, 3});  // made after the last pass
    EXPECT_EQ("fresh", nameOf(w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100)));
    // Unlike a move, switching off counts at once: no step runs before the next ray.
    fresh.setActive(false);
    crate.component<Collider>()->setEnabled(false);
    EXPECT_EQ("wall", nameOf(w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100)));
    w->destroyImmediate(wall);
    EXPECT_EQ("", nameOf(w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100)));
}

TEST_F(Raycast, AStaticColliderMovedByAScriptIsSeenInItsNewPlaceAfterTheNextPass) {
    auto& wall = box("wall", {0, 0, 5});
    w.step();
    wall.transform().setPosition({0, 0, 40});
    w.step();
    auto hit = w->physics().raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ("wall", nameOf(hit));
    EXPECT_NEAR(39.5f, hit->distance, 1e-4f);
    // A reach of 20 goes well past the old place at 5 but stops short of the new one at 40.
    EXPECT_EQ("", nameOf(w->physics().raycast({0, 0, 0}, {0, 0, 1}, 20))) << "nothing left where it was";
}

// Random boxes and rays, against a test of every collider: the grid walk may never miss
// the nearest hit or report a farther one, whatever the cell size.
TEST_F(Raycast, AgreesWithTestingEveryColliderForRandomBoxesAndRays) {
    // The world is not stepped in this test, so the rays must find every collider without a pass.
    engine::Random& rnd = w->random();
    std::vector<Collider*> all;
    for (int i = 0; i < 300; ++i) {
        auto& o = box("b" + std::to_string(i), {rnd.range(-80.f, 80.f), rnd.range(-5.f, 5.f), rnd.range(-80.f, 80.f)},
                      {rnd.range(0.2f, 6.f), rnd.range(0.2f, 6.f), rnd.range(0.2f, 6.f)}, rnd.range(0.f, 360.f));
        // One box in ten gets a Body, so both moving and static colliders are among the
        // candidates.
        if (i % 10 == 0) o.addComponent<Body>();
        if (i % 25 == 0) o.component<Collider>()->setSize({120, 1, 1});  // too big for the grid
        all.push_back(o.component<Collider>());
    }
    int hits = 0;
    // The sizes go from cells smaller than many of the boxes to one wider than the whole scene.
    for (float cell : {1.0f, 10.0f, 500.0f}) {
        w->physics().setCellSize(cell);
        for (int r = 0; r < 300; ++r) {
            const Vector3 origin{rnd.range(-100.f, 100.f), rnd.range(-6.f, 6.f), rnd.range(-100.f, 100.f)};
            const Vector3 dir{rnd.range(-1.f, 1.f), rnd.range(-0.1f, 0.1f), rnd.range(-1.f, 1.f)};
            const float reach = rnd.range(5.f, 250.f);
            // Stays empty until some collider is hit, so a miss and a hit at distance 0 remain
            // distinct.
            std::optional<float> nearest;
            for (Collider* c : all)
                if (auto h = c->worldBox().raycast(origin, dir.normalized(), reach); h && (!nearest || h->distance < *nearest))
                    nearest = h->distance;
            // The direction goes in unnormalised here, while the box test above is given a unit
            // vector; both measure reach in metres.
            auto hit = w->physics().raycast(origin, dir, reach);
            // Must come before the distance check, which reads both optionals.
            ASSERT_EQ(nearest.has_value(), hit.has_value()) << "cell " << cell << " ray " << r;
            if (!hit) continue;
            ++hits;
            EXPECT_NEAR(*nearest, hit->distance, 1e-3f) << "cell " << cell << " ray " << r;
        }
    }
    // If every ray missed, both sides would agree without a single distance being compared; 900
    // rays are cast in all.
    EXPECT_GT(hits, 100) << "the rays should hit often enough to mean something";
}
