/*
 * Lets scene data bind and call the tap, and raises onClick for taps that UiControl accepts.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::describe(Describe<Button>& d) {
    d.inherit<UiControl>();
    d.field("onClick", &Button::onClick);
    d.method("click", &Button::click);
}

bool Button::click() {
    if (!isInteractable()) return false;
    onClick.invoke();
    return true;
}

}  // namespace engine
