#pragma once
// The locomotive's side of a station stop: waits for standstill, then steps through the
// doors, the leave warning and departure with the HUD in between (or on its own timers
// under auto-drive), switching to the station cameras and back.
//
// Missing references: without the level's board (GameManager, UIManager, the player's
// train rig) a handler ends with a warning; a missing piece of one step (a camera rig, a
// button, the tutorial) skips that step with a warning and the rest of the handler runs,
// so the player is never left without the driving view.
#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/render/BlendListCamera.h"
#include "engine/ui/Button.h"
#include "railway/ILocomotive.h"
#include "railway/StationBehaviour.h"
#include "railway/StationDoorDirection.h"

class GameManager;
class StationManager;
class TrainManager;
class UIManager;

namespace RailroadSystem {

class TrainStationController : public engine::Component {
public:
    // Seconds from the leave warning to BeforeLeaving.
    float leaveWarningTime = 3;
    // Seconds from standstill to AfterStopping.
    float onAfterStoppingEventTime = 1;
    // Seconds; kept for scene data, nothing waits on it.
    float onBeforeLeavingEventTime = 1;

    engine::Event<> onBrakesActivation;
    engine::Event<> onStop;
    engine::Event<> onAfterStopping;
    engine::Event<> onLeaveWarning;
    engine::Event<> onBeforeLeaving;
    engine::Event<> onLeave;

    // Auto-drive closes the doors this many seconds after BeforeLeaving.
    static constexpr float kAutoCloseDoorsDelay = 1.5f;
    // The leave warning comes this many stop timeouts after standstill under auto-drive.
    static constexpr float kAutoWarningTimeouts = 3;
    // A speed (in the locomotive's own unit) at or below this counts as standing.
    static constexpr float kStandstillSpeed = 0.1f;

    static void describe(engine::Describe<TrainStationController>& d);

    // The first enable takes the locomotive on this object.
    void onEnable() override;
    // While a stop waits: standstill starts the stop's timers.
    void update() override;

    // Takes the stop's settings (as given) and starts waiting for standstill.
    void StopAtStation(RailroadSystem::StationBehaviour stationBehaviour, float stopTimeout, bool turnOffEngines);
    void Stop();
    void AfterStopping();
    void OpenDoorFunctionality();
    void ActiveStationCamera();
    void ShowWarningBtn();
    // The HUD's warning button: the warning that the train is about to leave.
    virtual void LeaveWarning();
    void BeforeLeaving();
    void Leave();
    void ActiveStopingCamera();
    void ActiveCinematicCam();
    // Made the fader's only completion listener when the doors have closed: the camera
    // switch-back and departure happen while the screen is covered.
    virtual void DeactivateCimaticCamera();

    bool Stopping() const { return _stopping; }
    RailroadSystem::StationBehaviour StationBehaviour() const { return _stationBehaviour; }
    float StopTimeout() const { return _stopTimeout; }
    bool TurnOffEngines() const { return _turnOffEngines; }
    ILocomotive* Locomotive() const { return _locomotive.get(); }

private:
    // The level's board a handler needs; null members were warned about.
    struct Board {
        GameManager* game = nullptr;
        UIManager* ui = nullptr;
        TrainManager* train = nullptr;
        explicit operator bool() const { return game && ui && train; }
    };
    Board BoardFor(const char* handler) const;
    // The current station and its platform side; null station (warned) when there is none.
    StationManager* CurrentStation(const Board& board, const char* handler,
                                   RailroadSystem::StationDoorDirection& side) const;
    // Puts the rig's child cameras 0, 1, 2 at the three anchors' world poses; a rig with
    // fewer children gets what it has and a warning.
    void PlaceRigCameras(engine::BlendListCamera& rig, const std::array<engine::SceneObject*, 3>& anchors,
                         const char* handler) const;
    void ShowOpenDoorTutorial(UIManager& ui);
    engine::Routine CloseDoorsAfterDelay();
    void Missing(const char* handler, const std::string& what) const;

    engine::Ref<ILocomotive> _locomotive;
    RailroadSystem::StationBehaviour _stationBehaviour = RailroadSystem::StationBehaviour::LeaveAfterTime;
    bool _turnOffEngines = false;
    float _stopTimeout = 0;
    bool _stopping = false;
    float _lastDirection = 0;

    bool _enabledOnce = false;
    bool _warnedNoLocomotive = false;
    // The open-doors button our listener is on, so each stop does not add another one.
    engine::Ref<engine::Button> _openDoorListenerButton;
};

}  // namespace RailroadSystem
