#include "railway/RouteManager.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "railway/ILocomotive.h"

namespace RailroadSystem {

void RouteManager::describe(engine::Describe<RouteManager>& d) {
    // Fraction (0-1, default 0.9) of a route's first spline where a locomotive starts when
    // the caller asks for the custom position.
    d.field("_positionAlongRails", &RouteManager::_positionAlongRails);
    // The routes; the index is the route number switches and levels use.
    d.field("_routes", &RouteManager::_routes);
    d.method("NormalizeRoutes", &RouteManager::NormalizeRoutes);
}

void RouteManager::awake() { _instance.reset(this); }

void RouteManager::onEnable() { NormalizeRoutes(); }

bool RouteManager::ApplyRoute(ILocomotive* locomotive, int routeIndex, bool applyCustomPositionAlongRails) {
    if (!locomotive) return false;
    // The most negative int has no absolute value; it is as far out of range as any.
    if (routeIndex == INT_MIN) return false;
    const int index = std::abs(routeIndex);
    if (index >= static_cast<int>(_routes.size())) return false;
    locomotive->AssignRoute(_routes[index], applyCustomPositionAlongRails ? _positionAlongRails : 0.5f);
    return true;
}

void RouteManager::NormalizeRoutes() {
    std::unordered_map<const Splines::Spline*, const std::vector<Splines::OrientedPoint>*> sampled;
    for (Route& route : _routes) {
        if (route._splines.empty()) continue;
        auto points = std::make_shared<NormalizedRoute>(route._splines.size());
        for (size_t i = 0; i < route._splines.size(); ++i) {
            Splines::Spline* spline = route._splines[i].get();
            if (!spline) continue;
            auto it = sampled.find(spline);
            if (it != sampled.end()) {
                (*points)[i] = *it->second;
                continue;
            }
            (*points)[i] = spline->CalculateNormalizedPoints();
            sampled.emplace(spline, &(*points)[i]);
        }
        route._normalizedRoute = std::move(points);
    }
}

void RouteManager::CreateRoute() {
    Route route;
    route._name = "Route " + std::to_string(_routes.size() + 1);
    _routes.push_back(std::move(route));
}

void RouteManager::DeleteRoute(int routeIndex) {
    if (routeIndex < 0 || routeIndex >= static_cast<int>(_routes.size())) return;
    _routes.erase(_routes.begin() + routeIndex);
}

}  // namespace RailroadSystem
