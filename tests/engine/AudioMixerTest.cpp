/*
 * Covers the path from audio asset data to the volume that is heard. Mixers hold named levels in
 * decibels, a group turns one of those levels into a linear gain, and a source multiplies its own
 * volume by the gain of its output group. The fixture builds assets through the registered
 * factories and puts them in a library, where later entries find them by name, so a mixer must be
 * loaded before its groups and both before a source that uses them. The plain tests work on mixers
 * and groups directly and cover unknown names, non-finite levels and absent mixers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/audio/AudioSource.h"
#include "support/JsonFieldReader.h"
#include "support/World.h"

using engine::AudioMixer;
using engine::AudioMixerGroup;
using nlohmann::json;
using testing_support::JsonFieldReader;

namespace {

// Reads one assets.json entry of `kind` the way the asset loader does.
struct AudioAssets : ::testing::Test {
    engine::ComponentRegistry registry;
    engine::AssetLibrary library;
    std::vector<std::string> errors;

    AudioAssets() { engine::registerAudio(registry); }

    template <class A>
    std::shared_ptr<A> load(const json& entry) {
        // The asset type carries its own kind string, which selects the factory; a kind that was
        // not registered gives null.
        const auto* factory = registry.assetFactory(A::kAssetKind);
        if (!factory) return nullptr;
        JsonFieldReader r(entry, &library);
        auto asset = (*factory)(r);
        // Replaced on each load, so a test sees the errors of the last entry alone.
        errors = r.errors();
        // Refused entries stay out of the library, so later entries cannot refer to them.
        if (asset) library.add(A::kAssetKind, asset);
        return std::dynamic_pointer_cast<A>(asset);
    }
};

TEST_F(AudioAssets, MixerParametersStartAtTheirAssetValuesAndGroupsFollowThem) {
    auto mixer = load<AudioMixer>({{"name", "Main"}, {"parameters", {{"music", -3.098}, {"sfx", 0}}}});
    ASSERT_TRUE(mixer) << (errors.empty() ? "" : errors[0]);
    float db = 1;
    ASSERT_TRUE(mixer->getFloat("music", db));
    EXPECT_NEAR(db, -3.098f, 1e-5);

    auto group = load<AudioMixerGroup>({{"name", "Music"}, {"mixer", "Main"}, {"volumeParameter", "music"}});
    ASSERT_TRUE(group) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(group->audioMixer(), mixer);
    // Decibels become gain as 10^(dB / 20): 10^(-3.098 / 20) is about 0.7.
    EXPECT_NEAR(group->gain(), 0.7f, 1e-3);
    // The group shares the mixer and works out its gain when asked, so the change shows at once: 0
    // dB gives 1.
    ASSERT_TRUE(mixer->setFloat("music", 0));
    EXPECT_FLOAT_EQ(group->gain(), 1.0f);
}

TEST_F(AudioAssets, BadEntriesAreRefusedWithTheirPath) {
    EXPECT_FALSE(load<AudioMixer>({{"name", "M"}, {"parameters", {{"music", "loud"}}}}));
    ASSERT_EQ(errors.size(), 1u);
    // The message has to carry the path of the bad value inside the entry, not just the entry's
    // name.
    EXPECT_NE(errors[0].find("parameters.music"), std::string::npos) << errors[0];

    EXPECT_FALSE(load<AudioMixerGroup>({{"name", "G"}, {"mixer", "NoSuchMixer"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchMixer"), std::string::npos) << errors[0];

    auto c = load<engine::AudioClip>({{"name", "horn"}, {"length", 1.5}});
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->length(), 1.5f);
}

TEST_F(AudioAssets, ASourceNamesItsClipAndOutputGroupByAssetName) {
    auto mixer = load<AudioMixer>({{"name", "Main"}, {"parameters", {{"sfx", -6.0206}}}});
    load<AudioMixerGroup>({{"name", "SFX"}, {"mixer", "Main"}, {"volumeParameter", "sfx"}});
    load<engine::AudioClip>({{"name", "Blast"}, {"length", 2}});
    testing_support::World w;
    auto& o = w->createObject("sfx");
    // Kept inactive while the fields are read, so that play on awake finds the clip, volume and
    // group already set when the object is activated below.
    o.setActive(false);
    auto& source = o.addComponent<engine::AudioSource>();
    const engine::TypeInfo* type = registry.find("AudioSource");
    ASSERT_TRUE(type);
    json fields = {{"clip", "Blast"}, {"output", "SFX"}, {"volume", 0.8}, {"loop", false}};
    // Each field goes through its registered reader, as scene data would; "clip" and "output" are
    // resolved by name in the library.
    for (auto& [name, value] : fields.items()) {
        JsonFieldReader r(value, &library);
        ASSERT_TRUE(type->field(name)) << name;
        EXPECT_TRUE(type->field(name)->read(source, r)) << name << ": " << (r.errors().empty() ? "" : r.errors()[0]);
    }
    o.setActive(true);
    auto voices = source.activeVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->name(), "Blast");
    // The source's 0.8 times the group's 10^(-6.0206 / 20), about 0.5, gives 0.4.
    EXPECT_NEAR(voices[0].volume, 0.4f, 1e-4);

    json unknownGroup = "Voices";
    JsonFieldReader bad(unknownGroup, &library);
    EXPECT_FALSE(type->field("output")->read(source, bad));
}

TEST(AudioMixer, SetAndGetKnownParametersOnlyAndKeepValuesAsGiven) {
    AudioMixer m;
    m.exposeParameter("train", 0);
    EXPECT_TRUE(m.setFloat("train", -138.1551f));
    float v = 0;
    ASSERT_TRUE(m.getFloat("train", v));
    EXPECT_FLOAT_EQ(v, -138.1551f) << "no clamping of what the game reads back";

    EXPECT_FALSE(m.setFloat("Train", 0)) << "names are case-sensitive";
    EXPECT_FALSE(m.hasParameter("Train")) << "an unknown name is not created";
    // A failed read leaves the caller's variable alone, so a default put there beforehand
    // survives.
    float untouched = 42;
    EXPECT_FALSE(m.getFloat("master", untouched));
    EXPECT_EQ(untouched, 42);
}

TEST(AudioMixer, NonFiniteLevelsNeverReachTheParameter) {
    AudioMixer m;
    m.exposeParameter("ui", -5);
    float v = 0;
    // NaN and positive infinity are refused and the earlier -5 stays. Negative infinity, tried
    // further down, is accepted instead.
    EXPECT_FALSE(m.setFloat("ui", std::nanf("")));
    EXPECT_FALSE(m.setFloat("ui", std::numeric_limits<float>::infinity()));
    m.getFloat("ui", v);
    EXPECT_EQ(v, -5);
    // 20 x log10(0), a slider at its very end.
    EXPECT_TRUE(m.setFloat("ui", 20 * std::log10(0.0f)));
    m.getFloat("ui", v);
    // log10(0) is negative infinity, which is stored as the finite silence level, and that level
    // gives a gain of exactly zero.
    EXPECT_EQ(v, AudioMixer::kSilenceDb);
    // The group gets a copy of the mixer, so later changes to m would not reach it.
    AudioMixerGroup g("UI", std::make_shared<AudioMixer>(m), "ui");
    EXPECT_EQ(g.gain(), 0.0f);
}

TEST(AudioMixerGroup, WithoutAParameterOrMixerItPlaysAtFullLevel) {
    auto m = std::make_shared<AudioMixer>();
    // The three cases in turn: an empty parameter name, a name the mixer does not expose, and no
    // mixer at all. Each falls back to a gain of 1, not to silence.
    EXPECT_EQ(AudioMixerGroup("Master", m, "").gain(), 1.0f);
    EXPECT_EQ(AudioMixerGroup("Lost", m, "missing").gain(), 1.0f);
    EXPECT_EQ(AudioMixerGroup("None", nullptr, "x").gain(), 1.0f);
}

}  // namespace
