/*
 * Works out world poses on demand by recursing through the owner's parents; no world value is
 * cached here. World setters convert into the parent's space, store the local value and then call
 * markChanged, so physics hears of the write.
 */
#include "engine/Transform.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
// An axis scaled to zero cannot be inverted; it gives 0 instead of infinity or NaN.
float safeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; }
}

Transform* Transform::parent() const {
    SceneObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_->setParent(parent ? &parent->sceneObject() : nullptr, worldPositionStays);
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    // Scale, then rotate, then move: at position x = 1 with scale 2 and no rotation, local x = 3
    // becomes 7.
    Vector3 p = localPosition_ + localRotation_ * Vector3::scale(localScale_, local);
    const Transform* par = parent();
    return par ? par->transformPoint(p) : p;
}

Vector3 Transform::inverseTransformPoint(const Vector3& world) const {
    const Transform* par = parent();
    // Ancestors are undone first, outermost to nearest, then this transform's steps in reverse: 7
    // - 1 = 6, 6 / 2 = 3.
    Vector3 p = par ? par->inverseTransformPoint(world) : world;
    Vector3 r = Quaternion::inverse(localRotation_) * (p - localPosition_);
    return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* par = parent();
    return par ? par->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& world) {
    const Transform* par = parent();
    localPosition_ = par ? par->inverseTransformPoint(world) : world;
    markChanged();
}

Quaternion Transform::rotation() const {
    const Transform* par = parent();
    return par ? par->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& world) {
    const Transform* par = parent();
    // World is parent * local, so the parent's inverse goes on the left; normalizing keeps
    // rounding from building up.
    localRotation_ = (par ? Quaternion::inverse(par->rotation()) * world : world).normalized();
    markChanged();
}

void Transform::report() { owner_->engine().physics().transformChanged(*this); }

Vector3 Transform::lossyScale() const {
    const Transform* par = parent();
    // Multiplies per axis and ignores rotations, so it is inexact below a rotated, unevenly scaled
    // parent.
    return par ? Vector3::scale(par->lossyScale(), localScale_) : localScale_;
}

void Transform::lookAt(const Vector3& worldTarget, const Vector3& up) {
    Vector3 d = worldTarget - position();
    // Within a millionth of a unit there is no usable direction; the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quaternion::lookRotation(d, up));
}

}  // namespace engine
