#include "engine/AssetLoader.h"

#include "engine/Engine.h"

namespace engine {

namespace {

// Destroyed, or asked to be (itself or through a parent): it is gone by the end of the frame.
bool going(const SceneObject* o) {
    if (!o) return true;
    for (const SceneObject* p = o; p; p = p->parent())
        if (p->destroyRequested()) return true;
    return false;
}

bool going(const Component* c) { return !c || !liveComponent(c) || going(&c->sceneObject()); }

}  // namespace

AssetLoader::AssetLoader(Engine& engine) : engine_(engine) {}

void AssetLoader::setBuilder(Builder builder) { builder_ = std::move(builder); }

void AssetLoader::initialise(std::function<void()> done, Ref<Component> owner) {
    Request r;
    r.dueFrame = engine_.time().frameCount() + latency_;
    r.hasOwner = static_cast<bool>(owner);
    r.owner = owner;
    r.initialised = std::move(done);
    queue_.push_back(std::move(r));
}

void AssetLoader::instantiate(std::string templateName, SceneObject* parent, std::function<void(SceneObject*)> done,
                              Ref<Component> owner) {
    Request r;
    r.dueFrame = engine_.time().frameCount() + latency_;
    r.isInstantiate = true;
    r.templateName = std::move(templateName);
    r.hasParent = parent != nullptr;
    r.parent = parent;
    r.hasOwner = static_cast<bool>(owner);
    r.owner = owner;
    r.instantiated = std::move(done);
    queue_.push_back(std::move(r));
}

void AssetLoader::frameStart() {
    // Requests made by the completions below are due on a later frame, so this ends;
    // the queue is first in, first out, so completions keep the order of the requests.
    const long frame = engine_.time().frameCount();
    while (!queue_.empty() && queue_.front().dueFrame <= frame) {
        Request r = std::move(queue_.front());
        queue_.pop_front();
        complete(r);
    }
}

void AssetLoader::complete(Request& r) {
    // The component that asked is gone: its callback would reach a dead object.
    if (r.hasOwner && going(r.owner.get())) {
        engine_.log().debug("AssetLoader: dropped a request of a destroyed component" +
                            (r.isInstantiate ? " for template \"" + r.templateName + "\"" : std::string()));
        return;
    }
    if (!r.isInstantiate) {
        initialised_ = true;
        if (r.initialised) r.initialised();
        return;
    }
    SceneObject* instance = build(r);
    if (r.instantiated) r.instantiated(instance);
}

SceneObject* AssetLoader::build(const Request& r) {
    if (r.hasParent && going(r.parent.get())) {
        engine_.log().warning("AssetLoader: template \"" + r.templateName + "\" not instantiated: its parent was destroyed");
        return nullptr;
    }
    SceneObject* instance = builder_ ? builder_(r.templateName, r.parent.get())
                                     : engine_.scenes().instantiateTemplate(r.templateName, r.parent.get());
    if (!instance) {
        std::string reason = builder_ ? std::string("the builder gave nothing") : engine_.scenes().lastError().message();
        engine_.log().warning("AssetLoader: template \"" + r.templateName + "\" could not be instantiated: " + reason);
    }
    return instance;
}

}  // namespace engine
