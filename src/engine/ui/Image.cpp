/*
 * Holds what a picture shows and keeps its fill amount within 0..1. Scene data is bound to
 * fillAmount_ itself, so awake clamps and reports a bad value, and fillAmount clamps again for
 * readers that come earlier. UiPointer reads raycastTarget to decide whether the picture takes
 * touches.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointer.h"

namespace engine {

namespace {
float clampFill(float f) { return std::isnan(f) ? 0.0f : Mathf::clamp01(f); }
}  // namespace

std::span<const EnumName> enumNames(ImageType) {
    // Static, because the returned span only points at the array; the numbers must match the order
    // in ImageType.
    static const std::array<EnumName, 2> names{{{"Simple", 0}, {"Filled", 1}}};
    return names;
}

std::span<const EnumName> enumNames(FillMethod) {
    static const std::array<EnumName, 3> names{{{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2}}};
    return names;
}

void Image::describe(Describe<Image>& d) {
    d.field("sprite", &Image::sprite);
    d.field("color", &Image::color);
    d.field("type", &Image::type);
    d.field("fillMethod", &Image::fillMethod);
    d.field("fillAmount", &Image::fillAmount_);
    d.field("raycastTarget", &Image::raycastTarget);
    d.method("setFillAmount", &Image::setFillAmount);
}

void Image::awake() {
    // Asking for the service brings the pointer test into being with the first UI element.
    engine().service<UiPointer>();
    const std::string& name = sceneObject().name();
    if (!component<RectTransform>())
        engine().log().warning("Image on '" + name + "' has no RectTransform; it cannot be drawn or touched");
    // Also true for NaN, which becomes 0.
    if (clampFill(fillAmount_) != fillAmount_)
        engine().log().warning("Image on '" + name + "': fillAmount " + std::to_string(fillAmount_) +
                               " is outside 0..1; using " + std::to_string(clampFill(fillAmount_)));
    fillAmount_ = clampFill(fillAmount_);
}

float Image::fillAmount() const { return clampFill(fillAmount_); }
void Image::setFillAmount(float amount) { fillAmount_ = clampFill(amount); }

std::string Image::spriteName() const { return sprite ? sprite->name() : std::string(); }

}  // namespace engine
