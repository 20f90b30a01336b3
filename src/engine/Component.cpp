/*
 * Gives a component its route to the engine: transform, time, routines and delayed calls are all
 * reached through the owning object, so they need one to be attached.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
Time& Component::time() const { return object_->engine().time(); }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Before an object is attached only the flag is stored; setting the same value again never
    // reaches the engine.
    if (object_) object_->engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::startRoutine(Routine routine) {
    // A destroyed component starts nothing and gets an empty handle back.
    if (destroyed_) return {};
    return engine().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { engine().scheduler().stop(handle); }
void Component::stopAllRoutines() { engine().scheduler().stopAll(*this, false); }

void Component::invoke(std::function<void()> fn, double delaySeconds) {
    if (destroyed_) return;
    engine().scheduler().invoke(*this, std::move(fn), delaySeconds);
}

void Component::cancelInvokes() { engine().scheduler().cancelInvokes(*this); }

}  // namespace engine
