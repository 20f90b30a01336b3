#pragma once
// One value of scene data being read into a described field. The scene loader (and the
// scenario runner's `set`) implement it over JSON; codecs only see this interface, so
// component headers never pull in the JSON library.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Asset;
class Component;
class ComponentRegistry;
class SceneObject;

class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual bool isNull() const = 0;
    virtual bool isBool() const = 0;
    virtual bool isNumber() const = 0;
    virtual bool isInteger() const = 0;
    virtual bool isString() const = 0;
    virtual bool isArray() const = 0;
    virtual bool isObject() const = 0;

    virtual bool asBool() const = 0;
    virtual long long asInteger() const = 0;
    virtual double asNumber() const = 0;
    virtual std::string asString() const = 0;

    virtual size_t size() const = 0;                                     // arrays
    virtual std::unique_ptr<FieldReader> element(size_t i) const = 0;    // arrays
    virtual std::unique_ptr<FieldReader> member(std::string_view name) const = 0;  // objects; null if absent
    virtual std::vector<std::string> memberNames() const = 0;

    // Records why the value cannot be read (the loader adds the file and JSON path).
    // Always returns false so codecs can `return r.fail("...")`.
    virtual bool fail(std::string reason) = 0;

    // Resolution services of the load in progress. Null when nothing matches.
    virtual SceneObject* resolveObject(std::string_view id) = 0;
    virtual std::shared_ptr<Asset> resolveAsset(std::string_view kind, std::string_view name) = 0;
    virtual const ComponentRegistry* registry() const = 0;
};

}  // namespace engine
