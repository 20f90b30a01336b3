#include "engine/Collider.h"

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/Describe.h"
#include "engine/Engine.h"

namespace engine {

namespace {

// Blocks of colliders carved in order, with a free list for the ones given back. Blocks
// are never returned: a world that once held so many colliders is likely to again.
class ColliderPool {
public:
    void* take(std::size_t bytes) {
        std::lock_guard lock(mutex_);
        if (free_) {
            FreeSlot* s = free_;
            free_ = s->next;
            return s;
        }
        if (!block_ || used_ + bytes > kBlockBytes) {
            block_ = static_cast<char*>(std::aligned_alloc(kBlockBytes, kBlockBytes));
            if (!block_) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
            madvise(block_, kBlockBytes, MADV_HUGEPAGE);  // a hint: fewer page-table look-ups
#endif
            blocks_.push_back(block_);
            used_ = 0;
        }
        void* p = block_ + used_;
        used_ += bytes;
        return p;
    }
    void give(void* p) {
        std::lock_guard lock(mutex_);
        auto* s = static_cast<FreeSlot*>(p);
        s->next = free_;
        free_ = s;
    }

private:
    static constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
    struct FreeSlot {
        FreeSlot* next;
    };
    std::mutex mutex_;
    std::vector<char*> blocks_;
    char* block_ = nullptr;
    std::size_t used_ = 0;
    FreeSlot* free_ = nullptr;
};

ColliderPool& pool() {
    static ColliderPool* p = new ColliderPool;  // outlives every static that holds a collider
    return *p;
}

}  // namespace

// Under AddressSanitizer every collider gets memory of its own, so that a use after
// destruction is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* Collider::operator new(std::size_t bytes) {
    // A type derived from Collider may be bigger: it gets memory of its own.
    if (!kPooled || bytes != sizeof(Collider)) return ::operator new(bytes, std::align_val_t{alignof(Collider)});
    return pool().take(bytes);
}

void Collider::operator delete(void* p, std::size_t bytes) {
    if (!p) return;
    if (!kPooled || bytes != sizeof(Collider)) return ::operator delete(p, std::align_val_t{alignof(Collider)});
    pool().give(p);
}

void Collider::describe(Describe<Collider>& d) {
    d.field("center", &Collider::center_);
    d.field("size", &Collider::size_);
    d.field("isTrigger", &Collider::isTrigger);
}

OrientedBox Collider::worldBox() const {
    const Transform& t = transform();
    return OrientedBox::fromPose(t.transformPoint(center_), t.rotation(), Vector3::scale(t.lossyScale(), size_));
}

void Collider::setCenter(const Vector3& c) {
    center_ = c;
    shapeChanged();
}

void Collider::setSize(const Vector3& s) {
    size_ = s;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (!proxy_.registered) return;  // read when it registers
    checkShape();
    engine().physics().colliderChanged(*this);
}

void Collider::checkShape() const {
    const bool finite = std::isfinite(size_.x) && std::isfinite(size_.y) && std::isfinite(size_.z) &&
                        std::isfinite(center_.x) && std::isfinite(center_.y) && std::isfinite(center_.z);
    if (!finite)
        engine().log().warning("Collider on '" + sceneObject().name() +
                               "' has a NaN or infinite center or size; it takes part in no test");
    else if (size_.x < 0 || size_.y < 0 || size_.z < 0)
        engine().log().warning("Collider on '" + sceneObject().name() +
                               "' has a negative size; its absolute value is used");
}

void Collider::awake() {
    checkShape();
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
