/*
 * Names the label's scene fields and checks the set-up on waking. A missing rect is only reported,
 * while an unusable font size is reported and replaced.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::describe(Describe<Text>& d) {
    d.field("text", &Text::text);
    d.field("color", &Text::color);
    d.field("fontSize", &Text::fontSize);
    d.method("setText", &Text::setText);
}

void Text::awake() {
    const std::string& name = sceneObject().name();
    if (!component<RectTransform>())
        engine().log().warning("Text on '" + name + "' has no RectTransform; it cannot be drawn");
    // Checks added below this line would run only for a bad size.
    if (fontSize > 0) return;
    engine().log().warning("Text on '" + name + "': fontSize " + std::to_string(fontSize) + " is not above 0; using " +
                           std::to_string(kDefaultFontSize));
    fontSize = kDefaultFontSize;
}

}  // namespace engine
