#pragma once
// Named assets of content/assets.json (audio clips, sprites, materials, sequences, ...).
// Scene data refers to them by name; components hold them by shared pointer, so one
// material is shared by every renderer that names it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

private:
    std::string name_;
};

// The loaded assets by kind ("audio", "sprite", "material", ...) and name.
class AssetLibrary {
public:
    void add(std::string kind, std::shared_ptr<Asset> asset);
    std::shared_ptr<Asset> find(std::string_view kind, std::string_view name) const;
    template <class A> std::shared_ptr<A> get(std::string_view name) const {
        return std::dynamic_pointer_cast<A>(find(A::kAssetKind, name));
    }
    const std::map<std::string, std::map<std::string, std::shared_ptr<Asset>, std::less<>>, std::less<>>& all() const {
        return assets_;
    }

private:
    std::map<std::string, std::map<std::string, std::shared_ptr<Asset>, std::less<>>, std::less<>> assets_;
};

}  // namespace engine
