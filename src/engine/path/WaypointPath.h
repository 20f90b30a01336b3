#pragma once
// An ordered list of waypoints that path movers walk along. The points are in this
// object's local space, so a path under a train or a station moves with it.
#include <cstddef>
#include <vector>

#include "engine/Describe.h"

namespace engine {

class WaypointPath : public Component {
public:
    // Scene-data fields:
    //   points  waypoints in walking order, local metres of this object
    std::vector<Vector3> points;

    static void describe(Describe<WaypointPath>& d);

    size_t count() const { return points.size(); }
    // World position of waypoint i; the path's own position for an index out of range.
    Vector3 waypoint(size_t i) const;
    // Where the path itself stands (what nearest-path searches measure).
    Vector3 position() const;
};

}  // namespace engine
