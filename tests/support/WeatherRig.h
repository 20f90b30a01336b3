#pragma once
// The weather cycle built in code: the level board (GameData in mode 0, GameManager with
// the player's train), the train rig with its cab window and its wet and clean materials,
// the rain manager with its three rain objects and a looping rain sound, two camera rigs
// each with a raindrop overlay (the first one in use), and the HUD's sign board with a
// sound manager's voice source. The cycle is not started: tests call its stages.
#include <memory>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "events/RainDropScreenActivator.h"
#include "events/RainManager.h"
#include "events/TraficSignManager.h"
#include "support/World.h"

namespace testing_support {

struct WeatherRig {
    World w;
    GameManager* game = nullptr;
    TrainManager* train = nullptr;
    engine::MeshRenderer* window = nullptr;
    std::shared_ptr<engine::Material> wet = std::make_shared<engine::Material>("Wet");
    std::shared_ptr<engine::Material> clean = std::make_shared<engine::Material>("Clean");
    std::shared_ptr<engine::Material> unset = std::make_shared<engine::Material>("AsAuthored");
    RainManager* rain = nullptr;
    engine::SceneObject *low = nullptr, *medium = nullptr, *heavy = nullptr;
    engine::AudioSource* sound = nullptr;
    engine::SceneObject *camA = nullptr, *camB = nullptr, *overlayA = nullptr, *overlayB = nullptr;
    TraficSignManager* signs = nullptr;
    engine::SceneObject* board = nullptr;
    engine::Text* boardText = nullptr;
    engine::AudioSource* voice = nullptr;
    std::shared_ptr<engine::AudioClip> rainingVoice = std::make_shared<engine::AudioClip>("RainingVoice", 2);

    explicit WeatherRig(engine::EngineOptions options = World::defaultOptions()) : w(std::move(options)) {
        engine::SceneObject& level = w->createObject("Board");
        GameData& data = level.addComponent<GameData>();
        game = &level.addComponent<GameManager>();
        data.setEnabled(false);
        game->setEnabled(false);
        GameData::Instance.reset(&data);
        GameManager::Instance.reset(game);

        engine::SceneObject& rig = w->createObject("Train");
        train = &rig.addComponent<TrainManager>();
        train->setEnabled(false);  // its first frame (cameras, buttons) is not under test
        window = &w->createObject("CabWindow", &rig).addComponent<engine::MeshRenderer>();
        window->setSharedMaterial(unset);
        train->rainWindowMesh.reset(window);
        train->rainingWindowMat = wet;
        train->cleanMirrorMat = clean;
        game->train.reset(train);

        engine::SceneObject& weather = w->createObject("Weather", &rig);
        low = &hidden("RainLow", weather);
        medium = &hidden("RainMedium", weather);
        heavy = &hidden("RainHeavy", weather);
        sound = &w->createObject("RainSound", &weather).addComponent<engine::AudioSource>();
        sound->setPlayOnAwake(false);
        sound->setLoop(true);
        // Long enough never to wrap within a test, so the playhead shows the last play().
        sound->setClip(std::make_shared<engine::AudioClip>("Rain", 1000));
        rain = &weather.addComponent<RainManager>();
        rain->rain_low.reset(low);
        rain->rain_medium.reset(medium);
        rain->rain_high.reset(heavy);
        rain->rainAudioSource.reset(sound);
        train->rainManager.reset(rain);

        camA = &cameraRig("CamA", overlayA);
        camB = &cameraRig("CamB", overlayB);
        camA->setActive(true);
        game->CurrentCam.reset(camA);

        engine::SceneObject& soundObject = w->createObject("SoundManager");
        SoundManager& sounds = soundObject.addComponent<SoundManager>();
        sounds.setEnabled(false);  // no mixer set-up
        voice = &w->createObject("Voice", &soundObject).addComponent<engine::AudioSource>();
        voice->setPlayOnAwake(false);
        sounds.voice_Source.reset(voice);
        SoundManager::Instance.reset(&sounds);

        engine::SceneObject& hud = w->createObject("HUD");
        UIManager& ui = hud.addComponent<UIManager>();
        ui.setEnabled(false);
        UIManager::Instance.reset(&ui);
        signs = &w->createObject("SignManager", &hud).addComponent<TraficSignManager>();
        board = &w->createObject("SignBoard", &signs->sceneObject());
        board->setActive(false);
        signs->SignImageContainer.reset(board);
        engine::SceneObject& picture = w->createObject("SignPicture", board);
        picture.addComponent<engine::RectTransform>();
        signs->SignboardImage.reset(&picture.addComponent<engine::Image>());
        engine::SceneObject& text = w->createObject("SignText", board);
        text.addComponent<engine::RectTransform>();
        boardText = &text.addComponent<engine::Text>();
        signs->msgText.reset(boardText);
        for (int i = 0; i <= static_cast<int>(TraficSignManager::TrafficSign::Farmers); ++i) {
            TraficSignManager::Sign sign;
            sign.traficSign = static_cast<TraficSignManager::TrafficSign>(i);
            sign.signSprite = std::make_shared<engine::Sprite>();
            sign.signSprite->setName("Sign" + std::to_string(i));
            sign.msg = "sign " + std::to_string(i);
            if (i == static_cast<int>(TraficSignManager::TrafficSign::raining)) sign.voice = rainingVoice;
            signs->signImage.push_back(sign);
        }
        ui.traficSignManager.reset(signs);
        w.step();  // every start() has run
        mark();
    }

    // Game seconds since the rig was built (or since mark()).
    double now() { return w->time().time() - origin; }
    void mark() { origin = w->time().time(); }
    // Steps until `seconds` of game time have passed since the mark.
    void runTo(double seconds) {
        while (now() < seconds) w.step();
    }
    // The rain objects now shown, as a short word: "low", "medium", "high", "none" or a
    // list when more than one shows.
    std::string shown() const {
        std::string s;
        if (low->activeSelf()) s += "low";
        if (medium->activeSelf()) s += std::string(s.empty() ? "" : "+") + "medium";
        if (heavy->activeSelf()) s += std::string(s.empty() ? "" : "+") + "high";
        return s.empty() ? "none" : s;
    }
    const std::shared_ptr<engine::Material>& windowMaterial() const { return window->sharedMaterials().front(); }

private:
    engine::SceneObject& hidden(const char* name, engine::SceneObject& parent) {
        engine::SceneObject& o = w->createObject(name, &parent);
        o.setActive(false);
        return o;
    }
    engine::SceneObject& cameraRig(const char* name, engine::SceneObject*& overlay) {
        // Built inactive, so its wake-up finds the overlay already set.
        engine::SceneObject& rigObject = w->createObject(name);
        rigObject.setActive(false);
        overlay = &hidden("RainDrops", rigObject);
        rigObject.addComponent<RainDropScreenActivator>().rainDropScreen.reset(overlay);
        return rigObject;
    }

    double origin = 0;
};

}  // namespace testing_support
