/*
 * Ties the names scene data uses to the track, route, follower, wagon, coupler and wheel component
 * types. Each string repeats its class name without the namespace; changing one would cut off
 * scene data written with the old name.
 */
#include "railway/RailwayRegistration.h"

#include "engine/ComponentRegistry.h"
#include "railway/LinkedSplineFollower.h"
#include "railway/RouteManager.h"
#include "railway/Spline.h"
#include "railway/SplineBasedTrainCarCoupler.h"
#include "railway/SplineBasedWagon.h"
#include "railway/SplineFollower.h"
#include "railway/TrainWheel_v3.h"

void registerRailway(engine::ComponentRegistry& registry) {
    registry.add<Splines::Spline>("Spline");
    registry.add<RailroadSystem::RouteManager>("RouteManager");
    registry.add<RailroadSystem::SplineFollower>("SplineFollower");
    registry.add<RailroadSystem::LinkedSplineFollower>("LinkedSplineFollower");
    registry.add<RailroadSystem::SplineBasedWagon>("SplineBasedWagon");
    registry.add<RailroadSystem::SplineBasedTrainCarCoupler>("SplineBasedTrainCarCoupler");
    registry.add<RailroadSystem::TrainWheel_v3>("TrainWheel_v3");
}
