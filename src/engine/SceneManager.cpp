#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
    persistent_ = &createScene("DontDestroyOnLoad");
    active_ = &createScene("Untitled");
}

SceneManager::~SceneManager() = default;

Scene& SceneManager::createScene(std::string name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->handle = ++nextHandle_;
    s->name = std::move(name);
    s->buildIndex = buildIndex;
    Scene& ref = *s;
    scenes_.push_back(std::move(s));
    return ref;
}

bool SceneManager::setActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded || scene == persistent_) return false;
    active_ = scene;
    return true;
}

Scene* SceneManager::sceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->isLoaded && s->name == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s->isLoaded && s.get() != persistent_) out.push_back(s.get());
    return out;
}

void SceneManager::unloadScene(Scene& scene) {
    if (&scene == persistent_) return;
    std::vector<SceneObject*> roots;
    for (const auto& o : engine_.objects())
        if (o->scene() == &scene && !o->parent()) roots.push_back(o.get());
    for (SceneObject* r : roots) engine_.destroyImmediate(*r);
    scene.isLoaded = false;
    if (active_ == &scene) {
        active_ = nullptr;
        for (const auto& s : scenes_)
            if (s->isLoaded && s.get() != persistent_) active_ = s.get();
    }
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

void SceneManager::update() {}

}  // namespace engine
