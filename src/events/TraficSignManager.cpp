#include "events/TraficSignManager.h"

#include "audio/SoundManager.h"
#include "engine/Describe.h"
#include "engine/audio/AudioSource.h"

std::span<const engine::EnumName> enumNames(TraficSignManager::TrafficSign) {
    static const engine::EnumName names[] = {
        {"Left", 0},     {"Right", 1},  {"animals", 2},    {"DangerousCurve", 3}, {"raining", 4},
        {"station", 5},  {"brakes", 6}, {"crossover", 7},  {"tunnel", 8},         {"snow", 9},
        {"relly", 10},   {"Destination", 11}, {"Animal1", 12}, {"Farmers", 13},
    };
    return names;
}

void TraficSignManager::Sign::describe(engine::Record<Sign>& r) {
    // Which sign the entry is meant for; only a reminder for the level designer, the
    // entry's place in signImage is what counts.
    r.field("traficSign", &Sign::traficSign);
    // "sprite" asset shown on the board.
    r.field("signSprite", &Sign::signSprite);
    // Text shown under the picture.
    r.field("msg", &Sign::msg);
    // "audio" asset spoken through the sound manager's voice source; null for none.
    r.field("voice", &Sign::voice);
}

void TraficSignManager::describe(engine::Describe<TraficSignManager>& d) {
    // The board panel; inactive while no sign is shown.
    d.field("SignImageContainer", &TraficSignManager::SignImageContainer);
    // The board's picture and its text.
    d.field("SignboardImage", &TraficSignManager::SignboardImage);
    d.field("msgText", &TraficSignManager::msgText);
    // One entry per sign number, in TrafficSign order.
    d.field("signImage", &TraficSignManager::signImage);
    d.method("ShowSigh", &TraficSignManager::ShowSigh);
}

void TraficSignManager::ShowSigh(int a) {
    // Callers pass any number (scene event lists included): only an entry that exists.
    if (a < 0 || static_cast<size_t>(a) >= signImage.size())
        return warn("has no signImage entry for sign " + std::to_string(a) + " (" + std::to_string(signImage.size()) +
                    " entries); nothing is shown");
    const Sign& sign = signImage[static_cast<size_t>(a)];
    if (engine::Image* image = SignboardImage.get()) image->sprite = sign.signSprite;
    else warn("has no SignboardImage");
    if (engine::Text* text = msgText.get()) text->setText(sign.msg);
    else warn("has no msgText");
    // The routine keeps its own handle on the clip: scene events may edit the list meanwhile.
    startRoutine(showBoard(sign.voice));
}

bool TraficSignManager::isShowingSign() const {
    const engine::SceneObject* board = SignImageContainer.get();
    return board && board->activeInHierarchy();
}

engine::Routine TraficSignManager::showBoard(std::shared_ptr<engine::AudioClip> voice) {
    engine::SceneObject* board = SignImageContainer.get();
    if (board) board->setActive(true);
    else warn("has no SignImageContainer to show");
    if (voice) speak(voice);
    co_await engine::WaitSeconds(kShowSeconds);
    // Looked up again: the panel may have gone with its scene during the wait.
    if (engine::SceneObject* again = SignImageContainer.get()) again->setActive(false);
}

void TraficSignManager::speak(const std::shared_ptr<engine::AudioClip>& voice) {
    SoundManager* sound = SoundManager::Instance.get();
    engine::AudioSource* source = sound ? sound->voice_Source.get() : nullptr;
    if (!source) return warn("finds no SoundManager.voice_Source; the sign's voice is not played");
    source->setClip(voice);
    source->play();
}

void TraficSignManager::warn(const std::string& what) const {
    engine().log().warning("TraficSignManager on '" + sceneObject().name() + "' " + what);
}
