/*
 * Walks a PathMover along a four-waypoint path in a stepped test world and checks where it stands,
 * whether it is moving and how often it arrives. The fixture lays a fresh path for each test; a
 * test then makes a mover, sets its options, starts it and advances the world frame by frame.
 * Expected frame counts come from the length walked divided by the distance covered per frame.
 * Arrivals are tallied in one fixture counter by a listener on each mover the fixture makes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/path/PathMover.h"
#include "support/World.h"

using engine::PathMover;
using engine::SceneObject;
using engine::Vector3;
using engine::WaypointPath;
using testing_support::World;

namespace {

// Step and speed are binary fractions, so 0.125 m per frame is exact in float and the whole-metre
// lengths below take whole numbers of frames.
constexpr float kMoverStep = 0.0625f;
constexpr float kSpeed = 2.0f;  // 0.125 m per frame

// The path's object stands at (10, 0, 0); its waypoints are local to it.
const Vector3 kOrigin{10, 0, 0};
// Three legs of 2 m, 6 m in all: two along +x, then one along +z. In world space the points are
// (10, 0, 0), (12, 0, 0), (14, 0, 0) and (14, 0, 2).
const Vector3 kLocal[] = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 0, 2}};
Vector3 point(int i) { return kOrigin + kLocal[i]; }

void expectNear(const Vector3& want, const Vector3& got, const std::string& label) {
    EXPECT_NEAR(0.0f, Vector3::distance(want, got), 1e-4f) << label << ": want (" << want.x << ", " << want.y << ", "
                                                           << want.z << ") got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

struct PathMoverTest : ::testing::Test {
    World w;
    WaypointPath* path = nullptr;
    int arrivals = 0;

    void SetUp() override { path = &makePath("walkway", kOrigin); }

    WaypointPath& makePath(const std::string& name, const Vector3& at) {
        auto& o = w->createObject(name);
        o.transform().setPosition(at);
        auto& p = o.addComponent<WaypointPath>();
        p.points.assign(std::begin(kLocal), std::end(kLocal));
        return p;
    }
    // A mover that waits to be started, at `at`.
    PathMover& mover(const Vector3& at = {}) {
        auto& o = w->createObject("passenger");
        o.transform().setPosition(at);
        auto& m = o.addComponent<PathMover>();
        // With this off, the walk begins at the test's own startMove, so frames can be counted
        // from there.
        m.moveOnEnable = false;
        m.speed = kSpeed;
        m.path = path;
        // Added before a test's own listeners; the count runs on over all movers of one test.
        m.arrived.addListener([this] { ++arrivals; });
        return m;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) w->step(kMoverStep);
    }
    static Vector3 at(PathMover& m) { return m.transform().position(); }
};

}  // namespace

TEST_F(PathMoverTest, ArrivesOnceExactlyOnTheLastWaypointWhenItsLengthIsWalked) {
    PathMover& m = mover();
    m.startMove();
    // 47 frames cover 5.875 m, one frame short of the end.
    step(47);  // 6 m at 0.125 m per frame takes 48 frames
    EXPECT_TRUE(m.isMoving());
    EXPECT_EQ(0, arrivals);
    step();
    EXPECT_EQ(1, arrivals);
    EXPECT_FALSE(m.isMoving());
    EXPECT_EQ(point(3), at(m));
    step(30);
    EXPECT_EQ(1, arrivals);
    EXPECT_EQ(point(3), at(m));
}

TEST_F(PathMoverTest, WalksFromItsStartWaypointInEitherDirectionAndWalksToThePathFirstWhenAsked) {
    struct Case {
        const char* name;
        bool moveToPath;
        bool reverse;
        int startPoint;
        Vector3 from;
        // Includes the lead-in when moveToPath is set, as in 3 + 6: 3 m to the start waypoint,
        // then 6 m of path.
        float metres;   // walked until arrival
        int end;        // waypoint it ends on
        Vector3 facing; // heading on the last leg
    };
    const Case cases[] = {
        {"forwards from 0", false, false, 0, {-5, 0, 0}, 6, 3, Vector3::forward()},
        {"forwards from 1", false, false, 1, {-5, 0, 0}, 4, 3, Vector3::forward()},
        {"reverse from 3", false, true, 3, {-5, 0, 0}, 6, 0, Vector3::left()},
        {"reverse from 2", false, true, 2, {-5, 0, 0}, 4, 0, Vector3::left()},
        {"walk to the path, then forwards", true, false, 0, {10, 0, -3}, 3 + 6, 3, Vector3::forward()},
        {"walk to the path, then reverse", true, true, 3, {14, 0, 5}, 3 + 6, 0, Vector3::left()},
        {"walk to a middle waypoint in reverse", true, true, 1, {12, 0, 4}, 4 + 2, 0, Vector3::left()},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture, so the previous case's arrival must be cleared.
        arrivals = 0;
        PathMover& m = mover(c.from);
        m.setMoveToPath(c.moveToPath);
        m.setReverse(c.reverse);
        m.setStartPoint(c.startPoint);
        m.startMove();
        // Without moveToPath, startMove itself puts the mover on its start waypoint before any
        // frame runs, so the way from (-5, 0, 0) is not part of metres.
        if (!c.moveToPath) expectNear(point(c.startPoint), at(m), std::string(c.name) + " starts on its start waypoint");
        // Rounded rather than truncated, so a quotient a hair under a whole number loses no frame:
        // 9 m / 0.125 m gives 72.
        const int frames = static_cast<int>(std::lround(c.metres / (kSpeed * kMoverStep)));
        step(frames - 1);
        EXPECT_EQ(0, arrivals) << c.name << ": arrived early";
        step();
        EXPECT_EQ(1, arrivals) << c.name;
        expectNear(point(c.end), at(m), c.name);
        expectNear(c.facing, m.transform().forward(), std::string(c.name) + " facing");
        w->destroy(m.sceneObject());
        step();
    }
}

TEST_F(PathMoverTest, AStartWaypointOutsideThePathIsClampedAndReported) {
    PathMover& m = mover();
    // The valid indices are 0 to 3, so 9 becomes 3, the end of the path. No distance is left, yet
    // the arrival still waits for the next frame.
    m.setStartPoint(9);
    m.startMove();
    EXPECT_TRUE(w->log().contains("start waypoint 9"));
    EXPECT_EQ(point(3), at(m));
    EXPECT_EQ(0, arrivals);  // never inside startMove
    step();
    EXPECT_EQ(1, arrivals);
}

TEST_F(PathMoverTest, EnablingStartsTheWalkAndDisablingEndsItWithoutArriving) {
    PathMover& m = mover();
    m.moveOnEnable = true;
    // The flag is set after the mover was made, so it takes an off and on again to start the walk.
    m.setEnabled(false);
    m.setEnabled(true);
    EXPECT_TRUE(m.isMoving());
    step(16);
    expectNear(point(1), at(m), "2 m along");
    m.setEnabled(false);
    // 60 frames would cover 7.5 m, more than the 4 m left, so a walk that had gone on would have
    // arrived.
    step(60);
    EXPECT_FALSE(m.isMoving());
    EXPECT_EQ(0, arrivals);
    expectNear(point(1), at(m), "held where it was disabled");
}

TEST_F(PathMoverTest, ANewPathEndsTheWalkAndAnArrivalMayStartTheNextWalk) {
    WaypointPath& exit = makePath("exit", {0, 0, 20});
    PathMover& m = mover();
    int exits = 0;
    m.arrived.addListener([&] {
        // The path tells the two arrivals apart; returning on the second keeps the mover from
        // setting out again.
        if (m.path == &exit) {
            ++exits;
            return;
        }
        m.setPath(&exit);
        // Makes the mover walk the gap to the exit path; otherwise it would be put on its first
        // waypoint and arrive after 6 m.
        m.setMoveToPath(true);
        m.startMove();
    });
    m.startMove();
    step(48);
    EXPECT_EQ(1, arrivals);
    EXPECT_TRUE(m.isMoving());
    // From the end of the first path straight to the exit's start, then along it.
    const float leadIn = Vector3::distance(point(3), exit.waypoint(0));
    // The lead-in from (14, 0, 2) to (0, 0, 20) is about 22.8 m, so 28.8 m in all: 230.4 frames,
    // rounded up to 231, plus one to spare.
    step(static_cast<int>(std::ceil((leadIn + 6) / (kSpeed * kMoverStep))) + 1);
    EXPECT_EQ(1, exits);
    EXPECT_EQ(2, arrivals);
    expectNear(exit.waypoint(3), at(m), "end of the exit path");

    m.setPath(path);
    EXPECT_FALSE(m.isMoving());
}

TEST_F(PathMoverTest, APathDestroyedUnderTheWalkEndsItWithoutArriving) {
    PathMover& m = mover();
    m.startMove();
    step(4);
    // From here on the fixture's path pointer must not be used, as its component goes with the
    // object.
    w->destroy(path->sceneObject());
    step(60);
    EXPECT_FALSE(m.isMoving());
    EXPECT_EQ(0, arrivals);
}

TEST_F(PathMoverTest, StartingWithoutAPathOrWaypointsIsReportedAndDoesNothing) {
    PathMover& m = mover();
    m.setPath(nullptr);
    m.startMove();
    EXPECT_FALSE(m.isMoving());
    EXPECT_TRUE(w->log().contains("no path"));
    path->points.clear();
    m.setPath(path);
    m.startMove();
    EXPECT_FALSE(m.isMoving());
    EXPECT_TRUE(w->log().contains("no waypoints"));
}
