#pragma once
// Where scene data lives under the content folder, and which names may point into it:
// a scene, template or build-list name is a plain file stem, never a path.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentPaths {
public:
    explicit ContentPaths(std::string contentDir) : dir_(std::move(contentDir)) {}

    // Why the name cannot name a content file, or nothing when it can. Refused: empty,
    // over 128 characters, a path separator, a drive colon, "..", a leading dot, control
    // characters. Checked before any file is opened.
    static std::optional<std::string> refuse(std::string_view name);

    // Relative forms, as load errors name them: "scenes/NAME.json", "templates/NAME.json".
    static std::string sceneFile(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
    static std::string templateFile(std::string_view name) { return "templates/" + std::string(name) + ".json"; }
    static constexpr const char* kAssetsFile = "assets.json";
    static constexpr const char* kBuildListFile = "build.json";

    // The file on disk for a relative form above.
    std::string full(std::string_view relative) const;
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

}  // namespace engine
