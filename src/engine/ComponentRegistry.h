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

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

}  // namespace engine
