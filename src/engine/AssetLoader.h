#pragma once
// The platform's asset loader: initialisation and instantiation of templates by name,
// each finishing on a later frame through a completion callback. Requests complete in
// the order they were made, never inside the call that makes them.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Service.h"

namespace engine {

class Component;
class Engine;
class SceneObject;

class AssetLoader : public Service {
public:
    // Builds a template under a parent (null: a root of the active scene); null on failure.
    using Builder = std::function<SceneObject*(std::string_view name, SceneObject* parent)>;

    explicit AssetLoader(Engine& engine);

    // `done` runs on a later frame. Every call completes, the first and any later ones.
    // With an owner, the completion is dropped if the owner is destroyed (or being
    // destroyed) when it is due.
    void initialise(std::function<void()> done, Ref<Component> owner = {});
    // Builds the template on a later frame and hands `done` its root object, or null when
    // it cannot be built (a warning names the template) or the parent was destroyed (or is
    // being destroyed) meanwhile.
    // With an owner, a request whose owner is destroyed first is dropped unbuilt.
    void instantiate(std::string templateName, SceneObject* parent, std::function<void(SceneObject*)> done,
                     Ref<Component> owner = {});

    bool initialised() const { return initialised_; }
    size_t pendingCount() const { return queue_.size(); }
    // Frames between a request and its completion (at least 1; default 1).
    void setLatencyFrames(int frames) { latency_ = frames < 1 ? 1 : frames; }
    // Replaces how templates are built (the scene manager's template instantiation by default).
    void setBuilder(Builder builder);

    void frameStart() override;

private:
    struct Request {
        long dueFrame = 0;
        bool isInstantiate = false;
        std::string templateName;
        bool hasParent = false;
        Ref<SceneObject> parent;
        bool hasOwner = false;
        Ref<Component> owner;
        std::function<void()> initialised;
        std::function<void(SceneObject*)> instantiated;
    };

    void complete(Request& r);
    SceneObject* build(const Request& r);

    Engine& engine_;
    Builder builder_;
    std::deque<Request> queue_;
    int latency_ = 1;
    bool initialised_ = false;
};

}  // namespace engine
