#include "engine/render/DollyCart.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

void DollyCart::describe(Describe<DollyCart>& d) {
    d.field("speed", &DollyCart::speed_);        // metres per second of game time; negative runs backwards
    d.field("position", &DollyCart::position_);  // metres along the path at the start
    d.field("waypoints", &DollyCart::waypoints_);  // world points; fewer than two = ride along forward
    d.field("loop", &DollyCart::loop_);          // the path closes from the last point back to the first
}

void DollyCart::onEnable() {
    if (onPath()) place();
}

void DollyCart::update() {
    if (speed_ == 0) return;  // parked
    float step = speed_ * time().deltaTime();
    if (!onPath()) {  // no path: ride along forward
        position_ += step;
        transform().translate(transform().forward() * step);
        return;
    }
    position_ = wrapOrClamp(position_ + step);
    place();
}

void DollyCart::setPosition(float metres) {
    position_ = onPath() ? wrapOrClamp(metres) : metres;
    if (onPath()) place();
}

void DollyCart::setWaypoints(std::vector<Vector3> points) {
    waypoints_ = std::move(points);
    if (onPath()) position_ = wrapOrClamp(position_);
}

float DollyCart::pathLength() const {
    if (!onPath()) return 0;
    float total = 0;
    for (size_t i = 1; i < waypoints_.size(); ++i) total += Vector3::distance(waypoints_[i - 1], waypoints_[i]);
    if (loop_) total += Vector3::distance(waypoints_.back(), waypoints_.front());
    return total;
}

float DollyCart::wrapOrClamp(float metres) const {
    float len = pathLength();
    if (len <= 0 || std::isnan(metres)) return 0;
    if (loop_) {
        float m = std::fmod(metres, len);
        return m < 0 ? m + len : m;
    }
    return metres < 0 ? 0 : (metres > len ? len : metres);
}

Vector3 DollyCart::pointAt(float metres) const {
    if (waypoints_.empty()) return transform().position();
    if (!onPath()) return waypoints_.front();
    float left = wrapOrClamp(metres);
    size_t segments = loop_ ? waypoints_.size() : waypoints_.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vector3& a = waypoints_[i];
        const Vector3& b = waypoints_[(i + 1) % waypoints_.size()];
        float seg = Vector3::distance(a, b);
        if (left <= seg || i + 1 == segments) return seg > 0 ? Vector3::lerp(a, b, left / seg) : a;
        left -= seg;
    }
    return waypoints_.back();
}

// On the path and facing along the segment it is on (the direction of travel for a
// positive speed).
void DollyCart::place() {
    Vector3 here = pointAt(position_);
    transform().setPosition(here);
    float len = pathLength();
    float probe = 0.01f;
    Vector3 ahead = pointAt(position_ + probe);
    Vector3 dir = ahead - here;
    if (dir.sqrMagnitude() < 1e-12f && len > 0) dir = here - pointAt(position_ - probe);  // at the far end
    if (dir.sqrMagnitude() < 1e-12f) return;
    transform().setRotation(Quaternion::lookRotation(dir));
}

}  // namespace engine
