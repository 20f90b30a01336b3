#include "railway/SplineBasedWagon.h"

#include <algorithm>
#include <cmath>

#include "railway/SplineFollower.h"

namespace RailroadSystem {

void SplineBasedWagon::describe(engine::Describe<SplineBasedWagon>& d) {
    d.inherit<LinkedSplineFollower>();
    // The train this wagon belongs to; null for a wagon standing alone (it couples on contact).
    d.field("_locomotive", &SplineBasedWagon::_locomotive);
    // Visual wheels, handed the train's speed each frame.
    d.field("_wheelsScripts", &SplineBasedWagon::_wheelsScripts);
    // Rolling noise, played from 1 km/h up; null for a silent wagon.
    d.field("_wheelsSFX", &SplineBasedWagon::_wheelsSFX);
    // Played on coupling by contact and on decoupling; may be null.
    d.field("_wagonConnectionSFX", &SplineBasedWagon::_wagonConnectionSFX);
    // Pitch of the wheel noise at rest and at 100 km/h and above.
    d.field("_minWheelsPitch", &SplineBasedWagon::_minWheelsPitch);
    d.field("_maxWheelsPitch", &SplineBasedWagon::_maxWheelsPitch);
    // Switched with the train's lights (ToggleLights / ToggleInternalLights).
    d.field("_externalLights", &SplineBasedWagon::_externalLights);
    d.field("_internalLights", &SplineBasedWagon::_internalLights);
    // Coupler objects; their local z is the distance from the wagon's centre to each end.
    d.field("_backJoint", &SplineBasedWagon::_backJoint);
    d.field("_frontJoint", &SplineBasedWagon::_frontJoint);
    // Enabled or Disabled: whether touching a train's coupler joins it.
    d.field("_coupling", &SplineBasedWagon::_coupling);
    // AllowRecoupling or NeverRecouple after a decoupling.
    d.field("_decouplingSettings", &SplineBasedWagon::_decouplingSettings);
    // Seconds, default 3, before a decoupled wagon may couple again.
    d.field("_recouplingTimeout", &SplineBasedWagon::_recouplingTimeout);
    d.method("ToggleLights", &SplineBasedWagon::ToggleLights);
    d.method("ToggleInternalLights", &SplineBasedWagon::ToggleInternalLights);
}

void SplineBasedWagon::awake() { RebuildAudio(); }

void SplineBasedWagon::RebuildAudio() {
    SFX sfx;
    sfx.wheelsSFX = _wheelsSFX;
    sfx.wagonConnectionSFX = _wagonConnectionSFX;
    sfx.minWheelsPitch = _minWheelsPitch;
    sfx.maxWheelsPitch = _maxWheelsPitch;
    _trainAudio = TrainAudio(std::move(sfx));
}

void SplineBasedWagon::update() {
    ILocomotive* locomotive = _locomotive.get();
    const float metresPerSecond = locomotive ? locomotive->Speed_KPH() / 3.6f : 0.0f;
    for (size_t i = 0; i < _wheelsScripts.size(); ++i) {
        TrainWheel_v3* wheel = _wheelsScripts[i].get();
        if (!wheel) continue;
        wheel->Brake(0);
        wheel->Speed(metresPerSecond);
    }
    // A wagon has no engine and no brakes of its own: only its wheels are heard.
    _trainAudio.UpdateSFX(metresPerSecond * 3.6f, 0, 0, false, true);
}

bool SplineBasedWagon::ConnectTo(ILocomotive& locomotive, bool playConnectionSound) {
    if (IsConected() || !CanCouple()) return false;
    auto* master = dynamic_cast<SplineFollower*>(&locomotive);
    if (!master) return false;
    _locomotive.reset(&locomotive);
    SetMaster(master, master->linkedFollowersBehaviour);
    const bool listed = std::any_of(master->linkedFollowers.begin(), master->linkedFollowers.end(),
                                    [this](const engine::Ref<LinkedSplineFollower>& r) { return r.get() == this; });
    if (!listed) master->linkedFollowers.emplace_back(this);
    locomotive.UpdateDoorController();
    if (playConnectionSound)
        if (engine::AudioSource* sound = _wagonConnectionSFX.get()) sound->play();
    return true;
}

void SplineBasedWagon::OnDecoupled() {
    LinkedSplineFollower::OnDecoupled();
    _locomotive.reset();
    if (engine::AudioSource* sound = _wagonConnectionSFX.get()) sound->play();
    // The couplers still touch: without the wait the wagon would couple again next frame.
    _recouplingBlocked = true;
    if (_decouplingSettings == WagonDecouplingSettings::NeverRecouple) return;
    invoke([this] { _recouplingBlocked = false; }, std::fabs(_recouplingTimeout));
}

int SplineBasedWagon::LocalDirection() const {
    ILocomotive* locomotive = _locomotive.get();
    const float s = locomotive ? locomotive->Speed_MPS() : 0.0f;
    return s > 0 ? 1 : (s < 0 ? -1 : 0);
}

float SplineBasedWagon::CouplersDistance() const {
    engine::SceneObject* front = _frontJoint.get();
    engine::SceneObject* back = _backJoint.get();
    if (!front || !back) return 0;
    return std::fabs(front->transform().localPosition().z) + std::fabs(back->transform().localPosition().z);
}

void SplineBasedWagon::ToggleLights() {
    for (size_t i = 0; i < _externalLights.size(); ++i)
        if (engine::Light* l = _externalLights[i].get()) l->setEnabled(!l->enabled());
}

void SplineBasedWagon::ToggleInternalLights() {
    for (size_t i = 0; i < _internalLights.size(); ++i)
        if (engine::Light* l = _internalLights[i].get()) l->setEnabled(!l->enabled());
}

}  // namespace RailroadSystem
