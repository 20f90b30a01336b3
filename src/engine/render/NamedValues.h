#pragma once
// A table of values by name, read from a JSON object ({"_Shine": 0.47, "_DirtAmount": 0}):
// shader properties of materials and exposed parameters of audio mixers.
#include <map>
#include <string>
#include <string_view>

#include "engine/Describe.h"

namespace engine {

template <class V>
struct NamedValues {
    std::map<std::string, V, std::less<>> values;

    const V* find(std::string_view name) const {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    V* find(std::string_view name) {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view name) const { return values.find(name) != values.end(); }
    void set(std::string_view name, const V& v) {
        if (V* slot = find(name)) *slot = v;
        else values.emplace(std::string(name), v);
    }
};

// Each member of the object is read with the value type's own codec; reports list the
// entries as [name, value] pairs in name order.
template <class V>
struct FieldCodec<NamedValues<V>> {
    static bool read(FieldReader& r, NamedValues<V>& out) {
        if (!r.isObject()) return r.fail("expected an object of names and values");
        NamedValues<V> tmp;
        for (const std::string& name : r.memberNames()) {
            auto m = r.member(name);
            V v{};
            if (!m || !FieldCodec<V>::read(*m, v)) return false;
            tmp.values[name] = v;
        }
        out = std::move(tmp);
        return true;
    }
    static FieldValue value(const NamedValues<V>& t) {
        FieldValue f;
        f.isList = true;
        for (const auto& [name, v] : t.values) f.list.push_back(FieldValue::makeList({FieldValue(name), FieldCodec<V>::value(v)}));
        return f;
    }
};

}  // namespace engine
