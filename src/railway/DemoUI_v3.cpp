/*
 * Turns the fills of the HUD images into locomotive commands once per frame. The throttle step
 * reads its dial first, the brake step may then lower that dial for the next frame, and the
 * steering step handles a waiting track switch. readyToSwitch ties the last two together: while it
 * is set, the levers are skipped and the slider is watched instead. The button handlers write to
 * the same locomotive outside these steps, and start has to find that locomotive before any of it
 * has an effect.
 */
#include "railway/DemoUI_v3.h"

#include <cmath>

#include "core/GameData.h"
#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "railway/SplineBasedLocomotive.h"
#include "systems/HeatandWaterSystem.h"
#include "tutorial/TutorialManager.h"

using engine::Mathf::lerp;

namespace {
// Every handle and needle turns about its z axis; angles in degrees.
constexpr float kNeedleDegreesPerThrottle = -90;
// The handles swing opposite ways when engaged: the right one from -95 to -170, the left one from
// -80 to -10. SitsAt compares against the engaged pair.
constexpr float kRightLeverEngaged = -170;
constexpr float kLeftLeverEngaged = -10;
constexpr float kRightLeverReleased = -95;
constexpr float kLeftLeverReleased = -80;
// The left lever's fill at rest; the dial's fill a released dial settles at.
constexpr float kLeftLeverRestFill = 0.25f;
// Sent as 4 * 0.3 = 1.2; a fill of 0.25 already gives a throttle of 1.
constexpr float kDialRestFill = 0.3f;
// Fill-easing speed, per second.
constexpr float kEasing = 4;
// A dial below this fill is closed.
constexpr float kClosedDial = 0.01f;
// A lever is engaged past these fills.
constexpr float kRightLeverEngagedFill = 0.4f;
// The left lever engages as its fill falls, the right one as it rises, so the left rest fill of
// 0.25 counts as released.
constexpr float kLeftLeverEngagedFill = 0.1f;
// Alpha of the steering group once a switch has been answered.
constexpr float kSteeringRestAlpha = 0.4f;

void TurnTo(engine::SceneObject* handle, float degrees) {
    if (handle) handle->transform().setLocalEulerAngles({0, 0, degrees});
}

// Compares modulo a full turn, because an angle may read back in another range than it was set in:
// 190 against -170 differs by 360, which fmod takes to 0. A missing handle counts as not there.
bool SitsAt(const engine::SceneObject* handle, float degrees) {
    if (!handle) return false;
    const float z = handle->transform().localEulerAngles().z;
    const float difference = std::fmod(std::fabs(z - degrees), 360.0f);
    return std::fmin(difference, 360.0f - difference) < 0.01f;
}
}  // namespace

void DemoUI_v3::describe(engine::Describe<DemoUI_v3>& d) {
    // The driven train's object; empty: the locomotive of GameManager's chosen rig.
    d.field("train", &DemoUI_v3::train);
    // Throttle dial fill, 0 ... 1; the same image as UIManager.acclectionHandle.
    d.field("acclecrationFiller", &DemoUI_v3::acclecrationFiller);
    // Throttle needle, turned -90 degrees per unit of throttle about its z axis.
    d.field("accleration_handle", &DemoUI_v3::accleration_handle);
    // Brake lever fills (0 ... 1; right above 0.4 or left below 0.1 engages the brake) and
    // the handles drawn at the engaged or released angle.
    d.field("brakeFillerRight", &DemoUI_v3::brakeFillerRight);
    d.field("brakeDimmyHandleRight", &DemoUI_v3::brakeDimmyHandleRight);
    d.field("brakeFillerLeft", &DemoUI_v3::brakeFillerLeft);
    d.field("brakeDimmyHandleLeft", &DemoUI_v3::brakeDimmyHandleLeft);
    d.field("isBrakeDraged", &DemoUI_v3::isBrakeDraged);
    // Switch-direction slider, -1 (right) ... 1 (left), at rest 0.
    d.field("steeringSlider", &DemoUI_v3::steeringSlider);
    d.field("is_ApplyBrakes", &DemoUI_v3::is_ApplyBrakes);
    // Throttle sent last frame: four times the dial's fill (0 with the dial at 0.01 or less).
    d.field("acclerator", &DemoUI_v3::acclerator);
    d.field("isbrakeClicked", &DemoUI_v3::isbrakeClicked);
    // While set, the brake levers hold still and the slider is watched; UpdateSteering clears it
    // after an answer.
    d.field("readyToSwitch", &DemoUI_v3::readyToSwitch);
    // SteeringSlider clears the listeners of both events after an answer, so those added for one
    // switch do not run at the next.
    d.field("OnLeftSwitch", &DemoUI_v3::OnLeftSwitch);
    d.field("OnRightSwitch", &DemoUI_v3::OnRightSwitch);
    d.field("OnBrakeEvent", &DemoUI_v3::OnBrakeEvent);
    d.method("ToggleEngine", &DemoUI_v3::ToggleEngine);
    d.method("ToggleLights", &DemoUI_v3::ToggleLights);
    d.method("ToggleInternalLights", &DemoUI_v3::ToggleInternalLights);
    d.method("Honk", &DemoUI_v3::Honk);
    d.method("ToggleBell", &DemoUI_v3::ToggleBell);
    d.method("CabinDoor", &DemoUI_v3::CabinDoor);
    d.method("OnBrakeDown", &DemoUI_v3::OnBrakeDown);
    d.method("OnBrakeUp", &DemoUI_v3::OnBrakeUp);
    d.method("OnBrakeEndDrag", &DemoUI_v3::OnBrakeEndDrag);
    d.method("SetBrakeDrag", &DemoUI_v3::SetBrakeDrag);
    d.method("SetRaceDrag", &DemoUI_v3::SetRaceDrag);
    d.method("SteeringSlider", &DemoUI_v3::SteeringSlider);
    d.method("ConfigureInputText", &DemoUI_v3::ConfigureInputText);
}

// --- frame ----------------------------------------------------------------------------

void DemoUI_v3::start() {
    // A missing link anywhere in this chain leaves train empty and ends in the warning below.
    if (!train) {
        GameManager* gm = GameManager::Instance.get();
        TrainManager* rig = gm ? gm->train.get() : nullptr;
        RailroadSystem::SplineBasedLocomotive* locomotive = rig ? rig->splineBasedLocomotive.get() : nullptr;
        if (locomotive) train.reset(&locomotive->sceneObject());
    }
    if (engine::SceneObject* t = train.get()) {
        // Looked up once: update works from these references, so assigning another train later
        // does not change what the panel drives.
        _locomotive.reset(t->component<RailroadSystem::ILocomotive>());
        _doorController.reset(t->component<RailroadSystem::ITrainDoorsController>());
        _playerInput.reset(t->component<RailroadSystem::TrainPlayerInput>());
    } else {
        engine().log().warning("DemoUI_v3 on '" + sceneObject().name() + "': no train to drive");
    }
    if (engine::Slider* slider = steeringSlider.get()) slider->setValue(0);
    // Above the 0.1 threshold, so the left lever does not brake on the first frame.
    if (engine::Image* left = brakeFillerLeft.get()) left->setFillAmount(kLeftLeverRestFill);
    TurnTo(brakeDimmyHandleLeft.get(), kLeftLeverReleased);
}

void DemoUI_v3::update() {
    RailroadSystem::ILocomotive* locomotive = _locomotive.get();
    // No train to drive.
    if (!locomotive) return;
    // The keyboard drives instead.
    if (RailroadSystem::TrainPlayerInput* keyboard = _playerInput.get(); keyboard && keyboard->Active()) return;
    const float dt = time().deltaTime();
    UpdateThrottle(*locomotive, dt);
    UpdateBrakeLevers(*locomotive, dt);
    UpdateSteering();
}

// Sends the fill read at the start of the frame; the easing below shows in the next one. A fill of
// 0.2 sends 0.8 and turns the needle to -72 degrees.
void DemoUI_v3::UpdateThrottle(RailroadSystem::ILocomotive& locomotive, float dt) {
    engine::Image* dial = acclecrationFiller.get();
    // No dial: the throttle is left to whoever else sets it.
    if (!dial) return;
    const float fill = dial->fillAmount();
    if (fill > kClosedDial) {
        acclerator = 4 * fill;
        // A released dial creeps to its rest fill, which is past full throttle.
        dial->setFillAmount(lerp(fill, kDialRestFill, kEasing * dt));
        // Easing the left lever back past 0.1 releases it, so opening the throttle also lets go of
        // that brake.
        if (engine::Image* left = brakeFillerLeft.get())
            left->setFillAmount(lerp(left->fillAmount(), kLeftLeverRestFill, kEasing * dt));
        // Repeated each frame while the dial is open, so emergency brakes set elsewhere are
        // released again at the next throttle step.
        locomotive.EmergencyBrakes(false);
    } else {
        // The fill is left alone here: a closed dial stays closed until something raises it,
        // instead of creeping to its rest fill.
        acclerator = 0;
    }
    locomotive.Acceleration(acclerator);
    TurnTo(accleration_handle.get(), kNeedleDegreesPerThrottle * acclerator);
}

// One engaged lever is enough to brake, and both handles then turn together. AutomaticBrakes is
// written on every pass, so a value set elsewhere lasts only until the next one.
void DemoUI_v3::UpdateBrakeLevers(RailroadSystem::ILocomotive& locomotive, float dt) {
    engine::Image* right = brakeFillerRight.get();
    engine::Image* left = brakeFillerLeft.get();
    // Levers missing, or a track switch waits for the slider.
    if (!right || !left || readyToSwitch) return;
    const bool engaged = right->fillAmount() > kRightLeverEngagedFill || left->fillAmount() < kLeftLeverEngagedFill;
    if (engaged) {
        TurnTo(brakeDimmyHandleRight.get(), kRightLeverEngaged);
        TurnTo(brakeDimmyHandleLeft.get(), kLeftLeverEngaged);
        // Braking closes the throttle within a few frames.
        if (engine::Image* dial = acclecrationFiller.get()) {
            const float fill = dial->fillAmount();
            // Keeps just the share that the easing would take away. With dt = 0.02 a fill of 0.3
            // drops to 0.3 - 0.276 = 0.024; next frame the throttle step eases it up to 0.046 and
            // this line cuts it to 0.0037, below the closed limit.
            dial->setFillAmount(fill - lerp(fill, 0, kEasing * dt));
        }
        locomotive.AutomaticBrakes(true);
    } else {
        TurnTo(brakeDimmyHandleRight.get(), kRightLeverReleased);
        TurnTo(brakeDimmyHandleLeft.get(), kLeftLeverReleased);
        locomotive.AutomaticBrakes(false);
    }
    const bool leverHome = SitsAt(brakeDimmyHandleRight.get(), kRightLeverEngaged) ||
                           SitsAt(brakeDimmyHandleLeft.get(), kLeftLeverEngaged);
    // Kept last because a listener of the brake event may remove the train; the locomotive
    // reference must not be used after this call.
    if (isBrakeDraged && leverHome) OnBrakeEndDrag();
}

// Only the slider's exact ends count as an answer; at other values the switch keeps waiting and
// the brake fills stay untouchable.
void DemoUI_v3::UpdateSteering() {
    engine::Slider* slider = steeringSlider.get();
    // No slider, or no switch waiting.
    if (!slider || !readyToSwitch) return;
    SetBrakeFillsTakeTouches(false);
    const float value = slider->value();
    if (value == -1.0f) OnRightSwitch.invoke();
    else if (value == 1.0f) OnLeftSwitch.invoke();
    else return;
    // Has to follow the event, since it removes the listeners that the event calls.
    SteeringSlider();
    readyToSwitch = false;
}

// --- handlers ---------------------------------------------------------------------------

void DemoUI_v3::ToggleEngine() {
    RailroadSystem::ILocomotive* locomotive = _locomotive.get();
    if (!locomotive) return;
    locomotive->ToggleEngine();
    GameData* data = GameData::Instance.get();
    if (!data || data->currentMode != GameData::kSteamMode) return;
    GameManager* gm = GameManager::Instance.get();
    TrainManager* rig = gm ? gm->train.get() : nullptr;
    HeatandWaterSystem* cab = rig ? rig->component<HeatandWaterSystem>() : nullptr;
    // Smoke is looked up only in steam mode; a missing rig, cab or particle system skips it, with
    // the engine already toggled.
    if (engine::ParticleSystem* smoke = cab ? cab->Smoke.get() : nullptr) smoke->play();
}

void DemoUI_v3::ToggleLights() {
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->ToggleLights();
}

void DemoUI_v3::ToggleInternalLights() {
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->ToggleInternalLights();
}

void DemoUI_v3::Honk() {
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->Honk();
}

void DemoUI_v3::ToggleBell() {
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->ToogleBell();
}

// Works the right cab door only, choosing by its current state.
void DemoUI_v3::CabinDoor() {
    RailroadSystem::ITrainDoorsController* doors = _doorController.get();
    if (!doors) return;
    if (doors->CabinRightDoorOpen()) doors->CloseCabinDoorRight();
    else doors->OpenCabinDoorRight();
}

void DemoUI_v3::OnBrakeDown() {
    is_ApplyBrakes = true;
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->AutomaticBrakes(true);
}

void DemoUI_v3::OnBrakeUp() {
    is_ApplyBrakes = false;
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->AutomaticBrakes(true);
}

// Marks a drag as running; UpdateBrakeLevers ends it through OnBrakeEndDrag once a handle sits at
// its engaged angle.
void DemoUI_v3::SetBrakeDrag(bool vale) {
    if (RailroadSystem::ILocomotive* locomotive = _locomotive.get()) locomotive->Brake(1);
    isBrakeDraged = vale;
}

void DemoUI_v3::SetRaceDrag(bool) {}

// Listeners run while the brake value and isBrakeDraged are still set. Clearing the flag at the
// end keeps UpdateBrakeLevers from ending the same drag again next frame.
void DemoUI_v3::OnBrakeEndDrag() {
    RailroadSystem::ILocomotive* locomotive = _locomotive.get();
    if (locomotive && locomotive->AutomaticBrakes()) OnBrakeEvent.invoke();
    HideTutorialBox();
    // A listener may have taken the train away.
    if (RailroadSystem::ILocomotive* still = _locomotive.get()) still->Brake(0);
    isBrakeDraged = false;
}

// Cleans up after an answer: the routine resets the slider later, while listeners and brake
// touches change at once.
void DemoUI_v3::SteeringSlider() {
    HideTutorialBox();
    startRoutine(ResetSteeringSlider());
    OnLeftSwitch.removeAllListeners();
    OnRightSwitch.removeAllListeners();
    SetBrakeFillsTakeTouches(true);
}

void DemoUI_v3::ConfigureInputText() {}

// The slider stays at the chosen end for a second. The references are read after the wait, since
// the objects may have gone meanwhile.
engine::Routine DemoUI_v3::ResetSteeringSlider() {
    co_await engine::WaitSeconds(1);
    if (engine::Slider* slider = steeringSlider.get()) slider->setValue(0);
    UIManager* ui = UIManager::Instance.get();
    if (engine::CanvasGroup* group = ui ? ui->steeringCanvasG.get() : nullptr) group->setAlpha(kSteeringRestAlpha);
}

void DemoUI_v3::SetBrakeFillsTakeTouches(bool take) {
    if (engine::Image* right = brakeFillerRight.get()) right->raycastTarget = take;
    if (engine::Image* left = brakeFillerLeft.get()) left->raycastTarget = take;
}

// Each link may be missing, in which case nothing is hidden; a box that is already inactive is
// left alone.
void DemoUI_v3::HideTutorialBox() {
    UIManager* ui = UIManager::Instance.get();
    TutorialManager* tutorial = ui ? ui->tutorial.get() : nullptr;
    engine::SceneObject* box = tutorial ? tutorial->tutorialContainer.get() : nullptr;
    if (box && box->activeSelf()) box->setActive(false);
}
