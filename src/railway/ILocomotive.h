#pragma once
// The locomotive operations that the driving panel, track triggers and game scripts use,
// whatever drives the locomotive underneath.
#include <vector>

#include "engine/Ref.h"
#include "railway/SpeedUnits.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Splines {
class Spline;
}

namespace RailroadSystem {

class ITrainDoorsController;
struct Route;

class ILocomotive {
public:
    virtual ~ILocomotive() = default;

    virtual bool EnginesOn() const = 0;
    virtual void EnginesOn(bool on) = 0;
    // Throttle, -1 ... 1; not clamped here.
    virtual float Acceleration() const = 0;
    virtual void Acceleration(float throttle) = 0;
    // Rates are speed units per second; setters store the absolute value.
    virtual float AccelerationRate() const = 0;
    virtual void AccelerationRate(float rate) = 0;
    virtual float BrakingDecelerationRate() const = 0;
    virtual void BrakingDecelerationRate(float rate) = 0;
    virtual float InertiaDecelerationRate() const = 0;
    virtual void InertiaDecelerationRate(float rate) = 0;
    virtual bool AutomaticBrakes() const = 0;
    virtual void AutomaticBrakes(bool on) = 0;
    // 0 ... 1.
    virtual float Brake() const = 0;
    virtual void Brake(float brake) = 0;
    virtual bool EmergencyBrakes() const = 0;
    virtual void EmergencyBrakes(bool on) = 0;
    // In SpeedUnit; the setter stores the absolute value.
    virtual float MaxSpeed() const = 0;
    virtual void MaxSpeed(float speed) = 0;
    virtual SpeedUnits SpeedUnit() const = 0;
    virtual void SpeedUnit(SpeedUnits unit) = 0;
    virtual engine::AudioSource* EngineSFX() const = 0;
    virtual void EngineSFX(engine::AudioSource* source) = 0;
    virtual engine::AudioSource* HornSFX() const = 0;
    virtual void HornSFX(engine::AudioSource* source) = 0;
    virtual engine::AudioSource* BellSFX() const = 0;
    virtual void BellSFX(engine::AudioSource* source) = 0;
    virtual engine::ParticleSystem* SmokeParticles() const = 0;
    virtual void SmokeParticles(engine::ParticleSystem* particles) = 0;
    virtual std::vector<engine::Ref<engine::ParticleSystem>> BrakingSparksParticles() const = 0;
    virtual void BrakingSparksParticles(std::vector<engine::Ref<engine::ParticleSystem>> particles) = 0;
    virtual engine::Animator* BellAnimator() const = 0;
    virtual void BellAnimator(engine::Animator* animator) = 0;
    virtual bool BellOn() const = 0;
    // The current speed as stored, in SpeedUnit (the name is historical).
    virtual float Speed_MPS() const = 0;
    // Signed: negative when reversing.
    virtual float Speed_KPH() const = 0;
    virtual float Speed_MPH() const = 0;
    // Looked up on the locomotive's object on first use; null without one.
    virtual ITrainDoorsController* DoorsController() = 0;
    virtual engine::SceneObject& sceneObject() const = 0;
    virtual std::vector<engine::SceneObject*> ConnectedWagons() const = 0;
    virtual void ToggleLights() = 0;
    virtual void ToggleInternalLights() = 0;
    virtual void Honk() = 0;
    virtual void ToogleBell() = 0;
    virtual void ToggleEngine() = 0;
    virtual void ToggleEmergencyBrakes() = 0;
    virtual void UpdateDoorController() = 0;
    virtual void AddWagons(const std::vector<engine::SceneObject*>& wagons) = 0;
    virtual void RemoveAllWagons() = 0;
    virtual void CalculateWagonsPositions() = 0;
    virtual void CalculateWagonsPositions(const std::vector<engine::Ref<Splines::Spline>>& targetRails) = 0;
    // Puts the locomotive on `newRoute`, t being the start as a fraction of its first spline.
    virtual void AssignRoute(const Route& newRoute, float t) = 0;
};

}  // namespace RailroadSystem
