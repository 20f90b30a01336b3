/*
 * Runs the rain as a chain of timed stages, each of which schedules the next with invoke. start()
 * only reports missing pieces; the cycle begins when StartRainWithDelay, StartRainNow or StartRain
 * is called. A stage fades the sound, swaps the rain object and records it in currentRain, while
 * the first and last stages also switch the windows, the overlay and the train's isRaining flag.
 * The tunnel methods hide or show what currentRain names and leave the timers alone, so the stages
 * move on inside a tunnel.
 */
#include "events/RainManager.h"

#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "events/RainDropScreenActivator.h"
#include "events/TraficSignManager.h"

namespace {
// Rain sound volume (linear 0..1) at each strength, and the fade times between them.
constexpr float kSilent = 0, kLowVolume = 0.5f, kMediumVolume = 0.8f, kHeavyVolume = 1;
// Seconds. The longest fade, 6, is shorter than the 10 seconds of a stage, so in a single running
// cycle each fade has time to finish before the next begins.
constexpr double kSetInFade = 6, kStrengthFade = 4, kEaseOffFade = 5, kStopFade = 4;

void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.get()) o->setActive(shown);
}
}  // namespace

void RainManager::describe(engine::Describe<RainManager>& d) {
    // The three rain strengths near the train (particle objects); normally inactive.
    d.field("rain_low", &RainManager::rain_low);
    d.field("rain_medium", &RainManager::rain_medium);
    d.field("rain_high", &RainManager::rain_high);
    // The rain sound; it should loop, as it keeps playing at volume 0 while dry.
    d.field("rainAudioSource", &RainManager::rainAudioSource);
    d.method("StartRainWithDelay", &RainManager::StartRainWithDelay);
    d.method("StartRainNow", &RainManager::StartRainNow);
    d.method("StartRain", &RainManager::StartRain);
    d.method("LowToMed", &RainManager::LowToMed);
    d.method("MedToHeavy", &RainManager::MedToHeavy);
    d.method("HeavyToMed", &RainManager::HeavyToMed);
    d.method("MedToLow", &RainManager::MedToLow);
    d.method("StopWaitStartRain", &RainManager::StopWaitStartRain);
    d.method("RainTunnelEffect", &RainManager::RainTunnelEffect);
    d.method("RainNormalEffect", &RainManager::RainNormalEffect);
}

void RainManager::start() {
    if (!rain_low) warnOnce("has no rain_low");
    if (!rain_medium) warnOnce("has no rain_medium");
    if (!rain_high) warnOnce("has no rain_high");
    if (!rainAudioSource) warnOnce("has no rainAudioSource; the rain is silent");
}

// Closes the loop: five wet stages of 10 seconds, 1 second of kRestartSeconds and a draw of 20 to
// 59 make a full round of 71 to 110 seconds.
void RainManager::StartRainWithDelay() {
    waittime = engine().random().rangeInt(kShortestDrySpell, kLongestDrySpell);
    invoke([this] { StartRain(); }, waittime);
}

void RainManager::StartRainNow() {
    waittime = 0;
    StartRain();
}

// In a tunnel only the visible parts are held back. The sound, the sign request, the train's flag
// and the next stage's timer go ahead, and currentRain is set so that RainNormalEffect knows what
// to show on the way out.
void RainManager::StartRain() {
    if (engine::AudioSource* sound = rainAudioSource.get()) sound->play();
    startRoutine(fadeVolume(kSilent, kLowVolume, kSetInFade));
    if (!isInTunnel) {
        setShown(rain_low, true);
        setWindows(true);
        setOverlay(true);
    }
    requestRainingSign();
    currentRain = rain_low;
    setTrainRaining(true);
    invoke([this] { LowToMed(); }, kStageSeconds);
}

void RainManager::LowToMed() {
    // A fade starts from a fixed volume, not from the source's current one, so each stage's first
    // value must equal the last value of the stage before it.
    startRoutine(fadeVolume(kLowVolume, kMediumVolume, kStrengthFade));
    changeStrength(rain_medium, rain_low);
    invoke([this] { MedToHeavy(); }, kStageSeconds);
}

void RainManager::MedToHeavy() {
    startRoutine(fadeVolume(kMediumVolume, kHeavyVolume, kStrengthFade));
    changeStrength(rain_high, rain_medium);
    invoke([this] { HeavyToMed(); }, kStageSeconds);
}

void RainManager::HeavyToMed() {
    startRoutine(fadeVolume(kHeavyVolume, kMediumVolume, kStrengthFade));
    changeStrength(rain_medium, rain_high);
    invoke([this] { MedToLow(); }, kStageSeconds);
}

void RainManager::MedToLow() {
    startRoutine(fadeVolume(kMediumVolume, kLowVolume, kEaseOffFade));
    changeStrength(rain_low, rain_medium);
    invoke([this] { StopWaitStartRain(); }, kStageSeconds);
}

void RainManager::StopWaitStartRain() {
    startRoutine(fadeVolume(kLowVolume, kSilent, kStopFade));
    // The empty reference makes currentRain null, which is how the tunnel methods recognise dry
    // weather. If the rain stops inside a tunnel, the exit therefore shows nothing.
    changeStrength({}, rain_low);
    setTrainRaining(false);
    setWindows(false);
    setOverlay(false);
    invoke([this] { StartRainWithDelay(); }, kRestartSeconds);
}

// Inside a tunnel the old object has already been hidden by RainTunnelEffect, so moving
// currentRain is enough. Enter during rain_low, let LowToMed run inside, and the exit shows
// rain_medium.
void RainManager::changeStrength(const engine::Ref<engine::SceneObject>& show, const engine::Ref<engine::SceneObject>& hide) {
    if (!isInTunnel) {
        setShown(show, true);
        setShown(hide, false);
    }
    currentRain = show;
}

void RainManager::RainTunnelEffect() {
    // Set before the dry check, so rain that starts later in the tunnel is held back too.
    isInTunnel = true;
    engine::SceneObject* rain = currentRain.get();
    if (!rain) return;  // dry: nothing to hide
    rain->setActive(false);
    setWindows(false);
    setOverlay(false);
}

void RainManager::RainNormalEffect() {
    isInTunnel = false;
    engine::SceneObject* rain = currentRain.get();
    if (!rain) return;  // dry: nothing to show again
    rain->setActive(true);
    setWindows(true);
    setOverlay(true);
}

// Blends linearly over the seconds given, one step per frame. From 0.5 to 0.8 in 4 seconds, the
// volume after 1 second is 0.5 + 0.3 * 0.25 = 0.575.
engine::Routine RainManager::fadeVolume(float from, float to, double seconds) {
    double elapsed = 0;
    while (elapsed < seconds) {
        // Fetched again each frame because the source may go while the routine waits; the fade
        // then just ends.
        engine::AudioSource* sound = rainAudioSource.get();
        if (!sound) co_return;
        sound->setVolume(from + (to - from) * static_cast<float>(elapsed / seconds));
        co_await engine::NextFrame();
        elapsed += time().deltaTime();
    }
    // The loop stops short of the full time, so the exact end volume is set here.
    if (engine::AudioSource* sound = rainAudioSource.get()) sound->setVolume(to);
}

void RainManager::setWindows(bool wet) {
    TrainManager* train = playerTrain();
    if (!train) return;
    engine::MeshRenderer* window = train->rainWindowMesh.get();
    if (!window) return warnOnce("finds no rainWindowMesh on the player's train '" + train->sceneObject().name() + "'");
    const auto& material = wet ? train->rainingWindowMat : train->cleanMirrorMat;
    // Without the wanted material the window keeps the one it has.
    if (!material)
        return warnOnce(std::string("finds no ") + (wet ? "rainingWindowMat" : "cleanMirrorMat") + " on the player's train '" +
                        train->sceneObject().name() + "'");
    window->setSharedMaterial(material);
}

// Reaches only the camera in use. Other rigs read isRaining in their own onEnable when the player
// switches to them.
void RainManager::setOverlay(bool on) {
    GameManager* gm = GameManager::Instance.get();
    engine::SceneObject* camera = gm ? gm->CurrentCam.get() : nullptr;
    if (!camera) return;
    // Only camera rigs with a raindrop overlay have one to switch.
    RainDropScreenActivator* activator = camera->component<RainDropScreenActivator>();
    if (!activator) return;
    if (engine::SceneObject* overlay = activator->rainDropScreen.get()) overlay->setActive(on);
}

void RainManager::setTrainRaining(bool raining) {
    if (TrainManager* train = playerTrain()) train->isRaining = raining;
}

void RainManager::requestRainingSign() {
    GameManager* gm = GameManager::Instance.get();
    // With no GameManager the view counts as not cinematic, and the request goes on.
    if (gm && gm->isCinematicView) return;  // the cinematic owns the screen
    UIManager* ui = UIManager::Instance.get();
    TraficSignManager* signs = ui ? ui->traficSignManager.get() : nullptr;
    if (!signs) return warnOnce("finds no UIManager.traficSignManager; the raining sign is not shown");
    // A sign already on the board keeps it: the rain does not cut a warning short.
    if (signs->isShowingSign()) return;
    signs->ShowSigh(kRainingSign);
}

TrainManager* RainManager::playerTrain() {
    GameManager* gm = GameManager::Instance.get();
    TrainManager* train = gm ? gm->train.get() : nullptr;
    if (!train) warnOnce("finds no player's train (GameManager.train); the windows and the rain flag stay as they are");
    return train;
}

void RainManager::warnOnce(const std::string& what) {
    // The cycle comes round every minute or two: one line per fault is enough.
    if (!warned_.insert(what).second) return;
    engine().log().warning("RainManager on '" + sceneObject().name() + "' " + what);
}
