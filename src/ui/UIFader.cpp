#include "ui/UIFader.h"

#include <array>

std::span<const engine::EnumName> enumNames(UIFader::FADE) {
    static const std::array<engine::EnumName, 3> names{{
        {"FadeIn", static_cast<int>(UIFader::FADE::FadeIn)},
        {"FadeOut", static_cast<int>(UIFader::FADE::FadeOut)},
        {"FadeInOut", static_cast<int>(UIFader::FADE::FadeInOut)},
    }};
    return names;
}

void UIFader::describe(engine::Describe<UIFader>& d) {
    d.field("img", &UIFader::img);                // the full-screen image; its colour's alpha is animated
    d.field("anim", &UIFader::anim);              // kept for scene data; nothing drives it
    d.field("OnComplete", &UIFader::OnComplete);  // raised when a cover-hold-reveal has covered the screen
}

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    if (!img) return;
    switch (fadeDir) {
        case FADE::FadeIn:
            startRoutine(oneWay(1, 0, fadeDuration, StartDelay, true));
            return;
        case FADE::FadeOut:
            startRoutine(oneWay(0, 1, fadeDuration, StartDelay, false));
            return;
        case FADE::FadeInOut:
            return;  // two-way fades go through FadeInOut
    }
}

void UIFader::FadeInOut(FADE, float fadeDuration, float StartDelay) {
    if (!img) return;
    startRoutine(twoWay(fadeDuration, StartDelay));
}

// How far one frame moves a fade of `duration` seconds. A duration that is not above 0
// would never end (negative) or divide by zero: such a fade takes a single frame.
float UIFader::progressThisFrame(float duration) const {
    if (!(duration > 0)) return 1;
    return time().deltaTime() / duration;
}

// Several fades may write the same image in one frame; the last one to run wins. Each
// frame ends the fade if the image has gone.
engine::Routine UIFader::oneWay(float From, float To, float Duration, float StartDelay, bool DisableOnFinish) {
    co_await engine::WaitSeconds(StartDelay);
    if (!img) co_return;
    float t = 0;
    img->setEnabled(true);
    setAlpha(From);
    while (t < 1) {
        if (!img) co_return;
        setAlpha(From + (To - From) * t);
        t += progressThisFrame(Duration);
        co_await engine::NextFrame();
    }
    if (!img) co_return;
    setAlpha(To);
    img->setEnabled(!DisableOnFinish);
}

// The cover phase stops wherever t crossed 1 (the alpha is not snapped to 1); the
// screen is as good as covered and OnComplete fires there.
engine::Routine UIFader::twoWay(float Duration, float StartDelay) {
    co_await engine::WaitSeconds(StartDelay);
    if (!img) co_return;
    float t = 0;
    img->setEnabled(true);
    setAlpha(0);
    while (t < 1) {
        if (!img) co_return;
        setAlpha(t);
        t += progressThisFrame(Duration);
        co_await engine::NextFrame();
    }
    OnComplete.invoke();
    co_await engine::WaitSeconds(kCoveredHoldSeconds);
    float t2 = 0;
    while (t2 < 1) {
        if (!img) co_return;
        setAlpha(1 - t2);
        t2 += progressThisFrame(Duration);
        co_await engine::NextFrame();
    }
    if (!img) co_return;
    setAlpha(0);
    img->setEnabled(false);
}

void UIFader::setAlpha(float a) { img->color.a = a; }
