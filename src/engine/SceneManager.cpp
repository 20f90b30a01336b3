/*
 * Owns the scenes, keeps one of them active, and swaps scene files in and out. Immediate and
 * asynchronous loads both end in activate(), which builds a new scene, unloads the old ones unless
 * the load is additive, and only then lets the awakes run. Asynchronous loads wait in pending_ and
 * move one step per update(). Failures are reported through lastError_, which a failed
 * asynchronous load copies into its operation. Scenes are held by unique_ptr, so a Scene pointer
 * stays good while the list grows, until unloadScene() erases that scene.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/ContentPaths.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine), loader_(std::make_unique<SceneLoader>(engine)) {
    // The persistent scene must exist first: setActiveScene(), loadedScenes() and unloadScene()
    // compare against it to leave it out.
    persistent_ = &createScene("DontDestroyOnLoad");
    active_ = &createScene("Untitled");
}

// Defined here because the header only forward-declares SceneLoader, and unique_ptr needs the full
// type to delete it.
SceneManager::~SceneManager() = default;

Scene& SceneManager::createScene(std::string name, int buildIndex) {
    auto s = std::make_unique<Scene>();
    // Handles start at 1 and are not reused, so 0 can stand for no scene and a stale handle finds
    // nothing rather than a newer scene.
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

// With several loaded scenes of one name, the earliest created wins.
Scene* SceneManager::sceneByName(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->isLoaded && s->name == name) return s.get();
    return nullptr;
}

Scene* SceneManager::sceneByHandle(int handle) const {
    for (const auto& s : scenes_)
        if (s->isLoaded && s->handle == handle) return s.get();
    return nullptr;
}

// Returns a separate list, so a caller may unload scenes while walking it, as activate() does.
std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s->isLoaded && s.get() != persistent_) out.push_back(s.get());
    return out;
}

void SceneManager::unloadScene(Scene& scene) {
    if (&scene == persistent_ || &scene == building_) return;
    // Roots are gathered first so that no destroy runs while engine_.objects() is being walked;
    // children go with their roots.
    std::vector<SceneObject*> roots;
    for (const auto& o : engine_.objects())
        if (o->scene() == &scene && !o->parent()) roots.push_back(o.get());
    for (SceneObject* r : roots) engine_.destroyImmediate(*r);
    scene.isLoaded = false;
    if (active_ == &scene) {
        active_ = nullptr;
        // No break here: the last match wins, so the most recently created loaded scene becomes
        // active, or none if only the persistent scene is left.
        for (const auto& s : scenes_)
            if (s->isLoaded && s.get() != persistent_) active_ = s.get();
    }
    // Frees the Scene; the caller's reference is dangling from here on.
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

bool SceneManager::loadBuildList() {
    // Set before the read, so a failed attempt counts too and ensureBuildList() does not repeat it
    // on every load.
    buildListTried_ = true;
    const std::string file = ContentPaths::kBuildListFile;
    auto doc = loader_->read(file, lastError_);
    if (!doc) return false;
    const auto& j = doc->json;
    auto fail = [&](std::string path, std::string reason) {
        lastError_ = {file, std::move(path), std::move(reason)};
        return false;
    };
    if (!j.is_object()) return fail("/", "expected {\"scenes\": [...]}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "scenes") return fail("/" + it.key(), "unknown key \"" + it.key() + "\"");
    auto scenes = j.find("scenes");
    if (scenes == j.end() || !scenes->is_array()) return fail("/scenes", "expected a list of scene names");
    std::vector<std::string> list;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const std::string path = "/scenes/" + std::to_string(i);
        const auto& e = (*scenes)[i];
        if (!e.is_string()) return fail(path, "expected a scene name");
        std::string name = e.get<std::string>();
        if (auto why = ContentPaths::refuse(name)) return fail(path, "refused scene name \"" + name + "\": " + *why);
        if (std::find(list.begin(), list.end(), name) != list.end())
            return fail(path, "scene \"" + name + "\" is listed twice");
        list.push_back(std::move(name));
    }
    // Replaced only once every entry has passed, so a failed reread keeps the earlier list and its
    // indices.
    buildList_ = std::move(list);
    return true;
}

void SceneManager::ensureBuildList() {
    if (buildListTried_) return;
    LoadError kept = lastError_;
    const bool present = loadBuildList();
    // Tests whether the reason begins with "missing file", so an absent list stays silent while a
    // malformed one is logged. This relies on the loader's wording of the reason.
    if (!present && lastError_.reason.rfind("missing file", 0) != 0)
        engine_.log().warning("build list unreadable: " + lastError_.message());
    lastError_ = kept;  // a load by name does not fail for a missing or bad build list
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::loadAssets() { return loader_->loadAssets(lastError_); }

std::shared_ptr<SceneDocument> SceneManager::readScene(std::string_view name) {
    const std::string file = ContentPaths::sceneFile(name);
    // The name is checked before anything is read; the path above only serves to name the file in
    // the error.
    if (auto why = ContentPaths::refuse(name)) {
        lastError_ = {file, "/", "refused scene name \"" + std::string(name) + "\": " + *why};
        return nullptr;
    }
    return loader_->read(file, lastError_);
}

bool SceneManager::activate(const SceneDocument& doc, const std::string& name, bool additive) {
    // Refuses a nested load while another is building or unloading, since both would change
    // active_ and building_.
    if (building_) {
        lastError_ = {doc.file, "/", "cannot load \"" + name + "\" while \"" + building_->name + "\" is being loaded"};
        engine_.log().warning(lastError_.message());
        return false;
    }
    // Assets and build list come before the scene is created: a failure here leaves nothing to
    // undo, and buildIndexOf() needs the list.
    if (!loadAssets()) return false;
    ensureBuildList();
    int handle = 0;
    {
        // The enclosing block sets when awakes run: they are held until the batch closes at its
        // end, after the swap and before sceneLoaded is called.
        AwakeBatch batch(engine_);
        Scene& scene = createScene(name, buildIndexOf(name));
        handle = scene.handle;
        const int previous = active_ ? active_->handle : 0;
        active_ = &scene;  // what the build makes belongs to the new scene
        building_ = &scene;
        if (!loader_->buildScene(doc, lastError_)) {
            // Order matters: unloadScene() ignores the scene in building_, so that is cleared
            // first, and with the previous scene active again it has no need to pick a
            // replacement.
            building_ = nullptr;
            active_ = sceneByHandle(previous);
            unloadScene(scene);
            return false;
        }
        if (additive) {
            // The earlier scene is looked up by handle; if it is gone, the new one stays active.
            if (Scene* before = sceneByHandle(previous)) active_ = before;
        } else {
            // Old scenes go before the new one wakes, so its awake sees no stale instances.
            for (Scene* old : loadedScenes())
                if (old != &scene) unloadScene(*old);
            // Set again because an onDestroy during the unloads may have called setActiveScene().
            active_ = &scene;
        }
        building_ = nullptr;  // the awakes below may load scenes again
    }
    // Awakes may have loaded or unloaded scenes again: look the new one up.
    if (Scene* loaded = sceneByHandle(handle); loaded && sceneLoaded) sceneLoaded(*loaded);
    return true;
}

bool SceneManager::loadScene(std::string_view name, bool additive) {
    auto doc = readScene(name);
    if (!doc) return false;
    return activate(*doc, std::string(name), additive);
}

bool SceneManager::loadScene(int buildIndex, bool additive) {
    ensureBuildList();
    // The negative test comes first, because the cast would turn -1 into a huge index.
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= buildList_.size()) {
        lastError_ = {ContentPaths::kBuildListFile, "/scenes",
                      "no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                          std::to_string(buildList_.size()) + ")"};
        return false;
    }
    return loadScene(std::string(buildList_[static_cast<size_t>(buildIndex)]), additive);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    op->name_ = std::string(name);
    op->additive_ = additive;
    // With kActivationFrames at 2 this is 1: updates one to three load, the fourth uses up the
    // wait, and the fifth activates, provided activation is allowed by then.
    op->framesLeft_ = kActivationFrames - 1;
    // Nothing is checked yet; a bad name or missing file shows up in the first update().
    pending_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex, bool additive) {
    ensureBuildList();
    if (buildIndex >= 0 && static_cast<size_t>(buildIndex) < buildList_.size())
        return loadSceneAsync(std::string(buildList_[static_cast<size_t>(buildIndex)]), additive);
    // Fails on the next frame like any other bad load, so `completed` can still be set.
    auto op = loadSceneAsync(std::string_view(), additive);
    op->refused_ = true;
    op->error_ = {ContentPaths::kBuildListFile, "/scenes",
                  "no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                      std::to_string(buildList_.size()) + ")"};
    return op;
}

SceneObject* SceneManager::instantiateTemplate(std::string_view name, SceneObject* parent) {
    const std::string file = ContentPaths::templateFile(name);
    if (auto why = ContentPaths::refuse(name)) {
        lastError_ = {file, "/", "refused template name \"" + std::string(name) + "\": " + *why};
        return nullptr;
    }
    if (!loadAssets()) return nullptr;
    auto doc = loader_->read(file, lastError_);
    if (!doc) return nullptr;
    return loader_->buildTemplate(*doc, parent, lastError_);
}

void SceneManager::update() {
    if (pending_.empty()) return;
    // A completion callback may start another load: walk a copy.
    auto ops = pending_;
    // The copy shares the operations themselves, so their progress is real; loads queued by a
    // callback join pending_ and first advance on the next update().
    for (auto& op : ops) advance(*op);
    std::erase_if(pending_, [](const std::shared_ptr<AsyncOperation>& op) { return op->done_; });
}

void SceneManager::advance(AsyncOperation& op) {
    // Finished (or failed) on an earlier frame: nothing left to do.
    if (op.done_) return;
    // Refused at the request (no such build index): report it now.
    if (op.refused_) {
        // finish() copies lastError_ into the operation, so the stored reason has to be put there
        // first.
        lastError_ = op.error_;
        return finish(op, false);
    }
    // Loading: the file is read on the first frame and the progress climbs to 0.9.
    if (op.loadFrame_ < kLoadFrames) {
        if (op.loadFrame_ == 0) {
            op.document_ = readScene(op.name_);
            if (!op.document_) return finish(op, false);
        }
        ++op.loadFrame_;
        // The last step assigns 0.9f outright, so code waiting for that value is not upset by
        // rounding.
        op.progress_ = op.loadFrame_ == kLoadFrames ? 0.9f : 0.9f * static_cast<float>(op.loadFrame_) / kLoadFrames;
        return;
    }
    // Held: stays at 0.9 until activation is allowed.
    if (!op.allowSceneActivation) return;
    // Activating: a frame passes before the scene is there.
    if (op.framesLeft_ > 0) {
        --op.framesLeft_;
        return;
    }
    // Activation can still fail here, for instance on bad objects or while another load is
    // building; the operation then ends as failed.
    finish(op, activate(*op.document_, op.name_, op.additive_));
}

// Sets the final state before calling completed, so the callback sees the result. On failure the
// progress stays where it stopped: 0 for an unreadable file, 0.9 for a failed activation.
void SceneManager::finish(AsyncOperation& op, bool ok) {
    op.done_ = true;
    op.failed_ = !ok;
    if (ok) op.progress_ = 1.0f;
    else op.error_ = lastError_;
    op.document_.reset();
    if (op.completed) op.completed(op);
}

}  // namespace engine
