#pragma once
// Scenes of the world: the build list, the active scene, loads by name or build index,
// additive and asynchronous loads. Objects belong to the scene that was active when
// they were made (children to their parent's scene).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace engine {

class Engine;
class SceneLoader;
class SceneObject;
struct SceneDocument;

// Why scene data could not be loaded: the file, the JSON path and the reason.
struct LoadError {
    std::string file;
    std::string path;    // JSON pointer-like path, e.g. "/objects/3/components/0/fields/_speed"
    std::string reason;
    std::string message() const { return file + ": " + path + ": " + reason; }
};

// A scene load in progress. With allowSceneActivation false the progress stops at 0.9;
// once allowed, the load finishes over the next few frames.
// Frames (step 2): the first reads the file; progress 0.3, 0.6, 0.9 over the first three;
// once activation is allowed, one frame more, then the scene is built and woken, isDone
// turns true, progress 1, `completed` runs. A bad file fails the operation (failed(),
// error()) on the frame that finds it, `completed` running all the same.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }
    const LoadError& error() const { return error_; }
    // Runs once the load is done (on the frame it completes).
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string name_;
    bool additive_ = false;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    int framesLeft_ = 0;       // activation frames still to wait
    int loadFrame_ = 0;        // loading frames done (0..kLoadFrames)
    bool refused_ = false;     // failed before reading (bad build index): error_ says why
    std::shared_ptr<SceneDocument> document_;
    LoadError error_;
};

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
    // Destroys every object of the scene and forgets it (not the scene a load is building).
    void unloadScene(Scene& scene);
    std::vector<Scene*> loadedScenes() const;

    // Build list (content/build.json: {"scenes": ["Splash", "MainMenu", ...]}). Read on
    // first need by index loads and build indices; call it to read it again or to see why
    // it fails (lastError()).
    bool loadBuildList();
    const std::vector<std::string>& buildList() const { return buildList_; }
    int buildIndexOf(std::string_view name) const;

    // Loads content/scenes/NAME.json now. A non-additive load destroys every object not
    // marked to survive and makes the new scene active; an additive one keeps the others.
    // False on bad data, with lastError() saying why; nothing is half-loaded then.
    bool loadScene(std::string_view name, bool additive = false);
    bool loadScene(int buildIndex, bool additive = false);
    // The same, finishing over later frames (frame step 2).
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name, bool additive = false);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex, bool additive = false);
    // Builds content/templates/NAME.json under parent (null: a root of the active scene),
    // with its own id scope. Returns the template's root object, or null (lastError()).
    SceneObject* instantiateTemplate(std::string_view name, SceneObject* parent = nullptr);
    const LoadError& lastError() const { return lastError_; }

    // Reads content/assets.json into engine.assets() (once; every load does it first).
    bool loadAssets();
    SceneLoader& loader() { return *loader_; }

    // Called after every scene load completes (reports list scene changes).
    std::function<void(const Scene&)> sceneLoaded;

    // Frame step 2: asynchronous loads progress here.
    void update();

private:
    static constexpr int kLoadFrames = 3;
    static constexpr int kActivationFrames = 2;

    void ensureBuildList();
    std::shared_ptr<SceneDocument> readScene(std::string_view name);
    // Builds the document as scene `name` and swaps scenes (non-additive), all inside one
    // awake batch so the old scenes are gone before the new one wakes.
    bool activate(const SceneDocument& doc, const std::string& name, bool additive);
    void advance(AsyncOperation& op);
    void finish(AsyncOperation& op, bool ok);
    Scene* sceneByHandle(int handle) const;

    Engine& engine_;
    std::unique_ptr<SceneLoader> loader_;
    bool buildListTried_ = false;
    // The scene being built and swapped in; a load asked for meanwhile (from an onDestroy
    // of the scenes going away) is refused rather than pulling the scene from under it.
    Scene* building_ = nullptr;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    std::vector<std::string> buildList_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    int nextHandle_ = 0;
    LoadError lastError_;
};

}  // namespace engine
