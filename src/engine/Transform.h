#pragma once
// Local pose of a scene object (position, rotation, scale relative to its parent) and
// its world pose through the chain of parents.
#include <cstdint>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Physics;
class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& sceneObject() const { return *owner_; }
    Transform* parent() const;
    // Keeps the world pose by default, as re-parenting in an editor would.
    void setParent(Transform* parent, bool worldPositionStays = true);

    const Vector3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; markChanged(); }
    const Quaternion& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); markChanged(); }
    const Vector3& localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; markChanged(); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& deg) { localRotation_ = Quaternion::euler(deg); markChanged(); }

    Vector3 position() const;
    void setPosition(const Vector3& world);
    Quaternion rotation() const;
    void setRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& deg) { setRotation(Quaternion::euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& world) const;
    Vector3 transformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 inverseTransformDirection(const Vector3& world) const { return Quaternion::inverse(rotation()) * world; }

    void translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }
    void rotate(const Vector3& localEulerDeg) { setLocalRotation(localRotation_ * Quaternion::euler(localEulerDeg)); }
    void lookAt(const Vector3& worldTarget, const Vector3& up = Vector3::up());

    // Physics re-reads only the colliders whose transforms changed. A transform with a
    // collider at or below it is watched and reports its first change after each trigger
    // pass; on any other transform a write costs one test of a flag. Moves that write no
    // pose here (re-parenting, activation) are reported through this too.
    void markChanged() {
        if (armed_) report();
    }
    bool watched() const { return watch_ != 0; }

private:
    friend class Physics;
    static constexpr uint32_t kNotReported = ~uint32_t{0};
    static constexpr uint8_t kColliderHere = 1;
    static constexpr uint8_t kColliderBelow = 2;
    void report();

    SceneObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint8_t watch_ = 0;                     // kColliderHere | kColliderBelow; never cleared
    bool armed_ = false;                    // watched and not reported since the last pass
    uint32_t reportIndex_ = kNotReported;   // where Physics queued the report
    uint32_t firstCollider_ = kNotReported;  // Physics' first collider slot here (or none)
};

}  // namespace engine
