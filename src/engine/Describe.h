/*
 * Builds run-time tables of fields and operations from member pointers, so that scene data can be
 * read into components, and their values reported, without knowing the concrete types. A
 * component's describe() fills a TypeInfo through Describe; each field entry captures its member
 * pointer and leaves reading and reporting to the FieldCodec chosen by the field's C++ type.
 * Codecs for lists, records and references call further codecs or the registry, and a failed read
 * stops the reads around it. Operations take a second path: a binder reads the constant argument
 * once and yields a call to run on a component later.
 */
#pragma once
// How a component type tells the scene loader, the scenario runner and the reports
// about its fields and operations:
//
//   void SplineBasedLocomotive::describe(engine::Describe<SplineBasedLocomotive>& d) {
//       d.field("_maxSpeed", &SplineBasedLocomotive::_maxSpeed);
//       d.method("ToggleEngine", &SplineBasedLocomotive::ToggleEngine);
//   }
//
// Field types: bool, whole and real numbers, strings, enums (by name when the enum has
// an `enumNames` overload, or by number), Vector3, Quaternion, Color, std::vector of any
// of these, Ref<T> to objects, components or interfaces, shared assets, Event<...> lists
// of bound calls, and nested records (structs with `static void describe(engine::Record<R>&)`).
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/FieldReader.h"
#include "engine/FieldValue.h"
#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"

namespace engine {

// One name of an enumeration, for `enumNames` overloads:
//   inline std::span<const engine::EnumName> enumNames(StopMode) { static const ... }
struct EnumName {
    // Held as a bare pointer, so the text must outlive the table; string literals do.
    const char* name;
    int value;
};

// One described field with its type erased: read fills it from data, value reports it. Owner is
// Component for component fields and the struct itself for nested records.
template <class Owner>
struct MemberInfo {
    std::string name;
    std::function<bool(Owner&, FieldReader&)> read;
    std::function<FieldValue(const Owner&)> value;
};

// A described operation: `bind` turns an optional constant argument into a call.
struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    // Gives an empty function when the argument is missing, unwanted or unreadable, so test the
    // result before calling it.
    std::function<std::function<void(Component&)>(FieldReader* arg)> bind;
};

// The table for one component type. Lookups scan in the order of description, so if a name was
// added twice, say by a base and again by the derived type, the first one added is found.
struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component&)> isInstance;
    std::vector<MemberInfo<Component>> fields;
    std::vector<MethodInfo> methods;

    // The result points into fields, so describing another field may invalidate it.
    const MemberInfo<Component>* field(std::string_view n) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MethodInfo* method(std::string_view n) const {
        for (const auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }
};

// Looks up described types by name; defined in ComponentRegistry.h.
class ComponentRegistry;
// Declared here so that reading a reference can look up a component type without this header
// needing the registry's definition.
const TypeInfo* registryFind(const ComponentRegistry* registry, std::string_view type);

template <class R> class Record;

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using target = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using element = T; };
template <class T> struct IsSharedAsset : std::false_type {};
template <class T> struct IsSharedAsset<std::shared_ptr<T>> : std::is_base_of<Asset, T> { using asset = T; };
template <class T> struct IsEvent : std::false_type {};
template <class... A> struct IsEvent<Event<A...>> : std::true_type {};
// enumNames is called unqualified, so an overload in the enum's own namespace is found by
// argument-dependent lookup.
template <class E> concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    { enumNames(e) } -> std::convertible_to<std::span<const EnumName>>;
};
// Met by a class whose static describe() accepts a Record of itself. A component's describe()
// takes a Describe instead, which keeps the two kinds apart.
template <class R> concept IsRecord = std::is_class_v<R> && requires(Record<R>& r) { R::describe(r); };
}  // namespace detail

// The per-type reading and reporting of one field value.
template <class F, class Enable = void>
struct FieldCodec {
    // The condition is false for every type but depends on F, so the error appears only when a
    // field of an unsupported type is described, not when the header is parsed.
    static_assert(sizeof(F) == 0, "this field type cannot be described for scene data");
};

template <>
struct FieldCodec<bool> {
    static bool read(FieldReader& r, bool& out) {
        if (!r.isBool()) return r.fail("expected true or false");
        out = r.asBool();
        return true;
    }
    static FieldValue value(const bool& v) { return FieldValue(v); }
};

template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool read(FieldReader& r, I& out) {
        if (!r.isNumber()) return r.fail("expected a whole number");
        double d = r.asNumber();
        // A number the reader does not class as an integer still passes if it has no fraction: 3.0
        // gives 3, while 3.5 is refused.
        if (!r.isInteger() && d != std::floor(d)) return r.fail("expected a whole number");
        // For an unsigned char field, -1 and 256 are refused here instead of wrapping to 255 and 0
        // in the cast below.
        if (d < static_cast<double>(std::numeric_limits<I>::min()) || d > static_cast<double>(std::numeric_limits<I>::max()))
            return r.fail("number out of range");
        // Integers go through asInteger() because a double holds consecutive whole numbers exactly
        // only up to 2 to the power 53.
        out = r.isInteger() ? static_cast<I>(r.asInteger()) : static_cast<I>(d);
        return true;
    }
    static FieldValue value(const I& v) { return FieldValue(static_cast<long long>(v)); }
};

template <class Fl>
struct FieldCodec<Fl, std::enable_if_t<std::is_floating_point_v<Fl>>> {
    static bool read(FieldReader& r, Fl& out) {
        if (!r.isNumber()) return r.fail("expected a number");
        out = static_cast<Fl>(r.asNumber());
        return true;
    }
    // Widening shows a float's rounding: a float field read from 0.1 is reported as about
    // 0.1000000015.
    static FieldValue value(const Fl& v) { return FieldValue(static_cast<double>(v)); }
};

template <>
struct FieldCodec<std::string> {
    static bool read(FieldReader& r, std::string& out) {
        if (!r.isString()) return r.fail("expected a string");
        out = r.asString();
        return true;
    }
    static FieldValue value(const std::string& v) { return FieldValue(v); }
};

// Enums with an enumNames overload accept a listed name, matched exactly with its case, or a
// listed number. Enums without one refuse strings and take integers unchecked against any list.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(FieldReader& r, E& out) {
        if (r.isString()) {
            if constexpr (detail::HasEnumNames<E>) {
                std::string s = r.asString();
                for (const EnumName& n : enumNames(E{}))
                    if (s == n.name) {
                        out = static_cast<E>(n.value);
                        return true;
                    }
                return r.fail("unknown enum name \"" + s + "\"");
            } else {
                return r.fail("this enum is read by number");
            }
        }
        // Stricter than the integer codec: there is no second chance for a real number without a
        // fraction.
        if (!r.isInteger()) return r.fail("expected an enum name or number");
        long long v = r.asInteger();
        if constexpr (detail::HasEnumNames<E>) {
            bool known = false;
            for (const EnumName& n : enumNames(E{})) known = known || n.value == v;
            if (!known) return r.fail("enum number " + std::to_string(v) + " names no value");
        }
        out = static_cast<E>(v);
        return true;
    }
    static FieldValue value(const E& v) {
        if constexpr (detail::HasEnumNames<E>) {
            for (const EnumName& n : enumNames(E{}))
                if (n.value == static_cast<int>(v)) return FieldValue(std::string(n.name));
        }
        // Reached for enums without names, and for a field holding a value that its list does not
        // name.
        return FieldValue(static_cast<long long>(v));
    }
};

namespace detail {
// Reads n numbers from an array, or the named members of an object.
inline bool readNumbers(FieldReader& r, float* out, size_t minCount, size_t maxCount, const char* const* names) {
    // Fills out in the order of names. Optional entries that are absent keep what the caller put
    // there, which is how a colour given as three numbers gets its alpha of 1. Both out and names
    // must hold maxCount entries.
    if (r.isArray()) {
        // Vectors, with equal bounds, get "expected 3 numbers"; colours get "expected 3 to 4
        // numbers".
        if (r.size() < minCount || r.size() > maxCount)
            return r.fail("expected " + std::to_string(minCount) + (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        for (size_t i = 0; i < r.size(); ++i) {
            auto e = r.element(i);
            if (!e->isNumber()) return e->fail("expected a number");
            out[i] = static_cast<float>(e->asNumber());
        }
        return true;
    }
    if (r.isObject()) {
        // Only the listed names are asked for, so extra members in the object are not reported.
        for (size_t i = 0; i < maxCount; ++i) {
            auto m = r.member(names[i]);
            if (!m) {
                if (i < minCount) return r.fail(std::string("missing member \"") + names[i] + "\"");
                continue;
            }
            if (!m->isNumber()) return m->fail("expected a number");
            out[i] = static_cast<float>(m->asNumber());
        }
        return true;
    }
    return r.fail("expected an array of numbers");
}
}  // namespace detail

template <>
struct FieldCodec<Vector3> {
    static bool read(FieldReader& r, Vector3& out) {
        static const char* const names[] = {"x", "y", "z"};
        float v[3] = {0, 0, 0};
        if (!detail::readNumbers(r, v, 3, 3, names)) return false;
        // Assigned only once all three numbers have been read, so a bad entry leaves out as it
        // was.
        out = {v[0], v[1], v[2]};
        return true;
    }
    static FieldValue value(const Vector3& v) {
        FieldValue f;
        f.isList = true;
        f.list = {{static_cast<double>(v.x)}, {static_cast<double>(v.y)}, {static_cast<double>(v.z)}};
        return f;
    }
};

// Quaternions: [x, y, z, w], or {"euler": [x, y, z]} in degrees.
template <>
struct FieldCodec<Quaternion> {
    static bool read(FieldReader& r, Quaternion& out) {
        // An object must hold "euler"; one with x, y, z and w members is refused here, so of the
        // two forms readNumbers() accepts, only the array is used below.
        if (r.isObject()) {
            auto e = r.member("euler");
            if (!e) return r.fail("expected [x, y, z, w] or {\"euler\": [x, y, z]}");
            Vector3 deg;
            if (!FieldCodec<Vector3>::read(*e, deg)) return false;
            out = Quaternion::euler(deg);
            return true;
        }
        static const char* const names[] = {"x", "y", "z", "w"};
        float v[4] = {0, 0, 0, 1};
        if (!detail::readNumbers(r, v, 4, 4, names)) return false;
        // Hand-written or rounded numbers are rarely of exact unit length, which a rotation needs;
        // [0, 0, 0, 2] becomes [0, 0, 0, 1].
        out = Quaternion{v[0], v[1], v[2], v[3]}.normalized();
        return true;
    }
    // Reports x, y, z, w whichever form was read, so angles given as euler do not come back as
    // angles.
    static FieldValue value(const Quaternion& q) {
        FieldValue f;
        f.isList = true;
        f.list = {{static_cast<double>(q.x)}, {static_cast<double>(q.y)}, {static_cast<double>(q.z)}, {static_cast<double>(q.w)}};
        return f;
    }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static bool read(FieldReader& r, Color& out) {
        if (r.isString()) {
            std::string s = r.asString();
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return r.fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
            float c[4] = {0, 0, 0, 1};
            // Each pass takes two digits. Seven characters give three passes and leave alpha at 1;
            // nine give a fourth pass that sets it.
            for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                int v = 0;
                for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
                    char ch = s[k];
                    int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
                    if (d < 0) return r.fail("bad hex digit in colour");
                    // For "80" v becomes 8, then 8 * 16 + 0 = 128, which is stored as 128 / 255,
                    // about 0.502.
                    v = v * 16 + d;
                }
                c[i] = static_cast<float>(v) / 255.0f;
            }
            out = {c[0], c[1], c[2], c[3]};
            return true;
        }
        static const char* const names[] = {"r", "g", "b", "a"};
        float v[4] = {0, 0, 0, 1};
        if (!detail::readNumbers(r, v, 3, 4, names)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static FieldValue value(const Color& c) {
        FieldValue f;
        f.isList = true;
        f.list = {{static_cast<double>(c.r)}, {static_cast<double>(c.g)}, {static_cast<double>(c.b)}, {static_cast<double>(c.a)}};
        return f;
    }
};

// References: {"ref": "<object id>"} or {"ref": "<object id>", "component": "<Type>"}; null for none.
template <class T>
struct FieldCodec<Ref<T>> {
    // Turns an object id into a pointer during the read, so the reader must already be able to
    // resolve the target object by then.
    static bool read(FieldReader& r, Ref<T>& out) {
        if (r.isNull()) {
            out.reset();
            return true;
        }
        auto id = r.isObject() ? r.member("ref") : nullptr;
        if (!id || !id->isString()) return r.fail("expected {\"ref\": \"<object id>\"}");
        std::string target = id->asString();
        SceneObject* obj = r.resolveObject(target);
        if (!obj) return r.fail("dangling reference to \"" + target + "\"");
        // A reference to a SceneObject is the object itself, and a "component" member beside it is
        // not looked at. For other types the target is searched for among the object's components.
        if constexpr (std::is_same_v<T, SceneObject>) {
            out.reset(obj);
            return true;
        } else {
            T* found = nullptr;
            if (auto type = r.member("component")) {
                if (!type->isString()) return type->fail("expected a component type name");
                std::string typeName = type->asString();
                // The name is looked up in the registry because the instance check belongs to the
                // described type, which may differ from T when T is an interface or a base.
                const TypeInfo* info = registryFind(r.registry(), typeName);
                if (!info) return type->fail("unknown component type \"" + typeName + "\"");
                // A component must be an instance of the named type and also convert to T. The
                // first that does both is taken, and if none does, found stays null and the read
                // fails below.
                for (const auto& c : obj->allComponents())
                    if (c && info->isInstance(*c))
                        if ((found = dynamic_cast<T*>(c.get()))) break;
            } else {
                found = obj->component<T>();
            }
            if (!found) return r.fail("object \"" + target + "\" has no component of the referenced type");
            out.reset(found);
            return true;
        }
    }
    static FieldValue value(const Ref<T>& v) {
        T* p = v.get();
        if (!p) return {};
        if constexpr (std::is_same_v<T, SceneObject>) {
            return FieldValue(p);
        } else {
            // T may be an interface that is not derived from Component, so dynamic_cast is used to
            // reach the Component side of the same object. The report names the owning object, not
            // which of its components is referenced.
            const Component* c = dynamic_cast<const Component*>(p);
            return c ? FieldValue(&const_cast<Component*>(c)->sceneObject()) : FieldValue{};
        }
    }
};

template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static bool read(FieldReader& r, std::shared_ptr<A>& out) {
        if (r.isNull()) {
            out.reset();
            return true;
        }
        if (!r.isString()) return r.fail("expected an asset name");
        std::string name = r.asString();
        // An asset that was not found and one of another class both end as null here and share the
        // message below.
        auto a = std::dynamic_pointer_cast<A>(r.resolveAsset(A::kAssetKind, name));
        if (!a) return r.fail(std::string("missing asset ") + A::kAssetKind + " \"" + name + "\"");
        out = std::move(a);
        return true;
    }
    static FieldValue value(const std::shared_ptr<A>& v) { return v ? FieldValue(v->name()) : FieldValue{}; }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static bool read(FieldReader& r, std::vector<T, A>& out) {
        if (!r.isArray()) return r.fail("expected a list");
        // The list is built apart and moved in at the end: a bad element leaves out unchanged, and
        // a good read replaces the old elements instead of adding to them.
        std::vector<T, A> tmp(r.size());
        for (size_t i = 0; i < r.size(); ++i) {
            auto e = r.element(i);
            if (!FieldCodec<T>::read(*e, tmp[i])) return false;
        }
        out = std::move(tmp);
        return true;
    }
    static FieldValue value(const std::vector<T, A>& v) {
        FieldValue f;
        f.isList = true;
        for (const auto& e : v) f.list.push_back(FieldCodec<T>::value(e));
        return f;
    }
};

// Nested records: a struct with `static void describe(engine::Record<R>&)`.
template <class R>
class Record {
public:
    template <class F, class C>
    Record& field(std::string name, F C::*member) {
        // C may be a base of R, so members inherited by a record can be described as well.
        static_assert(std::is_base_of_v<C, R>);
        members_.push_back({std::move(name),
                            [member](R& o, FieldReader& r) { return FieldCodec<F>::read(r, o.*member); },
                            [member](const R& o) { return FieldCodec<F>::value(o.*member); }});
        return *this;
    }
    const std::vector<MemberInfo<R>>& members() const { return members_; }

    // The table is built on first use and then shared. C++ runs the initialiser of a local static
    // once, even when several threads arrive together.
    static const Record& table() {
        static const Record t = [] {
            Record rec;
            R::describe(rec);
            return rec;
        }();
        return t;
    }

private:
    std::vector<MemberInfo<R>> members_;
};

template <class R>
struct FieldCodec<R, std::enable_if_t<detail::IsRecord<R>>> {
    // Walks the names present in the data, not the table, so fields left out keep the values out
    // already had. Values are written straight into out, so after a failure the fields read before
    // it have changed.
    static bool read(FieldReader& r, R& out) {
        if (!r.isObject()) return r.fail("expected an object");
        const auto& table = Record<R>::table();
        for (const std::string& name : r.memberNames()) {
            const MemberInfo<R>* info = nullptr;
            // There is no break, so a name described twice resolves to the later entry, the
            // opposite of TypeInfo::field().
            for (const auto& m : table.members())
                if (m.name == name) info = &m;
            auto m = r.member(name);
            // Refusing unknown names brings a misspelt field to light, which would otherwise just
            // keep its default.
            if (!info) return m->fail("unknown field \"" + name + "\"");
            if (!info->read(out, *m)) return false;
        }
        return true;
    }
    static FieldValue value(const R& v) {
        FieldValue f;
        f.isList = true;
        // The values come out in the order of description and without their names, so reordering
        // describe() changes the report.
        for (const auto& m : Record<R>::table().members()) f.list.push_back(m.value(v));
        return f;
    }
};

// Event lists: [{"target": "<object id>", "component": "Type", "call": "Operation", "arg": value}].
// "component" may be left out when the operation's name is unique on the target.
bool readBoundCalls(FieldReader& r, std::vector<BoundCall>& out);

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static bool read(FieldReader& r, Event<Args...>& out) {
        // Read into a separate list, so the event keeps its present bound calls if an entry is
        // bad; on success they are replaced, not added to.
        std::vector<BoundCall> calls;
        if (!readBoundCalls(r, calls)) return false;
        out.clearBoundCalls();
        for (auto& c : calls) out.addBoundCall(std::move(c));
        return true;
    }
    // Reports how many calls are bound, not what they target.
    static FieldValue value(const Event<Args...>& e) { return FieldValue(static_cast<long long>(e.boundCallCount())); }
};

namespace detail {
template <class A>
bool readArgument(FieldReader* r, std::decay_t<A>& out) {
    using D = std::decay_t<A>;
    if (!r) return false;
    return FieldCodec<D>::read(*r, out);
}

// Works in two stages: the outer function checks the argument when the call is bound, and the
// inner one runs the operation each time. A component that is not a T is passed over without a
// call.
template <class T, class Fn>
std::function<std::function<void(Component&)>(FieldReader*)> binder(Fn fn) {
    return [fn](FieldReader* arg) -> std::function<void(Component&)> {
        if (arg) {
            arg->fail("this operation takes no argument");
            return nullptr;
        }
        return [fn](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c)) (t->*fn)();
        };
    };
}

// The argument is read once at binding, and every later call passes that stored value. decay_t
// drops references and const, so an operation taking const std::string& gets a string owned by the
// call itself. A missing argument gives nullptr without a fail() message, while an unreadable one
// is reported by its codec.
template <class T, class A, class Fn>
std::function<std::function<void(Component&)>(FieldReader*)> binderWithArg(Fn fn) {
    using D = std::decay_t<A>;
    return [fn](FieldReader* arg) -> std::function<void(Component&)> {
        if constexpr (std::is_pointer_v<D>) {
            // Object or component arguments are read as references and passed while alive.
            using P = std::remove_pointer_t<D>;
            Ref<P> ref;
            if (!arg) return nullptr;
            if (!FieldCodec<Ref<P>>::read(*arg, ref)) return nullptr;
            return [fn, ref](Component& c) {
                // The pointer is fetched from ref at each call, not fixed at binding, so the
                // operation must cope with whatever ref holds by then.
                if (auto* t = dynamic_cast<T*>(&c)) (t->*fn)(ref.get());
            };
        } else {
            D value{};
            if (!arg) return nullptr;
            if (!FieldCodec<D>::read(*arg, value)) return nullptr;
            return [fn, value](Component& c) {
                if (auto* t = dynamic_cast<T*>(&c)) (t->*fn)(value);
            };
        }
    };
}

// Splits a member function pointer into its class, parameter count and parameter type. Only the
// forms below match, so describing an operation with two parameters, or one marked noexcept, does
// not compile.
template <class M> struct MethodTraits;
template <class R, class C> struct MethodTraits<R (C::*)()> { static constexpr int arity = 0; using Class = C; };
template <class R, class C> struct MethodTraits<R (C::*)() const> { static constexpr int arity = 0; using Class = C; };
template <class R, class C, class A> struct MethodTraits<R (C::*)(A)> { static constexpr int arity = 1; using Class = C; using Arg = A; };
template <class R, class C, class A> struct MethodTraits<R (C::*)(A) const> { static constexpr int arity = 1; using Class = C; using Arg = A; };
}  // namespace detail

// Appends entries to a TypeInfo owned elsewhere, which must outlive this object. The calls return
// *this and can be chained.
template <class T>
class Describe {
public:
    explicit Describe(TypeInfo& info) : info_(info) {}

    // A field of T or of one of its bases.
    template <class F, class C>
    Describe& field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the described type or a base");
        info_.fields.push_back({std::move(name),
                                [member](Component& c, FieldReader& r) {
                                    // The table holds plain Component functions, so the owner is
                                    // first cast back to T and then to C, the class the member
                                    // pointer belongs to.
                                    auto* t = dynamic_cast<T*>(&c);
                                    if (!t) return r.fail("component is not of the described type");
                                    return FieldCodec<F>::read(r, static_cast<C&>(*t).*member);
                                },
                                [member](const Component& c) {
                                    auto* t = dynamic_cast<const T*>(&c);
                                    return t ? FieldCodec<F>::value(static_cast<const C&>(*t).*member) : FieldValue{};
                                }});
        return *this;
    }

    // An operation with no argument or one constant argument, callable from event lists
    // and scenarios. Overloaded operations need the wanted overload cast out.
    template <class M>
    Describe& method(std::string name, M fn) {
        using Tr = detail::MethodTraits<M>;
        // A pointer written as &T::f has the class that declares f as its type, so Tr::Class may
        // be a base of T.
        static_assert(std::is_base_of_v<typename Tr::Class, T>, "the operation must belong to the described type or a base");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (Tr::arity == 0) {
            m.bind = detail::binder<T>(fn);
        } else {
            m.takesArgument = true;
            m.bind = detail::binderWithArg<T, typename Tr::Arg>(fn);
        }
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // Takes over the fields and operations a base type describes.
    template <class B>
    Describe& inherit() {
        // B's entries go into the same TypeInfo, at this point in the order. They cast the
        // component to B, which works for a T because T derives from B.
        static_assert(std::is_base_of_v<B, T>);
        Describe<B> base(info_);
        B::describe(base);
        return *this;
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

}  // namespace engine
