#pragma once
// The loading panel that leaves a scene: the caller names the next scene and shows the
// panel; it then loads that scene asynchronously behind a filling bar and a percentage.
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ColorGradient.h"

class LoadSceneManager : public engine::Component {
public:
    // Added to the load's progress when filling the bar: a load held at 0.9 still fills it.
    static constexpr float kProgressLead = 0.11111111f;
    // Degrees per second the spinner turns (clockwise).
    static constexpr float kSpinDegreesPerSecond = 100;

    engine::Ref<engine::Image> filler_image;
    engine::Ref<engine::Image> rotateImage;
    bool Is_filling = false;
    engine::Ref<engine::Text> progrees_text;
    engine::Ref<engine::Text> Loading_text;
    ColorGradient ColorTransition;
    float speed = 3.5f;
    float savetime = 1;
    float duration = 0.3f;
    bool showAd = false;
    std::string nextSceneName;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    static void describe(engine::Describe<LoadSceneManager>& d);
    // Each activation runs the load sequence (a panel is used once per scene).
    void onEnable() override;
    void update() override;

    engine::Routine LoadSequence();
    engine::Routine BarDelay();
};
