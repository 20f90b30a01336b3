#include "engine/Collider.h"

#include <cmath>

#include "engine/Describe.h"
#include "engine/Engine.h"

namespace engine {

void Collider::describe(Describe<Collider>& d) {
    d.field("center", &Collider::center);
    d.field("size", &Collider::size);
    d.field("isTrigger", &Collider::isTrigger);
}

OrientedBox Collider::worldBox() const {
    const Transform& t = transform();
    return OrientedBox::fromPose(t.transformPoint(center), t.rotation(), Vector3::scale(t.lossyScale(), size));
}

void Collider::awake() {
    const bool finite = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) &&
                        std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z);
    if (!finite)
        engine().log().warning("Collider on '" + sceneObject().name() +
                               "' has a NaN or infinite center or size; it takes part in no test");
    else if (size.x < 0 || size.y < 0 || size.z < 0)
        engine().log().warning("Collider on '" + sceneObject().name() +
                               "' has a negative size; its absolute value is used");
    engine().physics().addCollider(*this);
}

// Physics reads a collider again only when told something changed.
void Collider::onEnable() { engine().physics().colliderChanged(*this); }

void Collider::onDisable() {
    ++proxy_.enableEpoch;
    engine().physics().colliderChanged(*this);
}

void Collider::onDestroy() { engine().physics().removeCollider(*this); }

}  // namespace engine
