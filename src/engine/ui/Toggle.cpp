/*
 * Flips a stored state and keeps its check mark in step. A tap goes through setIsOn, so it raises
 * the same event as a call. awake shows the loaded state without raising anything.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::describe(Describe<Toggle>& d) {
    d.inherit<UiControl>();
    d.field("isOn", &Toggle::isOn_);
    d.field("graphic", &Toggle::graphic);
    d.field("onValueChanged", &Toggle::onValueChanged);
    d.method("setIsOn", &Toggle::setIsOn);
    d.method("click", &Toggle::click);
}

void Toggle::awake() {
    UiControl::awake();
    showState();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The mark is updated first, so listeners already find it in the new state.
    showState();
    onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

bool Toggle::click() {
    if (!isInteractable()) return false;
    setIsOn(!isOn_);
    return true;
}

void Toggle::showState() {
    if (Image* mark = graphic.get()) mark->setEnabled(isOn_);
}

}  // namespace engine
