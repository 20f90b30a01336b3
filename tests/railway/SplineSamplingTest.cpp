/*
 * Checks how a Spline turns its control points into evenly spaced points with a direction and an
 * up vector, and how it answers questions about points, directions, normals and length. The
 * expected values come from straight lines and quarter circles, where they can be worked out by
 * hand. CalculateNormalizedPoints chooses a spacing that fits the length in whole steps, while
 * CalculateOrientedPoints takes the spacing and the resolution from the caller and has to deal
 * with a remainder. Splines with unusual data are filled while their object is inactive, since
 * activation is when that data is checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "railway/Bezier.h"
#include "support/RailwayBuilders.h"
#include "support/World.h"

using namespace testing_support;
using engine::Quaternion;
using engine::Vector3;
using Splines::OrientedPoint;
using Splines::Spline;

namespace {

// The tolerance holds for each axis by itself, not for the distance. A tolerance of 0 asks for
// equal values, and NaN fails at any tolerance.
void expectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// A straight spline of this length and the normalized points it must give.
struct StraightCase {
    float length;
    size_t points;
    float spacing;
};

class NormalizedStraight : public ::testing::TestWithParam<StraightCase> {};

TEST_P(NormalizedStraight, GetsEvenlySpacedPointsFromStartToEnd) {
    const StraightCase c = GetParam();
    World w;
    // Starts away from the origin on all three axes, so that a lost offset would show.
    Spline& s = straightSpline(w.engine(), {1, 2, 3}, {1, 2, 3 + c.length});
    EXPECT_NEAR(s.GetTotalDistance(true), c.length, 1e-3f);

    const std::vector<OrientedPoint> points = s.CalculateNormalizedPoints();
    ASSERT_EQ(points.size(), c.points);
    expectNear(points.front()._position, {1, 2, 3}, 1e-4f, "first point at the start");
    expectNear(points.back()._position, {1, 2, 3 + c.length}, 1e-3f, "last point at the end");
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_NEAR(Vector3::distance(points[i - 1]._position, points[i]._position), c.spacing, 2e-3f) << "gap " << i;
    for (const OrientedPoint& p : points) {
        expectNear(p._forward, Vector3::forward(), 1e-4f, "forward along the track");
        expectNear(p._up, Vector3::up(), 1e-4f, "up");
    }
    EXPECT_TRUE(w->log().lines().empty()) << "a sound spline samples without warnings";
}

// The length is cut into as many whole steps as it has full metres, at least one, and the spacing
// is stretched to fit: 2.5 m gives 2 steps of 1.25 m and so 3 points.
INSTANTIATE_TEST_SUITE_P(Lengths, NormalizedStraight,
                         ::testing::Values(StraightCase{100.4f, 101, 1.004f},  // 100 steps of 1.004
                                           StraightCase{1000, 1001, 1},
                                           StraightCase{2.5f, 3, 1.25f},
                                           StraightCase{1, 2, 1},
                                           // Shorter than 1: one step of its own length, not a division by zero.
                                           StraightCase{0.6f, 2, 0.6f},
                                           // Shorter than a tenth of the measuring spacing: both ends survive.
                                           StraightCase{0.05f, 2, 0.05f}));

TEST(SplineSampling, ATailShorterThanTheSpacingIsSharedOutOverTheLastSixGaps) {
    World w;
    Spline& s = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 10.5f});
    const auto points = s.CalculateOrientedPoints(1, false, 10);
    // Six points at 0 to 5 m plus the ends of six gaps make 12. The gaps are 5.5 / 6 = 0.917 m, so
    // the half metre left over does not end up as one short gap.
    ASSERT_EQ(points.size(), 12u);  // 0, 1, ... 5, then six gaps share the last 5.5 m
    for (size_t i = 1; i <= 5; ++i) EXPECT_NEAR(points[i]._position.z, static_cast<float>(i), 1e-3f);
    for (size_t i = 6; i < points.size(); ++i)
        EXPECT_NEAR(points[i]._position.z - points[i - 1]._position.z, 5.5f / 6, 1e-3f) << "gap " << i;

    // A tail under a tenth of the spacing is not worth a point: the end replaces the last
    // one (walked finely enough that the point at 10 m is found).
    Spline& close = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 10.05f});
    const auto few = close.CalculateOrientedPoints(1, false, 100);
    // Points at 0 to 9 m and then the end itself, so the last gap is 1.05 m instead of a gap of 1
    // m followed by one of 0.05 m.
    ASSERT_EQ(few.size(), 11u);
    EXPECT_NEAR(few.back()._position.z, 10.05f, 1e-4f);
    EXPECT_NEAR(few[9]._position.z, 9, 1e-3f);
}

TEST(SplineSampling, ASplineShorterThanOneMetreCarriesAFollowerAcrossIt) {
    World w;
    auto route = std::vector<Spline*>{&straightSpline(w.engine(), {0, 0, 0}, {0, 0, 0.5f}),
                                      &straightSpline(w.engine(), {0, 0, 0.5f}, {0, 0, 10.5f})};
    auto t = train(w.engine(), route);
    t.locomotive->speed = 1;
    t.activate();
    // Half a metre holds no full step of 1 m, yet it must still give both ends, or the follower
    // would have no segment to drive on.
    ASSERT_EQ(t.locomotive->NormalizedOrientedPoints()[0].size(), 2u);
    w.run(2);
    EXPECT_EQ(t.locomotive->CurrentSplineIndex(), 1);
    // 2 s at 1 m/s: 0.5 m on the short spline and 1.5 m on the next.
    EXPECT_NEAR(along(*t.locomotive), 2.0f, 0.05f);
    // A segment of zero length or a step count of zero would show up here as infinity or NaN.
    for (float v : {t.locomotive->CurrentPosition().x, t.locomotive->CurrentPosition().z}) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(SplineSampling, CurvedPointsLieOnTheArcEvenlySpacedAndFaceAlongIt) {
    World w;
    const float r = 100;
    Spline& s = quarterCircle(w.engine(), {0, 0, 0}, r, 2);
    // The bend starts at the origin heading +z and turns towards +x, which puts its centre r to
    // the right.
    const Vector3 centre{r, 0, 0};
    const float arc = engine::Mathf::PI / 2 * r;
    EXPECT_NEAR(s.GetTotalDistance(true), arc, 0.05f);

    const auto points = s.CalculateNormalizedPoints();
    const float spacing = Spline::WholeStepSpacing(s.GetTotalDistance(true));
    // The arc is about 157.08 m, so 157 steps of slightly over 1 m and 158 points.
    EXPECT_EQ(points.size(), static_cast<size_t>(std::floor(s.GetTotalDistance(true))) + 1);
    for (size_t i = 0; i < points.size(); ++i) {
        const OrientedPoint& p = points[i];
        // A cubic curve can only come close to a circle, hence a tolerance of 5 cm on a radius of
        // 100 m.
        EXPECT_NEAR(Vector3::distance(p._position, centre), r, 0.05f) << "on the arc, point " << i;
        const Vector3 radial = (p._position - centre).normalized();
        // A tangent stands at right angles to the radius, so their dot product is 0.
        EXPECT_NEAR(Vector3::dot(p._forward, radial), 0, 2e-3f) << "tangent, point " << i;
        expectNear(p._rotation * Vector3::forward(), p._forward, 1e-3f, "rotation faces forward");
        if (i > 0) {
            // This is the straight distance between neighbours, while the spacing is measured
            // along the arc; at 1 m on this radius the difference is far below the tolerance.
            EXPECT_NEAR(Vector3::distance(points[i - 1]._position, p._position), spacing, 0.01f) << "gap " << i;
        }
    }
    expectNear(points.back()._forward, Vector3::right(), 1e-3f, "the bend ends heading +x");
}

TEST(SplineSampling, PointsFollowTheSplineObjectIntoWorldSpace) {
    World w;
    engine::SceneObject& parent = w->createObject("Yard");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));  // local +z becomes world +x
    Spline& s = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 20});
    // The control points now count as local to the yard: 20 m along local +z from (10, 0, 0) ends
    // at (30, 0, 0) in the world.
    s.sceneObject().setParent(&parent, false);

    const auto points = s.CalculateNormalizedPoints();
    ASSERT_EQ(points.size(), 21u);
    expectNear(points.front()._position, {10, 0, 0}, 1e-3f);
    expectNear(points.back()._position, {30, 0, 0}, 1e-3f);
    expectNear(points[5]._forward, Vector3::right(), 1e-4f);
    // Single lookups are in world space as well: half of 20 m is 10 m, added to the yard's x of
    // 10.
    expectNear(s.GetPoint(0.5f), {20, 0, 0}, 1e-3f);
    expectNear(s.GetDirection(0.5f), Vector3::right(), 1e-4f);
}

TEST(SplineSampling, QuickLengthIsTenChordsOverTheWholeSplineNotPerCurve) {
    World w;
    // One short and one long curve: ten chords over the whole parameter put five on each.
    Spline& twoCurves = quarterCircle(w.engine(), {0, 0, 0}, 10, 2);
    float tenChords = 0;
    for (int i = 1; i <= 10; ++i)
        tenChords += Vector3::distance(twoCurves.GetPoint((i - 1) / 10.0f), twoCurves.GetPoint(i / 10.0f));
    float twentyChords = 0;
    for (int i = 1; i <= 20; ++i)
        twentyChords += Vector3::distance(twoCurves.GetPoint((i - 1) / 20.0f), twoCurves.GetPoint(i / 20.0f));
    EXPECT_NEAR(twoCurves.Length(), tenChords, 1e-4f);
    // Twenty chords follow the bend more closely and come out longer. A Length that used ten
    // chords on each of the two curves would match this sum and fail here.
    EXPECT_GT(twentyChords - twoCurves.Length(), 1e-3f) << "chords cut the bend short";
    EXPECT_LT(twoCurves.Length(), twoCurves.GetTotalDistance(true));
}

TEST(SplineSampling, WholeSplineParameterPicksTheCurveAndItsLocalParameter) {
    World w;
    auto& s = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 30});
    // Append a second curve turning up so the two curves are told apart.
    std::vector<Vector3> points = s.ControlPointsPositions();
    // A further curve shares the last point of the one before, so three points are enough: 4 + 3 =
    // 7 points make two curves.
    for (const Vector3& p : {Vector3{0, 10, 30}, Vector3{0, 20, 30}, Vector3{0, 30, 30}}) points.push_back(p);
    s.SetControlPoints(points);
    ASSERT_EQ(s.CurveCount(), 2);
    expectNear(s.GetPoint(0.25f), {0, 0, 15}, 1e-3f, "middle of the first curve");
    // 0.75 of two curves is 1.5: the second curve at its local parameter 0.5, halfway up from y =
    // 0 to 30.
    expectNear(s.GetPoint(0.75f), {0, 15, 30}, 1e-3f, "middle of the second curve");
    expectNear(s.GetPoint(1), {0, 30, 30}, 1e-4f, "t = 1 is the end of the last curve");
    expectNear(s.GetPoint(7), {0, 30, 30}, 1e-4f, "t above 1 stays at the end");
    expectNear(s.GetPoint(-3), {0, 0, 0}, 1e-4f, "t below 0 stays at the start");
    // NaN compares false with both limits, so a plain clamp could let it through and it needs its
    // own answer.
    expectNear(s.GetPoint(std::nanf("")), {0, 0, 0}, 1e-4f, "NaN reads as the start");
    expectNear(s.GetDirection(0.75f), Vector3::up(), 1e-4f);
}

TEST(SplineSampling, BezierClampsItsParameterAndDerivesAtTheEnds) {
    const Vector3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 1, 0}, p3{3, 1, 1};
    expectNear(Splines::Bezier::GetPoint(p0, p1, p2, p3, -1), p0, 1e-6f);
    expectNear(Splines::Bezier::GetPoint(p0, p1, p2, p3, 2), p3, 1e-6f);
    // The slope at an end is three times the step to the neighbouring control point: (3, 0, 0)
    // here and (3, 0, 3) at the other end.
    expectNear(Splines::Bezier::GetFirstDerivative(p0, p1, p2, p3, 0), (p1 - p0) * 3, 1e-6f);
    expectNear(Splines::Bezier::GetFirstDerivative(p0, p1, p2, p3, 1), (p3 - p2) * 3, 1e-6f);
    const Quaternion q = Quaternion::euler(0, 90, 0);
    // At 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8, so each of the two rotations counts for a
    // half. Their mean has a length of about 0.92, and a caller who needs a unit rotation has to
    // normalise it.
    const Quaternion blend = Splines::Bezier::GetPointRotation(Quaternion::identity(), Quaternion::identity(), q, q, 0.5f);
    const float norm = std::sqrt(Quaternion::dot(blend, blend));
    EXPECT_LT(norm, 0.99f) << "the weighted sum is returned without normalising";
}

TEST(SplineSampling, MissingOrMiscountedNormalsAreRebuiltAndRotationsReset) {
    World w;
    engine::SceneObject& o = w->createObject("Spline");
    // Kept inactive while the data goes in, so that the check on activation meets the finished,
    // mismatched lists.
    o.setActive(false);
    auto& s = o.addComponent<Spline>();
    // Seven control points are two curves, with knots at indices 0, 3 and 6.
    s.SetControlPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}});
    s.SetControlPointsNormals({{1, 0, 0}});  // one normal for three knots
    s.SetControlPointsRotations(std::vector<Quaternion>(7, Quaternion::euler(0, 0, 30)));
    o.setActive(true);
    ASSERT_EQ(s.ControlPointsNormals().size(), s.Modes().size());
    for (const Vector3& n : s.ControlPointsNormals()) expectNear(n, Vector3::up(), 0);
    // The seven rotations had the right count, but they are reset together with the normals.
    for (const Quaternion& q : s.ControlPointsRotations()) EXPECT_EQ(q, Quaternion::identity());
    // The argument is a control point index, not a knot index: 4 lies between the knots at 3 and
    // 6.
    expectNear(s.GetControlPointNormal(4), Vector3::up(), 0);
    // Indices before the first knot and past the last are answered, not read.
    expectNear(s.GetControlPointNormal(-7), Vector3::up(), 0, "before the first knot");
    expectNear(s.GetControlPointNormal(99), Vector3::up(), 0, "past the last knot");
}

TEST(SplineSampling, TooFewControlPointsGiveNoTrackAndAWarningButNoCrash) {
    World w;
    engine::SceneObject& o = w->createObject("Stub");
    o.setActive(false);
    auto& s = o.addComponent<Spline>();
    // A cubic curve needs four control points, so two give no curve to sample.
    s.SetControlPoints({{0, 0, 0}, {0, 0, 5}});
    o.setActive(true);
    EXPECT_TRUE(w->log().contains("Spline 'Stub' has 2 control points"));
    EXPECT_TRUE(s.CalculateNormalizedPoints().empty());
    EXPECT_EQ(s.GetTotalDistance(true), 0);
    EXPECT_EQ(s.Length(), 0);
    expectNear(s.GetPoint(0.5f), {0, 0, 0}, 0);

    // A train on this spline gets a route whose point list is empty, and the follower must stand
    // still instead of reading a first point.
    auto t = train(w.engine(), {&s}, {8});
    t.locomotive->speed = 10;
    t.activate();
    w.step(30);
    EXPECT_EQ(t.locomotive->transform().position(), Vector3::zero()) << "no points, no motion";
}

TEST(SplineSampling, ANonPositiveSpacingIsWarnedAndTakenAsOne) {
    World w;
    Spline& s = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 10}, "Odd");
    // With the spacing taken as 1, a 10 m spline gives 11 points, as it would for a spacing of 1
    // passed in.
    EXPECT_EQ(s.CalculateOrientedPoints(0, false, 10).size(), 11u);
    EXPECT_EQ(s.CalculateOrientedPoints(-2, false, 0).size(), 11u) << "and a resolution below 1 as 1";
    // One warning for each of the two calls above.
    EXPECT_EQ(w->log().count("Spline 'Odd' asked for a sampling spacing"), 2u);
}

TEST(SplineSampling, FollowTerrainDropsPointsOntoTheGroundButNotOntoTheSplinesOwnColliders) {
    World w;
    engine::SceneObject& ground = w->createObject("Ground");
    auto& box = ground.addComponent<engine::Collider>();
    box.setSize({50, 2, 50});
    ground.transform().setPosition({0, -1, 10});  // top face at y = 0

    Spline& s = straightSpline(w.engine(), {0, 5, 0}, {0, 5, 20}, "Raised");
    // The deck is a child of the spline object and its box fills y = 2.5 to 3.5, between the track
    // at y = 5 and the ground. A ray cast down meets it first, so the colliders below the spline
    // have to be passed over.
    engine::SceneObject& deck = w->createObject("Deck", &s.sceneObject());
    auto& own = deck.addComponent<engine::Collider>();
    own.setSize({4, 1, 30});
    deck.transform().setPosition({0, 3, 10});
    s.FollowTerrain(true);
    s.TerrainCheckDistance(20);

    const auto points = s.CalculateOrientedPoints(1, false, 10);
    ASSERT_EQ(points.size(), 21u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i]._position.y, 0, 1e-3f) << "point " << i << " on the ground, not on the deck";
        // The direction is taken from the dropped points, which lie on level ground here, so it
        // stays level too.
        expectNear(points[i]._forward, Vector3::forward(), 1e-3f, "chord direction");
        expectNear(points[i]._up, Vector3::up(), 1e-3f, "world up");
    }

    s.TerrainCheckDistance(2);  // the ray from y = 7 down to y = 3 does not reach the ground
    // A point whose ray finds no ground keeps its height of 5. The top of the deck at 3.5 is
    // within reach of this ray, so the result also shows that the deck is passed over.
    EXPECT_NEAR(s.CalculateOrientedPoints(1, false, 10)[3]._position.y, 5, 1e-4f);
}

TEST(SplineSampling, CheckChangesReportsMovesOnceAndStoresThePose) {
    World w;
    Spline& s = straightSpline(w.engine(), {0, 0, 0}, {0, 0, 10});
    // The pose is already stored when the spline starts, so the first call does not report a
    // change.
    EXPECT_FALSE(s.CheckChanges());
    s.transform().setPosition({0, 0, 1});
    EXPECT_TRUE(s.CheckChanges());
    // The call before has stored the new pose, so asking uses the change up: a second caller on
    // the same spline would not hear of it.
    EXPECT_FALSE(s.CheckChanges());
    // A turn counts as a change even when the position stays the same.
    s.transform().setRotation(Quaternion::euler(0, 10, 0));
    EXPECT_TRUE(s.CheckChanges());
}

}  // namespace
