#include "engine/path/PathMover.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"

namespace engine {

void PathMover::describe(Describe<PathMover>& d) {
    d.field("path", &PathMover::path);
    d.field("speed", &PathMover::speed);
    d.field("moveToPath", &PathMover::moveToPath);
    d.field("reverse", &PathMover::reverse);
    d.field("startPoint", &PathMover::startPoint);
    d.field("moveOnEnable", &PathMover::moveOnEnable);
    d.field("faceDirection", &PathMover::faceDirection);
    d.field("arrived", &PathMover::arrived);
    d.method("setPath", &PathMover::setPath);
    d.method("setMoveToPath", &PathMover::setMoveToPath);
    d.method("setReverse", &PathMover::setReverse);
    d.method("setStartPoint", &PathMover::setStartPoint);
    d.method("setSpeed", &PathMover::setSpeed);
    d.method("startMove", &PathMover::startMove);
    d.method("stop", &PathMover::stop);
}

void PathMover::onEnable() {
    if (moveOnEnable && path) startMove();
}

void PathMover::onDisable() { moving_ = false; }

void PathMover::setPath(WaypointPath* p) {
    path = p;
    moving_ = false;
}

void PathMover::setSpeed(float metresPerSecond) { speed = std::fabs(metresPerSecond); }

void PathMover::startMove() {
    const std::string who = "PathMover on \"" + sceneObject().name() + "\"";
    WaypointPath* p = path.get();
    if (!p) {
        engine().log().warning(who + ": startMove: no path");
        moving_ = false;
        return;
    }
    const int n = static_cast<int>(p->count());
    if (n == 0) {
        engine().log().warning(who + ": startMove: path \"" + p->sceneObject().name() + "\" has no waypoints");
        moving_ = false;
        return;
    }
    if (speed < 0) engine().log().warning(who + ": negative speed " + std::to_string(speed) + "; walking at its size");
    int start = startPoint;
    if (start < 0 || start >= n) {
        start = start < 0 ? 0 : n - 1;
        engine().log().warning(who + ": start waypoint " + std::to_string(startPoint) + " is outside the path's 0.." +
                               std::to_string(n - 1) + "; starting at " + std::to_string(start));
    }
    step_ = reverse ? -1 : 1;
    if (moveToPath) {
        next_ = start;
    } else {
        transform().setPosition(p->waypoint(static_cast<size_t>(start)));
        next_ = start + step_;
    }
    // A walk that starts on its last waypoint arrives on the next update, never inside
    // this call, so callers finish setting up before the arrival calls run.
    moving_ = true;
}

void PathMover::stop() { moving_ = false; }

void PathMover::update() {
    // Not walking.
    if (!moving_) return;
    // The path was destroyed under the walk: nothing left to follow.
    WaypointPath* p = path.get();
    if (!p) {
        moving_ = false;
        return;
    }
    float budget = std::fabs(speed) * time().deltaTime();
    // Each pass reaches one waypoint, so the walk takes as many waypoints in a frame as
    // its distance covers; the loop ends within the path's length.
    for (int guard = static_cast<int>(p->count()) + 1; guard >= 0; --guard) {
        // Past the last waypoint of this direction: the walk is done.
        if (next_ < 0 || next_ >= static_cast<int>(p->count())) {
            arrive();
            return;
        }
        const Vector3 here = transform().position();
        const Vector3 target = p->waypoint(static_cast<size_t>(next_));
        const float distance = Vector3::distance(here, target);
        if (distance > budget) {
            transform().setPosition(Vector3::moveTowards(here, target, budget));
            face(target - here);
            return;
        }
        transform().setPosition(target);
        face(target - here);
        budget -= distance;
        next_ += step_;
    }
}

void PathMover::face(const Vector3& direction) {
    if (!faceDirection) return;
    Vector3 flat{direction.x, 0, direction.z};
    // Too short to have a heading (or straight up or down): keep the one it has.
    if (flat.sqrMagnitude() < 1e-10f) return;
    transform().setRotation(Quaternion::lookRotation(flat));
}

void PathMover::arrive() {
    moving_ = false;
    Event<> done = arrived;  // the calls may change the list or start a new walk
    done.invoke();
}

}  // namespace engine
