#pragma once
// One piece of track: a chain of cubic Bezier curves whose control points live in the local
// space of the spline's object, plus the spline's own cached sampling one metre apart.
#include <optional>
#include <vector>

#include "engine/Describe.h"
#include "engine/Engine.h"
#include "railway/BezierHandlesAlignment.h"
#include "railway/OrientedPoint.h"
#include "railway/SplineFrame.h"

namespace Splines {

class Spline : public engine::Component {
public:
    static void describe(engine::Describe<Spline>& d);

    // Each enable stores the pose for CheckChanges and repairs the knot normals.
    void onEnable() override;

    int ControlPointCount() const { return static_cast<int>(_controlPointsPositions.size()); }
    // Curve c uses control points 3c ... 3c+3; a spline of fewer than 4 points has none.
    int CurveCount() const { return ControlPointCount() >= 4 ? (ControlPointCount() - 1) / 3 : 0; }

    // Whole-spline parameter t in [0, 1]; results in world space. A spline without a curve
    // answers with its object's pose.
    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const;
    engine::Vector3 GetNormal(float t) const;
    // The two knot normals (local) blended by t, as a world direction.
    engine::Vector3 GetNormal(const engine::Vector3& n1, const engine::Vector3& n2, float t) const;
    engine::Quaternion GetRotation(float t) const;
    OrientedPoint GetOrientedPoint(float t) const;

    // Points `spacing` apart along the curves (world space), walking each curve in steps of
    // 1 / (estimated length x resolution). A spacing that is not positive is taken as 1.
    std::vector<OrientedPoint> CalculateOrientedPoints(float spacing, bool overrideSplineOrientedPoints, int resolution);
    // realDistance: the length measured along the cached sampling (made if missing);
    // otherwise the quick length, ten chords over the whole spline.
    float GetTotalDistance(bool realDistance);
    float Length() const;
    // True when the object moved or turned since the last check; stores the new pose.
    bool CheckChanges();
    // Normal of the knot that owns control point `index` (local space; up when out of range).
    engine::Vector3 GetControlPointNormal(int index) const;

    // The smallest spacing of at least 1 that fits a whole number of steps into `length`;
    // a spline shorter than 1 is one step of its own length, and no length gives 1.
    static float WholeStepSpacing(float length);
    // The sampling that followers drive on: spacing from the measured length, resolution
    // 10, the spline's own cache left as it is.
    std::vector<OrientedPoint> CalculateNormalizedPoints();

    // Rebuilds missing or miscounted knot normals as (0, 1, 0), one per knot, and resets the
    // control-point rotations to the identity.
    void ValidateNormals();
    // Drops the cached sampling; the next measured length samples again.
    void InvalidateOrientedPoints() {
        _orientedPoints.clear();
        _measuredLength = -1;
    }

    const std::vector<OrientedPoint>& OrientedPoints() const { return _orientedPoints; }
    const std::vector<engine::Vector3>& ControlPointsPositions() const { return _controlPointsPositions; }
    const std::vector<engine::Quaternion>& ControlPointsRotations() const { return _controlPointsRotations; }
    const std::vector<BezierHandlesAlignment>& Modes() const { return _modes; }
    const std::vector<engine::Vector3>& ControlPointsNormals() const { return _controlPointsNormals; }
    // New control points (local space): identity rotations, one aligned knot mode and one up
    // normal per knot, and no cached sampling.
    void SetControlPoints(std::vector<engine::Vector3> positions);
    void SetControlPointsRotations(std::vector<engine::Quaternion> rotations) { _controlPointsRotations = std::move(rotations); }
    void SetControlPointsNormals(std::vector<engine::Vector3> normals) { _controlPointsNormals = std::move(normals); }
    bool Loop() const { return _loop; }
    void Loop(bool v) { _loop = v; }
    bool StaticSpline() const { return _staticSpline; }
    void StaticSpline(bool v) { _staticSpline = v; }
    bool FollowTerrain() const { return _followTerrain; }
    void FollowTerrain(bool v) { _followTerrain = v; }
    float TerrainCheckDistance() const { return _terrainCheckDistance; }
    void TerrainCheckDistance(float v) { _terrainCheckDistance = v; }

private:
    bool locate(float t, int& curve, float& localT) const;
    engine::Quaternion rotationAt(int index) const;
    engine::Vector3 knotNormal(int knot) const;
    engine::Vector3 curvePosition(int curve, float t) const;
    // Local position, world rotation and directions.
    OrientedPoint curveOrientedPoint(const SplineFrame& frame, int curve, float t) const;
    // The end point E (local position) is appended, or replaces a last point already close
    // to it; the five points before an appended E share out the remaining gap.
    void respaceEnd(std::vector<OrientedPoint>& points, float spacing, const OrientedPoint& end) const;
    void dropOntoTerrain(std::vector<OrientedPoint>& points);
    std::optional<engine::RaycastHit> groundBelow(const engine::Vector3& origin, float distance);
    void warnAboutData();

    std::vector<engine::Vector3> _controlPointsPositions;
    std::vector<engine::Quaternion> _controlPointsRotations;
    std::vector<BezierHandlesAlignment> _modes;
    std::vector<engine::Vector3> _controlPointsNormals;
    bool _loop = false;
    bool _staticSpline = true;
    bool _followTerrain = false;
    float _terrainCheckDistance = 20;
    engine::Vector3 _lastTransformPosition;
    engine::Quaternion _lastTransformRotation;
    std::vector<OrientedPoint> _orientedPoints;
    // Length along _orientedPoints, kept with them (negative: not measured yet), so that
    // followers that recompute their cycle on every speed change do not walk the points.
    float _measuredLength = -1;
};

}  // namespace Splines
