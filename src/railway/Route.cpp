#include "railway/Route.h"

namespace RailroadSystem {

void Route::describe(engine::Record<Route>& r) {
    // Shown in the editor only; new routes are called "Route 1", "Route 2", ...
    r.field("_name", &Route::_name);
    // Spline references in driving order; a null entry is a gap the trains cannot drive.
    r.field("_splines", &Route::_splines);
}

}  // namespace RailroadSystem
