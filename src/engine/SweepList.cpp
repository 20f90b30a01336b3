#include "engine/SweepList.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Prefetch.h"

namespace engine {

void SweepList::add(Collider* c) {
    items_.push_back({c->proxy().bounds, c, false, false});
    ++appended_;
}

void SweepList::remove(Collider* c) {
    auto it = std::find_if(items_.begin(), items_.end(), [c](const Item& i) { return i.collider == c; });
    if (it != items_.end()) items_.erase(it);
    appended_ = std::min(appended_, items_.size());
}

void SweepList::update() {
    // The axis with the widest spread of centres keeps the sweep's runs short: a train
    // line along z would make an x sweep test everything against everything.
    double sum[3] = {0, 0, 0};
    double sumSq[3] = {0, 0, 0};
    size_t n = 0;
    const size_t count = items_.size();
    for (size_t k = 0; k < count; ++k) {
        // The colliders are all over memory; ask for a later one while this one is read.
        if (k + 8 < count) prefetch(&items_[k + 8].collider->proxy());
        Item& item = items_[k];
        const ColliderProxy& p = item.collider->proxy();
        item.usable = p.usable;
        item.trigger = item.collider->isTrigger;
        item.bounds = p.bounds;
        if (!item.usable) continue;
        const Vector3 m = item.bounds.centre();
        for (int i = 0; i < 3; ++i) {
            sum[i] += m[i];
            sumSq[i] += static_cast<double>(m[i]) * m[i];
        }
        ++n;
    }
    int best = axis_;
    if (n > 1) {
        double spread[3];
        for (int i = 0; i < 3; ++i) spread[i] = sumSq[i] - sum[i] * sum[i] / static_cast<double>(n);
        for (int i = 0; i < 3; ++i)
            if (spread[i] > spread[best] * 1.5) best = i;  // some slack, so the axis does not flicker
    }
    const int a = best;
    auto before = [a](const Item& x, const Item& y) { return x.bounds.min[a] < y.bounds.min[a]; };
    if (a != axis_ || appended_ > items_.size() / 8 + 8) {
        axis_ = a;
        std::sort(items_.begin(), items_.end(), before);
    } else {
        // Insertion sort: the order of last frame is nearly right.
        for (size_t i = 1; i < items_.size(); ++i) {
            if (!before(items_[i], items_[i - 1])) continue;
            Item item = items_[i];
            size_t j = i;
            while (j > 0 && before(item, items_[j - 1])) {
                items_[j] = items_[j - 1];
                --j;
            }
            items_[j] = item;
        }
    }
    appended_ = 0;
    const uint32_t n32 = static_cast<uint32_t>(items_.size());
    nextTrigger_.resize(items_.size() + 1);
    nextTrigger_[items_.size()] = n32;
    for (size_t i = items_.size(); i-- > 0;)
        nextTrigger_[i] = items_[i].usable && items_[i].trigger ? static_cast<uint32_t>(i) : nextTrigger_[i + 1];
}

void SweepList::collectOverlaps(std::vector<std::pair<Collider*, Collider*>>& out) const {
    const int a = axis_;
    const size_t n = items_.size();
    if (nextTrigger_.size() != n + 1) return;  // not updated since the last change
    for (size_t i = 0; i < n; ++i) {
        const Item& p = items_[i];
        if (!p.usable) continue;
        const float reach = p.bounds.max[a];
        if (p.trigger) {
            for (size_t j = i + 1; j < n; ++j) {
                const Item& q = items_[j];
                if (q.bounds.min[a] > reach) break;
                if (q.usable && p.bounds.overlaps(q.bounds)) out.emplace_back(p.collider, q.collider);
            }
            continue;
        }
        for (size_t j = nextTrigger_[i + 1]; j < n; j = nextTrigger_[j + 1]) {
            const Item& q = items_[j];
            if (q.bounds.min[a] > reach) break;
            if (p.bounds.overlaps(q.bounds)) out.emplace_back(p.collider, q.collider);
        }
    }
}

}  // namespace engine
