/*
 * RecordingFollower counts the hooks a spline follower calls at the end of its route, and
 * StandInLocomotive joins that follower to the ILocomotive interface. Movement, wagons and route
 * handling stay with SplineFollower, to which the interface calls are forwarded. Engine state and
 * acceleration are stored, while the other controls ignore what is set and read back fixed values.
 */
#pragma once
// A recording spline follower for railway tests: counts the end-of-route hooks, and as a
// locomotive stand-in implements ILocomotive with plain fields (no speed model), so route
// assignment and coupling can be tested before the real locomotive exists.
#include <vector>

#include "railway/ILocomotive.h"
#include "support/QuietLocomotive.h"
#include "railway/LinkedSplineFollower.h"
#include "railway/Route.h"
#include "railway/SplineFollower.h"

namespace testing_support {

// The overrides do not call the base versions, so a hook does here only what is written in it.
class RecordingFollower : public RailroadSystem::SplineFollower {
public:
    int stopAtTheEndCalls = 0;
    int loopCalls = 0;
    int backAndForwardCalls = 0;
    // Acts as the locomotive does at the end of the route: it stops.
    bool zeroSpeedAtTheEnd = false;

protected:
    void OnStopAtTheEnd() override {
        ++stopAtTheEndCalls;
        // This is the follower's own speed field, so a StandInLocomotive then reports 0 from
        // Speed_MPS too.
        if (zeroSpeedAtTheEnd) speed = 0;
    }
    void OnLoop() override { ++loopCalls; }
    void OnBackAndForward() override { ++backAndForwardCalls; }
};

// The follower and the interface declare several functions of the same name. One override here
// serves both, so a call through either base ends in the same place.
class StandInLocomotive : public RecordingFollower, public QuietLocomotive {
public:
    int doorControllerUpdates = 0;
    int assignRouteCalls = 0;

    bool EnginesOn() const override { return enginesOn_; }
    void EnginesOn(bool on) override { enginesOn_ = on; }
    float Acceleration() const override { return acceleration_; }
    void Acceleration(float a) override { acceleration_ = a; }
    // From here to SpeedUnit the setters discard their value: after Brake(1), Brake() still
    // returns 0. MaxSpeed reads 0 as well, but nothing in this class limits the speed by it.
    float AccelerationRate() const override { return 0; }
    void AccelerationRate(float) override {}
    float BrakingDecelerationRate() const override { return 0; }
    void BrakingDecelerationRate(float) override {}
    float InertiaDecelerationRate() const override { return 0; }
    void InertiaDecelerationRate(float) override {}
    bool AutomaticBrakes() const override { return false; }
    void AutomaticBrakes(bool) override {}
    float Brake() const override { return 0; }
    void Brake(float) override {}
    bool EmergencyBrakes() const override { return false; }
    void EmergencyBrakes(bool) override {}
    float MaxSpeed() const override { return 0; }
    void MaxSpeed(float) override {}
    RailroadSystem::SpeedUnits SpeedUnit() const override { return RailroadSystem::SpeedUnits::kph; }
    void SpeedUnit(RailroadSystem::SpeedUnits) override {}
    float Speed_MPS() const override { return speed; }
    // 10 m/s gives 36 km/h here and about 22.4 mph below.
    float Speed_KPH() const override { return SpeedInMetersPerSecond() * 3.6f; }
    float Speed_MPH() const override { return SpeedInMetersPerSecond() * 2.23694f; }
    engine::SceneObject& sceneObject() const override { return RecordingFollower::sceneObject(); }
    std::vector<engine::SceneObject*> ConnectedWagons() const override {
        std::vector<engine::SceneObject*> out;
        // Empty references are skipped, so the result can be shorter than linkedFollowers and its
        // indices need not match.
        for (const auto& w : linkedFollowers)
            if (w) out.push_back(&w->sceneObject());
        return out;
    }
    void ToggleLights() override {}
    void ToggleInternalLights() override {}
    void Honk() override {}
    void ToogleBell() override {}
    // Flips the flag that EnginesOn reads and writes, so both ways of switching agree.
    void ToggleEngine() override { enginesOn_ = !enginesOn_; }
    void ToggleEmergencyBrakes() override {}
    // Only counted: DoorsController() returns null for this class, so there are no doors to act
    // on.
    void UpdateDoorController() override { ++doorControllerUpdates; }
    // The qualified name bypasses virtual dispatch. Without it this function would call itself for
    // ever; the same holds for the forwarding calls below.
    void AddWagons(const std::vector<engine::SceneObject*>& wagons) override { SplineFollower::AddWagons(wagons); }
    void RemoveAllWagons() override { SplineFollower::RemoveAllWagons(); }
    void CalculateWagonsPositions() override { SplineFollower::CalculateWagonsPositions(); }
    void CalculateWagonsPositions(const std::vector<engine::Ref<Splines::Spline>>& rails) override {
        SplineFollower::CalculateWagonsPositions(rails);
    }
    void AssignRoute(const RailroadSystem::Route& route, float t) override {
        // Counted before the follower takes the route, so the number tells how often assignment
        // was asked for, not how it turned out.
        ++assignRouteCalls;
        SplineFollower::AssignRoute(route, t);
    }

private:
    bool enginesOn_ = false;
    float acceleration_ = 0;
};

}  // namespace testing_support
