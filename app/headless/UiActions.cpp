/*
 * Looks up one UI component on a scene object, acts on it and reports the outcome in words. The
 * click, fill and slider functions return false when their component is absent and write detail on
 * both outcomes, so a caller can print it either way. Nothing is kept between calls.
 */
#include "UiActions.h"

#include "engine/KeyNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

bool clickButton(engine::SceneObject& object, std::string& detail) {
    auto* b = object.component<engine::Button>();
    if (!b) {
        detail = object.name() + " has no Button";
        return false;
    }
    if (!b->click()) {
        detail = object.name() + " did not take the tap (not interactable or not active)";
        return false;
    }
    detail = "clicked " + object.name();
    return true;
}

bool setFill(engine::SceneObject& object, float value, std::string& detail) {
    auto* i = object.component<engine::Image>();
    if (!i) {
        detail = object.name() + " has no Image";
        return false;
    }
    i->setFillAmount(value);
    // Reads the amount back from the image, so detail shows what the component holds and not what
    // was asked for.
    detail = object.name() + " filled to " + std::to_string(i->fillAmount());
    return true;
}

bool setSlider(engine::SceneObject& object, float value, std::string& detail) {
    auto* s = object.component<engine::Slider>();
    if (!s) {
        detail = object.name() + " has no Slider";
        return false;
    }
    s->setValue(value);
    detail = object.name() + " slid to " + std::to_string(s->value());
    return true;
}

std::optional<std::string> readText(const engine::SceneObject& object) {
    // An object without a Text gives nullopt, which keeps it distinct from a Text whose string is
    // empty.
    if (auto* t = object.component<engine::Text>()) return t->text;
    return std::nullopt;
}

bool isKnownKey(const std::string& name) { return engine::isKnownKey(name); }
