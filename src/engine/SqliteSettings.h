#pragma once
// The real stored settings: one SQLite database file in WAL mode. Every set is committed
// before it returns, so progress survives the game being killed.
#include <filesystem>
#include <memory>

#include "engine/Log.h"
#include "engine/SqliteDatabase.h"
#include "engine/SqliteStatement.h"
#include "engine/StoredSettings.h"

namespace engine {

class SqliteSettings : public StoredSettings {
public:
    struct Options {
        // How long to wait for another process that holds the database (another copy of
        // the game, a backup tool) before giving up on an operation.
        int busyTimeoutMs = 2000;
    };

    // Opens `file`, creating it if missing. A damaged file, or one that is not ours, is
    // moved aside to a dated "<file>.<YYYYMMDD-HHMMSS>.corrupt" and a fresh store starts
    // from defaults. If no database can be had (unwritable directory, file locked), it
    // warns and returns memory settings so the game still runs. Never throws.
    static std::unique_ptr<StoredSettings> open(const std::filesystem::path& file, Log& log);
    static std::unique_ptr<StoredSettings> open(const std::filesystem::path& file, Log& log,
                                                const Options& options);

    ~SqliteSettings() override;
    SqliteSettings(const SqliteSettings&) = delete;
    SqliteSettings& operator=(const SqliteSettings&) = delete;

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

    const std::filesystem::path& file() const { return file_; }

private:
    SqliteSettings(SqliteDatabase db, std::filesystem::path file, Log& log);
    bool prepareStatements();
    // Binds the key and steps the lookup; true when a row of `type` is ready to read.
    bool lookUp(StatementUse& use, std::string_view key, StoredType type) const;
    // Runs a write whose parameters are bound; warns when it did not commit.
    void commit(StatementUse& use, std::string_view what, std::string_view key);
    void warn(std::string_view what, std::string_view key, int rc) const;

    // Declared first so it closes after every statement is finalised.
    SqliteDatabase db_;
    std::filesystem::path file_;
    Log& log_;
    // Prepared once, reused for every call (the getters are const, SQLite state is not).
    mutable SqliteStatement select_;
    mutable SqliteStatement exists_;
    mutable SqliteStatement all_;
    SqliteStatement upsert_;
    SqliteStatement delete_;
    SqliteStatement deleteAll_;
};

}  // namespace engine
