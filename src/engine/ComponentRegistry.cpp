/*
 * Looks up described types by name or by live component, and creates components by name.
 */
#include "engine/ComponentRegistry.h"

namespace engine {

const TypeInfo* registryFind(const ComponentRegistry* registry, std::string_view type) {
    return registry ? registry->find(type) : nullptr;
}

const TypeInfo* ComponentRegistry::typeOf(const Component& c) const {
    if (!c.typeName().empty())
        if (const TypeInfo* t = find(c.typeName())) return t;
    // Types are tried in name order, and a base type also matches instances of derived ones.
    for (const auto& [name, info] : types_)
        if (info->isInstance(c)) return info.get();
    return nullptr;
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    const TypeInfo* t = find(name);
    // Abstract types and those without a default constructor have no create function.
    if (!t || !t->create) return nullptr;
    auto c = t->create();
    c->setTypeName(std::string(name));
    return c;
}

}  // namespace engine
