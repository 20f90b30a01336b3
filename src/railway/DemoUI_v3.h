#pragma once
// The player's driving panel on the HUD: the throttle dial, the pair of brake levers, the
// engine, horn, light, bell and cab-door buttons, and the steering slider that answers a
// track switch. Each frame it writes the train's locomotive, before the locomotive moves.
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "railway/ILocomotive.h"
#include "railway/ITrainDoorsController.h"
#include "railway/TrainPlayerInput.h"

class DemoUI_v3 : public engine::Component {
public:
    static void describe(engine::Describe<DemoUI_v3>& d);

    // The driven train; found through the game's train rig when left empty.
    engine::Ref<engine::SceneObject> train;
    // Throttle dial fill, 0 ... 1 (the HUD's throttle handle image).
    engine::Ref<engine::Image> acclecrationFiller;
    engine::Ref<engine::SceneObject> accleration_handle;
    engine::Ref<engine::Image> brakeFillerRight;
    engine::Ref<engine::SceneObject> brakeDimmyHandleRight;
    engine::Ref<engine::Image> brakeFillerLeft;
    engine::Ref<engine::SceneObject> brakeDimmyHandleLeft;
    bool isBrakeDraged = false;
    // -1 ... 1, at rest 0; an end chooses a direction at a waiting track switch.
    engine::Ref<engine::Slider> steeringSlider;
    engine::Ref<RailroadSystem::ILocomotive> _locomotive;
    engine::Ref<RailroadSystem::ITrainDoorsController> _doorController;
    engine::Ref<RailroadSystem::TrainPlayerInput> _playerInput;
    // The brake button is held.
    bool is_ApplyBrakes = false;
    // Throttle sent to the locomotive: four times the dial's fill.
    float acclerator = 0;
    bool isbrakeClicked = false;
    // A track switch waits for a direction.
    bool readyToSwitch = false;
    engine::Event<> OnLeftSwitch;
    engine::Event<> OnRightSwitch;
    // Raised at the end of a brake drag while the brakes are on.
    engine::Event<> OnBrakeEvent;

    int updateOrder() const override { return engine::UpdateOrder::DrivingPanel; }
    void start() override;
    void update() override;

    // --- handlers bound to the HUD's controls ---
    void ToggleEngine();
    void ToggleLights();
    void ToggleInternalLights();
    void Honk();
    void ToggleBell();
    void CabinDoor();
    void OnBrakeDown();
    void OnBrakeUp();
    void OnBrakeEndDrag();
    void SetBrakeDrag(bool vale);
    void SetRaceDrag(bool vale);
    void SteeringSlider();
    void ConfigureInputText();

private:
    void UpdateThrottle(RailroadSystem::ILocomotive& locomotive, float dt);
    void UpdateBrakeLevers(RailroadSystem::ILocomotive& locomotive, float dt);
    void UpdateSteering();
    void SetBrakeFillsTakeTouches(bool take);
    engine::Routine ResetSteeringSlider();
    static void HideTutorialBox();
};
