#pragma once
// The level's table of routes: samples their splines once when enabled and puts a
// locomotive on one of them (at the level's start and at track switches).
#include <vector>

#include "engine/Describe.h"
#include "engine/Engine.h"
#include "railway/Route.h"

namespace RailroadSystem {

class ILocomotive;

class RouteManager : public engine::Component {
public:
    static void describe(engine::Describe<RouteManager>& d);

    // The route manager created last; null once it is destroyed.
    static const engine::Ref<RouteManager>& Instance() { return _instance; }

    void awake() override;
    // Every enable samples the routes again.
    void onEnable() override;

    // Puts `locomotive` on route |routeIndex|, starting at PositionAlongRails of the first
    // spline when asked, else at its middle. False, with nothing changed, for a missing
    // locomotive or a route index outside the table.
    bool ApplyRoute(ILocomotive* locomotive, int routeIndex, bool applyCustomPositionAlongRails);
    // Samples every route with splines into its normalized points; a spline shared by
    // several routes is sampled once.
    void NormalizeRoutes();
    std::vector<Route>& Routes() { return _routes; }
    const std::vector<Route>& Routes() const { return _routes; }
    float PositionAlongRails() const { return _positionAlongRails; }
    void PositionAlongRails(float fraction) { _positionAlongRails = fraction; }
    // Appends an empty route named "Route <its 1-based number>".
    void CreateRoute();
    // An index outside the table is ignored.
    void DeleteRoute(int routeIndex);

private:
    static inline engine::Ref<RouteManager> _instance;

    float _positionAlongRails = 0.9f;
    std::vector<Route> _routes;
};

}  // namespace RailroadSystem
