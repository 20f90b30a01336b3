#pragma once
// The persistent key-value store the game keeps its progress in. Values are typed:
// reading a key stored with another type gives the default.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class StoredType { Int, Float, String };

class StoredSettings {
public:
    virtual ~StoredSettings() = default;

    virtual int getInt(std::string_view key, int def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def = "") const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Every stored key with its type, sorted by key (for reports and tests).
    struct Entry {
        std::string key;
        StoredType type;
        std::string value;  // decimal text for numbers
    };
    virtual std::vector<Entry> entries() const = 0;
};

}  // namespace engine
