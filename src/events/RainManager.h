#pragma once
// The weather of the first career mode: after a random dry spell the rain sets in lightly,
// grows to heavy, eases off and stops, over and over. Each stage switches the rain object
// near the train, fades the rain sound, wets or dries the cab windows and the raindrop
// overlay of the camera in use; tunnels hide what is visible without holding the cycle.
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

class TrainManager;

class RainManager : public engine::Component {
public:
    // A dry spell lasts a whole number of seconds drawn from this range (both included).
    static constexpr int kShortestDrySpell = 20;
    static constexpr int kLongestDrySpell = 59;
    // Every wet stage lasts this long before the next one; dry comes back after the last.
    static constexpr double kStageSeconds = 10;
    // From the end of a spell to the draw of the next dry spell.
    static constexpr double kRestartSeconds = 1;
    // The sign number of the raining sign on the HUD's sign board.
    static constexpr int kRainingSign = 4;

    engine::Ref<engine::SceneObject> rain_low, rain_medium, rain_high;
    engine::Ref<engine::AudioSource> rainAudioSource;

    static void describe(engine::Describe<RainManager>& d);

    // Reports the missing pieces once; the cycle then runs without them.
    void start() override;

    // The stages of the cycle; each schedules the next, and nothing cancels a pending one.
    void StartRainWithDelay();
    void StartRainNow();
    void StartRain();
    void LowToMed();
    void MedToHeavy();
    void HeavyToMed();
    void MedToLow();
    void StopWaitStartRain();

    // For the tunnel entries and exits of the level: hide or show what rains now.
    void RainTunnelEffect();
    void RainNormalEffect();

    // Seconds of the dry spell last drawn (0 after StartRainNow).
    int drySpellSeconds() const { return waittime; }
    // The rain object of the stage reached, or null while dry.
    engine::SceneObject* rainNow() const { return currentRain.get(); }
    bool inTunnel() const { return isInTunnel; }

private:
    // One wet stage's visible change: show one strength, hide another (either may be
    // none); only currentRain moves while in a tunnel.
    void changeStrength(const engine::Ref<engine::SceneObject>& show, const engine::Ref<engine::SceneObject>& hide);
    engine::Routine fadeVolume(float from, float to, double seconds);
    void setWindows(bool wet);
    void setOverlay(bool on);
    void setTrainRaining(bool raining);
    void requestRainingSign();
    TrainManager* playerTrain();
    void warnOnce(const std::string& what);

    int waittime = 0;
    engine::Ref<engine::SceneObject> currentRain;
    bool isInTunnel = false;
    std::set<std::string> warned_;
};
