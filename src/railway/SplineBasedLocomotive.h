#pragma once
// The engine of every train, the player's and the game-driven ones: a spline follower with
// a speed model. Each frame it turns throttle, brake, engine and emergency state into a
// signed speed, hands it to the follower (which drags the wagons), then drives its sounds,
// smoke, brake sparks and wheels.
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "railway/ILocomotive.h"
#include "railway/IRailwayVehicle.h"
#include "railway/ITrainDoorsController.h"
#include "railway/SpeedUnits.h"
#include "railway/SplineFollower.h"
#include "railway/TrainAudio.h"
#include "railway/TrainParticles.h"
#include "railway/TrainWheel_v3.h"

namespace RailroadSystem {

class SplineBasedLocomotive : public SplineFollower, public ILocomotive, public IRailwayVehicle {
public:
    static void describe(engine::Describe<SplineBasedLocomotive>& d);

    // Hard stop behind another train: brakes at 400 until the speed is 0.1 or less, then
    // clears itself.
    bool is_pressureBrake = false;
    // Hard stop in a station zone: during a station stop the braking rate grows every frame
    // while the train moves. Cleared by the HUD once the doors close.
    bool forceStop = false;

    // The first enable sets the speed model up, then initialises the follower.
    void onEnable() override;
    // The speed model, the follower's motion, then sound, particles and wheels.
    void update() override;

    // --- ILocomotive ---
    bool EnginesOn() const override { return _enginesOn; }
    void EnginesOn(bool on) override { _enginesOn = on; }
    float Acceleration() const override { return _acceleration; }
    void Acceleration(float throttle) override { _acceleration = throttle; }
    float AccelerationRate() const override { return _accelerationRate; }
    void AccelerationRate(float rate) override { _accelerationRate = std::fabs(rate); }
    float BrakingDecelerationRate() const override { return _brakingDecelerationRate; }
    void BrakingDecelerationRate(float rate) override { _brakingDecelerationRate = std::fabs(rate); }
    float InertiaDecelerationRate() const override { return _inertiaDecelerationRate; }
    void InertiaDecelerationRate(float rate) override { _inertiaDecelerationRate = std::fabs(rate); }
    bool AutomaticBrakes() const override { return _automaticBrakes; }
    void AutomaticBrakes(bool on) override { _automaticBrakes = on; }
    float Brake() const override { return _brake; }
    void Brake(float brake) override { _brake = brake; }
    bool EmergencyBrakes() const override { return _emergencyBrakes; }
    void EmergencyBrakes(bool on) override { _emergencyBrakes = on; }
    float MaxSpeed() const override { return _maxSpeed; }
    void MaxSpeed(float maxSpeed) override { _maxSpeed = std::fabs(maxSpeed); }
    SpeedUnits SpeedUnit() const override { return _speedUnit; }
    // Also the follower's unit, so the speed handed over keeps its meaning.
    void SpeedUnit(SpeedUnits unit) override;
    engine::AudioSource* EngineSFX() const override { return _engineSFX.get(); }
    void EngineSFX(engine::AudioSource* source) override;
    engine::AudioSource* HornSFX() const override { return _hornSFX.get(); }
    void HornSFX(engine::AudioSource* source) override;
    engine::AudioSource* BellSFX() const override { return _bellSFX.get(); }
    void BellSFX(engine::AudioSource* source) override;
    engine::ParticleSystem* SmokeParticles() const override { return _smokeParticles.get(); }
    void SmokeParticles(engine::ParticleSystem* particles) override;
    std::vector<engine::Ref<engine::ParticleSystem>> BrakingSparksParticles() const override {
        return _brakingSparksParticles;
    }
    void BrakingSparksParticles(std::vector<engine::Ref<engine::ParticleSystem>> particles) override;
    engine::Animator* BellAnimator() const override { return _bell.get(); }
    void BellAnimator(engine::Animator* animator) override { _bell.reset(animator); }
    bool BellOn() const override;
    float Speed_MPS() const override { return _currentSpeed; }
    float Speed_KPH() const override { return SpeedInMetersPerSecond() * 3.6f; }
    float Speed_MPH() const override { return SpeedInMetersPerSecond() * 2.23694f; }
    ITrainDoorsController* DoorsController() override;
    engine::SceneObject& sceneObject() const override { return SplineFollower::sceneObject(); }
    std::vector<engine::SceneObject*> ConnectedWagons() const override;
    void ToggleLights() override;
    void ToggleInternalLights() override;
    void Honk() override;
    void ToogleBell() override;
    void ToggleEngine() override { _enginesOn = !_enginesOn; }
    void ToggleEmergencyBrakes() override { _emergencyBrakes = !_emergencyBrakes; }
    void UpdateDoorController() override;
    void AddWagons(const std::vector<engine::SceneObject*>& wagons) override { SplineFollower::AddWagons(wagons); }
    void RemoveAllWagons() override { SplineFollower::RemoveAllWagons(); }
    void CalculateWagonsPositions() override { SplineFollower::CalculateWagonsPositions(); }
    void CalculateWagonsPositions(const std::vector<engine::Ref<Splines::Spline>>& targetRails) override {
        SplineFollower::CalculateWagonsPositions(targetRails);
    }
    void AssignRoute(const Route& newRoute, float t) override { SplineFollower::AssignRoute(newRoute, t); }

    // --- IRailwayVehicle ---
    // A locomotive has no joint anchor, sensors or connection sound of its own.
    engine::SceneObject* JointAnchor() const override { return nullptr; }
    void JointAnchor(engine::SceneObject*) override {}
    engine::SceneObject* FrontJoint() const override { return _frontJoint.get(); }
    void FrontJoint(engine::SceneObject* joint) override;
    engine::SceneObject* BackJoint() const override { return _backJoint.get(); }
    void BackJoint(engine::SceneObject* joint) override;
    std::vector<engine::Ref<TrainWheel_v3>> Wheels() const override { return _wheelsScripts; }
    void Wheels(std::vector<engine::Ref<TrainWheel_v3>> wheels) override { _wheelsScripts = std::move(wheels); }
    engine::AudioSource* WheelsSFX() const override { return _wheelsSFX.get(); }
    void WheelsSFX(engine::AudioSource* source) override;
    engine::AudioSource* BrakesSFX() const override { return _brakesSFX.get(); }
    void BrakesSFX(engine::AudioSource* source) override;
    engine::AudioSource* WagonConnectionSFX() const override { return nullptr; }
    void WagonConnectionSFX(engine::AudioSource*) override {}
    std::vector<engine::Ref<RailSensor>> Sensors() const override { return {}; }
    void Sensors(std::vector<engine::Ref<RailSensor>>) override {}
    std::vector<engine::Ref<engine::Light>> ExternalLights() const override { return _externalLights; }
    void ExternalLights(std::vector<engine::Ref<engine::Light>> lights) override { _externalLights = std::move(lights); }
    std::vector<engine::Ref<engine::Light>> InternalLights() const override { return _internalLights; }
    void InternalLights(std::vector<engine::Ref<engine::Light>> lights) override { _internalLights = std::move(lights); }
    RailroadSystem::TrainType TrainType() const override { return RailroadSystem::TrainType::SplineBased; }
    int LocalDirection() const override { return _currentSpeed > 0 ? 1 : (_currentSpeed < 0 ? -1 : 0); }
    // |front coupler local z| + |rear coupler local z|; 0 when either is missing.
    float CouplersDistance() const override;

    // --- speed model state ---
    // Signed, in SpeedUnit.
    float CurrentSpeed() const { return _currentSpeed; }
    float TargetSpeed() const { return _targetSpeed; }
    // The speed cap, easing towards MaxSpeed.
    float CurrentMaxSpeed() const { return _currentMaxSpeed; }
    bool EnableSmoke() const { return _enableSmoke; }
    void EnableSmoke(bool on) { _enableSmoke = on; }
    bool EnableBrakingSparks() const { return _enableBrakingSparks; }
    void EnableBrakingSparks(bool on) { _enableBrakingSparks = on; }
    // Raised when the route ends: stopped at the end, looped, or turned back.
    engine::Event<>& OnReachedEndOfRoute() { return _onReachedEndOfRoute; }
    const TrainAudio& Audio() const { return _trainAudio; }
    const TrainParticles& Particles() const { return _trainParticles; }

protected:
    void OnBackAndForward() override;
    void OnLoop() override;
    void OnStopAtTheEnd() override;

private:
    // Rates and top speed from scene data, made absolute as the setters would (with a warning).
    void TakeAbsoluteSettings();
    // Steps of the frame, in order.
    void UpdateCurrentMaxSpeed(float dt);
    void UpdateBrakingDecelerationRate();
    float DefaultBrakingDecelerationRate() const;
    // Speed units per second the speed may change by this frame.
    float SpeedChangeRate() const;
    float NextTargetSpeed(float maxDelta) const;
    void Drive();
    void UpdateWheels(float metresPerSecond);

    // Speed over top speed; 0 for a top speed of 0 (which would otherwise divide by zero).
    float SpeedRatio(float value) const { return _maxSpeed != 0 ? value / _maxSpeed : 0.0f; }
    // At least one live spline to drive on.
    bool HasSplines() const;
    SFX MakeSFX() const;
    VFX MakeVFX() const;
    void RebuildAudio() { _trainAudio = TrainAudio(MakeSFX()); }
    void RebuildParticles() { _trainParticles = TrainParticles(MakeVFX()); }
    // followersOffset follows the rear coupler's distance from the centre.
    void ApplyRearCouplerOffset();

    bool _enginesOn = false;
    float _maxSpeed = 70;
    SpeedUnits _speedUnit = SpeedUnits::kph;
    float _acceleration = 0;
    bool _automaticBrakes = true;
    float _brake = 0;
    bool _emergencyBrakes = false;
    float _accelerationRate = 5;
    float _brakingDecelerationRate = 5;
    float _inertiaDecelerationRate = 3;
    std::vector<engine::Ref<TrainWheel_v3>> _wheelsScripts;
    std::vector<engine::Ref<engine::Light>> _externalLights;
    std::vector<engine::Ref<engine::Light>> _internalLights;
    engine::Ref<engine::AudioSource> _hornSFX;
    engine::Ref<engine::AudioSource> _bellSFX;
    engine::Ref<engine::AudioSource> _engineSFX;
    engine::Ref<engine::AudioSource> _wheelsSFX;
    engine::Ref<engine::AudioSource> _brakesSFX;
    float _idleEnginePitch = 0.7f;
    float _maxEnginePitch = 1;
    float _minWheelsPitch = 0.6f;
    float _maxWheelsPitch = 1.5f;
    bool _enableSmoke = true;
    bool _enableBrakingSparks = true;
    float _minSmokeEmission = 2;
    float _maxSmokeEmission = 60;
    engine::Ref<engine::ParticleSystem> _smokeParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> _brakingSparksParticles;
    engine::Ref<engine::SceneObject> _backJoint;
    engine::Ref<engine::SceneObject> _frontJoint;
    engine::Event<> _onReachedEndOfRoute;
    bool _visualizeRouteOnEditor = false;
    engine::Ref<engine::Animator> _bell;
    float _currentMaxSpeed = 0;
    float _targetSpeed = 0;
    float _currentSpeed = 0;
    TrainAudio _trainAudio;
    TrainParticles _trainParticles;
    engine::Ref<ITrainDoorsController> _doorController;
    bool _speedModelStarted = false;
};

}  // namespace RailroadSystem
