#pragma once
// Scenes of the world: the build list, the active scene, loads by name or build index,
// additive and asynchronous loads. Objects belong to the scene that was active when
// they were made (children to their parent's scene).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    Scene* activeScene() const { return active_; }
    // False (and nothing changes) for a scene that is not loaded.
    bool setActiveScene(Scene* scene);
    Scene* sceneByName(std::string_view name) const;
    // The scene that survivors of non-additive loads move to.
    Scene& persistentScene() { return *persistent_; }
    // A new, empty, loaded scene (not made active).
    Scene& createScene(std::string name, int buildIndex = -1);
    // Destroys every object of the scene and forgets it.
    void unloadScene(Scene& scene);
    std::vector<Scene*> loadedScenes() const;

    // Frame step 2: asynchronous loads progress here.
    void update();

private:
    Engine& engine_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextHandle_ = 0;
};

}  // namespace engine
