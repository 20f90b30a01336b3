/*
 * Reads described fields out of parsed JSON. A root reader owns the shared context, while
 * element() and member() make child readers that hold a plain pointer to that context and one to
 * their parent, so the chain of readers mirrors the nesting of the JSON. No path text is built
 * until fail() walks the chain upwards, and the context then keeps the first failure.
 */
#include "engine/JsonFieldReader.h"

#include <limits>

#include "engine/Engine.h"

namespace engine {

bool JsonReadContext::fail(const std::string& path, std::string reason) {
    if (failed) return false;
    failed = true;
    // The failed flag is set even when no error receiver is given, so later failures stay silent
    // either way. A failure at the document root has an empty path and is reported as "/".
    if (error) *error = LoadError{file, path.empty() ? "/" : path, std::move(reason)};
    return false;
}

// Members initialise in declaration order, and context_ is declared before owned_, so get() runs
// before the pointer is moved from. Reversing the declarations would leave context_ null.
JsonFieldReader::JsonFieldReader(const nlohmann::json& value, std::shared_ptr<JsonReadContext> context, std::string path)
    : value_(value), context_(context.get()), owned_(std::move(context)), path_(std::move(path)) {}

JsonFieldReader::JsonFieldReader(const nlohmann::json& value, const JsonFieldReader& parent, std::string_view key,
                                 size_t index)
    : value_(value), context_(parent.context_), parent_(&parent), key_(key), index_(index), isMember_(index == kMember) {}

std::string JsonFieldReader::path() const {
    // Recursion ends at the root, whose path_ is the prefix: under "/objects", member "a/b" and
    // then element 2 give "/objects/a~1b/2".
    if (!parent_) return path_;
    const std::string above = parent_->path();
    return isMember_ ? child(above, key_) : child(above, index_);
}

bool JsonFieldReader::fail(std::string reason) {
    if (context_->failed) return false;  // only the first failure is kept: skip the path
    return context_->fail(path(), std::move(reason));
}

bool JsonFieldReader::asBool() const { return value_.is_boolean() && value_.get<bool>(); }

long long JsonFieldReader::asInteger() const {
    // This test must come first, because is_number_integer() is also true for unsigned values.
    if (value_.is_number_unsigned()) {
        // Above the signed range: saturate rather than wrap into a negative number.
        auto u = value_.get<unsigned long long>();
        return u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                   ? std::numeric_limits<long long>::max()
                   : static_cast<long long>(u);
    }
    if (value_.is_number_integer()) return value_.get<long long>();
    // A real number loses its fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (value_.is_number()) return static_cast<long long>(value_.get<double>());
    return 0;
}

double JsonFieldReader::asNumber() const { return value_.is_number() ? value_.get<double>() : 0.0; }

std::string JsonFieldReader::asString() const { return value_.is_string() ? value_.get<std::string>() : std::string(); }

size_t JsonFieldReader::size() const { return value_.is_array() || value_.is_object() ? value_.size() : 0; }

std::unique_ptr<FieldReader> JsonFieldReader::element(size_t i) const {
    // Static because the reader keeps a reference to it. An index out of range thus yields a
    // reader of null, not a null pointer as an absent member() does, and its path still names the
    // index asked for.
    static const nlohmann::json kNull;
    const nlohmann::json& e = value_.is_array() && i < value_.size() ? value_[i] : kNull;
    return std::unique_ptr<FieldReader>(new JsonFieldReader(e, *this, std::string_view(), i));
}

std::unique_ptr<FieldReader> JsonFieldReader::member(std::string_view name) const {
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(name);
    if (it == value_.end()) return nullptr;
    // it.key() is passed instead of name because key_ is only a view: the key text lives in the
    // JSON object, while the caller's string may be gone before a failure needs it.
    return std::unique_ptr<FieldReader>(new JsonFieldReader(*it, *this, it.key(), kMember));
}

std::vector<std::string> JsonFieldReader::memberNames() const {
    std::vector<std::string> out;
    if (!value_.is_object()) return out;
    out.reserve(value_.size());
    for (auto it = value_.begin(); it != value_.end(); ++it) out.push_back(it.key());
    return out;
}

SceneObject* JsonFieldReader::resolveObject(std::string_view id) {
    if (context_->resolveObject) return context_->resolveObject(id);
    return context_->engine ? context_->engine->findObjectByDataId(id) : nullptr;
}

std::shared_ptr<Asset> JsonFieldReader::resolveAsset(std::string_view kind, std::string_view name) {
    if (context_->resolveAsset) return context_->resolveAsset(kind, name);
    return context_->engine ? context_->engine->assets().find(kind, name) : nullptr;
}

std::string JsonFieldReader::child(const std::string& path, std::string_view member) {
    std::string out;
    out.reserve(path.size() + member.size() + 1);
    out += path;
    out += '/';
    for (char ch : member) {
        // Escaping in one pass keeps the "~" of a fresh "~1" from being escaped again: "a/b~c"
        // becomes "a~1b~0c".
        if (ch == '~') out += "~0";
        else if (ch == '/') out += "~1";
        else out += ch;
    }
    return out;
}

std::string JsonFieldReader::child(const std::string& path, size_t index) {
    return path + '/' + std::to_string(index);
}

std::unique_ptr<FieldReader> makeJsonFieldReader(const nlohmann::json& value, Engine& engine, std::string file,
                                                 std::string path, LoadError& errorOut) {
    auto context = std::make_shared<JsonReadContext>();
    context->engine = &engine;
    context->registry = engine.registry();
    context->file = std::move(file);
    context->error = &errorOut;
    return std::make_unique<JsonFieldReader>(value, std::move(context), std::move(path));
}

}  // namespace engine
