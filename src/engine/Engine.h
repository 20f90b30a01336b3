#pragma once
// The world: objects, time, routines, triggers, stored settings, scenes, input, random
// numbers, log and platform services. One engine runs at a time; tests make one each.
//
// One frame, step(realSeconds):
//   1. advance time            5. routines and delayed calls that are due
//   2. scene loads, services   6. lateUpdate()
//   3. start() that are due    7. trigger detection: enter, stay, exit
//   4. update()                8. deferred destruction
// Steps 3, 4 and 6 run by update order (engine/UpdateOrder.h), then creation order.
// Anything created during a frame starts on the next frame's step 3.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Physics.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/Service.h"
#include "engine/StoredSettings.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UpdateOrder.h"
#include "engine/Vector3.h"

namespace engine {

class ComponentRegistry;
// Scene-data descriptions (engine/Describe.h); declared here so that component headers
// can name their describe() without pulling in the codecs.
template <class T> class Describe;
template <class R> class Record;

struct EngineOptions {
    std::unique_ptr<StoredSettings> settings;  // null: memory settings
    uint32_t seed = 0;
    std::string contentDir;                    // where scenes, templates and assets live
    float fixedDeltaTime = 0.02f;
    bool echoLog = true;                       // print log lines to stderr too
    const ComponentRegistry* registry = nullptr;  // component types for scene data
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Destroyed at the end of the current frame (or of the next one, between frames).
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // Destroys now: only for places that are not walking the world (scene unloads).
    void destroyImmediate(SceneObject& object);

    void step(float realSeconds);

    Time& time() { return time_; }
    StoredSettings& settings() { return *settings_; }
    // Replaces the store (the settings module opens the real database after start-up).
    void setSettings(std::unique_ptr<StoredSettings> s);
    SceneManager& scenes() { return *scenes_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    Physics& physics() { return *physics_; }
    // Named assets of content/assets.json (filled by the scene loader).
    AssetLibrary& assets() { return assets_; }
    Scheduler& scheduler() { return scheduler_; }
    const std::string& contentDir() const { return contentDir_; }
    const ComponentRegistry* registry() const { return registry_; }
    void setRegistry(const ComponentRegistry* r) { registry_ = r; }

    // A platform service, created on first use with T(Engine&).
    template <class T> T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto s = std::make_unique<T>(*this);
        T& ref = *s;
        serviceOrder_.push_back(s.get());
        services_.emplace(std::type_index(typeid(T)), std::move(s));
        return ref;
    }
    template <class T> bool hasService() const { return services_.count(std::type_index(typeid(T))) > 0; }

    // Lookups over the live world, in creation order.
    template <class T> T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : allComponents_)
            if (c && !c->destroyRequested_ && (includeInactive || c->sceneObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : allComponents_)
            if (c && !c->destroyRequested_ && (includeInactive || c->sceneObject().activeInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    SceneObject* findObject(std::string_view name) const;
    SceneObject* findObjectByDataId(std::string_view id) const;
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    std::vector<SceneObject*> objectsWithTag(std::string_view tag) const;

    // While a batch is open, new objects and components do not wake; closing it wakes
    // them in creation order (the scene loader builds a whole scene first).
    void beginAwakeBatch();
    void endAwakeBatch();

    // Delivers onApplicationFocus / onApplicationPause to every live component.
    void sendApplicationFocus(bool focused);
    void sendApplicationPause(bool paused);

    // Used by SceneObject and Component.
    void propagateActivation(SceneObject& object);
    void componentEnabledChanged(Component& c);
    void registerComponent(Component& c);

private:
    void activateComponents(SceneObject& o);
    void deactivateComponents(SceneObject& o);
    void runStarts();
    void runUpdates(bool late);
    void finishDestruction();
    void destroyNow(SceneObject& o);
    void destroyComponentNow(Component& c);
    void collectSubtree(SceneObject& o, std::vector<SceneObject*>& out);
    void unregisterComponent(Component& c);

    Log log_;
    Time time_;
    Random random_;
    Input input_;
    std::unique_ptr<StoredSettings> settings_;
    Scheduler scheduler_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<SceneManager> scenes_;
    std::string contentDir_;
    AssetLibrary assets_;
    const ComponentRegistry* registry_ = nullptr;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> allComponents_;
    std::map<int, std::vector<Component*>> buckets_;
    std::vector<Component*> startPending_;
    std::vector<SceneObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    int awakeBatchDepth_ = 0;
    std::vector<Ref<SceneObject>> batchObjects_;
    std::vector<Ref<Component>> batchComponents_;
    long nextCreation_ = 0;
    bool needsCompaction_ = false;
    bool shuttingDown_ = false;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> serviceOrder_;
};

// Opens an awake batch for the life of the guard.
class AwakeBatch {
public:
    explicit AwakeBatch(Engine& e) : e_(e) { e_.beginAwakeBatch(); }
    ~AwakeBatch() { e_.endAwakeBatch(); }
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;

private:
    Engine& e_;
};

}  // namespace engine
