/*
 * Builds the scene objects the driving tests work on and wires them by reference. Each builder
 * creates objects in the given engine, adds components, hands them to the component under test and
 * returns plain pointers to the same parts, so a test can inspect what that component changes. The
 * board also fills the two static Instance references, so a later board replaces an earlier one.
 * The train comes back unstarted: a test calls activate() and then usually drive(). A panel can
 * share the board's throttle image, which means the board has to be built first.
 */
#include "support/LocomotiveBuilders.h"

#include <memory>
#include <string>

#include "support/UiBuilder.h"

namespace testing_support {

namespace {
// Play-on-awake is off, so activating the train does not start the source by itself. The clip
// lasts 30 seconds when looping and 2 seconds when not, and carries the object's name.
engine::AudioSource& sound(engine::Engine& e, engine::SceneObject& parent, const std::string& name, bool loop) {
    auto& s = e.createObject(name, &parent).addComponent<engine::AudioSource>();
    s.setPlayOnAwake(false);
    s.setLoop(loop);
    s.setClip(std::make_shared<engine::AudioClip>(name, loop ? 30.0f : 2.0f));
    return s;
}

// As with the sounds, activation alone starts no emission.
engine::ParticleSystem& particles(engine::Engine& e, engine::SceneObject& parent, const std::string& name) {
    auto& p = e.createObject(name, &parent).addComponent<engine::ParticleSystem>();
    p.setPlayOnAwake(false);
    return p;
}

// The image type is set to Filled because the tests read and write these images through their fill
// amount.
engine::Image& fill(engine::Engine& e, const std::string& name, float amount) {
    auto& image = uiObject(e, name, UiLayout{}).addComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    image.setFillAmount(amount);
    return image;
}
}  // namespace

LevelBoard levelBoard(engine::Engine& e) {
    LevelBoard b;
    b.game = &e.createObject("GameManager").addComponent<GameManager>();
    b.ui = &e.createObject("UIManager").addComponent<UIManager>();
    b.throttle = &fill(e, "AcclectionHandle", 0);
    b.steeringGroup = &uiObject(e, "Steering", UiLayout{}).addComponent<engine::CanvasGroup>();
    b.tutorial = &e.createObject("Tutorial").addComponent<TutorialManager>();
    b.tutorialBox = &e.createObject("TutorialBox");
    b.tutorial->tutorialContainer.reset(b.tutorialBox);
    b.ui->gameManager.reset(b.game);
    b.ui->acclectionHandle.reset(b.throttle);
    b.ui->steeringCanvasG.reset(b.steeringGroup);
    b.ui->tutorial.reset(b.tutorial);
    // Only their fields matter here: the level bootstrap and the HUD's own frames stay off.
    b.game->setEnabled(false);
    // Disabled before the Instance references are set below, so other code can reach the fields
    // while neither component runs its own frames.
    b.ui->setEnabled(false);
    GameManager::Instance.reset(b.game);
    UIManager::Instance.reset(b.ui);
    return b;
}

// Wagons go first, so they are already active when the locomotive's object is switched on.
void DrivenTrain::activate() {
    for (auto* w : wagons) w->sceneObject().setActive(true);
    locomotive->sceneObject().setActive(true);
}

// Sets controls only and runs no frame; advancing the engine is left to the test.
void DrivenTrain::drive(float throttle) {
    locomotive->EnginesOn(true);
    locomotive->AutomaticBrakes(false);
    locomotive->Acceleration(throttle);
}

DrivenTrain drivenTrain(engine::Engine& e, const DrivenTrainOptions& options) {
    std::vector<Splines::Spline*> splines;
    if (options.splines > 0) splines = straightRoute(e, options.splines, options.splineLength);
    // One equal length per wagon: 3 wagons of 10 give {10, 10, 10}, and 0 wagons give an empty
    // list. The count must not be negative, because it is cast to an unsigned size.
    std::vector<float> lengths(static_cast<size_t>(options.wagons), options.wagonLength);
    auto t = train<RailroadSystem::SplineBasedLocomotive, RailroadSystem::SplineBasedWagon>(e, splines, lengths, 5);

    DrivenTrain d;
    d.locomotive = t.locomotive;
    d.wagons = t.wagons;
    auto& loco = *d.locomotive;
    engine::SceneObject& body = loco.sceneObject();
    d.engine = &sound(e, body, "Engine", true);
    d.wheels = &sound(e, body, "Wheels", true);
    d.brakes = &sound(e, body, "Brakes", true);
    // The only one of the five sounds that does not loop, so it gets the short clip.
    d.horn = &sound(e, body, "Horn", false);
    d.bell = &sound(e, body, "Bell", true);
    loco.EngineSFX(d.engine);
    loco.WheelsSFX(d.wheels);
    loco.BrakesSFX(d.brakes);
    loco.HornSFX(d.horn);
    loco.BellSFX(d.bell);

    d.smoke = &particles(e, body, "Smoke");
    loco.SmokeParticles(d.smoke);
    std::vector<engine::Ref<engine::ParticleSystem>> sparks;
    // Each wheel object hangs under the locomotive and carries its own spark system as a child.
    // Index i in wheelScripts and in sparks therefore refers to the same wheel.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& wheel = e.createObject("Wheel " + std::to_string(i), &body);
        auto& script = wheel.addComponent<RailroadSystem::TrainWheel_v3>();
        d.wheelScripts.push_back(&script);
        d.sparks.push_back(&particles(e, wheel, "Sparks " + std::to_string(i)));
        sparks.emplace_back(d.sparks.back());
    }
    loco.BrakingSparksParticles(sparks);
    std::vector<engine::Ref<RailroadSystem::TrainWheel_v3>> wheels(d.wheelScripts.begin(), d.wheelScripts.end());
    loco.Wheels(wheels);

    // Every light sits on its own child object, so it follows the locomotive and can be switched
    // separately.
    auto light = [&](const std::string& name) { return &e.createObject(name, &body).addComponent<engine::Light>(); };
    d.externalLights = {light("Head light"), light("Tail light")};
    d.internalLights = {light("Cab light")};
    loco.ExternalLights({d.externalLights.begin(), d.externalLights.end()});
    loco.InternalLights({d.internalLights.begin(), d.internalLights.end()});
    // Unlike the sounds and lights, the animator is added to the locomotive's own object.
    d.bellAnimator = &body.addComponent<engine::Animator>();
    loco.BellAnimator(d.bellAnimator);
    return d;
}

DrivingPanel drivingPanel(engine::Engine& e, engine::SceneObject* trainObject, const LevelBoard* board) {
    DrivingPanel p;
    // With a board no "Throttle" object is created; the panel writes the very image that UIManager
    // refers to, so a change made through one is seen through the other.
    p.dial = board ? board->throttle : &fill(e, "Throttle", 0);
    p.needle = &uiObject(e, "Needle", UiLayout{});
    p.rightLever = &fill(e, "BrakeRight", 0);
    // Starts a quarter full while the right lever starts empty, so the two fills differ until
    // something writes them.
    p.leftLever = &fill(e, "BrakeLeft", 0.25f);
    p.rightHandle = &uiObject(e, "BrakeHandleRight", UiLayout{});
    p.leftHandle = &uiObject(e, "BrakeHandleLeft", UiLayout{});
    p.slider = &uiObject(e, "SteeringSlider", UiLayout{}).addComponent<engine::Slider>();
    // The range is symmetric, which puts the neutral steering position at 0.
    p.slider->setMinValue(-1);
    p.slider->setMaxValue(1);
    p.panel = &e.createObject("DrivingPanel").addComponent<DemoUI_v3>();
    p.panel->train.reset(trainObject);
    p.panel->acclecrationFiller.reset(p.dial);
    p.panel->accleration_handle.reset(p.needle);
    p.panel->brakeFillerRight.reset(p.rightLever);
    p.panel->brakeDimmyHandleRight.reset(p.rightHandle);
    p.panel->brakeFillerLeft.reset(p.leftLever);
    p.panel->brakeDimmyHandleLeft.reset(p.leftHandle);
    p.panel->steeringSlider.reset(p.slider);
    return p;
}

// Angles above 180 are folded to their negative equivalent: 350 becomes -10, while 180 stays 180.
// Tests can then compare small tilts either way around zero.
float zAngle(const engine::SceneObject& o) {
    float z = o.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

}  // namespace testing_support
