/*
 * Turns a scene-data list of calls into closures that can be run later, each with a label. Every
 * entry goes through the same path: its fields are checked, its target object is resolved, a
 * component and operation are chosen, and the argument is bound. Reading stops at the first bad
 * entry with an error on the offending field, and the calls appended before it stay in the output.
 */
#include "engine/ComponentRegistry.h"
#include "engine/Describe.h"

namespace engine {

bool readBoundCalls(FieldReader& r, std::vector<BoundCall>& out) {
    // Null counts as an empty list: success, with nothing appended.
    if (r.isNull()) return true;
    if (!r.isArray()) return r.fail("expected a list of calls");
    for (size_t i = 0; i < r.size(); ++i) {
        auto e = r.element(i);
        if (!e->isObject()) return e->fail("expected {\"target\", \"call\"}");
        for (const std::string& n : e->memberNames())
            if (n != "target" && n != "component" && n != "call" && n != "arg")
                return e->member(n)->fail("unknown field \"" + n + "\"");
        auto target = e->member("target");
        auto call = e->member("call");
        if (!target || !target->isString()) return e->fail("missing \"target\" object id");
        if (!call || !call->isString()) return e->fail("missing \"call\" operation name");
        std::string id = target->asString();
        std::string op = call->asString();
        SceneObject* obj = e->resolveObject(id);
        if (!obj) return target->fail("dangling reference to \"" + id + "\"");

        // Find the component and its operation.
        Component* comp = nullptr;
        const MethodInfo* method = nullptr;
        const ComponentRegistry* reg = e->registry();
        if (auto type = e->member("component")) {
            if (!type->isString()) return type->fail("expected a component type name");
            const TypeInfo* info = registryFind(reg, type->asString());
            if (!info) return type->fail("unknown component type \"" + type->asString() + "\"");
            // The type test also accepts derived types, and the first match in the object's
            // component order is taken.
            for (const auto& c : obj->allComponents())
                if (c && info->isInstance(*c)) {
                    comp = c.get();
                    break;
                }
            if (!comp) return type->fail("object \"" + id + "\" has no " + info->name);
            method = info->method(op);
            if (!method) return call->fail(info->name + " has no operation \"" + op + "\"");
        } else {
            // With no type named, the first component whose registered type offers the operation
            // wins; without a registry none can match.
            for (const auto& c : obj->allComponents()) {
                if (!c || !reg) continue;
                const TypeInfo* info = reg->typeOf(*c);
                if (const MethodInfo* m = info ? info->method(op) : nullptr) {
                    comp = c.get();
                    method = m;
                    break;
                }
            }
            if (!method) return call->fail("no component of \"" + id + "\" has an operation \"" + op + "\"");
        }

        auto arg = e->member("arg");
        if (method->takesArgument && !arg) return e->fail("operation \"" + op + "\" needs an \"arg\"");
        std::function<void(Component&)> fn = method->bind(arg.get());
        if (!fn) return false;  // bind already recorded why
        Ref<Component> ref(comp);
        // The component is looked up through the Ref at each run, so the call does nothing once
        // that yields null. Target "gate" with call "open" is labelled "gate.open".
        out.push_back({[ref, fn] {
                           if (Component* c = ref.get()) fn(*c);
                       },
                       id + "." + op});
    }
    return true;
}

}  // namespace engine
