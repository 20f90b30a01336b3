#pragma once
// Box-shaped volume of a scene object. A trigger collider tells the components of both
// objects when a collider of a moving Body starts, keeps and stops overlapping it.
#include <cstddef>

#include "engine/ColliderProxy.h"
#include "engine/Component.h"
#include "engine/OrientedBox.h"
#include "engine/Vector3.h"

namespace engine {

template <class T> class Describe;

class Collider : public Component {
public:
    // Scene data:
    //   center    Vector3, metres, in the object's local space: the box's middle relative
    //             to the object's origin (scaled, turned and moved with the object).
    //   size      Vector3, metres, in local space, default (1, 1, 1): the full edge lengths
    //             before the object's scale. A negative edge counts as its length (warned
    //             once); a NaN or infinite value keeps the collider out of every test.
    //   isTrigger bool, default false: reports overlaps rather than standing as a solid.
    // Center and size are changed through their setters, which tell physics: a pass then
    // reads only colliders that changed, never every collider's shape.
    bool isTrigger = false;

    const Vector3& center() const { return center_; }
    const Vector3& size() const { return size_; }
    void setCenter(const Vector3& c);
    void setSize(const Vector3& s);

    static void describe(Describe<Collider>& d);

    // The box in world space as the object stands now.
    OrientedBox worldBox() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Colliders are kept side by side in large blocks: every pass reads a little of each,
    // so the fewer pages and lines they spread over, the cheaper that is.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* p, std::size_t bytes);

    // The physics module's bookkeeping for this collider; not for game code.
    ColliderProxy& proxy() { return proxy_; }
    const ColliderProxy& proxy() const { return proxy_; }

private:
    void shapeChanged();
    void checkShape() const;

    Vector3 center_;
    Vector3 size_ = Vector3::one();
    ColliderProxy proxy_;
};

}  // namespace engine
