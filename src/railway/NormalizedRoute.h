#pragma once
// The evenly spaced points trains drive on: one array per spline of a route, in route
// order. Shared between a route and the followers that run on it, so a spline sampled
// again after it moved is seen by all of them.
#include <memory>
#include <vector>

#include "railway/OrientedPoint.h"

namespace RailroadSystem {

using NormalizedRoute = std::vector<std::vector<Splines::OrientedPoint>>;
using SharedNormalizedRoute = std::shared_ptr<NormalizedRoute>;

}  // namespace RailroadSystem
