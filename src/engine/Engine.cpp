/*
 * Owns the objects of a running world and drives them frame by frame, from waking and starting
 * through updates to destruction. A component enters three lists at registration: one of all
 * components, one for its update order and one of those waiting for start(). Callbacks can create,
 * disable or destroy things in the middle of a walk, so the loops go over snapshots of references
 * or over indexes, and unregistering only nulls a slot. finishDestruction() later drains the
 * queued requests, closes the gaps and frees the dead objects, which is why step() calls it after
 * the update passes.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/MemorySettings.h"
#include "engine/Prefetch.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      settings_(options.settings ? std::move(options.settings) : std::make_unique<MemorySettings>()),
      scheduler_(time_, log_),
      contentDir_(std::move(options.contentDir)),
      registry_(options.registry) {
    time_.setFixedDeltaTime(options.fixedDeltaTime);
    log_.setEcho(options.echoLog);
    // Capturing this is sound because an Engine can be neither copied nor moved.
    log_.setClock([this](LogLine& l) {
        l.gameTime = time_.time();
        l.realTime = time_.realtimeSinceStartup();
        l.frame = time_.frameCount();
    });
    physics_ = std::make_unique<Physics>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
}

// Objects go first, while the services their onDestroy() may call still exist; the services
// follow, and the memory of the objects is released last.
Engine::~Engine() {
    shuttingDown_ = true;
    // Roots are gathered before the first one is destroyed, because an onDestroy() that creates an
    // object would grow objects_ under the loop. Children go with the subtree of their root.
    std::vector<SceneObject*> roots;
    for (const auto& o : objects_)
        if (!o->parent() && !o->destroyed_) roots.push_back(o.get());
    for (SceneObject* r : roots) destroyNow(*r);
    finishDestruction();
    services_.clear();
    objects_.clear();
}

void Engine::setSettings(std::unique_ptr<StoredSettings> s) {
    // A null store is ignored, so settings_ stays set and settings() can dereference it unchecked.
    if (s) settings_ = std::move(s);
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& o = *obj;
    o.creationIndex_ = ++nextCreation_;
    // An object needs a scene, so the first one created without an active scene brings its own.
    if (!scenes_->activeScene()) scenes_->setActiveScene(&scenes_->createScene("Untitled"));
    o.scene_ = scenes_->activeScene();
    objects_.push_back(std::move(obj));
    // A destroyed parent is ignored and the object becomes a root of the active scene. With a live
    // parent, the parent's scene wins over the active one.
    if (parent && !parent->destroyed_) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.scene_ = parent->scene_;
    }
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    if (awakeBatchDepth_ > 0) batchObjects_.emplace_back(&o);
    return o;
}

// Files the component in its lists and stores each position, so that unregisterComponent() can
// clear the slots without searching. Outside a batch and on an active object, awake() and
// onEnable() run before this returns, while start() waits for runStarts().
void Engine::registerComponent(Component& c) {
    c.creationIndex_ = ++nextCreation_;
    c.allIndex_ = allComponents_.size();
    allComponents_.push_back(&c);
    auto& bucket = buckets_[c.updateOrder()];
    c.bucketIndex_ = bucket.size();
    bucket.push_back(&c);
    c.startIndex_ = startPending_.size();
    startPending_.push_back(&c);
    if (awakeBatchDepth_ > 0) {
        batchComponents_.emplace_back(&c);
        return;
    }
    SceneObject& o = c.sceneObject();
    if (!o.activeInHierarchy_) return;
    if (!c.awoken_) {
        // Set before the call, so a nested activation from inside awake() cannot wake the
        // component twice.
        c.awoken_ = true;
        c.awake();
    }
    // awake() may have disabled or destroyed the component, deactivated its object or already led
    // to onEnable(), so the state is read afresh.
    if (c.enabled_ && !c.enableCalled_ && o.activeInHierarchy_ && !c.destroyed_) {
        c.enableCalled_ = true;
        c.onEnable();
    }
}

void Engine::beginAwakeBatch() { ++awakeBatchDepth_; }

void Engine::endAwakeBatch() {
    // Only the outermost close wakes anything: with two batches open, the first close takes the
    // depth from 2 to 1 and returns, the second reaches 0 and goes on. A close without an open
    // batch does nothing.
    if (awakeBatchDepth_ == 0 || --awakeBatchDepth_ > 0) return;
    // Taken into locals because the callbacks may open a batch of their own, which fills the
    // member lists again.
    auto objects = std::move(batchObjects_);
    auto comps = std::move(batchComponents_);
    batchObjects_.clear();
    batchComponents_.clear();
    // Objects in creation order (the loader makes parents before children); components
    // added to older objects during the batch wake afterwards.
    for (auto& r : objects)
        if (SceneObject* o = r.get(); o && o->activeInHierarchy_) activateComponents(*o);
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->awoken_) continue;
        if (c->sceneObject().activeInHierarchy_) activateComponents(c->sceneObject());
    }
}

// Can be called repeatedly on one object: awoken_ limits awake() to a single run, while
// enableCalled_ lets onEnable() run again once an onDisable() has cleared it. The snapshot is
// needed because callbacks may add components and so reallocate components_.
void Engine::activateComponents(SceneObject& o) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(o.components_.size());
    for (auto& c : o.components_) snapshot.emplace_back(c.get());
    for (auto& r : snapshot) {
        Component* c = r.get();
        if (!c || c->destroyed_) continue;
        if (!o.activeInHierarchy_) return;  // a callback deactivated the object
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled_ && !c->enableCalled_ && o.activeInHierarchy_ && r.get()) {
            c->enableCalled_ = true;
            c->onEnable();
        }
    }
}

// Calls onDisable() only where onEnable() ran before. awoken_ and started_ are left alone, so a
// later activation brings onEnable() but no second awake() or start().
void Engine::deactivateComponents(SceneObject& o) {
    std::vector<Ref<Component>> snapshot;
    for (auto& c : o.components_) snapshot.emplace_back(c.get());
    for (auto& r : snapshot) {
        Component* c = r.get();
        if (!c) continue;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
        scheduler_.stopAll(*c, false);
    }
}

// Recomputes the effective state and descends only where it changed. If a parent is switched on
// and its child has activeSelf_ false, the child goes from false to false and everything below it
// is left untouched. In an open batch the flags still change, but no callbacks run.
void Engine::propagateActivation(SceneObject& o) {
    bool now = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_) && !o.destroyed_;
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    // The callbacks below may destroy the object; this reference lets the walk notice and stop
    // before it reads children_.
    Ref<SceneObject> self(&o);
    if (awakeBatchDepth_ == 0) {
        if (now) activateComponents(o);
        else deactivateComponents(o);
    }
    if (!self) return;
    std::vector<Ref<SceneObject>> children;
    for (SceneObject* c : o.children_) children.emplace_back(c);
    // A callback may also have moved a child to another parent, so parentage is checked again.
    for (auto& r : children)
        if (SceneObject* c = r.get(); c && c->parent_ == &o) propagateActivation(*c);
}

// Nothing is lost by returning early in a batch or on an inactive object, because
// activateComponents() reads enabled_ when it runs later.
void Engine::componentEnabledChanged(Component& c) {
    if (awakeBatchDepth_ > 0 || c.destroyed_) return;
    SceneObject& o = c.sceneObject();
    if (!o.activeInHierarchy_) return;
    if (c.enabled_) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (!c.enableCalled_ && c.enabled_) {
            c.enableCalled_ = true;
            c.onEnable();
        }
    } else if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
}

// Only queues the object, which stays live and keeps getting its callbacks until
// finishDestruction(). The flag stops a second request from queueing it twice.
void Engine::destroy(SceneObject& object) {
    if (object.destroyRequested_ || object.destroyed_) return;
    object.destroyRequested_ = true;
    pendingObjects_.push_back(&object);
}

void Engine::destroy(Component& component) {
    if (component.destroyRequested_ || component.destroyed_) return;
    component.destroyRequested_ = true;
    pendingComponents_.push_back(&component);
}

// The teardown runs at once, but the object's memory stays in objects_ until the next
// finishDestruction().
void Engine::destroyImmediate(SceneObject& object) {
    destroyNow(object);
    needsCompaction_ = true;
}

// Lists parents before children: for A with children B and C, and D under B, the result is A, B,
// D, C. Read backwards, as C, D, B, A, it gives destroyNow() the children first.
void Engine::collectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (SceneObject* c : o.children_) collectSubtree(*c, out);
}

void Engine::destroyNow(SceneObject& o) {
    if (o.destroyed_) return;
    std::vector<SceneObject*> subtree;
    collectSubtree(o, subtree);
    // The whole subtree is marked before the first callback: a nested destroyNow() on a member
    // then returns at once, createObject() no longer attaches to it and propagateActivation()
    // cannot switch it back on.
    for (SceneObject* s : subtree) s->destroyed_ = true;
    // Disable first (parents before children), as a deactivation would.
    for (SceneObject* s : subtree) {
        if (s->activeInHierarchy_) {
            s->activeInHierarchy_ = false;
            deactivateComponents(*s);
        }
    }
    // While the world shuts down nobody is left to hear an exit.
    if (!shuttingDown_)
        for (SceneObject* s : subtree) physics_->forget(*s);
    // Then onDestroy, children before parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        SceneObject* s = *it;
        for (auto& c : s->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            c->destroyRequested_ = true;
            // A component that never woke gets no onDestroy().
            if (c->awoken_) c->onDestroy();
            scheduler_.stopAll(*c, true);
        }
    }
    // A separate pass, so that no member is marked dead before the onDestroy() calls of the whole
    // subtree have run.
    for (SceneObject* s : subtree) {
        for (auto& c : s->components_) {
            scheduler_.stopAll(*c, true);  // routines an onDestroy may have started
            unregisterComponent(*c);
            c->markDead();
        }
        s->markDead();
    }
    // Only the top needs unlinking: its parent may live on and would keep a pointer to freed
    // memory.
    if (o.parent_) std::erase(o.parent_->children_, &o);
    o.parent_ = nullptr;
    needsCompaction_ = true;
}

void Engine::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.onDisable();
    }
    if (c.awoken_) c.onDestroy();
    scheduler_.stopAll(c, true);
    unregisterComponent(c);
    c.markDead();
    SceneObject& o = c.sceneObject();
    auto it = std::find_if(o.components_.begin(), o.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    // Erasing the owning pointer frees the component, so c must not be used after this line, and
    // the lists have to let go of it beforehand.
    if (it != o.components_.end()) o.components_.erase(it);
}

void Engine::unregisterComponent(Component& c) {
    auto b = buckets_.find(c.updateOrder());
    // The bucket is found through updateOrder(), so that value must still be the one used at
    // registration. The pointer is compared too, because runUpdates() may have given up this slot
    // and a compaction may have handed the index to another component.
    if (b != buckets_.end() && c.bucketIndex_ < b->second.size() && b->second[c.bucketIndex_] == &c)
        b->second[c.bucketIndex_] = nullptr;
    // Slots are kept per component so that tearing down a big scene stays linear.
    if (c.allIndex_ < allComponents_.size() && allComponents_[c.allIndex_] == &c) allComponents_[c.allIndex_] = nullptr;
    if (c.startIndex_ < startPending_.size() && startPending_[c.startIndex_] == &c) startPending_[c.startIndex_] = nullptr;
    // The largest size_t means "not waiting" and fails the bounds check above.
    c.startIndex_ = static_cast<size_t>(-1);
    needsCompaction_ = true;
}

void Engine::finishDestruction() {
    // onDestroy may ask for more destruction: keep going until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Each round takes the lists away first, so requests made by callbacks collect for the
        // next round. The raw pointers in them stay valid because destroyed objects are freed only
        // after the loop.
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (Component* c : comps) destroyComponentNow(*c);
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (SceneObject* o : objs) destroyNow(*o);
    }
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    // Closing gaps shifts positions, so stored indexes are rewritten: A, null, C becomes A, C, and
    // C moves from 2 to 1.
    std::erase(allComponents_, nullptr);
    for (size_t i = 0; i < allComponents_.size(); ++i) allComponents_[i]->allIndex_ = i;
    std::erase(startPending_, nullptr);
    for (size_t i = 0; i < startPending_.size(); ++i) startPending_[i]->startIndex_ = i;
    for (auto& [order, bucket] : buckets_) {
        std::erase(bucket, nullptr);
        for (size_t i = 0; i < bucket.size(); ++i) bucket[i]->bucketIndex_ = i;
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

// Splits the waiting components into those that can start now and those still asleep, disabled or
// inactive, which wait for a later frame. One registered by a start() call here joins
// startPending_ and misses this round.
void Engine::runStarts() {
    if (startPending_.empty()) return;
    std::vector<Component*> due;
    std::vector<Component*> keep;
    for (Component* c : startPending_) {
        if (!c || c->destroyed_ || c->started_) continue;
        if (c->awoken_ && c->enabled_ && c->sceneObject().activeInHierarchy_) due.push_back(c);
        else keep.push_back(c);
    }
    for (Component* c : due) c->startIndex_ = static_cast<size_t>(-1);
    startPending_ = std::move(keep);
    for (size_t i = 0; i < startPending_.size(); ++i) startPending_[i]->startIndex_ = i;
    // Lower update order first, then age: (order 10, index 3), (0, 7), (0, 5) start as (0, 5), (0,
    // 7), (10, 3).
    std::stable_sort(due.begin(), due.end(), [](const Component* a, const Component* b) {
        int oa = a->updateOrder(), ob = b->updateOrder();
        return oa != ob ? oa < ob : a->creationIndex_ < b->creationIndex_;
    });
    std::vector<Ref<Component>> refs(due.begin(), due.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->destroyed_ || c->started_) continue;
        if (!c->enabled_ || !c->sceneObject().activeInHierarchy_) {
            c->startIndex_ = startPending_.size();
            startPending_.push_back(c);  // switched off by an earlier start: wait
            continue;
        }
        c->started_ = true;
        c->start();
    }
}

void Engine::runUpdates(bool late) {
    // Components sit all over memory: ask for a later one, then its object, while this one
    // runs (a hint only; a slot emptied meanwhile is skipped).
    constexpr size_t kObjectAhead = 4, kComponentAhead = 8;
    for (auto& [order, bucket] : buckets_) {
        // The size is fixed on entry, so components added to this bucket during the pass wait for
        // the next one. Indexes stay usable when the vector reallocates.
        const size_t n = bucket.size();
        for (size_t i = 0; i < n && i < bucket.size(); ++i) {
            if (i + kComponentAhead < bucket.size())
                if (const Component* ahead = bucket[i + kComponentAhead]) prefetchTwoLines(ahead);  // slots may be emptied
            // Its active flag and the transform nearly every update reads lead the object.
            if (i + kObjectAhead < bucket.size())
                if (const Component* ahead = bucket[i + kObjectAhead]) prefetchTwoLines(ahead->object_);
            Component* c = bucket[i];
            if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->sceneObject().activeInHierarchy_) continue;
            if (late) c->lateUpdate();
            else c->update();
            // Both callbacks were Component's empty ones: nothing to run from now on. The
            // slot is freed like a destroyed component's (the list is compacted later).
            if (c->inheritsEmptyUpdate_ && c->inheritsEmptyLateUpdate_ && i < bucket.size() && bucket[i] == c) {
                // Both flags are required because update() and lateUpdate() share this bucket. The
                // component stays in allComponents_, so lookups and application events still reach
                // it.
                bucket[i] = nullptr;
                needsCompaction_ = true;
            }
        }
    }
}

void Engine::step(float realSeconds) {
    time_.advance(realSeconds);                          // 1
    // Runs before runStarts(), so components registered here can start in this same frame.
    scenes_->update();                                   // 2
    // Indexed because a frameStart() may create another service and grow the list; the new one
    // then gets its call in this frame too.
    for (size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->frameStart();
    runStarts();                                         // 3
    runUpdates(false);                                   // 4
    scheduler_.runDue();                                 // 5
    runUpdates(true);                                    // 6
    physics_->step();                                    // 7
    finishDestruction();                                 // 8
    input_.endFrame();
}

// Passes over inactive objects, whereas findObjectByDataId() returns them as well.
SceneObject* Engine::findObject(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

SceneObject* Engine::findObjectByDataId(std::string_view id) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->dataId_ == id) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::objectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

void Engine::sendApplicationFocus(bool focused) {
    // Callbacks may register components and grow allComponents_, hence the copy. Activity is
    // tested at each turn, so a component disabled by an earlier callback is skipped.
    std::vector<Ref<Component>> refs(allComponents_.begin(), allComponents_.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onApplicationFocus(focused);
}

void Engine::sendApplicationPause(bool paused) {
    std::vector<Ref<Component>> refs(allComponents_.begin(), allComponents_.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && c->isActiveAndEnabled()) c->onApplicationPause(paused);
}

}  // namespace engine
