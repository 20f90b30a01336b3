#pragma once
// A station's stop zone: the trigger volume that starts a station stop when the player's
// train runs in, and the stop's settings (passenger activity, platform side, stop time)
// that the train's station controller and the HUD read.
#include "engine/Engine.h"
#include "railway/ReverseDirectionMode.h"
#include "railway/StationBehaviour.h"
#include "railway/StationDoorDirection.h"
#include "railway/StopMode.h"
#include "railway/TrainActivity.h"

namespace RailroadSystem {

class StationStopTrigger : public engine::Component {
public:
    // Set by an activity station: the stop is an activity area for the HUD.
    bool IsActivityComplete = false;

    static void describe(engine::Describe<StationStopTrigger>& d);

    // The player's train ran in: maybe stop it, switch to the stopping camera, release the
    // brakes and open the throttle; the trigger then switches itself off for the level.
    void onTriggerEnter(engine::Collider& other) override;

    // Whether this entry stops the train, by StopMode (a Once stop is used up here).
    bool ShouldStop();

    RailroadSystem::TrainActivity TrainActivity() const { return _trainActivity; }
    void TrainActivity(RailroadSystem::TrainActivity activity) { _trainActivity = activity; }
    RailroadSystem::StopMode StopMode() const { return _stopMode; }
    void StopMode(RailroadSystem::StopMode mode) { _stopMode = mode; }
    RailroadSystem::StationDoorDirection StationDoorDirection() const { return _stationDoorDirection; }
    void StationDoorDirection(RailroadSystem::StationDoorDirection direction) { _stationDoorDirection = direction; }
    RailroadSystem::StationBehaviour StationBehaviour() const { return _stationBehaviour; }
    void StationBehaviour(RailroadSystem::StationBehaviour behaviour) { _stationBehaviour = behaviour; }
    // Seconds; a time-out is kept as its absolute value.
    float StopTimeout() const { return _stopTimeout; }
    void StopTimeout(float seconds);
    int RandomStopProbability() const { return _randomStopProbability; }
    void RandomStopProbability(int percent) { _randomStopProbability = percent; }
    bool TurnOffEngines() const { return _turnOffEngines; }
    void TurnOffEngines(bool off) { _turnOffEngines = off; }
    bool ReverseTrainDirection() const { return _reverseTrainDirection; }
    void ReverseTrainDirection(bool reverse) { _reverseTrainDirection = reverse; }
    RailroadSystem::ReverseDirectionMode ReverseDirectionMode() const { return _reverseDirectionMode; }
    void ReverseDirectionMode(RailroadSystem::ReverseDirectionMode mode) { _reverseDirectionMode = mode; }
    bool AlreadyStopped() const { return _alreadyStopped; }

    // The tag of the player's train; other colliders are ignored.
    static constexpr const char* kPlayerTag = "Player";
    // The station stop's voice line.
    static constexpr int kStopVoice = 7;
    // HUD throttle fill that means full throttle.
    static constexpr float kFullThrottleFill = 0.25f;

private:
    void Warn(const std::string& what) const;

    RailroadSystem::TrainActivity _trainActivity = RailroadSystem::TrainActivity::Pick;
    RailroadSystem::StopMode _stopMode = RailroadSystem::StopMode::Always;
    RailroadSystem::StationDoorDirection _stationDoorDirection = RailroadSystem::StationDoorDirection::BothSides;
    RailroadSystem::StationBehaviour _stationBehaviour = RailroadSystem::StationBehaviour::LeaveAfterTime;
    float _stopTimeout = 0;
    int _randomStopProbability = 0;
    bool _turnOffEngines = false;
    bool _reverseTrainDirection = false;
    RailroadSystem::ReverseDirectionMode _reverseDirectionMode = RailroadSystem::ReverseDirectionMode::Always;
    bool _isLevelComplete = false;
    bool _alreadyStopped = false;
};

}  // namespace RailroadSystem
