#pragma once
// Resolves the names scenarios use for things in the world:
//   "#id"              the object with that id in the loaded scene data;
//   "Type.field"       the object (or value) that field of the first live Type refers to;
//   "Type.field[i]"    the same for element i of a list field.
#include <string>

#include "engine/Engine.h"
#include "engine/ComponentRegistry.h"

struct FieldAddress {
    engine::Component* component = nullptr;  // the first live component of the type
    const engine::MemberInfo<engine::Component>* field = nullptr;
    const engine::TypeInfo* type = nullptr;
    bool indexed = false;
    size_t index = 0;
};

class Address {
public:
    Address(engine::Engine& engine, const engine::ComponentRegistry& registry) : engine_(engine), registry_(registry) {}

    // The object an address names, or null with `error` set.
    engine::SceneObject* object(const std::string& address, std::string& error) const;
    // The field a "Type.field[i]" address names, or false with `error` set.
    bool field(const std::string& address, FieldAddress& out, std::string& error) const;
    // The first live component of a registered type (inactive objects included).
    engine::Component* firstOfType(const engine::TypeInfo& type) const;
    // A field's current value (an element when indexed).
    engine::FieldValue value(const FieldAddress& a, std::string& error) const;

private:
    engine::Engine& engine_;
    const engine::ComponentRegistry& registry_;
};
