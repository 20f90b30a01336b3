#pragma once
// Walks its object along a WaypointPath at a set speed, facing the way it goes, and
// says when it has reached the last waypoint. Passenger figures walk with it.
#include "engine/Describe.h"
#include "engine/path/WaypointPath.h"

namespace engine {

class PathMover : public Component {
public:
    // Scene-data fields:
    //   path          the path walked; null: nothing to walk until one is given
    //   speed         metres per second of scaled time (a negative value counts as its size)
    //   moveToPath    walk straight from where the object stands to the start waypoint
    //                 first; otherwise the object is put on the start waypoint at once
    //   reverse       walk towards waypoint 0 instead of towards the last one
    //   startPoint    index of the start waypoint in the path's own order; out of range
    //                 is clamped (with a warning)
    //   moveOnEnable  start walking each time the mover is enabled and has a path
    //   faceDirection turn (about the vertical only) to face the way it walks
    //   arrived       raised once per walk when the last waypoint is reached
    Ref<WaypointPath> path;
    float speed = 1.5f;
    bool moveToPath = false;
    bool reverse = false;
    int startPoint = 0;
    bool moveOnEnable = true;
    bool faceDirection = true;
    Event<> arrived;

    static void describe(Describe<PathMover>& d);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // Gives the mover a path; a walk along the old one ends there without arriving.
    // The next startMove() (or enabling) walks the new one.
    void setPath(WaypointPath* p);
    void setMoveToPath(bool on) { moveToPath = on; }
    void setReverse(bool on) { reverse = on; }
    void setStartPoint(int index) { startPoint = index; }
    void setSpeed(float metresPerSecond);
    // Starts a walk from the start waypoint with the current settings, from scratch if
    // one is under way.
    void startMove();
    // Ends the walk where it is, without arriving.
    void stop();

    bool isMoving() const { return moving_; }
    // Index of the waypoint being walked to; -1 when not walking.
    int targetWaypoint() const { return moving_ ? next_ : -1; }

private:
    void face(const Vector3& direction);
    void arrive();

    bool moving_ = false;
    int next_ = 0;  // path index walked to now
    int step_ = 1;  // +1 forwards, -1 in reverse
};

}  // namespace engine
