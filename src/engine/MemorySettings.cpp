/*
 * Keeps typed values in one map, where a key holds a single value of a single type. Setters
 * overwrite both value and type, and getters give the default when the key is absent or holds
 * another type.
 */
#include "engine/MemorySettings.h"

#include <sstream>

namespace engine {

int MemorySettings::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // Types are not converted: after setFloat("x", 2), getInt("x", 5) returns 5, although
    // hasKey("x") is true.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}

float MemorySettings::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string MemorySettings::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}

void MemorySettings::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void MemorySettings::setFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
void MemorySettings::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}
bool MemorySettings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemorySettings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void MemorySettings::deleteAll() { values_.clear(); }

// Lists the values as text in key order, since the map is sorted.
std::vector<StoredSettings::Entry> MemorySettings::entries() const {
    std::vector<Entry> out;
    for (const auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v)) out.push_back({k, StoredType::Int, std::to_string(*i)});
        else if (auto* f = std::get_if<float>(&v)) {
            std::ostringstream s;
            // Nine significant digits are enough for any float to read back as the same value;
            // 0.1f is written as 0.100000001. The stream's default of six would lose bits.
            s.precision(9);
            s << *f;
            out.push_back({k, StoredType::Float, s.str()});
        } else out.push_back({k, StoredType::String, std::get<std::string>(v)});
    }
    return out;
}

}  // namespace engine
