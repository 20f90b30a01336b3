/*
 * Hands the registry the sprite asset kind and the UI component types.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void registerUi(ComponentRegistry& registry) {
    // Sprite goes in through addAsset and takes no name here, while each component below is added
    // under a string equal to its class name.
    registry.addAsset<Sprite>();
    registry.add<RectTransform>("RectTransform");
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<Toggle>("Toggle");
    registry.add<InputField>("InputField");
}

}  // namespace engine
