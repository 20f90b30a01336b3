#pragma once
// A UI picture: a sprite tinted by a colour, optionally drawn only in part (fill), as the
// HUD's throttle dial, gauges and level bars are. It takes touches unless told not to.
#include <memory>
#include <span>
#include <string>

#include "engine/Describe.h"
#include "engine/ui/Sprite.h"

namespace engine {

// How much of the sprite is drawn.
enum class ImageType { Simple, Filled };
// The shape a Filled image grows in as fillAmount goes from 0 to 1.
enum class FillMethod { Horizontal, Vertical, Radial360 };

std::span<const EnumName> enumNames(ImageType);
std::span<const EnumName> enumNames(FillMethod);

class Image : public Component {
public:
    // Scene-data fields (the component's enabled flag says whether it is drawn):
    //   sprite         a "sprite" asset by name; null draws a plain rect of the colour
    //   color          tint, 0..1 per channel; the alpha is what the screen fader animates
    //   type           "Simple" or "Filled"
    //   fillMethod     "Horizontal", "Vertical" or "Radial360" (Filled images only)
    //   fillAmount     0..1 of a Filled image that is drawn; clamped, NaN reads as 0
    //   raycastTarget  whether the image takes touches (and so counts as pointer-over-UI)
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = true;

    static void describe(Describe<Image>& d);

    void awake() override;

    float fillAmount() const;
    void setFillAmount(float amount);
    // The sprite's name, or "" without a sprite.
    std::string spriteName() const;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
