#pragma once
// Base of every behaviour attached to a scene object. The engine calls the virtual
// callbacks in the fixed frame order (see Engine::step); all are empty by default.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class Collider;
class Engine;
class SceneObject;
class Time;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The base versions tell the engine this type has nothing to run each frame: once both
    // have been reached, the component leaves the per-frame lists (a world full of trigger
    // volumes and markers then costs nothing a frame). An override never calls them.
    virtual void update() { inheritsEmptyUpdate_ = true; }
    virtual void lateUpdate() { inheritsEmptyLateUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    // The base version marks the type as deaf to stays, so that an object whose every
    // component is deaf stops being sent them (trigger volumes and markers mostly are).
    virtual void onTriggerStay(Collider&) { inheritsEmptyStay_ = true; }
    virtual void onTriggerExit(Collider&) {}
    virtual void onApplicationFocus(bool) {}
    virtual void onApplicationPause(bool) {}
    // Lower runs first in start, update and lateUpdate; see engine/UpdateOrder.h.
    virtual int updateOrder() const { return 0; }

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    Time& time() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Routines run until they end, are stopped, or this component's object is
    // deactivated or destroyed. Disabling the component alone does not stop them.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    // Runs fn after delaySeconds of scaled time; earlier requests are never cancelled.
    void invoke(std::function<void()> fn, double delaySeconds);
    void cancelInvokes();

    // Shorthands for lookups on the owning object.
    template <class T> T* component() const;
    template <class T> T* componentInParent() const;
    template <class T> T* componentInChildren(bool includeInactive = false) const;

    // The registered type name of this component (set by the scene loader or by
    // addComponent through the registry); empty for unregistered types.
    const std::string& typeName() const { return typeName_; }
    void setTypeName(std::string n) { typeName_ = std::move(n); }

private:
    friend class Engine;
    friend class SceneObject;
    friend class TriggerDispatcher;
    friend bool liveComponent(const Component* c);

    SceneObject* object_ = nullptr;
    std::string typeName_;
    long creationIndex_ = 0;
    size_t bucketIndex_ = 0;
    size_t allIndex_ = 0;                    // slot in the engine's creation-order list
    size_t startIndex_ = static_cast<size_t>(-1);  // slot in the start queue, or none
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable yet
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool inheritsEmptyUpdate_ = false;
    bool inheritsEmptyLateUpdate_ = false;
    bool inheritsEmptyStay_ = false;
};

}  // namespace engine

#include "engine/SceneObject.h"

namespace engine {
template <class T> T* Component::component() const { return object_->component<T>(); }
template <class T> T* Component::componentInParent() const { return object_->componentInParent<T>(); }
template <class T> T* Component::componentInChildren(bool includeInactive) const {
    return object_->componentInChildren<T>(includeInactive);
}
}  // namespace engine
