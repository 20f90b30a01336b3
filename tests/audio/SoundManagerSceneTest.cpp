/*
 * Loads real scene content and checks that a SoundManager described there sets the mixer, survives
 * a scene change and answers calls bound to an animation event. The fixture builds a registry with
 * the engine and audio types, then a world that reads the test content through it. Each test loads
 * Boot and steps a frame before looking at the manager, because its start-up work has to run
 * first.
 */
#include <gtest/gtest.h>

#include "audio/AnimationEventSystem.h"
#include "audio/AudioRegistration.h"
#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineRegistration.h"
#include "support/CallRecorder.h"
#include "support/World.h"

using namespace testing_support;

namespace {

engine::ComponentRegistry audioRegistry() {
    engine::ComponentRegistry r;
    engine::registerEngine(r);
    registerGameAudio(r);
    return r;
}

struct SoundSceneData : ::testing::Test {
    engine::ComponentRegistry registry = audioRegistry();  // outlives the world
    // options() stores the registry's address, so registry has to be declared, and thus built,
    // before the world.
    World w{options()};

    engine::EngineOptions options() {
        engine::EngineOptions o = World::defaultOptions();
        o.contentDir = TRAINSIM_TEST_CONTENT;
        o.registry = &registry;
        return o;
    }
    void load(const char* scene) { ASSERT_TRUE(w->scenes().loadScene(scene)) << w->scenes().lastError().message(); }
    float level(const char* parameter) {
        // Starts at a level no test expects, so a read that writes nothing cannot pass for 0 dB.
        float v = 99;
        w->assets().get<engine::AudioMixer>("Main")->getFloat(parameter, v);
        return v;
    }
    static std::string mainClip(const engine::AudioSource& s) {
        return s.isPlaying() && s.clip() ? s.clip()->name() : std::string();
    }
};

}  // namespace

TEST_F(SoundSceneData, TheManagerFromSceneDataSetsTheMixerAndKeepsPlayingIntoTheNextScene) {
    load("Boot");
    w.step();
    ASSERT_TRUE(SoundManager::Instance);
    SoundManager* sm = SoundManager::Instance.get();
    // The default music volume of 0.7 gives 20 x log10(0.7), about -3.098 dB.
    EXPECT_NEAR(-3.098, level("music"), 1e-3);
    EXPECT_FLOAT_EQ(0.0f, level("sfx"));
    sm->PlayBgMusic(0);
    ASSERT_EQ("menu", mainClip(*sm->bgm));

    load("MainMenu");
    w.step(2);
    EXPECT_EQ(sm, SoundManager::Instance.get()) << "the same manager serves the next scene";
    EXPECT_EQ("menu", mainClip(*sm->bgm)) << "its sources go with it and the music carries on";
    EXPECT_EQ(nullptr, w->findObjectByDataId("crashAnimation")) << "the rest of the first scene is gone";
    sm->PlaySfxbyID(SoundManager::ButtonClick2);
    EXPECT_EQ("click2", mainClip(*sm->sfx_Source));
    sm->GamePauseSoundSetting();
    EXPECT_FLOAT_EQ(-138.1551f, level("train"));
}

TEST_F(SoundSceneData, AnAnimationEventRaisesItsBoundCallsAndPlaySoundRaisesNothing) {
    load("Boot");
    w.step();
    auto* relay = w->findObjectByDataId("crashAnimation")->component<AnimationEventSystem>();
    ASSERT_NE(nullptr, relay);
    CallRecorder listener(w.engine());
    // Added beside the call bound in the scene data, so one Action is seen both by the recorder
    // and as a playing clip.
    relay->ev.addListener(listener.listener());
    SoundManager& sm = *SoundManager::Instance;

    relay->PlaySound();
    EXPECT_EQ(0u, listener.count());
    EXPECT_EQ("", mainClip(*sm.sfx_Source));

    relay->Action();
    EXPECT_EQ(1u, listener.count());
    EXPECT_EQ("blast", mainClip(*sm.sfx_Source)) << "the bound PlaySfxbyID(0) ran";
}
