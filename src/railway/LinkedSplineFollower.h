#pragma once
// A body dragged along its master's normalized points a fixed number of point steps
// behind it (a wagon behind its locomotive). It does no work of its own each frame: the
// master places it.
#include "engine/Describe.h"
#include "engine/Engine.h"
#include "railway/LinkedFollowerBehaviour.h"
#include "railway/NormalizedRoute.h"

namespace RailroadSystem {

class SplineFollower;

class LinkedSplineFollower : public engine::Component {
public:
    static void describe(engine::Describe<LinkedSplineFollower>& d);

    // Metres (about one point step each): the body's length between its couplers.
    float followingOffset = 0;

    // Places the body `followOffset` point steps behind the master's position.
    void FollowMaster(float followOffset);
    void MoveToStartPosition(float followOffset) { FollowMaster(followOffset); }

    // The master's points; null without a master.
    const NormalizedRoute* NormalizedOrientedPoints() const;
    // Fell behind the route's first spline with Overflow: placed on the line behind the master.
    bool HasOverflown() const { return _currentSplineIndex < 0; }

    SplineFollower* Master() const { return _master.get(); }
    LinkedFollowerBehaviour FollowerBehaviour() const { return _followerBehaviour; }
    void SetMaster(SplineFollower* master, LinkedFollowerBehaviour behaviour);
    void ClearMaster();
    // Called when the master lets go of this follower; a wagon adds its own bookkeeping.
    virtual void OnDecoupled() { ClearMaster(); }

    int CurrentSplineIndex() const { return _currentSplineIndex; }
    int CurrentPointIndex() const { return _currentPointIndex; }
    int NextPointIndex() const { return _nextPointIndex; }
    float SegmentProgress() const { return _segmentProgress; }

protected:
    engine::Ref<SplineFollower> _master;
    LinkedFollowerBehaviour _followerBehaviour = LinkedFollowerBehaviour::Wrap;
    engine::Vector3 _startPosition, _endPosition;
    engine::Quaternion _startRotation, _endRotation;
    int _currentSplineIndex = 0;
    int _currentPointIndex = 0;
    int _nextPointIndex = 0;
    float _segmentProgress = 0;

private:
    // Moves `spline` to the previous one; false when Overflow runs out of splines.
    bool previousSpline(int& spline, int count) const;
    void nextSpline(int& spline, int count) const;
    void placeOverflown(SplineFollower& master, float offset);
};

}  // namespace RailroadSystem
