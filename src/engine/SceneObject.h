#pragma once
// A node of the world: name, tag, active flag, parent and children, a transform and its
// components. Created and destroyed through the Engine.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Engine;
struct Scene;

// False for a component that is being destroyed (lookups skip it).
bool liveComponent(const Component* c);

class SceneObject : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool hasTag(std::string_view t) const { return tag_ == t; }
    // The id the object had in scene data ("" for objects made at run time).
    const std::string& dataId() const { return dataId_; }
    void setDataId(std::string id) { dataId_ = std::move(id); }

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    // Re-parents, keeping the world pose unless told otherwise. Refuses cycles.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    // Null for an index out of range.
    SceneObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* findChild(std::string_view name) const;
    size_t siblingIndex() const;

    Scene* scene() const { return scene_; }
    bool survivesSceneLoads() const { return dontDestroyOnLoad_; }
    // Marks this object (a root: children follow their parent) to survive non-additive loads.
    void setSurvivesSceneLoads(bool survive);
    bool destroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // Attaches an already-made component (the scene loader builds them by type name).
    Component& attach(std::unique_ptr<Component> c);

    // First component castable to T (interfaces included), enabled or not.
    template <class T> T* component() const {
        for (const auto& c : components_)
            if (liveComponent(c.get()))
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> components() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (liveComponent(c.get()))
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object, then its parents.
    template <class T> T* componentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->component<T>()) return t;
        return nullptr;
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T> T* componentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = component<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->componentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> componentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    friend class TriggerDispatcher;

    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : components<T>()) out.push_back(t);
        for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }
    void refreshActive();

    // What every frame reads of an object (flags, parent, transform) comes first, in the
    // object's first cache lines; names and lists follow.
    Engine* engine_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool deafToStays_ = false;  // every component has been found to ignore trigger stays
    SceneObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<SceneObject*> children_;
    Scene* scene_ = nullptr;
    long creationIndex_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string dataId_;
};

}  // namespace engine

#include "engine/Component.h"
