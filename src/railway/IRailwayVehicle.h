#pragma once
// What every railway vehicle, locomotive or wagon, offers the rest of the game: its
// couplers, wheels, sounds, sensors and lights, its family, and which way it is moving.
#include <vector>

#include "engine/Ref.h"
#include "railway/TrainType.h"

namespace engine {
class AudioSource;
class Light;
class SceneObject;
}  // namespace engine

namespace RailroadSystem {

class RailSensor;
class TrainWheel_v3;

class IRailwayVehicle {
public:
    virtual ~IRailwayVehicle() = default;

    // Couplers are the objects whose local z gives the distance to each end.
    virtual engine::SceneObject* JointAnchor() const = 0;
    virtual void JointAnchor(engine::SceneObject* anchor) = 0;
    virtual engine::SceneObject* FrontJoint() const = 0;
    virtual void FrontJoint(engine::SceneObject* joint) = 0;
    virtual engine::SceneObject* BackJoint() const = 0;
    virtual void BackJoint(engine::SceneObject* joint) = 0;
    virtual std::vector<engine::Ref<TrainWheel_v3>> Wheels() const = 0;
    virtual void Wheels(std::vector<engine::Ref<TrainWheel_v3>> wheels) = 0;
    virtual engine::AudioSource* WheelsSFX() const = 0;
    virtual void WheelsSFX(engine::AudioSource* source) = 0;
    virtual engine::AudioSource* BrakesSFX() const = 0;
    virtual void BrakesSFX(engine::AudioSource* source) = 0;
    virtual engine::AudioSource* WagonConnectionSFX() const = 0;
    virtual void WagonConnectionSFX(engine::AudioSource* source) = 0;
    virtual std::vector<engine::Ref<RailSensor>> Sensors() const = 0;
    virtual void Sensors(std::vector<engine::Ref<RailSensor>> sensors) = 0;
    virtual std::vector<engine::Ref<engine::Light>> ExternalLights() const = 0;
    virtual void ExternalLights(std::vector<engine::Ref<engine::Light>> lights) = 0;
    virtual std::vector<engine::Ref<engine::Light>> InternalLights() const = 0;
    virtual void InternalLights(std::vector<engine::Ref<engine::Light>> lights) = 0;
    virtual engine::SceneObject& sceneObject() const = 0;
    virtual RailroadSystem::TrainType TrainType() const = 0;
    // Sign of the speed: 1 forwards, -1 backwards, 0 at rest.
    virtual int LocalDirection() const = 0;
    virtual float CouplersDistance() const = 0;
    virtual void ToggleLights() = 0;
    virtual void ToggleInternalLights() = 0;
};

}  // namespace RailroadSystem
