// The stored-settings contract, held by every backend: the memory store the tests use and
// the SQLite store the game ships with.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include "engine/MemorySettings.h"
#include "engine/SqliteSettings.h"
#include "support/SettingsTexts.h"
#include "support/TempDirectory.h"

using engine::MemorySettings;
using engine::SqliteSettings;
using engine::StoredSettings;
using engine::StoredType;
using testing_support::TempDirectory;

namespace {

// The test parameter: each contract test runs once for each of these values.
enum class Backend { Memory, Sqlite };

// Becomes the last part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Memory ? "Memory" : "Sqlite";
}

// Gives each test a new, empty store behind the common interface, so the same body can run against
// either backend.
class SettingsContract : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        log.setEcho(false);
        if (GetParam() == Backend::Memory) {
            store = std::make_unique<MemorySettings>();
        } else {
            store = SqliteSettings::open(dir / "settings.sqlite3", log);
            // Opening falls back to a memory store when the database cannot be used. Without this
            // check the SQLite run could pass while testing memory a second time.
            ASSERT_NE(dynamic_cast<SqliteSettings*>(store.get()), nullptr) << "fell back to memory";
        }
    }

    // Members are destroyed in reverse order: the store closes first, while the log it was given
    // and the directory holding its file still exist.
    TempDirectory dir;
    engine::Log log;
    std::unique_ptr<StoredSettings> store;
};

TEST_P(SettingsContract, AbsentKeysReadAsTheGivenDefault) {
    EXPECT_FALSE(store->hasKey("Cash"));
    EXPECT_EQ(store->getInt("Cash"), 0);
    EXPECT_EQ(store->getInt("Cash", 250), 250);
    EXPECT_EQ(store->getFloat("Music"), 0.0f);
    EXPECT_EQ(store->getFloat("Music", 0.7f), 0.7f);
    EXPECT_EQ(store->getString("Name"), "");
    EXPECT_EQ(store->getString("Name", "Player"), "Player");
    // Reading with a default must not store that default, so the store is still empty after the
    // reads above.
    EXPECT_TRUE(store->entries().empty());
}

TEST_P(SettingsContract, IntsRoundTripExactly) {
    const int values[] = {0, 1, -1, 200, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    for (int v : values) {
        store->setInt("Cash", v);
        // The default 17 is not among the values, so a lost write cannot pass as a correct read.
        EXPECT_EQ(store->getInt("Cash", 17), v);
    }
}

TEST_P(SettingsContract, FloatsRoundTripBitForBit) {
    const float values[] = {0.7f,    0.1f,     1.0f,          -0.0f,         FLT_MAX, -FLT_MAX,
                            FLT_MIN, FLT_TRUE_MIN, 0.001f,     -123.456f,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float v : values) {
        store->setFloat("Music", v);
        const float got = store->getFloat("Music", 42.0f);
        // Bits are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(v)) << "stored " << v << ", read " << got;
    }
    // NaN never equals itself, so the test asks just for some NaN back. The key must also exist,
    // which rules out a store that drops the value.
    store->setFloat("Music", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(store->getFloat("Music", 42.0f)));
    EXPECT_TRUE(store->hasKey("Music"));
}

TEST_P(SettingsContract, KeysAndValuesOfAnyTextRoundTrip) {
    store->setInt("Sentinel", 99);
    for (const auto& text : testing_support::oddSettingsTexts()) {
        SCOPED_TRACE(testing_support::printableText(text));
        // Each text serves as a key and as a value, and then its key is retyped to an int, so
        // later reads also depend on the overwrite finding exactly the same key.
        store->setString(text, text);
        EXPECT_TRUE(store->hasKey(text));
        EXPECT_EQ(store->getString(text, "default"), text);
        store->setString("value", text);
        EXPECT_EQ(store->getString("value", "default"), text);
        store->setInt(text, 5);
        EXPECT_EQ(store->getInt(text), 5);
    }
    // Nothing that looked like SQL reached the database as SQL.
    EXPECT_EQ(store->getInt("Sentinel"), 99);
    std::vector<std::string> keys;
    // One entry for each text shows that retyping replaced the first entry instead of adding a
    // second, and that no two texts were merged under one key.
    for (const auto& e : store->entries()) keys.push_back(e.key);
    for (const auto& text : testing_support::oddSettingsTexts())
        EXPECT_EQ(std::count(keys.begin(), keys.end(), text), 1) << testing_support::printableText(text);
}

struct WrongTypeCase {
    const char* name;
    StoredType stored;
};

TEST_P(SettingsContract, ReadingAKeyStoredAsAnotherTypeGivesTheDefault) {
    const WrongTypeCase cases[] = {{"int", StoredType::Int}, {"float", StoredType::Float}, {"string", StoredType::String}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the key "k", so the previous case's value has to go first.
        store->deleteAll();
        switch (c.stored) {
            case StoredType::Int: store->setInt("k", 3); break;
            case StoredType::Float: store->setFloat("k", 3.0f); break;
            case StoredType::String: store->setString("k", "3"); break;
        }
        EXPECT_EQ(store->getInt("k", -8), c.stored == StoredType::Int ? 3 : -8);
        EXPECT_EQ(store->getFloat("k", -8.5f), c.stored == StoredType::Float ? 3.0f : -8.5f);
        EXPECT_EQ(store->getString("k", "none"), c.stored == StoredType::String ? "3" : "none");
        EXPECT_TRUE(store->hasKey("k"));
    }
}

TEST_P(SettingsContract, OverwritingAKeyReplacesItsType) {
    store->setInt("k", 10);
    store->setString("k", "ten");
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k"), "ten");
    store->setFloat("k", 10.5f);
    EXPECT_EQ(store->getString("k", "gone"), "gone");
    EXPECT_EQ(store->getFloat("k"), 10.5f);
    store->setInt("k", 11);
    EXPECT_EQ(store->getFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(store->getInt("k"), 11);
    // After four writes under one key a single entry is left, with the type and text of the last
    // write.
    auto all = store->entries();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].type, StoredType::Int);
    EXPECT_EQ(all[0].value, "11");
}

TEST_P(SettingsContract, DeleteKeyRemovesOnlyThatKey) {
    store->setInt("a", 1);
    store->setFloat("b", 2.0f);
    store->setString("c", "3");
    store->deleteKey("b");
    // Deleting an absent key changes nothing; the size check below still finds the two other
    // entries.
    store->deleteKey("never there");
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_EQ(store->getFloat("b", 9.0f), 9.0f);
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(store->getString("c"), "3");
    EXPECT_EQ(store->entries().size(), 2u);
    store->setFloat("b", 4.0f);  // a deleted key can come back
    EXPECT_EQ(store->getFloat("b"), 4.0f);
}

TEST_P(SettingsContract, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    for (int i = 0; i < 20; ++i) store->setInt("k" + std::to_string(i), i);
    store->deleteAll();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->hasKey("k3"));
    EXPECT_EQ(store->getInt("k3", -1), -1);
    store->setInt("k3", 33);
    EXPECT_EQ(store->getInt("k3"), 33);
}

TEST_P(SettingsContract, EntriesAreSortedByKeyWithTheirTypeAndText) {
    // Bytes above 0x7f sort after ASCII (as std::string compares), the empty key first.
    store->setString("\xc3\xa9t\xc3\xa9", "summer");
    store->setInt("b", -42);
    store->setFloat("Music", 0.7f);
    store->setString("a", "x");
    store->setInt("", 1);
    store->setFloat("ab", 2.5f);
    store->setString("B", "upper");
    auto all = store->entries();
    std::vector<std::string> keys;
    for (const auto& e : all) keys.push_back(e.key);
    // Order is by byte value: the empty key, then upper case (B is 0x42, M is 0x4d), then lower
    // case, then the key that starts with 0xc3. A shorter key comes before a longer one it begins,
    // so "a" precedes "ab".
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "Music", "a", "ab", "b", "\xc3\xa9t\xc3\xa9"}));
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[2].type, StoredType::Float);
    // The nearest float to 0.7 is slightly below it, and nine significant digits are enough to
    // read any float back exactly. A value such as 2.5 needs no padding.
    EXPECT_EQ(all[2].value, "0.699999988");
    EXPECT_EQ(all[4].type, StoredType::Float);
    EXPECT_EQ(all[4].value, "2.5");
    EXPECT_EQ(all[5].type, StoredType::Int);
    EXPECT_EQ(all[5].value, "-42");
    EXPECT_EQ(all[6].type, StoredType::String);
    EXPECT_EQ(all[6].value, "summer");
}

// Runs the suite once per backend, with names such as
// Backends/SettingsContract.IntsRoundTripExactly/Sqlite.
INSTANTIATE_TEST_SUITE_P(Backends, SettingsContract, ::testing::Values(Backend::Memory, Backend::Sqlite), backendName);

// The same long random run of changes leaves both stores holding the same thing, read
// back the same way.
TEST(SettingsBackends, AgreeAfterTheSameRandomRunOfChanges) {
    TempDirectory dir;
    engine::Log log;
    log.setEcho(false);
    MemorySettings memory;
    auto sqlite = SqliteSettings::open(dir / "settings.sqlite3", log);
    ASSERT_NE(dynamic_cast<SqliteSettings*>(sqlite.get()), nullptr);
    // The fixed seed makes each run the same, so a step number in a failure message can be
    // reproduced.
    std::mt19937 rng(1234);
    // Gives a number from 0 to n - 1; n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const auto& texts = testing_support::oddSettingsTexts();
    // One key in four is an odd text, the rest are "k0" to "k29". With so few keys over 3000
    // steps, keys are often overwritten, retyped and deleted instead of just added.
    auto keyOf = [&] { return pick(4) == 0 ? texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))] : "k" + std::to_string(pick(30)); };
    for (int step = 0; step < 3000; ++step) {
        const std::string key = keyOf();
        // Out of 20 draws, one deletes a key, one may clear the store, five write an int, five a
        // float and the other eight a string.
        switch (pick(20)) {
            case 0: memory.deleteKey(key); sqlite->deleteKey(key); break;
            case 1:
                // About one step in 200 clears both stores, which leaves them time to fill up in
                // between.
                if (pick(10) == 0) { memory.deleteAll(); sqlite->deleteAll(); }
                break;
            case 2: case 3: case 4: case 5: case 6: {
                const int v = static_cast<int>(rng());
                memory.setInt(key, v);
                sqlite->setInt(key, v);
                break;
            }
            case 7: case 8: case 9: case 10: case 11: {
                // Any 32-bit pattern can come up here, including infinities, subnormals and NaNs.
                const float v = std::bit_cast<float>(static_cast<uint32_t>(rng()));
                memory.setFloat(key, v);
                sqlite->setFloat(key, v);
                break;
            }
            default: {
                // The step number makes the text differ from step to step, so a stale value left
                // by a missed write is noticed.
                const std::string v = texts[static_cast<size_t>(pick(static_cast<int>(texts.size())))] + std::to_string(step);
                memory.setString(key, v);
                sqlite->setString(key, v);
            }
        }
        // The probe is drawn separately from the key just written, so it also finds damage to
        // other keys and covers absent ones.
        const std::string probe = keyOf();
        ASSERT_EQ(memory.hasKey(probe), sqlite->hasKey(probe)) << "step " << step;
        ASSERT_EQ(memory.getInt(probe, -3), sqlite->getInt(probe, -3)) << "step " << step;
        ASSERT_EQ(memory.getString(probe, "d"), sqlite->getString(probe, "d")) << "step " << step;
        const float fm = memory.getFloat(probe, -3.0f), fs = sqlite->getFloat(probe, -3.0f);
        // Two NaNs count as equal whatever their bits are; other values must match bit for bit.
        ASSERT_TRUE(std::bit_cast<uint32_t>(fm) == std::bit_cast<uint32_t>(fs) || (std::isnan(fm) && std::isnan(fs)))
            << "step " << step << ": " << fm << " vs " << fs;
    }
    auto a = memory.entries(), b = sqlite->entries();
    ASSERT_EQ(a.size(), b.size());
    // Both lists are sorted by key, so entries can be compared by position.
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].key, b[i].key);
        EXPECT_EQ(a[i].type, b[i].type) << a[i].key;
        EXPECT_EQ(a[i].value, b[i].value) << a[i].key;
    }
    EXPECT_FALSE(log.contains("could not")) << "the SQLite store reported a failed operation";
}

}  // namespace
