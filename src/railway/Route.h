#pragma once
// An ordered list of splines a train runs along, with their normalized points once the
// route manager has sampled them.
#include <string>
#include <vector>

#include "engine/Describe.h"
#include "railway/NormalizedRoute.h"
#include "railway/Spline.h"

namespace RailroadSystem {

struct Route {
    std::string _name;
    std::vector<engine::Ref<Splines::Spline>> _splines;
    // Not scene data: made by RouteManager::NormalizeRoutes.
    SharedNormalizedRoute _normalizedRoute;

    bool IsValid() const { return !_splines.empty(); }
    // The number of splines (a count, not a distance).
    int Length() const { return static_cast<int>(_splines.size()); }

    static void describe(engine::Record<Route>& r);
};

}  // namespace RailroadSystem
