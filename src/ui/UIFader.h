#pragma once
// Fades a full-screen image in or out to cover or reveal the view; the cover-hold-reveal
// fade raises OnComplete at the moment the screen is covered, so callers can cut cameras
// unseen.
#include <span>

#include "engine/Describe.h"
#include "engine/Engine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"

class UIFader : public engine::Component {
public:
    // What Fade does: FadeIn reveals (alpha 1 -> 0, image disabled at the end), FadeOut
    // covers (alpha 0 -> 1, image left enabled); FadeInOut is for the two-way operation
    // and makes Fade do nothing.
    enum class FADE { FadeIn = 0, FadeOut = 1, FadeInOut = 2 };
    // How long the two-way fade keeps the screen covered, in scaled seconds.
    static constexpr float kCoveredHoldSeconds = 1.0f;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Animator> anim;
    engine::Event<> OnComplete;

    static void describe(engine::Describe<UIFader>& d);

    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);
    // Cover, raise OnComplete, hold 1 s, reveal; fadeDir is not looked at.
    void FadeInOut(FADE fadeDir, float fadeDuration, float StartDelay);

private:
    engine::Routine oneWay(float From, float To, float Duration, float StartDelay, bool DisableOnFinish);
    engine::Routine twoWay(float Duration, float StartDelay);
    float progressThisFrame(float duration) const;
    // Only the alpha changes: the image's red, green and blue stay as authored.
    void setAlpha(float a);
};

std::span<const engine::EnumName> enumNames(UIFader::FADE);
