#include "railway/LinkedSplineFollower.h"

#include <algorithm>
#include <cmath>

#include "railway/SplineFollower.h"

namespace RailroadSystem {

using engine::Mathf::clamp01;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Neighbouring points turn by a fraction of a degree, where a spherical blend equals the
// plain weighted sum normalised. The transform normalises what it is given anyway, so the
// sum is handed over as it is: one square root per wagon instead of two. Wider turns take
// the spherical blend.
Quaternion blendRotations(const Quaternion& a, Quaternion b, float t) {
    t = clamp01(t);
    float c = Quaternion::dot(a, b);
    if (c < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        c = -c;
    }
    if (c <= 0.9995f) return Quaternion::slerp(a, b, t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
}  // namespace

void LinkedSplineFollower::describe(engine::Describe<LinkedSplineFollower>& d) {
    // Metres between the body's front and rear couplers; counted as point steps behind the master.
    d.field("followingOffset", &LinkedSplineFollower::followingOffset);
}

void LinkedSplineFollower::SetMaster(SplineFollower* master, LinkedFollowerBehaviour behaviour) {
    _master.reset(master);
    _followerBehaviour = behaviour;
}

void LinkedSplineFollower::ClearMaster() { _master.reset(); }

const NormalizedRoute* LinkedSplineFollower::NormalizedOrientedPoints() const {
    SplineFollower* m = _master.get();
    return m ? &m->NormalizedOrientedPoints() : nullptr;
}

bool LinkedSplineFollower::previousSpline(int& spline, int count) const {
    --spline;
    if (spline >= 0) return true;
    if (_followerBehaviour == LinkedFollowerBehaviour::Overflow) {
        spline = -1;
        return false;
    }
    spline = count - 1;
    return true;
}

void LinkedSplineFollower::nextSpline(int& spline, int count) const {
    ++spline;
    if (spline < count) return;
    spline = _followerBehaviour == LinkedFollowerBehaviour::Overflow ? count - 1 : 0;
}

void LinkedSplineFollower::placeOverflown(SplineFollower& master, float offset) {
    _currentSplineIndex = -1;
    const engine::Transform& mt = master.transform();
    transform().setRotation(mt.rotation());
    transform().setPosition(mt.position() - mt.forward() * offset);
}

void LinkedSplineFollower::FollowMaster(float offset) {
    SplineFollower* master = _master.get();
    // No master, or a master that has not moved yet: nothing to follow.
    if (!master || master->FirstFrame()) return;
    const NormalizedRoute& route = master->NormalizedOrientedPoints();
    const int count = static_cast<int>(route.size());
    int spline = master->CurrentSplineIndex();
    if (spline < 0 || spline >= count) return;

    const bool forward = master->GoingForward();
    const int dir = forward ? 1 : -1;
    const float seg = clamp01(master->SegmentProgress());
    const float masterAt = static_cast<float>(master->CurrentPointIndex()) + (forward ? seg : 1 - seg);
    const float s = masterAt - offset;
    // Always the floor: with next = b - 1 going backwards, the extra step in masterAt
    // cancels out and the body sits exactly `offset` behind the master in both directions.
    int b = static_cast<int>(std::floor(std::max(s, -1e9f)));
    float fraction = std::fabs(s - static_cast<float>(b));
    if (!forward) fraction = 1 - fraction;
    int next = b + dir;

    // Behind the start of this spline: walk back through the previous ones. Each spline
    // may be walked once; a spline with no points breaks the chain.
    for (int walked = 0; b < 0; ++walked) {
        if (!previousSpline(spline, count)) return placeOverflown(*master, offset);
        const int points = static_cast<int>(route[spline].size());
        if (points < 2 || walked > count) return placeOverflown(*master, offset);
        b += points - 1;
        next = b + dir;
    }
    const std::vector<Splines::OrientedPoint>* points = &route[spline];
    const int lastIndex = static_cast<int>(points->size()) - 1;
    if (next > lastIndex) {
        if (_followerBehaviour == LinkedFollowerBehaviour::Overflow && spline == count - 1) {
            // Overflow keeps the last spline: the body stays at its end rather than
            // jumping back to the spline's start.
            b = std::max(lastIndex - 1, 0);
            next = lastIndex;
            fraction = 1;
        } else {
            nextSpline(spline, count);
            b = 0;
            next = 1;
        }
    } else if (next < 0) {
        if (!previousSpline(spline, count)) return placeOverflown(*master, offset);
        const int n = static_cast<int>(route[spline].size());
        b = n - 1;
        next = n - 2;
    }
    points = &route[spline];
    const int n = static_cast<int>(points->size());
    if (n < 2 || b < 0 || b >= n || next < 0 || next >= n) return placeOverflown(*master, offset);

    const Splines::OrientedPoint& from = (*points)[b];
    const Splines::OrientedPoint& to = (*points)[next];
    _currentSplineIndex = spline;
    _currentPointIndex = b;
    _nextPointIndex = next;
    _segmentProgress = fraction;
    _startPosition = from._position;
    _endPosition = to._position;
    _startRotation = from._rotation;
    _endRotation = to._rotation;
    transform().setPosition(_startPosition + (_endPosition - _startPosition) * clamp01(fraction));
    transform().setRotation(blendRotations(_startRotation, _endRotation, fraction));
}

}  // namespace RailroadSystem
