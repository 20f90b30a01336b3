#pragma once
// The app-wide audio service: sets the mixer groups' levels from the stored volumes,
// plays the background playlist, and plays short clips by id on the effects, interface
// and voice sources. Created in the first scene and kept across scene loads.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Describe.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class SoundManager : public engine::Component {
public:
    // Clip ids: the position of the clip in `sfxclips`. Unscoped so callers pass them
    // straight to the int-taking play operations.
    enum Clip : int {
        Blast = 0,
        ButtonClick1 = 1,
        ButtonClick2 = 2,
        BackButtonClick = 3,
        ButtonClick3 = 4,
        StationAmbience = 5,
        ChestBoxOpen = 6,
        DearPassengers = 7,
        win = 8,
        lose = 9,
    };

    // One entry of the clip table. Only its position in `sfxclips` picks it; `id` and
    // `Clip` are labels for whoever edits the table.
    struct SfxClip {
        std::string ClipName;
        ::SoundManager::Clip Clip = Blast;
        int id = 0;
        std::shared_ptr<engine::AudioClip> audioclip;
        static void describe(engine::Record<SfxClip>& r);
    };

    // Exposed mixer parameters, one per group (the master group has none).
    static constexpr std::string_view kMusicParameter = "music";
    static constexpr std::string_view kEnvironmentParameter = "environment";
    static constexpr std::string_view kSfxParameter = "sfx";
    static constexpr std::string_view kTrainParameter = "train";
    static constexpr std::string_view kUiParameter = "ui";

    static inline engine::Ref<SoundManager> Instance;

    std::shared_ptr<engine::AudioMixer> MainMixer;
    std::shared_ptr<engine::AudioMixerGroup> environment, master, sfx, train, UI, Music;
    engine::Ref<engine::AudioSource> bgm;
    std::vector<std::shared_ptr<engine::AudioClip>> musicClip;
    int currentBgMusic = 0;
    std::string bgMusicName;
    engine::Ref<engine::AudioSource> sfx_Source, UI_Source, voice_Source;
    std::vector<SfxClip> sfxclips;

    static void describe(engine::Describe<SoundManager>& d);

    void awake() override;
    void start() override;

    void SetAudioMixers();
    void GamePauseSoundSetting();
    void GameResumeSoundSetting();

    void PlayBgMusic(int a);
    void StopBGMusic();
    void PlayNextMusic(engine::Text* name);
    void PlayPreviousMusic(engine::Text* name);
    void ShowMusicName(engine::Text* name);
    void PlayPauseBGMusic(engine::Image* ppButton, std::shared_ptr<engine::Sprite> pause,
                          std::shared_ptr<engine::Sprite> play);

    void PlaySfxbyID(int a);
    void PlayUiClipByID(int a);
    void PlayVoicebyID(int a);
    void PlaySfx(std::shared_ptr<engine::AudioClip> soundFX, float volume);
    void PlayUIClip(std::shared_ptr<engine::AudioClip> soundFX, float volume);

    void DecraseTrainVolume();
    void IncreseTrainVolume();

    // Sets one exposed parameter on a group's mixer; false (with a warning naming this
    // object) when the group, its mixer or the parameter is missing. The HUD's music
    // toggle and the settings sliders set their levels through this as well.
    bool setGroupLevel(const std::shared_ptr<engine::AudioMixerGroup>& group, std::string_view parameter,
                       float decibels);

private:
    // A stored volume, 0..1; a value outside that range is warned about and made usable.
    float storedVolume(std::string_view key);
    void setGameGroups(float decibels);
    void playById(const engine::Ref<engine::AudioSource>& source, const char* sourceName, int a);
    void playOneShot(const engine::Ref<engine::AudioSource>& source, std::shared_ptr<engine::AudioClip> clip,
                     float volume);
    // Plays musicClip[index] on bgm and shows its name; `index` is known to be valid.
    void stepTo(int index, engine::Text* name);
    std::string musicName(int index) const;
    void warn(const std::string& what) const;
};

std::span<const engine::EnumName> enumNames(SoundManager::Clip);
