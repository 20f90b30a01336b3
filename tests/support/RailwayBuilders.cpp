/*
 * Builds track fixtures by computing cubic Bezier control points and handing them to spline
 * components on new scene objects. Both shape builders end in makeSpline, the route builders lay
 * those shapes end to end, and routeManager turns lists of them into routes. Splines and the route
 * manager receive their data while their object is inactive, so whatever runs on activation finds
 * it complete.
 */
#include "support/RailwayBuilders.h"

namespace testing_support {

using engine::Vector3;

namespace {
// Handle length of a cubic Bezier approximating a circular arc of `radians`, per unit radius.
float arcHandle(float radians) { return 4.0f / 3.0f * std::tan(radians / 4.0f); }

// The list holds one start point and then three points per curve (two handles and the end), so n
// curves take 3n + 1 points.
Splines::Spline& makeSpline(engine::Engine& e, const std::string& name, std::vector<Vector3> points) {
    engine::SceneObject& o = e.createObject(name);
    o.setActive(false);
    auto& s = o.addComponent<Splines::Spline>();
    s.SetControlPoints(std::move(points));
    o.setActive(true);
    return s;
}
}  // namespace

Splines::Spline& straightSpline(engine::Engine& e, const Vector3& from, const Vector3& to, const std::string& name) {
    const Vector3 d = to - from;
    // Handles at one and two thirds of the chord make equal parameter steps cover equal distances:
    // from z 0 to z 50 they sit near 16.7 and 33.3.
    return makeSpline(e, name, {from, from + d / 3.0f, from + d * (2.0f / 3.0f), to});
}

Splines::Spline& quarterCircle(engine::Engine& e, const Vector3& from, float radius, int curves, const std::string& name) {
    // A count below 1 becomes 1, which also keeps the span below from dividing by zero.
    curves = curves < 1 ? 1 : curves;
    const Vector3 centre = from + Vector3(radius, 0, 0);
    const float span = engine::Mathf::PI / 2 / static_cast<float>(curves);
    // With radius 100 and two curves the span is 45 degrees and the handle is about 26.5 long.
    const float h = arcHandle(span) * radius;
    // Angle a measured from the centre: point = centre + radius * (-cos a, 0, sin a).
    auto at = [&](float a) { return centre + Vector3(-std::cos(a), 0, std::sin(a)) * radius; };
    // Unit direction of travel at angle a: +z at 0 and +x at a quarter turn, so h alone sets the
    // handle length.
    auto tangent = [&](float a) { return Vector3(std::sin(a), 0, std::cos(a)); };
    std::vector<Vector3> points{at(0)};
    for (int c = 0; c < curves; ++c) {
        const float a0 = span * static_cast<float>(c), a1 = span * static_cast<float>(c + 1);
        points.push_back(at(a0) + tangent(a0) * h);
        // The second handle lies behind the end point, hence the minus. The next curve leaves that
        // point along the same tangent, so the joint has no kink.
        points.push_back(at(a1) - tangent(a1) * h);
        points.push_back(at(a1));
    }
    return makeSpline(e, name, std::move(points));
}

std::vector<Splines::Spline*> straightRoute(engine::Engine& e, int count, float length) {
    std::vector<Splines::Spline*> out;
    // Count 3 and length 50 give 0 to 50, 50 to 100 and 100 to 150. A count of 0 or less gives an
    // empty route.
    for (int i = 0; i < count; ++i)
        out.push_back(&straightSpline(e, {0, 0, length * static_cast<float>(i)}, {0, 0, length * static_cast<float>(i + 1)},
                                      "Straight " + std::to_string(i)));
    return out;
}

std::vector<Splines::Spline*> curvedRoute(engine::Engine& e) {
    std::vector<Splines::Spline*> out;
    out.push_back(&straightSpline(e, {0, 0, 0}, {0, 0, 50}, "Approach"));
    out.push_back(&quarterCircle(e, {0, 0, 50}, 100, 2, "Bend"));
    // The bend starts at (0, 0, 50) with radius 100 and so ends at (100, 0, 150), where this piece
    // must begin.
    out.push_back(&straightSpline(e, {100, 0, 150}, {150, 0, 150}, "Exit"));
    return out;
}

std::vector<engine::Ref<Splines::Spline>> refs(const std::vector<Splines::Spline*>& splines) {
    std::vector<engine::Ref<Splines::Spline>> out;
    for (auto* s : splines) out.emplace_back(s);
    return out;
}

RailroadSystem::RouteManager& routeManager(engine::Engine& e, std::initializer_list<std::vector<Splines::Spline*>> routes) {
    engine::SceneObject& o = e.createObject("Routes");
    o.setActive(false);
    auto& m = o.addComponent<RailroadSystem::RouteManager>();
    for (const auto& splines : routes) {
        m.CreateRoute();
        m.Routes().back()._splines = refs(splines);
    }
    o.setActive(true);
    return m;
}

}  // namespace testing_support
