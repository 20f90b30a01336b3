#pragma once
// A wagon: a linked spline follower that couples to a locomotive, turns its wheels and
// plays its wheel noise with the train's speed, and carries its couplers and lights.
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "railway/ILocomotive.h"
#include "railway/IRailwayVehicle.h"
#include "railway/LinkedSplineFollower.h"
#include "railway/TrainAudio.h"
#include "railway/TrainWheel_v3.h"
#include "railway/WagonCoupling.h"
#include "railway/WagonDecouplingSettings.h"

namespace RailroadSystem {

class SplineBasedWagon : public LinkedSplineFollower, public IRailwayVehicle {
public:
    static void describe(engine::Describe<SplineBasedWagon>& d);

    // Builds the wagon's sound from its sources.
    void awake() override;
    // Turns the wheels with the locomotive's speed (0 without one), brake 0, and plays the
    // wheel noise for that speed in km/h.
    void update() override;

    bool IsConected() const { return _locomotive.get() != nullptr; }
    ILocomotive* Locomotive() const { return _locomotive.get(); }
    // Coupling is enabled and no recoupling time-out is running.
    bool CanCouple() const { return _coupling == WagonCoupling::Enabled && !_recouplingBlocked; }
    // Joins the locomotive's train: it becomes locomotive and master, this wagon is appended
    // to its linked followers and its doors controller refreshes. False (and nothing
    // changed) when already connected, when coupling is off or blocked, or when the
    // locomotive does not follow splines.
    bool ConnectTo(ILocomotive& locomotive, bool playConnectionSound);
    // Leaves the train; recoupling is allowed again after _recouplingTimeout unless the
    // wagon never recouples.
    void OnDecoupled() override;

    WagonCoupling Coupling() const { return _coupling; }
    void Coupling(WagonCoupling c) { _coupling = c; }
    WagonDecouplingSettings DecouplingSettings() const { return _decouplingSettings; }
    void DecouplingSettings(WagonDecouplingSettings s) { _decouplingSettings = s; }
    float RecouplingTimeout() const { return _recouplingTimeout; }
    void RecouplingTimeout(float seconds) { _recouplingTimeout = std::fabs(seconds); }

    // --- IRailwayVehicle ---
    engine::SceneObject* JointAnchor() const override { return nullptr; }
    void JointAnchor(engine::SceneObject*) override {}
    engine::SceneObject* FrontJoint() const override { return _frontJoint.get(); }
    void FrontJoint(engine::SceneObject* joint) override { _frontJoint.reset(joint); }
    engine::SceneObject* BackJoint() const override { return _backJoint.get(); }
    void BackJoint(engine::SceneObject* joint) override { _backJoint.reset(joint); }
    std::vector<engine::Ref<TrainWheel_v3>> Wheels() const override { return _wheelsScripts; }
    void Wheels(std::vector<engine::Ref<TrainWheel_v3>> wheels) override { _wheelsScripts = std::move(wheels); }
    engine::AudioSource* WheelsSFX() const override { return _wheelsSFX.get(); }
    void WheelsSFX(engine::AudioSource* source) override {
        _wheelsSFX.reset(source);
        RebuildAudio();
    }
    engine::AudioSource* BrakesSFX() const override { return nullptr; }
    void BrakesSFX(engine::AudioSource*) override {}
    engine::AudioSource* WagonConnectionSFX() const override { return _wagonConnectionSFX.get(); }
    void WagonConnectionSFX(engine::AudioSource* source) override {
        _wagonConnectionSFX.reset(source);
        RebuildAudio();
    }
    std::vector<engine::Ref<RailSensor>> Sensors() const override { return {}; }
    void Sensors(std::vector<engine::Ref<RailSensor>>) override {}
    std::vector<engine::Ref<engine::Light>> ExternalLights() const override { return _externalLights; }
    void ExternalLights(std::vector<engine::Ref<engine::Light>> lights) override { _externalLights = std::move(lights); }
    std::vector<engine::Ref<engine::Light>> InternalLights() const override { return _internalLights; }
    void InternalLights(std::vector<engine::Ref<engine::Light>> lights) override { _internalLights = std::move(lights); }
    engine::SceneObject& sceneObject() const override { return LinkedSplineFollower::sceneObject(); }
    RailroadSystem::TrainType TrainType() const override { return TrainType::SplineBased; }
    int LocalDirection() const override;
    // |front coupler local z| + |rear coupler local z|; 0 when either is missing.
    float CouplersDistance() const override;
    void ToggleLights() override;
    void ToggleInternalLights() override;

    float MinWheelsPitch() const { return _minWheelsPitch; }
    float MaxWheelsPitch() const { return _maxWheelsPitch; }
    const TrainAudio& Audio() const { return _trainAudio; }

private:
    void RebuildAudio();

    engine::Ref<ILocomotive> _locomotive;
    std::vector<engine::Ref<TrainWheel_v3>> _wheelsScripts;
    engine::Ref<engine::AudioSource> _wheelsSFX;
    engine::Ref<engine::AudioSource> _wagonConnectionSFX;
    float _minWheelsPitch = 0.6f;
    float _maxWheelsPitch = 1.5f;
    std::vector<engine::Ref<engine::Light>> _externalLights;
    std::vector<engine::Ref<engine::Light>> _internalLights;
    engine::Ref<engine::SceneObject> _backJoint;
    engine::Ref<engine::SceneObject> _frontJoint;
    WagonCoupling _coupling = WagonCoupling::Enabled;
    WagonDecouplingSettings _decouplingSettings = WagonDecouplingSettings::AllowRecoupling;
    float _recouplingTimeout = 3;
    bool _recouplingBlocked = false;
    TrainAudio _trainAudio;
};

}  // namespace RailroadSystem
