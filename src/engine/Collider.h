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
    // Aligned so that center and size share one memory line: physics reads them of every
    // collider each pass.
    alignas(32) Vector3 center;
    Vector3 size = Vector3::one();
    bool isTrigger = false;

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
    ColliderProxy proxy_;
};

}  // namespace engine
