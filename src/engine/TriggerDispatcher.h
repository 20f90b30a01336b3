#pragma once
// Keeps the overlapping pairs of colliders from one pass to the next and hands out their
// callbacks: exits first, then enters, then stays, each in pair order. Callbacks may
// deactivate or destroy anything, or make colliders: every step re-checks what it is
// about to touch, and a pair that ends while its own callbacks run finishes them first.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/TriggerContact.h"
#include "engine/TriggerEvent.h"

namespace engine {

class Collider;
class SceneObject;

class TriggerDispatcher {
public:
    // An overlapping pair found by a pass; a has the lower serial.
    struct Pair {
        uint64_t key;
        Collider* a;
        Collider* b;
    };

    // Compares this pass's pairs (sorted by key, no repeats) with the last pass's and
    // queues the callbacks.
    void update(const std::vector<Pair>& pairs);
    // Hands the queued callbacks out.
    void deliver();
    // Ends every pair of a collider that is going away, exits included that are queued
    // but not yet out; the exits are added to `exits` for deliverExits.
    void endContactsOf(Collider& c, std::vector<TriggerEvent>& exits);
    void deliverExits(std::vector<TriggerEvent>& exits);

    size_t contactCount() const { return contacts_.size(); }

private:
    TriggerEvent exitOf(const TriggerContact& contact) const;
    TriggerContact* findContact(uint64_t key, size_t hint);
    const TriggerContact* upcoming(size_t event) const;
    void run(const TriggerEvent& event);
    void sendSide(TriggerPhase phase, const Ref<Collider>& self, const Ref<SceneObject>& holder,
                  const Ref<Collider>& other, Collider* otherUnguarded);
    void sendTo(TriggerPhase phase, const Ref<SceneObject>& target, const Ref<Collider>& other,
                Collider* otherUnguarded);

    std::vector<TriggerContact> contacts_;  // sorted by key
    std::vector<TriggerContact> nextContacts_;
    std::vector<uint64_t> enterKeys_;
    std::vector<uint64_t> stayKeys_;
    std::vector<size_t> enterSlots_;
    std::vector<size_t> staySlots_;
    std::vector<TriggerEvent> pending_;     // this pass's callbacks, in delivery order
    // Where each pending enter or stay found its contact when queued: right unless a
    // callback has ended pairs since, which findContact checks.
    std::vector<size_t> pendingSlots_;
    std::vector<uint64_t> running_;         // pairs whose callbacks are going out (nested)
    std::vector<TriggerEvent> heldExits_;   // exits of running pairs, sent when they finish
};

}  // namespace engine
