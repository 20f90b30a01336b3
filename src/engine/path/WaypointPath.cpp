/*
 * Converts the stored local waypoints to world space on every call; with no points, even index 0
 * gives the object's own position.
 */
#include "engine/path/WaypointPath.h"

namespace engine {

void WaypointPath::describe(Describe<WaypointPath>& d) { d.field("points", &WaypointPath::points); }

Vector3 WaypointPath::waypoint(size_t i) const {
    if (i >= points.size()) return position();
    return transform().transformPoint(points[i]);
}

Vector3 WaypointPath::position() const { return transform().position(); }

}  // namespace engine
