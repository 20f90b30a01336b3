#pragma once
// The component types scene data may name. Each subsystem adds its types in one explicit
// registration function (registerRailway(registry), ...); nothing registers itself.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Describe.h"

namespace engine {

class ComponentRegistry {
public:
    template <class T>
    void add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        Describe<T> d(*info);
        if constexpr (requires(Describe<T>& x) { T::describe(x); }) T::describe(d);
        types_[std::move(name)] = std::move(info);
    }

    const TypeInfo* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : it->second.get();
    }
    // The described type of a live component: its registered name, else the first type
    // it is an instance of.
    const TypeInfo* typeOf(const Component& c) const;
    // A new component of the named type (its typeName set), or null for unknown types.
    std::unique_ptr<Component> create(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& types() const { return types_; }

    // Asset kinds of content/assets.json. A kind's type A has `static constexpr const char*
    // kAssetKind` and `static void describe(engine::Record<A>&)`; each entry of the kind's
    // list is an object with "name" and the described fields.
    using AssetFactory = std::function<std::shared_ptr<Asset>(FieldReader&)>;
    template <class A>
    void addAsset() {
        assetKinds_[A::kAssetKind] = [](FieldReader& r) -> std::shared_ptr<Asset> {
            auto a = std::make_shared<A>();
            auto name = r.isObject() ? r.member("name") : nullptr;
            if (!name || !name->isString()) {
                r.fail("asset needs a \"name\"");
                return nullptr;
            }
            a->setName(name->asString());
            for (const std::string& n : r.memberNames()) {
                if (n == "name") continue;
                const MemberInfo<A>* info = nullptr;
                for (const auto& m : Record<A>::table().members())
                    if (m.name == n) info = &m;
                auto m = r.member(n);
                if (!info) {
                    m->fail("unknown field \"" + n + "\"");
                    return nullptr;
                }
                if (!info->read(*a, *m)) return nullptr;
            }
            return a;
        };
    }
    const AssetFactory* assetFactory(std::string_view kind) const {
        auto it = assetKinds_.find(kind);
        return it == assetKinds_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, AssetFactory, std::less<>> assetKinds_;
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

}  // namespace engine
