/*
 * Turns the address strings of a scenario into live objects and field values. field() splits the
 * text, looks type and field up in the registry and picks the first live component; value() reads
 * through that result, and object() chains the two, except that a '#' address goes straight to the
 * engine's data id lookup. Nothing is cached, so each call sees the world as it is at that moment.
 */
#include "Address.h"

#include <charconv>

engine::Component* Address::firstOfType(const engine::TypeInfo& type) const {
    for (engine::Component* c : engine_.findObjectsOfType<engine::Component>(true))
        if (type.isInstance(*c)) return c;
    return nullptr;
}

bool Address::field(const std::string& address, FieldAddress& out, std::string& error) const {
    auto dot = address.find('.');
    // Both sides of the first dot must be non-empty, so "Door", ".open" and "Door." are refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == address.size()) {
        error = "\"" + address + "\" is not \"Type.field\"";
        return false;
    }
    std::string typeName = address.substr(0, dot);
    std::string fieldName = address.substr(dot + 1);
    out = FieldAddress{};
    if (auto open = fieldName.find('['); open != std::string::npos) {
        auto close = fieldName.find(']', open);
        // The bracket must end the address: "items[2]" passes, "items[2]x" does not.
        if (close == std::string::npos || close != fieldName.size() - 1) {
            error = "\"" + address + "\": bad list index";
            return false;
        }
        std::string digits = fieldName.substr(open + 1, close - open - 1);
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), out.index);
        // The whole text between the brackets must be one unsigned number, so "[]", "[-1]" and
        // "[2x]" fail here.
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
            error = "\"" + address + "\": bad list index";
            return false;
        }
        out.indexed = true;
        fieldName = fieldName.substr(0, open);
    }
    out.type = registry_.find(typeName);
    if (!out.type) {
        error = "\"" + address + "\": no component type " + typeName;
        return false;
    }
    out.field = out.type->field(fieldName);
    if (!out.field) {
        error = "\"" + address + "\": " + typeName + " has no field " + fieldName;
        return false;
    }
    out.component = firstOfType(*out.type);
    if (!out.component) {
        error = "\"" + address + "\": no live " + typeName;
        return false;
    }
    return true;
}

engine::FieldValue Address::value(const FieldAddress& a, std::string& error) const {
    engine::FieldValue v = a.field->value(*a.component);
    if (!a.indexed) return v;
    if (!v.isList) {
        error = a.type->name + "." + a.field->name + " is not a list";
        return {};
    }
    if (a.index >= v.list.size()) {
        error = a.type->name + "." + a.field->name + "[" + std::to_string(a.index) + "] is past the end (" +
                std::to_string(v.list.size()) + " entries)";
        return {};
    }
    return v.list[a.index];
}

engine::SceneObject* Address::object(const std::string& address, std::string& error) const {
    if (address.empty()) {
        error = "empty address";
        return nullptr;
    }
    if (address[0] == '#') {
        engine::SceneObject* o = engine_.findObjectByDataId(address.substr(1));
        if (!o) error = "no object with id \"" + address.substr(1) + "\"";
        return o;
    }
    FieldAddress f;
    if (!field(address, f, error)) return nullptr;
    engine::FieldValue v = value(f, error);
    // value() returns an empty value on failure, so `error` is the only sign of it. Callers must
    // therefore pass `error` in empty.
    if (!error.empty()) return nullptr;
    if (auto* o = std::get_if<engine::SceneObject*>(&v.value); o && *o) return *o;
    error = "\"" + address + "\" refers to no object";
    return nullptr;
}
