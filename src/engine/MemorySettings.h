/*
 * Implements the stored settings interface over an ordered map, so values last only as long as the
 * object.
 */
#pragma once
// Stored settings kept in memory only: for tests and throw-away worlds.
#include <map>
#include <variant>

#include "engine/StoredSettings.h"

namespace engine {

class MemorySettings : public StoredSettings {
public:
    int getInt(std::string_view key, int def = 0) const override;
    float getFloat(std::string_view key, float def = 0) const override;
    std::string getString(std::string_view key, std::string_view def = "") const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    std::vector<Entry> entries() const override;

private:
    // The variant's active member records which setter wrote the key last. std::less<> lets find()
    // take a string_view without first building a std::string.
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values_;
};

}  // namespace engine
