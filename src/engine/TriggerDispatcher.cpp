#include "engine/TriggerDispatcher.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Prefetch.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// The body holder a pair's callbacks reach besides the collider's own object.
SceneObject* extraHolder(const Collider& c) {
    SceneObject* h = c.proxy().holder;
    return h == &c.sceneObject() ? nullptr : h;
}

// What handing out a pair's callbacks reads of one side, in four rounds, each reading
// what the one before asked for: the collider; its life token and object; the object's
// life token and list of components; the components.
void prefetchCollider(const Collider* c) {
    prefetch(c);
    prefetch(&c->proxy().holder);
}
void prefetchOwn(const Collider* c) {
    prefetch(c->lifeToken().get());
    const SceneObject& o = c->sceneObject();
    prefetch(&o);
    prefetch(&o.allComponents());
    if (SceneObject* h = c->proxy().holder) prefetch(h);
}
void prefetchObject(const Collider* c) {
    const SceneObject& o = c->sceneObject();
    prefetch(o.lifeToken().get());
    if (!o.allComponents().empty()) prefetch(o.allComponents().data());
}
void prefetchComponents(const Collider* c) {
    for (const auto& comp : c->sceneObject().allComponents()) {
        prefetch(comp.get());
        prefetch(reinterpret_cast<const char*>(comp.get()) + 64);
    }
}

}  // namespace

// --- turning pairs into enter, stay and exit ----------------------------------------------

TriggerEvent TriggerDispatcher::exitOf(const TriggerContact& contact) const {
    TriggerEvent e;
    e.phase = TriggerPhase::Exit;
    e.key = contact.key;
    e.a = contact.a;
    e.b = contact.b;
    e.holderA = contact.holderA;
    e.holderB = contact.holderB;
    e.colliderA = contact.a;
    e.colliderB = contact.b;
    return e;
}

void TriggerDispatcher::update(const std::vector<Pair>& pairs) {
    pending_.clear();
    nextContacts_.clear();
    std::vector<uint64_t>& enters = enterKeys_;
    std::vector<uint64_t>& stays = stayKeys_;
    enters.clear();
    stays.clear();
    enterSlots_.clear();
    staySlots_.clear();

    auto startContact = [&](const Pair& c) {
        TriggerContact t;
        t.key = c.key;
        t.a = c.a;
        t.b = c.b;
        t.holderA = extraHolder(*c.a);
        t.holderB = extraHolder(*c.b);
        t.epochA = c.a->proxy().enableEpoch;
        t.epochB = c.b->proxy().enableEpoch;
        ++c.a->proxy().contactCount;
        ++c.b->proxy().contactCount;
        enterSlots_.push_back(nextContacts_.size());
        nextContacts_.push_back(std::move(t));
        enters.push_back(c.key);
    };
    auto endContact = [&](TriggerContact& t) {
        --t.a->proxy().contactCount;
        --t.b->proxy().contactCount;
        if (t.entered) pending_.push_back(exitOf(t));
    };
    // Switched off and on again, or moved to another body, since the enter: it starts over.
    auto sameSpell = [](const TriggerContact& t, const Pair& c) {
        return t.epochA == c.a->proxy().enableEpoch && t.epochB == c.b->proxy().enableEpoch &&
               t.holderA.get() == extraHolder(*c.a) && t.holderB.get() == extraHolder(*c.b);
    };

    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < pairs.size()) {
        if (j == pairs.size() || (i < contacts_.size() && contacts_[i].key < pairs[j].key)) {
            endContact(contacts_[i++]);
        } else if (i == contacts_.size() || pairs[j].key < contacts_[i].key) {
            startContact(pairs[j++]);
        } else {
            TriggerContact& t = contacts_[i++];
            const Pair& c = pairs[j++];
            if (sameSpell(t, c)) {
                stays.push_back(t.key);
                staySlots_.push_back(nextContacts_.size());
                nextContacts_.push_back(std::move(t));
            } else {
                endContact(t);
                startContact(c);
            }
        }
    }
    contacts_.swap(nextContacts_);
    nextContacts_.clear();

    pendingSlots_.assign(pending_.size(), contacts_.size());  // the exits have none
    pendingSlots_.insert(pendingSlots_.end(), enterSlots_.begin(), enterSlots_.end());
    pendingSlots_.insert(pendingSlots_.end(), staySlots_.begin(), staySlots_.end());
    for (uint64_t k : enters) {
        TriggerEvent e;
        e.phase = TriggerPhase::Enter;
        e.key = k;
        pending_.push_back(std::move(e));
    }
    for (uint64_t k : stays) {
        TriggerEvent e;
        e.phase = TriggerPhase::Stay;
        e.key = k;
        pending_.push_back(std::move(e));
    }
}

TriggerContact* TriggerDispatcher::findContact(uint64_t key, size_t hint) {
    if (hint < contacts_.size() && contacts_[hint].key == key) return &contacts_[hint];
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const TriggerContact& t, uint64_t k) { return t.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

const TriggerContact* TriggerDispatcher::upcoming(size_t event) const {
    if (event >= pending_.size() || pending_[event].phase == TriggerPhase::Exit) return nullptr;
    const size_t slot = pendingSlots_[event];
    if (slot >= contacts_.size() || contacts_[slot].key != pending_[event].key) return nullptr;
    return &contacts_[slot];
}

void TriggerDispatcher::endContactsOf(Collider& c, std::vector<TriggerEvent>& exits) {
    // Exits of the running pass that have not gone out yet go out now, with the others.
    for (TriggerEvent& e : pending_)
        if (!e.done && e.phase == TriggerPhase::Exit && (e.a.get() == &c || e.b.get() == &c)) {
            e.done = true;
            exits.push_back(e);
        }
    if (c.proxy().contactCount == 0) return;
    std::erase_if(contacts_, [&](TriggerContact& t) {
        if (t.a != &c && t.b != &c) return false;
        --t.a->proxy().contactCount;
        --t.b->proxy().contactCount;
        if (t.entered) exits.push_back(exitOf(t));
        return true;
    });
}

void TriggerDispatcher::deliverExits(std::vector<TriggerEvent>& exits) {
    for (TriggerEvent& e : exits) {
        // A pair whose callbacks are going out right now finishes them first.
        if (std::find(running_.begin(), running_.end(), e.key) != running_.end()) heldExits_.push_back(e);
        else run(e);
    }
}

// --- delivery ----------------------------------------------------------------------------

void TriggerDispatcher::deliver() {
    // By index: a callback may end pairs (marking their events done) but adds none here.
    constexpr size_t kNearest = 4, kNear = 8, kMid = 12, kFar = 16;
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A pass's pairs are spread over memory: ask for the next ones ahead, each round
        // reading what an earlier one asked for.
        if (const TriggerContact* t = upcoming(i + kFar)) {
            prefetchCollider(t->a);
            prefetchCollider(t->b);
        }
        if (const TriggerContact* t = upcoming(i + kMid)) {
            prefetchOwn(t->a);
            prefetchOwn(t->b);
        }
        if (const TriggerContact* t = upcoming(i + kNear)) {
            prefetchObject(t->a);
            prefetchObject(t->b);
        }
        if (const TriggerContact* t = upcoming(i + kNearest)) {
            prefetchComponents(t->a);
            prefetchComponents(t->b);
        }
        if (pending_[i].done) continue;
        pending_[i].done = true;
        TriggerEvent e = pending_[i];
        if (e.phase != TriggerPhase::Exit) {
            TriggerContact* t = findContact(e.key, pendingSlots_[i]);
            if (!t) continue;  // ended by an earlier callback of this pass
            if (e.phase == TriggerPhase::Enter) t->entered = true;
            else if (!t->entered) continue;
            e.a = t->a;
            e.b = t->b;
            e.holderA = t->holderA;
            e.holderB = t->holderB;
            e.colliderA = t->a;
            e.colliderB = t->b;
        }
        run(e);
    }
    pending_.clear();
    if (heldExits_.empty()) return;
    auto held = std::move(heldExits_);
    heldExits_.clear();
    for (const TriggerEvent& e : held) run(e);
}

void TriggerDispatcher::run(const TriggerEvent& e) {
    running_.push_back(e.key);
    sendSide(e.phase, e.a, e.holderA, e.b, e.colliderB);
    sendSide(e.phase, e.b, e.holderB, e.a, e.colliderA);
    running_.pop_back();
    if (heldExits_.empty()) return;
    if (std::find(running_.begin(), running_.end(), e.key) != running_.end()) return;
    std::vector<TriggerEvent> mine;
    std::erase_if(heldExits_, [&](TriggerEvent& h) {
        if (h.key != e.key) return false;
        mine.push_back(std::move(h));
        return true;
    });
    for (const TriggerEvent& h : mine) run(h);
}

void TriggerDispatcher::sendSide(TriggerPhase phase, const Ref<Collider>& self, const Ref<SceneObject>& holder,
                       const Ref<Collider>& other, Collider* otherUnguarded) {
    Collider* c = self.get();
    if (!c) return;  // this side is being destroyed: only survivors hear
    // A stay to a side with nobody listening ends here, before any handle is made.
    if (phase == TriggerPhase::Stay && c->sceneObject().deafToStays_ && !holder) return;
    const Ref<SceneObject> own(&c->sceneObject());
    sendTo(phase, own, other, otherUnguarded);
    if (holder && holder.get() != own.get()) sendTo(phase, holder, other, otherUnguarded);
}

void TriggerDispatcher::sendTo(TriggerPhase phase, const Ref<SceneObject>& target, const Ref<Collider>& other,
                     Collider* otherUnguarded) {
    SceneObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    // Nothing there listens to stays: skip the walk (a stay to every zone every frame is
    // most of the dispatch in a world of trigger volumes).
    if (phase == TriggerPhase::Stay && o->deafToStays_) return;
    // The components there now hear it. By index, re-reading the list at each step: a
    // callback may add components (moving the list), destroy any of them, or deactivate
    // or destroy the object itself (its Ref then reads null).
    const size_t count = o->allComponents().size();
    for (size_t i = 0; i < count; ++i) {
        SceneObject* now = target.get();
        if (!now || !now->activeInHierarchy() || i >= now->allComponents().size()) return;
        // Only an exit may name a collider that died since the pass began (see TriggerEvent).
        Collider* with = other.get();
        if (!with && phase == TriggerPhase::Exit) with = otherUnguarded;
        if (!with) return;
        Component* c = now->allComponents()[i].get();
        if (!liveComponent(c)) continue;
        switch (phase) {
        case TriggerPhase::Enter: c->onTriggerEnter(*with); break;
        case TriggerPhase::Stay: c->onTriggerStay(*with); break;
        case TriggerPhase::Exit: c->onTriggerExit(*with); break;
        }
    }
    if (phase != TriggerPhase::Stay) return;
    SceneObject* now = target.get();
    if (!now) return;
    for (const auto& c : now->allComponents())
        if (!c->inheritsEmptyStay_) return;
    now->deafToStays_ = true;
}

}  // namespace engine
