#include "railway/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "railway/LinkedSplineFollower.h"
#include "railway/Route.h"

namespace RailroadSystem {

using engine::Mathf::clamp01;
using engine::Quaternion;
using engine::Vector3;

void SplineFollower::describe(engine::Describe<SplineFollower>& d) {
    // The route being followed, in driving order.
    d.field("splines", &SplineFollower::splines);
    // Signed, in speedUnit; negative drives backwards.
    d.field("speed", &SplineFollower::speed);
    // ms, kph, mph or kn.
    d.field("speedUnit", &SplineFollower::speedUnit);
    // StopAtTheEnd, Loop or BackAndForward at the end of the route.
    d.field("followerBehaviour", &SplineFollower::followerBehaviour);
    // Percent (0-100) of the first spline where the follower starts.
    d.field("customStartPosition", &SplineFollower::customStartPosition);
    // Default true: the body also takes the points' rotation.
    d.field("applySplineRotation", &SplineFollower::applySplineRotation);
    // Disabled, LastSpline or EachSpline: where the follower waits cycleStopTime.
    d.field("cycleEndStops", &SplineFollower::cycleEndStops);
    // Seconds of a stop; made non-negative at initialisation.
    d.field("cycleStopTime", &SplineFollower::cycleStopTime);
    // Metres (point steps) from the body's centre to its rear coupler.
    d.field("followersOffset", &SplineFollower::followersOffset);
    // Wrap or Overflow, handed to every linked follower.
    d.field("linkedFollowersBehaviour", &SplineFollower::linkedFollowersBehaviour);
    // The wagons, front to back.
    d.field("linkedFollowers", &SplineFollower::linkedFollowers);
    // Editor only.
    d.field("visualizePathOnEditor", &SplineFollower::visualizePathOnEditor);
    d.method("RestartFollower", &SplineFollower::RestartFollower);
    d.method("MoveToStartPosition", &SplineFollower::MoveToStartPosition);
    d.method("RemoveAllWagons", &SplineFollower::RemoveAllWagons);
    d.method("DecoupleWagon", &SplineFollower::DecoupleWagon);
    d.method("DecoupleFirstWagon", &SplineFollower::DecoupleFirstWagon);
    d.method("DecoupleLastWagon", &SplineFollower::DecoupleLastWagon);
}

float SplineFollower::ToMetersPerSecond(float value, SplineFollowerSpeedUnit unit) {
    switch (unit) {
        case SplineFollowerSpeedUnit::ms: return value;
        case SplineFollowerSpeedUnit::kph: return value / 3.6f;
        case SplineFollowerSpeedUnit::mph: return value / 2.237f;
        case SplineFollowerSpeedUnit::kn: return value / 1.944f;
    }
    return 0;
}

// --- lifecycle ---------------------------------------------------------------------

void SplineFollower::onEnable() {
    if (_initialized) return;
    InitializeFollower();
}

void SplineFollower::InitializeFollower() {
    _initialized = true;
    _oldSpeedValue = speed;
    _oldGoingForward = _goingForward;
    for (size_t i = 0; i < linkedFollowers.size(); ++i)
        if (LinkedSplineFollower* f = linkedFollowers[i].get()) f->SetMaster(this, linkedFollowersBehaviour);
    if (splines.empty()) return;
    _lastFramePointIndex = _currentPointIndex = -1;
    _currentSplineIndex = 0;
    _currentSplineLength = splines[0] ? splines[0]->Length() : 0;
    _splineProgress = customStartPosition * 0.01f;
    cycleStopTime = std::fabs(cycleStopTime);
    // Points handed over with the route are the same sampling; only sample when they are not.
    if (!_pointsFromRoute || !_normalizedOrientedPoints || _normalizedOrientedPoints->size() != splines.size())
        NormalizeOrientedPoints();
    _segmentStale = true;
    CalculateCicleDuration(_currentSplineIndex);
}

void SplineFollower::update() {
    // Waiting at a stop: only the wait runs down.
    if (cycleEndStops != SplineFollowerStops::Disabled && _currentStopTime > 0) {
        _currentStopTime -= time().deltaTime();
        return;
    }
    FollowSpline();
    _oldSpeedValue = speed;
    _oldGoingForward = _goingForward;
}

// --- points --------------------------------------------------------------------------

void SplineFollower::NormalizeOrientedPoints() {
    auto points = std::make_shared<NormalizedRoute>(splines.size());
    for (size_t i = 0; i < splines.size(); ++i)
        if (Splines::Spline* s = splines[i].get()) (*points)[i] = s->CalculateNormalizedPoints();
    _normalizedOrientedPoints = std::move(points);
    _pointsFromRoute = false;
    _segmentStale = true;
}

void SplineFollower::ensureNormalizedPoints() {
    if (!_normalizedOrientedPoints || _normalizedOrientedPoints->size() != splines.size()) NormalizeOrientedPoints();
}

const NormalizedRoute& SplineFollower::NormalizedOrientedPoints() {
    ensureNormalizedPoints();
    return *_normalizedOrientedPoints;
}

bool SplineFollower::ValidateOrientedPoints(int i) {
    if (i < 0 || i >= static_cast<int>(splines.size())) return false;
    Splines::Spline* spline = splines[i].get();
    if (!spline) return false;
    ensureNormalizedPoints();
    auto& points = (*_normalizedOrientedPoints)[i];
    if (spline->OrientedPoints().empty() || (!spline->StaticSpline() && spline->CheckChanges())) {
        points = spline->CalculateOrientedPoints(Splines::Spline::WholeStepSpacing(spline->Length()), true, 10);
        _segmentStale = true;
    } else if (points.empty()) {
        // The spline was missing when the route was sampled and has appeared since.
        points = spline->CalculateNormalizedPoints();
        _segmentStale = true;
    }
    return points.size() >= 2;
}

void SplineFollower::CalculateCicleDuration(int i) {
    if (!ValidateOrientedPoints(i)) return;
    _currentSplineLength = splines[i]->GetTotalDistance(true);
    const float metresPerSecond = std::fabs(SpeedInMetersPerSecond());
    _cicleDuration = (speed == 0 || metresPerSecond == 0) ? 0 : _currentSplineLength / metresPerSecond;
}

float SplineFollower::CalculateProgressOnSplineTransition(int from, int to) {
    Splines::Spline* a = splines[from].get();
    Splines::Spline* b = splines[to].get();
    const float newLength = b ? b->GetTotalDistance(true) : 0;
    // A new spline of no length takes no overshoot (instead of dividing by zero).
    const float ratio = (a && newLength > 0) ? a->GetTotalDistance(true) / newLength : 0;
    return _goingForward ? ratio * (_splineProgress - 1) : 1 - ratio * std::fabs(_splineProgress);
}

// --- motion ----------------------------------------------------------------------------

void SplineFollower::FollowSpline() {
    // No route: nothing to follow.
    if (splines.empty()) return;
    const int count = static_cast<int>(splines.size());
    // The list may have been edited from outside since the last frame.
    _currentSplineIndex = std::clamp(_currentSplineIndex, 0, count - 1);

    _goingForward = speed >= 0;
    if (SpeedChanged()) {
        CalculateCicleDuration(_currentSplineIndex);
        if (DirectionChanged()) {
            std::swap(_startPosition, _endPosition);
            std::swap(_startRotation, _endRotation);
        }
    }
    if (_cicleDuration > 0) {
        const float step = time().deltaTime() / _cicleDuration;
        _splineProgress += _goingForward ? step : -step;
    }
    if (followerBehaviour == SplineFollowerBehaviour::Loop &&
        (_splineProgress > static_cast<float>(count) || _splineProgress < -static_cast<float>(count)))
        _splineProgress = std::fmod(_splineProgress, static_cast<float>(count));
    if ((_goingForward && _splineProgress > 1) || (!_goingForward && _splineProgress < 0)) passSplineEnd();
    placeOnPoints();
}

void SplineFollower::passSplineEnd() {
    const int count = static_cast<int>(splines.size());
    _lastSplineIndex = _currentSplineIndex;
    const int next = _currentSplineIndex + (_goingForward ? 1 : -1);
    // Onto the neighbouring spline of the route.
    if (next >= 0 && next < count) {
        _splineProgress = CalculateProgressOnSplineTransition(_currentSplineIndex, next);
        _currentSplineIndex = next;
        _segmentStale = true;
        CalculateCicleDuration(next);
        if (cycleEndStops == SplineFollowerStops::EachSpline) _currentStopTime = cycleStopTime;
        return;
    }
    // End of the route. A hook that changes the speed (a locomotive stopping) must be
    // seen now: the frame ends by taking the new speed as the previous one.
    const float speedBeforeHooks = speed;
    switch (followerBehaviour) {
        case SplineFollowerBehaviour::StopAtTheEnd:
            _splineProgress = _goingForward ? 1.0f : 0.0f;
            OnStopAtTheEnd();
            break;
        case SplineFollowerBehaviour::Loop: {
            const int target = _goingForward ? 0 : count - 1;
            _splineProgress = CalculateProgressOnSplineTransition(_currentSplineIndex, target);
            _currentSplineIndex = target;
            _segmentStale = true;
            CalculateCicleDuration(target);
            OnLoop();
            break;
        }
        case SplineFollowerBehaviour::BackAndForward:
            _splineProgress = _goingForward ? 1.0f : 0.0f;
            _goingForward = !_goingForward;
            speed = -speed;
            OnBackAndForward();
            break;
    }
    if (std::fabs(speed) != std::fabs(speedBeforeHooks)) CalculateCicleDuration(_currentSplineIndex);
    if (cycleEndStops != SplineFollowerStops::Disabled) _currentStopTime = cycleStopTime;
}

void SplineFollower::placeOnPoints() {
    // A hook may have changed the route; never read past it.
    if (!ValidateOrientedPoints(_currentSplineIndex)) return;
    const auto& points = (*_normalizedOrientedPoints)[_currentSplineIndex];
    const int n = static_cast<int>(points.size());
    const float last = static_cast<float>(n - 1);

    _lastFramePointIndex = _currentPointIndex;
    // Clamped before the cast: a float outside the int range has no defined conversion.
    const int i = static_cast<int>(std::clamp(_splineProgress * last, -1.0f, last));
    if (_goingForward)
        _currentPointIndex = std::max(i < n - 1 ? i : n - 2, 0);
    else
        _currentPointIndex = std::max(i < n - 1 ? i + 1 : n - 1, 1);
    _nextPointIndex = _currentPointIndex + (_goingForward ? 1 : -1);
    if (_nextPointIndex < 0 || _nextPointIndex >= n) _nextPointIndex = _currentPointIndex;

    const bool staticSpline = splines[_currentSplineIndex]->StaticSpline();
    if (CurrentPointChanged() || !staticSpline || _segmentStale) {
        _startPosition = points[_currentPointIndex]._position;
        _endPosition = points[_nextPointIndex]._position;
        _startRotation = points[_currentPointIndex]._rotation;
        _endRotation = points[_nextPointIndex]._rotation;
        _segmentStale = false;
    }

    _segmentPercent = 1.0f / last;
    if (_goingForward)
        _segmentProgress = (_splineProgress - _segmentPercent * static_cast<float>(_currentPointIndex)) / _segmentPercent;
    else
        _segmentProgress = 1 - (_splineProgress - _segmentPercent * static_cast<float>(_nextPointIndex)) / _segmentPercent;

    const float along = clamp01(_segmentProgress);
    _currentPosition = _startPosition + (_endPosition - _startPosition) * along;
    _currentRotation = Quaternion::slerp(_startRotation, _endRotation, along);
    transform().setPosition(_currentPosition);
    if (applySplineRotation) transform().setRotation(_currentRotation);
    UpdateLinkedFollowers();
}

template <class Fn>
void SplineFollower::forEachLinkedFollower(Fn fn) {
    float offset = followersOffset;
    float previousLength = 0;
    bool first = true;
    // By index, re-reading the size: a follower's work must not invalidate the walk.
    for (size_t k = 0; k < linkedFollowers.size(); ++k) {
        LinkedSplineFollower* f = linkedFollowers[k].get();
        if (!f) continue;
        offset += first ? f->followingOffset / 2 : (previousLength + f->followingOffset) / 2;
        previousLength = f->followingOffset;
        first = false;
        fn(*f, offset);
    }
}

void SplineFollower::UpdateLinkedFollowers() {
    forEachLinkedFollower([](LinkedSplineFollower& f, float offset) { f.FollowMaster(offset); });
}

void SplineFollower::MoveToStartPosition() {
    ensureNormalizedPoints();
    if (!ValidateOrientedPoints(0)) return;
    const auto& points = (*_normalizedOrientedPoints)[0];
    const int n = static_cast<int>(points.size());
    // customStartPosition comes from scene data: keep the index on the spline. Worked in
    // double so that 40 % of 100 steps is point 40, not 39.999 truncated to 39.
    const double wanted = std::clamp(static_cast<double>(customStartPosition) * 0.01, 0.0, 1.0) * (n - 1);
    const int p = std::clamp(static_cast<int>(wanted), 0, n - 1);
    transform().setPosition(points[p]._position);
    if (applySplineRotation) transform().setRotation(points[p]._rotation);
    _currentPosition = points[p]._position;
    _currentRotation = points[p]._rotation;

    // The state the linked followers read, describing the body standing on point p.
    _goingForward = speed >= 0;
    _currentSplineIndex = 0;
    if (_goingForward) {
        _currentPointIndex = std::min(p, n - 2);
        _nextPointIndex = _currentPointIndex + 1;
        _segmentProgress = static_cast<float>(p - _currentPointIndex);
    } else {
        _currentPointIndex = std::max(p, 1);
        _nextPointIndex = _currentPointIndex - 1;
        _segmentProgress = static_cast<float>(_currentPointIndex - p);
    }
    _segmentStale = true;

    forEachLinkedFollower([this](LinkedSplineFollower& f, float offset) {
        f.SetMaster(this, linkedFollowersBehaviour);
        f.MoveToStartPosition(offset);
    });
}

// --- routes and wagons -------------------------------------------------------------------

void SplineFollower::AssignRoute(const Route& newRoute, float t) {
    customStartPosition = t * 100;
    ChangeRoute(newRoute);
}

void SplineFollower::ChangeRoute(const Route& newRoute) {
    const int difference = _currentSplineIndex - _lastSplineIndex;
    int k = 0;
    if (!splines.empty()) {
        const Splines::Spline* current =
            (_currentSplineIndex >= 0 && _currentSplineIndex < static_cast<int>(splines.size()))
                ? splines[_currentSplineIndex].get()
                : nullptr;
        splines = newRoute._splines;
        for (size_t i = 0; i < splines.size(); ++i)
            if (current && splines[i].get() == current) {
                k = static_cast<int>(i);
                break;
            }
    } else {
        splines = newRoute._splines;
    }
    _normalizedOrientedPoints = newRoute._normalizedRoute;
    _pointsFromRoute = _normalizedOrientedPoints != nullptr;
    const int last = static_cast<int>(splines.size()) - 1;
    _currentSplineIndex = k;
    _lastSplineIndex = k + difference;
    if (_lastSplineIndex < 0) _lastSplineIndex = last;
    if (_lastSplineIndex > last) _lastSplineIndex = 0;
    _segmentStale = true;
    // A follower already running carries on at its speed on whatever spline it is on now.
    if (_initialized && !splines.empty()) CalculateCicleDuration(_currentSplineIndex);
}

void SplineFollower::ApplyRoute(const Route* route) {
    splines = route ? route->_splines : std::vector<engine::Ref<Splines::Spline>>{};
    _normalizedOrientedPoints.reset();
    _pointsFromRoute = false;
    _segmentStale = true;
}

void SplineFollower::AddWagons(const std::vector<engine::SceneObject*>& wagons) {
    for (engine::SceneObject* o : wagons) {
        if (!o) continue;
        LinkedSplineFollower* f = o->component<LinkedSplineFollower>();
        if (!f) continue;
        const bool listed = std::any_of(linkedFollowers.begin(), linkedFollowers.end(),
                                        [f](const engine::Ref<LinkedSplineFollower>& r) { return r.get() == f; });
        if (listed) continue;
        linkedFollowers.emplace_back(f);
        // Otherwise a wagon added after the initialisation would never be moved.
        f->SetMaster(this, linkedFollowersBehaviour);
    }
}

void SplineFollower::CalculateWagonsPositions() {
    if (splines.empty()) return;
    MoveToStartPosition();
}

void SplineFollower::CalculateWagonsPositions(const std::vector<engine::Ref<Splines::Spline>>& targetRails) {
    splines = targetRails;
    _normalizedOrientedPoints.reset();
    _pointsFromRoute = false;
    CalculateWagonsPositions();
}

void SplineFollower::DecoupleWagon(int index) {
    if (index < 0 || index >= static_cast<int>(linkedFollowers.size())) return;
    while (static_cast<int>(linkedFollowers.size()) > index) {
        engine::Ref<LinkedSplineFollower> wagon = linkedFollowers.back();
        linkedFollowers.pop_back();
        if (LinkedSplineFollower* f = wagon.get()) f->OnDecoupled();
    }
}

}  // namespace RailroadSystem
