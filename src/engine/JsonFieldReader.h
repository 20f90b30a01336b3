#pragma once
// The FieldReader over a JSON value: scene files, templates, assets.json and the
// scenario runner's `set` all read described fields through it.
//
// Every reader of one load shares a JsonReadContext: the file name, the LoadError that
// receives the first failure (with the JSON path of the value that failed), and how
// object ids and asset names resolve.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/FieldReader.h"
#include "engine/SceneManager.h"

namespace engine {

class Engine;

struct JsonReadContext {
    Engine* engine = nullptr;
    const ComponentRegistry* registry = nullptr;
    std::string file;                 // as the error names it, e.g. "scenes/Splash.json"
    LoadError* error = nullptr;       // receives the first failure only
    bool failed = false;
    // Null: object ids resolve to the engine's live objects by data id.
    std::function<SceneObject*(std::string_view id)> resolveObject;
    // Null: assets resolve in engine.assets().
    std::function<std::shared_ptr<Asset>(std::string_view kind, std::string_view name)> resolveAsset;

    // Records a failure at `path` unless an earlier one is already recorded. Returns false.
    bool fail(const std::string& path, std::string reason);
};

class JsonFieldReader final : public FieldReader {
public:
    // `value` must outlive the reader; `path` is the JSON pointer of `value` in its file.
    JsonFieldReader(const nlohmann::json& value, std::shared_ptr<JsonReadContext> context, std::string path);

    bool isNull() const override { return value_.is_null(); }
    bool isBool() const override { return value_.is_boolean(); }
    bool isNumber() const override { return value_.is_number(); }
    bool isInteger() const override { return value_.is_number_integer(); }
    bool isString() const override { return value_.is_string(); }
    bool isArray() const override { return value_.is_array(); }
    bool isObject() const override { return value_.is_object(); }

    // Wrong-kind reads give false, 0 or "" instead of throwing; codecs test the kind first.
    bool asBool() const override;
    long long asInteger() const override;
    double asNumber() const override;
    std::string asString() const override;

    // Readers of elements and members are valid while the reader they came from is (they
    // share its context and build their path from it only when a read fails).
    size_t size() const override;
    std::unique_ptr<FieldReader> element(size_t i) const override;
    std::unique_ptr<FieldReader> member(std::string_view name) const override;
    std::vector<std::string> memberNames() const override;

    bool fail(std::string reason) override;

    SceneObject* resolveObject(std::string_view id) override;
    std::shared_ptr<Asset> resolveAsset(std::string_view kind, std::string_view name) override;
    const ComponentRegistry* registry() const override { return context_->registry; }

    // The JSON pointer of this value in its file.
    std::string path() const;
    const nlohmann::json& json() const { return value_; }
    // The JSON pointer of a member or element below `path` ("~" and "/" escaped).
    static std::string child(const std::string& path, std::string_view member);
    static std::string child(const std::string& path, size_t index);

private:
    static constexpr size_t kMember = static_cast<size_t>(-1);
    // A member (index kMember) or element of `parent`; `key` points into the parent's JSON.
    JsonFieldReader(const nlohmann::json& value, const JsonFieldReader& parent, std::string_view key, size_t index);

    const nlohmann::json& value_;
    JsonReadContext* context_;
    std::shared_ptr<JsonReadContext> owned_;    // set on the reader a load or caller made
    const JsonFieldReader* parent_ = nullptr;  // null: path_ is the whole path
    std::string_view key_;                     // member name (when isMember_)
    size_t index_ = 0;                         // element index (otherwise)
    bool isMember_ = false;
    std::string path_;
};

// A reader over `value` for a one-off read outside a load (the scenario runner's `set`):
// ids resolve to live objects by data id, assets in engine.assets(), types through
// engine.registry(); the first failure lands in errorOut. `value` must outlive the reader.
std::unique_ptr<FieldReader> makeJsonFieldReader(const nlohmann::json& value, Engine& engine, std::string file,
                                                 std::string path, LoadError& errorOut);

}  // namespace engine
