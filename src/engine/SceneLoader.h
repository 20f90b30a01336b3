#pragma once
// Turns scene and template files (JSON under the content folder) into scene objects, and
// content/assets.json into the engine's asset library.
//
// File format (scenes/NAME.json, templates/NAME.json):
//   {"objects": [{"id": "train", "name": "Train", "tag": "Player", "active": true,
//                 "parent": "<id>", "survivesSceneLoads": false,
//                 "transform": {"position": [x, y, z], "rotation": [x, y, z, w] | {"euler": [x, y, z]},
//                               "scale": [x, y, z]},
//                 "components": [{"type": "Collider", "enabled": true, "fields": {...}}]}]}
// - Every key is optional except "objects"; unknown keys are errors (they are typos).
//   "name" defaults to the id, then to "Object"; "tag" to "Untagged".
// - "transform" is local to the parent (degrees for euler angles).
// - "parent" names an object of the same file, declared earlier or later. Objects are made
//   in file order except that a parent always comes before its children.
// - "survivesSceneLoads" only applies to root objects; on a child it is ignored with a warning.
// - Ids are scoped to one build: each template instantiation resolves its own ids.
// - A template has exactly one root (object without a parent); several are an error. It
//   may say {"root": "<id>"} as a check that the right object is the root.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/SceneManager.h"

namespace engine {

class Engine;
class SceneObject;

// A scene or template file, read and parsed, waiting to be built.
struct SceneDocument {
    std::string file;  // as errors name it, e.g. "scenes/Splash.json"
    nlohmann::json json;
};

class SceneLoader {
public:
    explicit SceneLoader(Engine& engine);

    // Reads and parses content/<relativeFile>. Null on a missing file or bad JSON (the
    // reason gives line and column).
    std::shared_ptr<SceneDocument> read(const std::string& relativeFile, LoadError& error) const;
    static std::shared_ptr<SceneDocument> parse(std::string_view text, std::string file, LoadError& error);

    // Builds every object of a scene document into the active scene inside one awake
    // batch (so every object, component, field and reference exists before the first
    // awake). On failure everything built is destroyed again and the error says why.
    // `built` receives the root objects made.
    bool buildScene(const SceneDocument& doc, LoadError& error, std::vector<SceneObject*>* built = nullptr);
    // Builds a template under `parent` (null: a root of the active scene); returns its root.
    SceneObject* buildTemplate(const SceneDocument& doc, SceneObject* parent, LoadError& error);

    // Reads content/assets.json into engine.assets(): {"<kind>": [{"name": ..., fields}]},
    // each kind made through registry.assetFactory(kind). Done once per engine; a content
    // folder without the file simply has no assets. All or nothing: on an error no asset
    // of the file is added and a later call tries again.
    bool loadAssets(LoadError& error);
    bool assetsLoaded() const { return assetsLoaded_; }

private:
    bool build(const SceneDocument& doc, bool isTemplate, SceneObject* parent, LoadError& error,
               std::vector<SceneObject*>& roots);

    Engine& engine_;
    bool assetsLoaded_ = false;
};

}  // namespace engine
