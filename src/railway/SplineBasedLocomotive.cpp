#include "railway/SplineBasedLocomotive.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "railway/LinkedSplineFollower.h"

namespace RailroadSystem {

using engine::Mathf::moveTowards;

namespace {
// The braking rate a pressure brake (stopping behind another train) holds.
constexpr float kPressureBrakeRate = 400;
// At or below this speed a pressure brake has done its work.
constexpr float kPressureBrakeRestSpeed = 0.1f;
// Each frame of a forced station stop adds this much, scaled by speed over top speed.
constexpr float kForceStopGrowth = 6;
// Default rule: the rate runs from this at rest ...
constexpr float kRestBrakingRate = 20;
// ... up by this much more at top speed.
constexpr float kTopSpeedExtraBrakingRate = 40;

void Toggle(const std::vector<engine::Ref<engine::Light>>& lights) {
    for (size_t i = 0; i < lights.size(); ++i)
        if (engine::Light* light = lights[i].get()) light->setEnabled(!light->enabled());
}
}  // namespace

void SplineBasedLocomotive::describe(engine::Describe<SplineBasedLocomotive>& d) {
    d.inherit<SplineFollower>();
    // Whether the engine runs (default false).
    d.field("_enginesOn", &SplineBasedLocomotive::_enginesOn);
    // Top speed in _speedUnit (default 70); read as its absolute value.
    d.field("_maxSpeed", &SplineBasedLocomotive::_maxSpeed);
    // kph or mph: the unit of every speed of the locomotive.
    d.field("_speedUnit", &SplineBasedLocomotive::_speedUnit);
    // Throttle, -1 (full reverse) ... 1 (full ahead); larger magnitudes act as +-1.
    d.field("_acceleration", &SplineBasedLocomotive::_acceleration);
    // Default true: the brake is applied every frame (the panel's brake lever drives it).
    d.field("_automaticBrakes", &SplineBasedLocomotive::_automaticBrakes);
    // 0 ... 1; rebuilt every frame from the brakes, throttle and emergency state.
    d.field("_brake", &SplineBasedLocomotive::_brake);
    // Cuts the throttle and applies the full brake.
    d.field("_emergencyBrakes", &SplineBasedLocomotive::_emergencyBrakes);
    // Speed units per second of throttle response (default 5); the rates are read as
    // absolute values.
    d.field("_accelerationRate", &SplineBasedLocomotive::_accelerationRate);
    // Speed units per second of braking (default 5); the level's braking rule rewrites it
    // every frame.
    d.field("_brakingDecelerationRate", &SplineBasedLocomotive::_brakingDecelerationRate);
    // Speed units per second lost while coasting (default 3).
    d.field("_inertiaDecelerationRate", &SplineBasedLocomotive::_inertiaDecelerationRate);
    d.field("_wheelsScripts", &SplineBasedLocomotive::_wheelsScripts);
    d.field("_externalLights", &SplineBasedLocomotive::_externalLights);
    d.field("_internalLights", &SplineBasedLocomotive::_internalLights);
    d.field("_hornSFX", &SplineBasedLocomotive::_hornSFX);
    d.field("_bellSFX", &SplineBasedLocomotive::_bellSFX);
    d.field("_engineSFX", &SplineBasedLocomotive::_engineSFX);
    d.field("_wheelsSFX", &SplineBasedLocomotive::_wheelsSFX);
    d.field("_brakesSFX", &SplineBasedLocomotive::_brakesSFX);
    // Engine pitch at idle (default 0.7) and from 100 speed units up (default 1).
    d.field("_idleEnginePitch", &SplineBasedLocomotive::_idleEnginePitch);
    d.field("_maxEnginePitch", &SplineBasedLocomotive::_maxEnginePitch);
    // Wheel-noise pitch at rest (default 0.6) and from 100 speed units up (default 1.5).
    d.field("_minWheelsPitch", &SplineBasedLocomotive::_minWheelsPitch);
    d.field("_maxWheelsPitch", &SplineBasedLocomotive::_maxWheelsPitch);
    d.field("_enableSmoke", &SplineBasedLocomotive::_enableSmoke);
    d.field("_enableBrakingSparks", &SplineBasedLocomotive::_enableBrakingSparks);
    // Smoke particles per second at idle (default 2) and at full throttle (default 60).
    d.field("_minSmokeEmission", &SplineBasedLocomotive::_minSmokeEmission);
    d.field("_maxSmokeEmission", &SplineBasedLocomotive::_maxSmokeEmission);
    d.field("_smokeParticles", &SplineBasedLocomotive::_smokeParticles);
    // One spark system per braking wheel.
    d.field("_brakingSparksParticles", &SplineBasedLocomotive::_brakingSparksParticles);
    // Coupler objects; their local z is the distance from the centre to each end.
    d.field("_backJoint", &SplineBasedLocomotive::_backJoint);
    d.field("_frontJoint", &SplineBasedLocomotive::_frontJoint);
    d.field("_onReachedEndOfRoute", &SplineBasedLocomotive::_onReachedEndOfRoute);
    // Editor only.
    d.field("_visualizeRouteOnEditor", &SplineBasedLocomotive::_visualizeRouteOnEditor);
    // Animator with the bool parameter "BellPlaying".
    d.field("_bell", &SplineBasedLocomotive::_bell);
    // State, in _speedUnit: the eased speed cap, and the signed target and current speeds.
    d.field("_currentMaxSpeed", &SplineBasedLocomotive::_currentMaxSpeed);
    d.field("_targetSpeed", &SplineBasedLocomotive::_targetSpeed);
    d.field("_currentSpeed", &SplineBasedLocomotive::_currentSpeed);
    d.field("is_pressureBrake", &SplineBasedLocomotive::is_pressureBrake);
    d.field("forceStop", &SplineBasedLocomotive::forceStop);

    using Self = SplineBasedLocomotive;
    d.method("ToggleLights", &Self::ToggleLights);
    d.method("ToggleInternalLights", &Self::ToggleInternalLights);
    d.method("Honk", &Self::Honk);
    d.method("ToogleBell", &Self::ToogleBell);
    d.method("ToggleEngine", &Self::ToggleEngine);
    d.method("ToggleEmergencyBrakes", &Self::ToggleEmergencyBrakes);
    d.method("UpdateDoorController", &Self::UpdateDoorController);
    d.method("RemoveAllWagons", &Self::RemoveAllWagons);
    d.method("CalculateWagonsPositions", static_cast<void (Self::*)()>(&Self::CalculateWagonsPositions));
    d.method("EnginesOn", static_cast<void (Self::*)(bool)>(&Self::EnginesOn));
    d.method("Acceleration", static_cast<void (Self::*)(float)>(&Self::Acceleration));
    d.method("AutomaticBrakes", static_cast<void (Self::*)(bool)>(&Self::AutomaticBrakes));
    d.method("EmergencyBrakes", static_cast<void (Self::*)(bool)>(&Self::EmergencyBrakes));
    d.method("MaxSpeed", static_cast<void (Self::*)(float)>(&Self::MaxSpeed));
    d.method("BrakingDecelerationRate", static_cast<void (Self::*)(float)>(&Self::BrakingDecelerationRate));
}

// --- lifecycle -----------------------------------------------------------------------

void SplineBasedLocomotive::onEnable() {
    if (!_speedModelStarted) {
        _speedModelStarted = true;
        TakeAbsoluteSettings();
        _currentSpeed = 0;
        _currentMaxSpeed = _maxSpeed;
        speed = 0;
        speedUnit = _speedUnit == SpeedUnits::mph ? SplineFollowerSpeedUnit::mph : SplineFollowerSpeedUnit::kph;
        DoorsController();
        RebuildAudio();
        RebuildParticles();
    }
    SplineFollower::onEnable();
}

void SplineBasedLocomotive::TakeAbsoluteSettings() {
    // Scene data does not pass through the setters; a negative rate would drive the speed
    // away from its target instead of towards it.
    auto absolute = [this](float& value, const char* name) {
        if (value >= 0) return;
        engine().log().warning("SplineBasedLocomotive on '" + sceneObject().name() + "': " + name + " " +
                               std::to_string(value) + " is negative; using " + std::to_string(-value));
        value = -value;
    };
    absolute(_maxSpeed, "_maxSpeed");
    absolute(_accelerationRate, "_accelerationRate");
    absolute(_brakingDecelerationRate, "_brakingDecelerationRate");
    absolute(_inertiaDecelerationRate, "_inertiaDecelerationRate");
}

void SplineBasedLocomotive::update() {
    const float dt = time().deltaTime();
    UpdateCurrentMaxSpeed(dt);
    _brake = _automaticBrakes ? 1.0f : 0.0f;
    UpdateBrakingDecelerationRate();
    // An engine that is off holds the train with the automatic brakes.
    if (!_enginesOn && _automaticBrakes) _brake = 1;
    if (_emergencyBrakes) {
        _acceleration = 0;
        _brake = 1;
    } else if (_acceleration == 0) {
        // A closed throttle brakes.
        _brake = 1;
    }
    const float rate = SpeedChangeRate();
    _targetSpeed = NextTargetSpeed(dt * rate);
    _currentSpeed = std::fabs(_currentSpeed) < std::fabs(_targetSpeed) ? moveTowards(_currentSpeed, _targetSpeed, dt * rate)
                                                                         : _targetSpeed;
    Drive();
    const float metresPerSecond = SpeedInMetersPerSecond();
    _trainAudio.UpdateSFX(_currentSpeed, _brake, _acceleration, _enginesOn, true);
    const int direction = metresPerSecond > 0 ? 1 : (metresPerSecond < 0 ? -1 : 0);
    _trainParticles.UpdateVFX(metresPerSecond, _acceleration, _brake, _enginesOn, _enableSmoke, _enableBrakingSparks,
                              direction);
    UpdateWheels(metresPerSecond);
}

// --- the speed model, step by step ---------------------------------------------------

void SplineBasedLocomotive::UpdateCurrentMaxSpeed(float dt) {
    // A raised top speed is reached at the throttle's pace, a lowered one at the brakes'.
    if (_currentMaxSpeed < _maxSpeed) _currentMaxSpeed = moveTowards(_currentMaxSpeed, _maxSpeed, dt * _accelerationRate);
    if (_currentMaxSpeed > _maxSpeed)
        _currentMaxSpeed = moveTowards(_currentMaxSpeed, _maxSpeed, dt * _brakingDecelerationRate);
}

float SplineBasedLocomotive::DefaultBrakingDecelerationRate() const {
    return SpeedRatio(std::fabs(Speed_KPH())) * kTopSpeedExtraBrakingRate + kRestBrakingRate;
}

void SplineBasedLocomotive::UpdateBrakingDecelerationRate() {
    GameManager* gm = GameManager::Instance.get();
    // Outside a level: the default rule.
    if (!gm) {
        _brakingDecelerationRate = DefaultBrakingDecelerationRate();
        return;
    }
    // A failed level or a cinematic set the rate it wants (a crash stop, a scripted stop).
    if (gm->isLevelFailed || gm->isCinematicView) return;
    if (gm->isStationStoping) {
        if (!forceStop) {
            _brakingDecelerationRate = DefaultBrakingDecelerationRate();
            return;
        }
        // Forced stop in the station: close the throttle and brake harder every frame.
        if (UIManager* ui = UIManager::Instance.get())
            if (engine::Image* throttle = ui->acclectionHandle.get()) throttle->setFillAmount(0);
        _brakingDecelerationRate =
            std::fabs(_brakingDecelerationRate + kForceStopGrowth * SpeedRatio(_currentSpeed));
        return;
    }
    // Behind another train: a hard stop that ends itself once the train stands.
    if (is_pressureBrake) {
        _brakingDecelerationRate = kPressureBrakeRate;
        if (std::fabs(_currentSpeed) <= kPressureBrakeRestSpeed) is_pressureBrake = false;
        return;
    }
    _brakingDecelerationRate = DefaultBrakingDecelerationRate();
}

float SplineBasedLocomotive::SpeedChangeRate() const {
    const float braking = std::fabs(_brake * _brakingDecelerationRate);
    const float inertia = std::fabs(_inertiaDecelerationRate);
    // Driving: throttle against brake.
    if (_enginesOn && _acceleration != 0) return std::fabs(std::fabs(_acceleration * _accelerationRate) - braking);
    // Coasting, braked or not.
    return _brake != 0 ? std::max(braking, inertia) : inertia;
}

float SplineBasedLocomotive::NextTargetSpeed(float maxDelta) const {
    if (_enginesOn && _acceleration > 0) {
        const float throttle = std::min(_acceleration, 1.0f);
        return std::min(moveTowards(_currentSpeed, throttle * _currentMaxSpeed, maxDelta), _currentMaxSpeed);
    }
    if (_enginesOn && _acceleration < 0)
        return std::max(moveTowards(_currentSpeed, -std::fabs(_acceleration) * _currentMaxSpeed, maxDelta),
                        -_currentMaxSpeed);
    return moveTowards(_currentSpeed, 0, maxDelta);
}

bool SplineBasedLocomotive::HasSplines() const {
    return std::any_of(splines.begin(), splines.end(), [](const engine::Ref<Splines::Spline>& s) { return s.get(); });
}

void SplineBasedLocomotive::Drive() {
    // Nothing to drive on: the locomotive stands.
    if (!HasSplines()) {
        _currentSpeed = 0;
        speed = 0;
        return;
    }
    speed = _currentSpeed;
    SplineFollower::update();
}

void SplineBasedLocomotive::UpdateWheels(float metresPerSecond) {
    for (size_t i = 0; i < _wheelsScripts.size(); ++i) {
        TrainWheel_v3* wheel = _wheelsScripts[i].get();
        if (!wheel) continue;
        wheel->Brake(_brake);
        wheel->Speed(metresPerSecond);
    }
}

// --- end of the route ----------------------------------------------------------------

void SplineBasedLocomotive::OnStopAtTheEnd() {
    _enginesOn = false;
    _currentSpeed = 0;
    _onReachedEndOfRoute.invoke();
}

void SplineBasedLocomotive::OnLoop() { _onReachedEndOfRoute.invoke(); }

void SplineBasedLocomotive::OnBackAndForward() {
    _acceleration = -_acceleration;
    _currentSpeed = -_currentSpeed;
    _onReachedEndOfRoute.invoke();
}

// --- operations ------------------------------------------------------------------------

void SplineBasedLocomotive::SpeedUnit(SpeedUnits unit) {
    _speedUnit = unit;
    speedUnit = unit == SpeedUnits::mph ? SplineFollowerSpeedUnit::mph : SplineFollowerSpeedUnit::kph;
}

bool SplineBasedLocomotive::BellOn() const {
    engine::AudioSource* bell = _bellSFX.get();
    return bell && bell->isPlaying();
}

ITrainDoorsController* SplineBasedLocomotive::DoorsController() {
    if (!_doorController) _doorController.reset(component<ITrainDoorsController>());
    return _doorController.get();
}

std::vector<engine::SceneObject*> SplineBasedLocomotive::ConnectedWagons() const {
    std::vector<engine::SceneObject*> wagons;
    wagons.reserve(linkedFollowers.size());
    for (size_t i = 0; i < linkedFollowers.size(); ++i)
        if (LinkedSplineFollower* f = linkedFollowers[i].get()) wagons.push_back(&f->sceneObject());
    return wagons;
}

void SplineBasedLocomotive::ToggleLights() {
    Toggle(_externalLights);
    // Held weakly: a wagon's lights may take its train apart.
    std::vector<engine::Ref<engine::SceneObject>> wagons;
    for (engine::SceneObject* o : ConnectedWagons()) wagons.emplace_back(o);
    for (const auto& wagon : wagons)
        if (engine::SceneObject* o = wagon.get())
            if (auto* vehicle = o->component<IRailwayVehicle>(); vehicle && vehicle != this) vehicle->ToggleLights();
}

void SplineBasedLocomotive::ToggleInternalLights() {
    Toggle(_internalLights);
    std::vector<engine::Ref<engine::SceneObject>> wagons;
    for (engine::SceneObject* o : ConnectedWagons()) wagons.emplace_back(o);
    for (const auto& wagon : wagons)
        if (engine::SceneObject* o = wagon.get())
            if (auto* vehicle = o->component<IRailwayVehicle>(); vehicle && vehicle != this)
                vehicle->ToggleInternalLights();
}

void SplineBasedLocomotive::Honk() {
    engine::AudioSource* horn = _hornSFX.get();
    if (!horn || horn->isPlaying()) return;
    horn->play();
}

void SplineBasedLocomotive::ToogleBell() {
    engine::AudioSource* bell = _bellSFX.get();
    if (!bell) return;
    if (bell->isPlaying()) bell->stop();
    else bell->play();
    if (engine::Animator* animator = _bell.get()) animator->setBool("BellPlaying", bell->isPlaying());
}

void SplineBasedLocomotive::UpdateDoorController() {
    if (ITrainDoorsController* doors = DoorsController()) doors->UpdateWagonsDoorsControllers();
}

void SplineBasedLocomotive::EngineSFX(engine::AudioSource* source) {
    _engineSFX.reset(source);
    RebuildAudio();
}

void SplineBasedLocomotive::HornSFX(engine::AudioSource* source) {
    _hornSFX.reset(source);
    RebuildAudio();
}

void SplineBasedLocomotive::BellSFX(engine::AudioSource* source) {
    _bellSFX.reset(source);
    RebuildAudio();
}

void SplineBasedLocomotive::WheelsSFX(engine::AudioSource* source) {
    _wheelsSFX.reset(source);
    RebuildAudio();
}

void SplineBasedLocomotive::BrakesSFX(engine::AudioSource* source) {
    _brakesSFX.reset(source);
    RebuildAudio();
}

void SplineBasedLocomotive::SmokeParticles(engine::ParticleSystem* particles) {
    _smokeParticles.reset(particles);
    RebuildParticles();
}

void SplineBasedLocomotive::BrakingSparksParticles(std::vector<engine::Ref<engine::ParticleSystem>> particles) {
    _brakingSparksParticles = std::move(particles);
    RebuildParticles();
}

void SplineBasedLocomotive::FrontJoint(engine::SceneObject* joint) {
    _frontJoint.reset(joint);
    ApplyRearCouplerOffset();
}

void SplineBasedLocomotive::BackJoint(engine::SceneObject* joint) {
    _backJoint.reset(joint);
    ApplyRearCouplerOffset();
}

void SplineBasedLocomotive::ApplyRearCouplerOffset() {
    engine::SceneObject* back = _backJoint.get();
    if (!back) return;
    const float distance = std::fabs(back->transform().localPosition().z);
    // A coupler at the centre says nothing about the body's length: keep the offset.
    if (distance != 0) followersOffset = distance;
}

float SplineBasedLocomotive::CouplersDistance() const {
    engine::SceneObject* front = _frontJoint.get();
    engine::SceneObject* back = _backJoint.get();
    if (!front || !back) return 0;
    return std::fabs(front->transform().localPosition().z) + std::fabs(back->transform().localPosition().z);
}

SFX SplineBasedLocomotive::MakeSFX() const {
    SFX sfx;
    sfx.hornSFX = _hornSFX;
    sfx.bellSFX = _bellSFX;
    sfx.engineSFX = _engineSFX;
    sfx.wheelsSFX = _wheelsSFX;
    sfx.brakesSFX = _brakesSFX;
    sfx.minWheelsPitch = _minWheelsPitch;
    sfx.maxWheelsPitch = _maxWheelsPitch;
    sfx.idleEnginePitch = _idleEnginePitch;
    sfx.maxEnginePitch = _maxEnginePitch;
    return sfx;
}

VFX SplineBasedLocomotive::MakeVFX() const {
    VFX vfx;
    vfx.smokeParticles = _smokeParticles;
    vfx.brakingSparksParticles = _brakingSparksParticles;
    vfx.minSmokeEmission = _minSmokeEmission;
    vfx.maxSmokeEmission = _maxSmokeEmission;
    return vfx;
}

}  // namespace RailroadSystem
