/*
 * Implements the object tree: activation, parenting, sibling lookup and attaching components.
 * Parent and child links are plain pointers kept in step on both sides by setParent(), and a child
 * takes its parent's scene. Changes that affect whether objects are active are passed to the
 * engine, which works out the effect on the subtree.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

bool liveComponent(const Component* c) { return c && !c->destroyRequested_ && !c->destroyed_; }

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), transform_(*this), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->propagateActivation(*this);
    transform_.markChanged();  // colliders below are switched on or off
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || destroyed_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose is read before relinking, since it depends on the old chain of parents.
    Vector3 worldPos = transform_.position();
    Quaternion worldRot = transform_.rotation();
    Vector3 worldScale = transform_.lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        scene_ = parent_->scene_;
        // A child has no survival flag of its own; it shares the fate of its root.
        dontDestroyOnLoad_ = false;
    }
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        Vector3 ps = parent_ ? parent_->transform_.lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0
        // the 6 is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // Children follow their parent's scene.
    std::vector<SceneObject*> stack(children_.begin(), children_.end());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = scene_;
        stack.insert(stack.end(), o->children_.begin(), o->children_.end());
    }
    transform_.markChanged();  // a new chain of parents: new world pose, maybe a new body
    engine_->propagateActivation(*this);
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (SceneObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Roots report 0, the same as a first child.
size_t SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<size_t>(it - parent_->children_.begin());
}

void SceneObject::setSurvivesSceneLoads(bool survive) {
    if (parent_) return;  // only roots survive on their own; children go with them
    // Passing false only clears the flag; the object stays in its current scene.
    dontDestroyOnLoad_ = survive;
    if (survive) {
        scene_ = &engine_->scenes().persistentScene();
        std::vector<SceneObject*> stack(children_.begin(), children_.end());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->scene_ = scene_;
            stack.insert(stack.end(), o->children_.begin(), o->children_.end());
        }
    }
}

Component& SceneObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // The owner is set before registration, so the engine receives a component that already knows
    // its object.
    ref.object_ = this;
    components_.push_back(std::move(c));
    deafToStays_ = false;  // the newcomer may listen
    engine_->registerComponent(ref);
    return ref;
}

}  // namespace engine
