#pragma once
// A described field's value as scenarios and reports see it.
#include <string>
#include <variant>
#include <vector>

namespace engine {

class SceneObject;

struct FieldValue {
    // Numbers: whole ones as long long, real ones as double. References: the object they
    // point at (a component reference gives its object). Null: no value or a null reference.
    using Scalar = std::variant<std::monostate, bool, long long, double, std::string, SceneObject*>;
    Scalar value;
    std::vector<FieldValue> list;  // set for list fields
    bool isList = false;

    FieldValue() = default;
    FieldValue(bool v) : value(v) {}
    FieldValue(long long v) : value(v) {}
    FieldValue(double v) : value(v) {}
    FieldValue(std::string v) : value(std::move(v)) {}
    FieldValue(SceneObject* v) : value(v) {}
    static FieldValue makeList(std::vector<FieldValue> items) {
        FieldValue f;
        f.isList = true;
        f.list = std::move(items);
        return f;
    }
};

}  // namespace engine
