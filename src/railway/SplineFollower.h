#pragma once
// Moves its object along a route's normalized points by distance, at a signed speed set
// from outside each frame, and drags its linked followers (the wagons) behind it. The
// locomotive derives from it and overrides the end-of-route hooks.
#include <vector>

#include "engine/Describe.h"
#include "engine/Engine.h"
#include "railway/LinkedFollowerBehaviour.h"
#include "railway/NormalizedRoute.h"
#include "railway/Spline.h"
#include "railway/SplineFollowerBehaviour.h"
#include "railway/SplineFollowerSpeedUnit.h"
#include "railway/SplineFollowerStops.h"

namespace RailroadSystem {

class LinkedSplineFollower;
struct Route;

class SplineFollower : public engine::Component {
public:
    static void describe(engine::Describe<SplineFollower>& d);

    // --- inspector fields (units and special values in describe) ---
    std::vector<engine::Ref<Splines::Spline>> splines;
    float speed = 0;
    SplineFollowerSpeedUnit speedUnit = SplineFollowerSpeedUnit::ms;
    SplineFollowerBehaviour followerBehaviour = SplineFollowerBehaviour::StopAtTheEnd;
    float customStartPosition = 0;
    bool applySplineRotation = true;
    SplineFollowerStops cycleEndStops = SplineFollowerStops::Disabled;
    float cycleStopTime = 0;
    float followersOffset = 0;
    LinkedFollowerBehaviour linkedFollowersBehaviour = LinkedFollowerBehaviour::Wrap;
    std::vector<engine::Ref<LinkedSplineFollower>> linkedFollowers;
    bool visualizePathOnEditor = false;

    int updateOrder() const override { return engine::UpdateOrder::Locomotive; }
    // The first enable initialises the follower.
    void onEnable() override;
    // One frame: the wait at a stop runs down, or the follower moves.
    void update() override;

    void InitializeFollower();
    void RestartFollower() { InitializeFollower(); }
    void FollowSpline();
    // Puts the body on customStartPosition of the first spline and the linked followers
    // behind it (editor and CalculateWagonsPositions).
    void MoveToStartPosition();

    // --- route and wagon operations (the locomotive exposes them through ILocomotive) ---
    // customStartPosition = t x 100, then ChangeRoute.
    void AssignRoute(const Route& newRoute, float t);
    // Takes the route's splines and points; keeps the progress when the current spline is
    // also on the new route, else goes on along the new route's first spline.
    void ChangeRoute(const Route& newRoute);
    // Replaces the splines by the route's (none for a missing route); points are sampled again.
    void ApplyRoute(const Route* route);
    // Appends the linked follower of every object that has one (each once) and makes this
    // follower its master.
    void AddWagons(const std::vector<engine::SceneObject*>& wagons);
    void RemoveAllWagons() { linkedFollowers.clear(); }
    void CalculateWagonsPositions();
    void CalculateWagonsPositions(const std::vector<engine::Ref<Splines::Spline>>& targetRails);
    // Removes the linked followers from the end of the list down to `index`; an index
    // outside the list does nothing.
    void DecoupleWagon(int index);
    void DecoupleFirstWagon() { DecoupleWagon(0); }
    void DecoupleLastWagon() { DecoupleWagon(static_cast<int>(linkedFollowers.size()) - 1); }

    // --- state ---
    bool SpeedChanged() const { return _oldSpeedValue != speed; }
    bool DirectionChanged() const { return _oldGoingForward != _goingForward; }
    bool CurrentPointChanged() const { return _lastFramePointIndex != _currentPointIndex; }
    bool FirstFrame() const { return _currentPointIndex == -1; }
    int CurrentSplineIndex() const { return _currentSplineIndex; }
    int LastSplineIndex() const { return _lastSplineIndex; }
    int CurrentPointIndex() const { return _currentPointIndex; }
    int NextPointIndex() const { return _nextPointIndex; }
    float SegmentProgress() const { return _segmentProgress; }
    // Position on the current spline, 0 ... 1.
    float SplineProgress() const { return _splineProgress; }
    float CicleDuration() const { return _cicleDuration; }
    float CurrentSplineLength() const { return _currentSplineLength; }
    float CurrentStopTime() const { return _currentStopTime; }
    const engine::Vector3& CurrentPosition() const { return _currentPosition; }
    const engine::Quaternion& CurrentRotation() const { return _currentRotation; }
    bool GoingForward() { return _goingForward = speed >= 0; }
    // One array per spline; sampled on first read (and again if `splines` changed length).
    const NormalizedRoute& NormalizedOrientedPoints();
    // `speed` in metres per second.
    float SpeedInMetersPerSecond() const { return ToMetersPerSecond(speed, speedUnit); }
    static float ToMetersPerSecond(float value, SplineFollowerSpeedUnit unit);

    // Before any use of spline i: false for an index outside the route, a missing spline or
    // one with fewer than two points; samples the spline again when it has no cached points
    // or, not being static, has moved.
    bool ValidateOrientedPoints(int splineIndex);
    void NormalizeOrientedPoints();

protected:
    // End-of-route hooks, called from FollowSpline after the progress was pinned or moved.
    virtual void OnBackAndForward() {}
    virtual void OnLoop() {}
    virtual void OnStopAtTheEnd() {}

    // Seconds to run spline i at the current speed; 0 at rest.
    void CalculateCicleDuration(int splineIndex);
    // The overshoot past the end of spline `from`, carried onto spline `to` in proportion
    // to their measured lengths.
    float CalculateProgressOnSplineTransition(int from, int to);
    void UpdateLinkedFollowers();

    float _currentStopTime = 0;
    float _cicleDuration = 0;
    float _splineProgress = 0;
    bool _goingForward = true;
    float _currentSplineLength = 0;
    int _currentSplineIndex = 0;
    int _lastSplineIndex = 0;
    float _oldSpeedValue = 0;
    bool _oldGoingForward = true;
    engine::Vector3 _currentPosition;
    engine::Quaternion _currentRotation;
    SharedNormalizedRoute _normalizedOrientedPoints;
    engine::Vector3 _startPosition, _endPosition;
    engine::Quaternion _startRotation, _endRotation;
    int _lastFramePointIndex = -1;
    int _currentPointIndex = -1;
    int _nextPointIndex = 0;
    float _segmentProgress = 0;
    float _segmentPercent = 0;

private:
    void passSplineEnd();
    void placeOnPoints();
    void ensureNormalizedPoints();
    // Calls fn(follower, offset) for every live linked follower, with the accumulated
    // offsets in point steps.
    template <class Fn> void forEachLinkedFollower(Fn fn);

    bool _initialized = false;
    // The points came with a route assignment and match `splines`: no need to sample again.
    bool _pointsFromRoute = false;
    // The start and end pair must be reloaded even if the point index did not change
    // (another spline, new points, a placement from outside).
    bool _segmentStale = true;
};

}  // namespace RailroadSystem
