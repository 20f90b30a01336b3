#include "audio/SoundManager.h"

#include <array>

#include "core/StoredKeys.h"
#include "audio/VolumeDecibels.h"

namespace {
// What a fresh install starts with.
constexpr float kDefaultMusic = 0.7f;
constexpr float kDefaultSound = 1.0f;
}  // namespace

std::span<const engine::EnumName> enumNames(SoundManager::Clip) {
    static const std::array<engine::EnumName, 10> names{{
        {"Blast", SoundManager::Blast},
        {"ButtonClick1", SoundManager::ButtonClick1},
        {"ButtonClick2", SoundManager::ButtonClick2},
        {"BackButtonClick", SoundManager::BackButtonClick},
        {"ButtonClick3", SoundManager::ButtonClick3},
        {"StationAmbience", SoundManager::StationAmbience},
        {"ChestBoxOpen", SoundManager::ChestBoxOpen},
        {"DearPassengers", SoundManager::DearPassengers},
        {"win", SoundManager::win},
        {"lose", SoundManager::lose},
    }};
    return names;
}

void SoundManager::SfxClip::describe(engine::Record<SfxClip>& r) {
    r.field("ClipName", &SfxClip::ClipName);    // label only
    r.field("Clip", &SfxClip::Clip);            // clip id by name ("Blast", ...), label only
    r.field("id", &SfxClip::id);                // label only: the entry's position is its id
    r.field("audioclip", &SfxClip::audioclip);  // "audio" asset name; null plays nothing
}

void SoundManager::describe(engine::Describe<SoundManager>& d) {
    d.field("MainMixer", &SoundManager::MainMixer);  // "mixer" asset; kept for scene data only
    // "mixerGroup" assets. Each group's mixer carries the parameter the group is set by:
    // "environment", "sfx", "train", "ui", "music"; master has none.
    d.field("environment", &SoundManager::environment);
    d.field("master", &SoundManager::master);
    d.field("sfx", &SoundManager::sfx);
    d.field("train", &SoundManager::train);
    d.field("UI", &SoundManager::UI);
    d.field("Music", &SoundManager::Music);
    d.field("bgm", &SoundManager::bgm);                        // music source
    d.field("musicClip", &SoundManager::musicClip);            // playlist; entry 0 is the menu music
    d.field("currentBgMusic", &SoundManager::currentBgMusic);  // index into musicClip; others read as 0
    d.field("bgMusicName", &SoundManager::bgMusicName);        // name of that clip, for the radio
    d.field("sfx_Source", &SoundManager::sfx_Source);
    d.field("UI_Source", &SoundManager::UI_Source);
    d.field("voice_Source", &SoundManager::voice_Source);
    d.field("sfxclips", &SoundManager::sfxclips);  // entry i holds the clip with id i
    d.method("SetAudioMixers", &SoundManager::SetAudioMixers);
    d.method("GamePauseSoundSetting", &SoundManager::GamePauseSoundSetting);
    d.method("GameResumeSoundSetting", &SoundManager::GameResumeSoundSetting);
    d.method("PlayBgMusic", &SoundManager::PlayBgMusic);
    d.method("StopBGMusic", &SoundManager::StopBGMusic);
    d.method("PlayNextMusic", &SoundManager::PlayNextMusic);
    d.method("PlayPreviousMusic", &SoundManager::PlayPreviousMusic);
    d.method("ShowMusicName", &SoundManager::ShowMusicName);
    d.method("PlaySfxbyID", &SoundManager::PlaySfxbyID);
    d.method("PlayUiClipByID", &SoundManager::PlayUiClipByID);
    d.method("PlayVoicebyID", &SoundManager::PlayVoicebyID);
    d.method("DecraseTrainVolume", &SoundManager::DecraseTrainVolume);
    d.method("IncreseTrainVolume", &SoundManager::IncreseTrainVolume);
}

void SoundManager::awake() {
    Instance = this;
    // Only a root object can outlive its scene; a nested one would go with its parent.
    if (sceneObject().parent()) warn("is not on a root object, so it will not survive scene loads");
    sceneObject().setSurvivesSceneLoads(true);
}

void SoundManager::start() {
    engine::StoredSettings& settings = engine().settings();
    if (settings.getInt(StoredKeys::IsVolumeSet) == 0) {
        settings.setFloat(StoredKeys::Music, kDefaultMusic);
        settings.setFloat(StoredKeys::Sound, kDefaultSound);
        settings.setInt(StoredKeys::IsVolumeSet, 1);
    }
    SetAudioMixers();
}

// The first-frame set-up converts with base 10, unlike resume and the settings screen.
void SoundManager::SetAudioMixers() {
    const float musicDb = VolumeDecibels::fromLinearLog10(storedVolume(StoredKeys::Music));
    const float soundDb = VolumeDecibels::fromLinearLog10(storedVolume(StoredKeys::Sound));
    setGroupLevel(Music, kMusicParameter, musicDb);
    setGroupLevel(environment, kEnvironmentParameter, soundDb);
    setGroupLevel(sfx, kSfxParameter, soundDb);
    setGroupLevel(train, kTrainParameter, soundDb);
    setGroupLevel(UI, kUiParameter, soundDb);
}

// Interface sounds and music keep playing through a pause.
void SoundManager::GamePauseSoundSetting() { setGameGroups(VolumeDecibels::kMuted); }

// Natural logarithm here: a stored "Sound" below 1 comes back quieter than at start-up.
void SoundManager::GameResumeSoundSetting() {
    setGameGroups(VolumeDecibels::fromLinearLn(storedVolume(StoredKeys::Sound)));
}

void SoundManager::setGameGroups(float decibels) {
    setGroupLevel(environment, kEnvironmentParameter, decibels);
    setGroupLevel(sfx, kSfxParameter, decibels);
    setGroupLevel(train, kTrainParameter, decibels);
}

void SoundManager::PlayBgMusic(int a) {
    if (a < 0 || a >= static_cast<int>(musicClip.size())) {
        warn("PlayBgMusic(" + std::to_string(a) + "): the playlist has " + std::to_string(musicClip.size()) +
             " clips");
        return;
    }
    if (!bgm) {
        warn("PlayBgMusic: no music source (bgm)");
        return;
    }
    bgm->setClip(musicClip[a]);
    bgm->play();
    currentBgMusic = a;
}

void SoundManager::StopBGMusic() {
    if (!bgm) return;
    bgm->stop();
}

// Stepping cycles over entries 1 .. n-1; the menu music (0) is never stepped to. An
// index that names no clip counts as the menu music, so stepping always lands inside.
void SoundManager::PlayNextMusic(engine::Text* name) {
    const int n = static_cast<int>(musicClip.size());
    if (n < 2) {
        warn("PlayNextMusic: the playlist has no clip after the menu music");
        return;
    }
    const int current = (currentBgMusic >= 0 && currentBgMusic < n) ? currentBgMusic : 0;
    stepTo(current >= n - 1 ? 1 : current + 1, name);
}

void SoundManager::PlayPreviousMusic(engine::Text* name) {
    const int n = static_cast<int>(musicClip.size());
    if (n < 2) {
        warn("PlayPreviousMusic: the playlist has no clip after the menu music");
        return;
    }
    const int current = (currentBgMusic >= 0 && currentBgMusic < n) ? currentBgMusic : 0;
    stepTo(current <= 1 ? n - 1 : current - 1, name);
}

void SoundManager::stepTo(int index, engine::Text* name) {
    if (!bgm) {
        warn("cannot step the playlist: no music source (bgm)");
        return;
    }
    bgm->setClip(musicClip[index]);
    bgm->play();
    currentBgMusic = index;
    bgMusicName = musicName(index);
    if (name) name->setText(bgMusicName);
}

void SoundManager::ShowMusicName(engine::Text* name) {
    if (currentBgMusic < 0 || currentBgMusic >= static_cast<int>(musicClip.size())) {
        warn("ShowMusicName: currentBgMusic " + std::to_string(currentBgMusic) + " names no playlist clip");
        return;
    }
    bgMusicName = musicName(currentBgMusic);
    if (name) name->setText(bgMusicName);
}

std::string SoundManager::musicName(int index) const {
    const auto& clip = musicClip[index];
    return clip ? clip->name() : std::string();
}

// Starting again plays the track from its beginning: the source keeps no position.
void SoundManager::PlayPauseBGMusic(engine::Image* ppButton, std::shared_ptr<engine::Sprite> pause,
                                    std::shared_ptr<engine::Sprite> play) {
    if (!bgm) return;
    const bool wasPlaying = bgm->isPlaying();
    if (wasPlaying) bgm->stop();
    else bgm->play();
    if (!ppButton) return;
    ppButton->sprite = wasPlaying ? std::move(play) : std::move(pause);
}

void SoundManager::PlaySfxbyID(int a) { playById(sfx_Source, "sfx_Source", a); }
void SoundManager::PlayUiClipByID(int a) { playById(UI_Source, "UI_Source", a); }
void SoundManager::PlayVoicebyID(int a) { playById(voice_Source, "voice_Source", a); }

// The source's main clip is replaced, so a quick second call cuts the first clip off.
void SoundManager::playById(const engine::Ref<engine::AudioSource>& source, const char* sourceName, int a) {
    if (a < 0 || a >= static_cast<int>(sfxclips.size())) {
        warn("no clip with id " + std::to_string(a) + " (the clip table has " + std::to_string(sfxclips.size()) +
             " entries)");
        return;
    }
    if (!source) {
        warn(std::string("no ") + sourceName + " to play clip " + std::to_string(a) + " on");
        return;
    }
    const auto& clip = sfxclips[a].audioclip;
    if (!clip) {
        warn("clip table entry " + std::to_string(a) + " has no audio clip");
        return;
    }
    source->setClip(clip);
    source->play();
}

void SoundManager::PlaySfx(std::shared_ptr<engine::AudioClip> soundFX, float volume) {
    playOneShot(sfx_Source, std::move(soundFX), volume);
}

void SoundManager::PlayUIClip(std::shared_ptr<engine::AudioClip> soundFX, float volume) {
    playOneShot(UI_Source, std::move(soundFX), volume);
}

// One-shots overlap whatever the source is playing.
void SoundManager::playOneShot(const engine::Ref<engine::AudioSource>& source,
                               std::shared_ptr<engine::AudioClip> clip, float volume) {
    if (!source) return;
    source->playOneShot(clip, volume);
}

void SoundManager::DecraseTrainVolume() {
    engine().log().debug("DecreaseVolume");
    setGroupLevel(train, kTrainParameter, VolumeDecibels::kMuted);
}

void SoundManager::IncreseTrainVolume() { setGroupLevel(train, kTrainParameter, VolumeDecibels::kFull); }

bool SoundManager::setGroupLevel(const std::shared_ptr<engine::AudioMixerGroup>& group, std::string_view parameter,
                                 float decibels) {
    const std::string param(parameter);
    if (!group) {
        warn("no mixer group for \"" + param + "\"");
        return false;
    }
    const auto& mixer = group->audioMixer();
    if (!mixer) {
        warn("mixer group '" + group->name() + "' has no mixer, so \"" + param + "\" is not set");
        return false;
    }
    if (!mixer->setFloat(parameter, decibels)) {
        warn("mixer '" + mixer->name() + "' of group '" + group->name() + "' refused \"" + param + "\" = " +
             std::to_string(decibels));
        return false;
    }
    return true;
}

float SoundManager::storedVolume(std::string_view key) {
    const float stored = engine().settings().getFloat(key);
    const float usable = VolumeDecibels::usableLinear(stored);
    if (usable != stored)
        warn("stored \"" + std::string(key) + "\" " + std::to_string(stored) + " is not a volume in 0..1; using " +
             std::to_string(usable));
    return usable;
}

void SoundManager::warn(const std::string& what) const {
    engine().log().warning("SoundManager on '" + sceneObject().name() + "': " + what);
}
