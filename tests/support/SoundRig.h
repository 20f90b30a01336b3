#pragma once
// Builds a sound manager in code for tests: one mixer per group (each exposing only its
// own parameter, so a level sent to the wrong group's mixer is refused and shows), the
// four sources on child objects, a playlist and the ten-entry clip table.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/Engine.h"

namespace testing_support {

struct SoundRig {
    SoundManager* manager = nullptr;
    std::shared_ptr<engine::AudioMixer> mainMixer, musicMixer, environmentMixer, sfxMixer, trainMixer, uiMixer;

    // The level of one of the five exposed parameters, in decibels.
    float level(std::string_view parameter) const {
        for (const auto* m : {&musicMixer, &environmentMixer, &sfxMixer, &trainMixer, &uiMixer}) {
            float v = 0;
            if (*m && (*m)->getFloat(parameter, v)) return v;
        }
        throw std::invalid_argument("no mixer exposes " + std::string(parameter));
    }
    // Every parameter at once, in the order music, environment, sfx, train, ui.
    std::vector<float> levels() const {
        return {level("music"), level("environment"), level("sfx"), level("train"), level("ui")};
    }
    void setAll(float decibels) const {
        for (const char* p : {"music", "environment", "sfx", "train", "ui"}) mixerOf(p)->setFloat(p, decibels);
    }
    const std::shared_ptr<engine::AudioMixer>& mixerOf(std::string_view parameter) const {
        if (parameter == "music") return musicMixer;
        if (parameter == "environment") return environmentMixer;
        if (parameter == "sfx") return sfxMixer;
        if (parameter == "train") return trainMixer;
        return uiMixer;
    }
};

inline std::shared_ptr<engine::AudioMixer> mixerWith(const std::string& name, const std::string& parameter,
                                                     float decibels) {
    auto m = std::make_shared<engine::AudioMixer>();
    m->setName(name);
    if (!parameter.empty()) m->exposeParameter(parameter, decibels);
    return m;
}

inline engine::AudioSource& soundSource(engine::Engine& e, const std::string& name, engine::SceneObject& parent) {
    auto& s = e.createObject(name, &parent).addComponent<engine::AudioSource>();
    s.setPlayOnAwake(false);
    return s;
}

// `playlist` clips named "menu", "track1", "track2", ...; clip table entry i is a 1 s clip
// named after clip id i. Mixer parameters start at `initialDb`.
inline SoundRig buildSoundRig(engine::Engine& e, int playlist = 3, float initialDb = 0,
                              const std::string& name = "SoundManager") {
    SoundRig rig;
    auto& root = e.createObject(name);
    auto& sm = root.addComponent<SoundManager>();
    rig.manager = &sm;
    rig.mainMixer = mixerWith("Main", "", 0);
    rig.musicMixer = mixerWith("MusicMixer", "music", initialDb);
    rig.environmentMixer = mixerWith("EnvironmentMixer", "environment", initialDb);
    rig.sfxMixer = mixerWith("SfxMixer", "sfx", initialDb);
    rig.trainMixer = mixerWith("TrainMixer", "train", initialDb);
    rig.uiMixer = mixerWith("UiMixer", "ui", initialDb);
    sm.MainMixer = rig.mainMixer;
    sm.master = std::make_shared<engine::AudioMixerGroup>("Master", rig.mainMixer, "");
    sm.Music = std::make_shared<engine::AudioMixerGroup>("Music", rig.musicMixer, "music");
    sm.environment = std::make_shared<engine::AudioMixerGroup>("Environment", rig.environmentMixer, "environment");
    sm.sfx = std::make_shared<engine::AudioMixerGroup>("Sfx", rig.sfxMixer, "sfx");
    sm.train = std::make_shared<engine::AudioMixerGroup>("Train", rig.trainMixer, "train");
    sm.UI = std::make_shared<engine::AudioMixerGroup>("UI", rig.uiMixer, "ui");

    sm.bgm = &soundSource(e, "bgm", root);
    sm.sfx_Source = &soundSource(e, "sfx", root);
    sm.UI_Source = &soundSource(e, "ui", root);
    sm.voice_Source = &soundSource(e, "voice", root);
    sm.bgm->setOutputAudioMixerGroup(sm.Music);
    sm.sfx_Source->setOutputAudioMixerGroup(sm.sfx);
    sm.UI_Source->setOutputAudioMixerGroup(sm.UI);
    sm.voice_Source->setOutputAudioMixerGroup(sm.environment);

    for (int i = 0; i < playlist; ++i)
        sm.musicClip.push_back(std::make_shared<engine::AudioClip>(i == 0 ? "menu" : "track" + std::to_string(i), 120));
    for (const engine::EnumName& n : enumNames(SoundManager::Clip{})) {
        SoundManager::SfxClip entry;
        entry.ClipName = n.name;
        entry.Clip = static_cast<SoundManager::Clip>(n.value);
        entry.id = n.value;
        entry.audioclip = std::make_shared<engine::AudioClip>(n.name, 1);
        sm.sfxclips.push_back(entry);
    }
    return rig;
}

}  // namespace testing_support
