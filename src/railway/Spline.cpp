/*
 * Turns a chain of Bezier curves into world-space poses, either one at a time for a parameter from
 * 0 to 1 or as an evenly spaced list for trains to drive on. Sampling walks the curves in local
 * space, evens out the last gaps, then moves the points to world space and, if asked, drops them
 * onto the ground. Normalized points take two passes: the first is cached and measured, and the
 * measured length sets the spacing of the second.
 */
#include "railway/Spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Collider.h"
#include "railway/Bezier.h"

namespace Splines {

using engine::Mathf::clamp01;
using engine::Quaternion;
using engine::Vector3;

namespace {
// A curve is walked in at most this many steps, so absurd control points from scene data
// cost time but never hang the sampling.
constexpr double kMinParameterStep = 1e-7;
// How many colliders of the spline itself a terrain ray may pass through.
constexpr int kMaxRayRestarts = 8;
// Metres below a hit on the spline's own collider where the next ray starts; a ray restarted on
// the surface itself could hit it again.
constexpr float kRayRestartGap = 1e-3f;
}  // namespace

void Spline::describe(engine::Describe<Spline>& d) {
    // Control points in metres, in the object's local space; 3·k+1 of them for k curves.
    d.field("_controlPointsPositions", &Spline::_controlPointsPositions);
    // One extra rotation per control point (roll and tilt), blended along each curve;
    // missing ones read as the identity.
    d.field("_controlPointsRotations", &Spline::_controlPointsRotations);
    // One handle rule per knot (control point 3·i), by name: Aligned, Mirrored, Free, Automatic.
    d.field("_modes", &Spline::_modes);
    // One up-normal per knot, local space; rebuilt as (0, 1, 0) when the count differs from _modes.
    d.field("_controlPointsNormals", &Spline::_controlPointsNormals);
    // Editor: the last knot joins the first. No run-time effect.
    d.field("_loop", &Spline::_loop);
    // Default true: never sampled again after its object moves.
    d.field("_staticSpline", &Spline::_staticSpline);
    // Sampled points are dropped onto the colliders below them.
    d.field("_followTerrain", &Spline::_followTerrain);
    // Metres, default 20: half the length of the downward terrain ray.
    d.field("_terrainCheckDistance", &Spline::_terrainCheckDistance);
}

// The pose stored here is the baseline for CheckChanges. Normals are validated before the
// warnings, so a rotation list refilled there is no longer reported as short.
void Spline::onEnable() {
    _lastTransformPosition = transform().position();
    _lastTransformRotation = transform().rotation();
    ValidateNormals();
    warnAboutData();
}

void Spline::warnAboutData() {
    const int count = ControlPointCount();
    const std::string name = "Spline '" + sceneObject().name() + "'";
    if (count < 4) {
        engine().log().warning(name + " has " + std::to_string(count) +
                               " control points; it needs at least 4 and gives no track");
        return;
    }
    // Four points make one curve and each further curve adds three. With 9 points, (9 - 1) % 3 = 2
    // are left over at the end.
    if ((count - 1) % 3 != 0)
        engine().log().warning(name + " has " + std::to_string(count) + " control points, not 3k+1; the last " +
                               std::to_string((count - 1) % 3) + " are ignored");
    if (static_cast<int>(_controlPointsRotations.size()) < count)
        engine().log().warning(name + " has fewer rotations than control points; the missing ones are the identity");
    if (static_cast<int>(_modes.size()) < CurveCount() + 1)
        engine().log().warning(name + " has fewer knot modes than knots; the missing knot normals are (0, 1, 0)");
}

// Keeps one normal per knot mode. A mismatch resets the rotations as well as the normals, so any
// roll set per control point goes with them.
void Spline::ValidateNormals() {
    if (!_controlPointsNormals.empty() && _controlPointsNormals.size() == _modes.size()) return;
    _controlPointsNormals.assign(_modes.size(), Vector3::up());
    _controlPointsRotations.assign(_controlPointsPositions.size(), Quaternion::identity());
}

// Replaces the shape and resets all that hangs on it: 7 points give two curves and three knots,
// too few for a curve give no knots. Cached samples describe the old shape, so they are
// invalidated too.
void Spline::SetControlPoints(std::vector<Vector3> positions) {
    _controlPointsPositions = std::move(positions);
    _controlPointsRotations.assign(_controlPointsPositions.size(), Quaternion::identity());
    const size_t knots = CurveCount() > 0 ? static_cast<size_t>(CurveCount() + 1) : 0;
    _modes.assign(knots, BezierHandlesAlignment::Aligned);
    _controlPointsNormals.assign(knots, Vector3::up());
    InvalidateOrientedPoints();
}

// --- evaluation ------------------------------------------------------------------

bool Spline::locate(float t, int& curve, float& localT) const {
    // Each curve gets an equal share of t, whatever its length. With 4 curves, t = 0.6 scales to
    // 2.4, which is curve 2 at 0.4. On false both outputs are left untouched, so callers must test
    // the result or know there is a curve.
    const int curves = CurveCount();
    if (curves <= 0) return false;
    if (t >= 1) {
        curve = curves - 1;
        localT = 1;
        return true;
    }
    const float scaled = clamp01(t >= 0 ? t : 0.0f) * static_cast<float>(curves);  // NaN reads as 0
    curve = std::min(static_cast<int>(scaled), curves - 1);
    localT = clamp01(scaled - static_cast<float>(curve));
    return true;
}

Quaternion Spline::rotationAt(int index) const {
    return index >= 0 && index < static_cast<int>(_controlPointsRotations.size()) ? _controlPointsRotations[index]
                                                                                  : Quaternion::identity();
}

Vector3 Spline::knotNormal(int knot) const {
    return knot >= 0 && knot < static_cast<int>(_controlPointsNormals.size()) ? _controlPointsNormals[knot] : Vector3::up();
}

// Local-space position. Curve c uses points 3c to 3c+3 and shares its last one with the next
// curve, so curve 1 uses points 3 to 6. The index is not checked: c must be below CurveCount().
Vector3 Spline::curvePosition(int c, float t) const {
    const auto& p = _controlPointsPositions;
    return Bezier::GetPoint(p[3 * c], p[3 * c + 1], p[3 * c + 2], p[3 * c + 3], t);
}

// The result mixes spaces: the position is still local, while rotation, up and forward are already
// in world space. Callers apply frame.point to the position exactly once, after any distance work
// in local space.
OrientedPoint Spline::curveOrientedPoint(const SplineFrame& frame, int c, float t) const {
    const auto& p = _controlPointsPositions;
    const int i = 3 * c;
    OrientedPoint out;
    out._position = Bezier::GetPoint(p[i], p[i + 1], p[i + 2], p[i + 3], t);
    const Vector3 direction = frame.vector(Bezier::GetFirstDerivative(p[i], p[i + 1], p[i + 2], p[i + 3], t)).normalized();
    const Vector3 normal = frame.direction(Vector3::lerp(knotNormal(c), knotNormal(c + 1), t).normalized());
    const Quaternion blend = Bezier::GetPointRotation(rotationAt(i), rotationAt(i + 1), rotationAt(i + 2), rotationAt(i + 3), t);
    // The blended rotation is a weighted sum and so a little shorter than a unit quaternion
    // between knots; normalised, it turns the up vector without shrinking it.
    out._rotation = (blend * Quaternion::lookRotation(direction, normal)).normalized();
    // Forward is the bare tangent, whereas up comes from the blended rotation, so a tilt on a
    // control point shows in up but not in forward.
    out._forward = direction;
    out._up = out._rotation * Vector3::up();
    return out;
}

Vector3 Spline::GetPoint(float t) const {
    int c = 0;
    float u = 0;
    if (!locate(t, c, u))
        return _controlPointsPositions.empty() ? transform().position() : transform().transformPoint(_controlPointsPositions.front());
    return transform().transformPoint(curvePosition(c, u));
}

Vector3 Spline::GetVelocity(float t) const {
    int c = 0;
    float u = 0;
    if (!locate(t, c, u)) return Vector3::zero();
    const auto& p = _controlPointsPositions;
    const int i = 3 * c;
    // Subtracting the object's position removes the offset transformPoint added, leaving a
    // direction with a size. The rate is per unit of the curve's own parameter, not per unit of
    // whole-spline t.
    return transform().transformPoint(Bezier::GetFirstDerivative(p[i], p[i + 1], p[i + 2], p[i + 3], u)) - transform().position();
}

Vector3 Spline::GetDirection(float t) const { return GetVelocity(t).normalized(); }

Vector3 Spline::GetNormal(const Vector3& n1, const Vector3& n2, float t) const {
    // A blend of unit vectors is shorter than one: halfway between (0, 1, 0) and (1, 0, 0) the
    // length is about 0.71, hence the normalising.
    return transform().transformDirection(Vector3::lerp(n1, n2, t).normalized());
}

Vector3 Spline::GetNormal(float t) const {
    int c = 0;
    float u = 0;
    if (!locate(t, c, u)) return transform().up();
    return GetNormal(knotNormal(c), knotNormal(c + 1), u);
}

Quaternion Spline::GetRotation(float t) const { return GetOrientedPoint(t)._rotation; }

OrientedPoint Spline::GetOrientedPoint(float t) const {
    int c = 0;
    float u = 0;
    // Without a curve the object's own orientation is used, at whatever position GetPoint falls
    // back to.
    if (!locate(t, c, u)) {
        OrientedPoint o;
        o._position = GetPoint(t);
        o._rotation = transform().rotation();
        o._up = transform().up();
        o._forward = transform().forward();
        return o;
    }
    const SplineFrame frame = SplineFrame::of(transform());
    OrientedPoint o = curveOrientedPoint(frame, c, u);
    o._position = frame.point(o._position);
    return o;
}

Vector3 Spline::GetControlPointNormal(int index) const {
    // Handles belong to the nearest knot: indices 2, 3 and 4 all give knot 1. Lower indices are
    // turned away first because integer division truncates toward zero and would take -2 and -3 to
    // knot 0.
    if (index < -1) return Vector3::up();
    return knotNormal((index + 1) / 3);
}

// --- lengths -------------------------------------------------------------------------

float Spline::Length() const {
    const int curves = CurveCount();
    if (curves <= 0) return 0;
    const SplineFrame frame = SplineFrame::of(transform());
    auto at = [&](float t) {
        int c = 0;
        float u = 0;
        locate(t, c, u);
        return frame.point(curvePosition(c, u));
    };
    float total = 0;
    Vector3 previous = at(0);
    // Ten straight chords cover the whole spline however many curves it has. They cut corners, so
    // the sum is a quick estimate that falls short on bends.
    for (int i = 1; i <= 10; ++i) {
        const Vector3 p = at(static_cast<float>(i) / 10.0f);
        total += Vector3::distance(previous, p);
        previous = p;
    }
    return total;
}

float Spline::GetTotalDistance(bool realDistance) {
    if (!realDistance) return Length();
    // Sampling comes before the length test because storing new points resets _measuredLength to
    // -1, meaning not measured yet. Points already cached are measured as they are, whatever their
    // spacing.
    if (_orientedPoints.empty()) CalculateOrientedPoints(1, true, 10);
    if (_measuredLength >= 0) return _measuredLength;
    float total = 0;
    for (size_t i = 1; i < _orientedPoints.size(); ++i)
        total += Vector3::distance(_orientedPoints[i - 1]._position, _orientedPoints[i]._position);
    _measuredLength = total;
    return total;
}

// Stretches a step of 1 so that a whole number of them fits: 10.5 gives 10.5 / 10 = 1.05. Below 1
// the whole length is a single step, since floor would give 0 to divide by. Zero, negative, NaN
// and infinite lengths give 1.
float Spline::WholeStepSpacing(float length) {
    if (!(length > 0) || !std::isfinite(length)) return 1;
    if (length < 1) return length;
    return length / std::floor(length);
}

std::vector<OrientedPoint> Spline::CalculateNormalizedPoints() {
    // The measuring pass may fill the cache; this second pass passes false so that its points are
    // returned without replacing it.
    return CalculateOrientedPoints(WholeStepSpacing(GetTotalDistance(true)), false, 10);
}

// Also moves the baseline, so a change is reported once: a second caller straight afterwards gets
// false. Scale is not compared.
bool Spline::CheckChanges() {
    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    const bool changed = !(position == _lastTransformPosition) || !(rotation == _lastTransformRotation);
    _lastTransformPosition = position;
    _lastTransformRotation = rotation;
    return changed;
}

// --- sampling ------------------------------------------------------------------------

std::vector<OrientedPoint> Spline::CalculateOrientedPoints(float spacing, bool overrideSplineOrientedPoints, int resolution) {
    // A spacing of zero or less would keep the insertion loop below running forever, and NaN would
    // never insert a point.
    if (!(spacing > 0) || !std::isfinite(spacing)) {
        engine().log().warning("Spline '" + sceneObject().name() + "' asked for a sampling spacing of " +
                               std::to_string(spacing) + "; 1 is used");
        spacing = 1;
    }
    resolution = std::max(resolution, 1);
    std::vector<OrientedPoint> points;
    const int curves = CurveCount();
    if (curves <= 0) {
        if (overrideSplineOrientedPoints) InvalidateOrientedPoints();
        return points;
    }
    const SplineFrame frame = SplineFrame::of(transform());
    const auto& cp = _controlPointsPositions;

    points.push_back(curveOrientedPoint(frame, 0, 0));
    Vector3 previous = points.front()._position;
    // Distance walked since the last kept point. It carries over from curve to curve, so the
    // spacing does not restart at a knot.
    float sinceLast = 0;
    for (int c = 0; c < curves; ++c) {
        const Vector3 &p0 = cp[3 * c], &p1 = cp[3 * c + 1], &p2 = cp[3 * c + 2], &p3 = cp[3 * c + 3];
        // Chord plus half the handle polygon: for points at 0, 1, 2 and 3 on a line it is 3 + 1.5
        // = 4.5, and resolution 10 then gives steps of 1/45. Too high an estimate only makes the
        // walk finer.
        const float estimated = Vector3::distance(p0, p3) +
                                (Vector3::distance(p0, p1) + Vector3::distance(p1, p2) + Vector3::distance(p2, p3)) / 2;
        // A NaN estimate would make the step NaN as well, and t > 1 would then never end the loop.
        if (!(estimated > 0) || !std::isfinite(estimated)) continue;
        const double step = std::max(1.0 / (static_cast<double>(estimated) * resolution), kMinParameterStep);
        // Multiplying k by the step keeps rounding errors from adding up as a running sum would.
        // Parameter 0 is left out because it is the knot shared with the previous curve, or the
        // start point already kept.
        for (long k = 1;; ++k) {
            const double t = static_cast<double>(k) * step;
            if (t > 1) break;
            const float tf = static_cast<float>(t);
            const Vector3 position = curvePosition(c, tf);
            sinceLast += Vector3::distance(previous, position);
            if (sinceLast >= spacing) {
                // Only points that are kept need their orientation.
                const OrientedPoint point = curveOrientedPoint(frame, c, tf);
                // One step can cross several spacings. With spacing 1 and sinceLast at 2.3, points
                // go in 1.3 and then 0.3 short of the current position, and 0.3 is carried on.
                // They share the orientation of this step.
                while (sinceLast >= spacing) {
                    sinceLast -= spacing;
                    OrientedPoint inserted = point;
                    inserted._position = position + (previous - position).normalized() * sinceLast;
                    points.push_back(inserted);
                    previous = inserted._position;
                }
            }
            previous = position;
        }
    }
    // Must run before the conversion below, because it compares the points with a control point in
    // local space.
    respaceEnd(points, spacing, curveOrientedPoint(frame, curves - 1, 1));

    // Terrain rays are cast in the world, so the positions have to be converted before
    // dropOntoTerrain sees them.
    for (OrientedPoint& p : points) p._position = frame.point(p._position);
    if (_followTerrain) dropOntoTerrain(points);
    if (overrideSplineOrientedPoints) {
        _orientedPoints = points;
        _measuredLength = -1;
    }
    return points;
}

void Spline::respaceEnd(std::vector<OrientedPoint>& points, float spacing, const OrientedPoint& end) const {
    const Vector3 lastControlPoint = _controlPointsPositions[3 * CurveCount()];
    // What is left between the last kept point and the final knot. Up to a tenth of the spacing,
    // the last point is simply moved onto the end; beyond that, the end is added and the short gap
    // is shared out.
    const float d = Vector3::distance(points.back()._position, lastControlPoint);
    // A lone start point is never replaced: a spline shorter than a tenth of the spacing
    // still keeps both of its ends.
    if (!(d > 0.1f * spacing) && points.size() > 1) {
        points.back() = end;
        return;
    }
    points.push_back(end);
    const int count = static_cast<int>(points.size());
    // Counts the points that may move: up to five before the end, never the start. With 4 points j
    // runs from -2 to 2, three of those are ruled out and f is 2.
    int f = 5;
    for (int j = count - 6; j <= count - 2; ++j)
        if (j <= 0) --f;
    // Shares f full gaps and the short one over f + 1 gaps: spacing 1, d = 0.4 and f = 5 give 5.4
    // / 6 = 0.9 each.
    const float gap = (d + static_cast<float>(f) * spacing) / static_cast<float>(f + 1);
    // The order matters: each point is placed from its predecessor's new position, so the shift
    // builds up toward the end.
    for (int j = count - 6; j <= count - 2; ++j) {
        if (j <= 0) continue;
        const Vector3 direction = (points[j]._position - points[j - 1]._position).normalized();
        points[j]._position = points[j - 1]._position + direction * gap;
    }
}

std::optional<engine::RaycastHit> Spline::groundBelow(const Vector3& origin, float distance) {
    // The spline's own colliders are looked through rather than switched off, so that no
    // trigger sees them leave and come back.
    Vector3 from = origin;
    // Shrinks with every restart, so the search as a whole stays within the given distance.
    float remaining = distance;
    for (int i = 0; i < kMaxRayRestarts && remaining > 0; ++i) {
        auto hit = engine().physics().raycast(from, Vector3::down(), remaining);
        if (!hit) return std::nullopt;
        bool own = false;
        // Climbing the parents makes colliders on child objects count as the spline's own.
        for (const engine::SceneObject* o = &hit->collider->sceneObject(); o; o = o->parent())
            if (o == &sceneObject()) own = true;
        if (!own) return hit;
        from = hit->point + Vector3::down() * kRayRestartGap;
        remaining -= hit->distance + kRayRestartGap;
    }
    return std::nullopt;
}

void Spline::dropOntoTerrain(std::vector<OrientedPoint>& points) {
    // The ray starts this far above a point and runs twice as far, so 20 finds ground from 20 m
    // above to 20 m below. A negative setting acts like a positive one.
    const float reach = std::fabs(_terrainCheckDistance);
    Vector3 previous;
    for (size_t i = 0; i < points.size(); ++i) {
        OrientedPoint& p = points[i];
        // A point with no ground in reach keeps its sampled position and orientation.
        if (auto hit = groundBelow(p._position + Vector3::up() * reach, reach * 2)) {
            p._position = hit->point;
            // The first point has no predecessor, so one is assumed a unit behind it along the
            // object's forward direction to give the chord a direction.
            if (i == 0) previous = p._position - transform().forward();
            const Vector3 chord = p._position - previous;
            // The pose now follows the slope from the previous point with world up as reference,
            // replacing the roll blended from the control points.
            p._rotation = Quaternion::lookRotation(chord, Vector3::up());
            p._forward = chord.normalized();
            p._up = p._rotation * Vector3::up();
        }
        // Set after the drop, so the next chord starts from where this point ended up, on the
        // ground or not.
        previous = p._position;
    }
}

}  // namespace Splines
