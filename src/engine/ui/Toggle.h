#pragma once
// An on/off switch (the ad-personalisation toggle). onValueChanged is raised only when
// the state really changes; its check mark, when set, is shown exactly while on.
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiControl.h"

namespace engine {

class Toggle : public UiControl {
public:
    // Scene-data fields:
    //   isOn            the state
    //   graphic         optional check-mark image, enabled exactly while on
    //   onValueChanged  raised with the new state after every real change
    Ref<Image> graphic;
    Event<bool> onValueChanged;

    static void describe(Describe<Toggle>& d);

    void awake() override;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    // A tap: flips the state only when the toggle is interactable; returns whether it acted.
    bool click();

private:
    void showState();

    bool isOn_ = false;
};

}  // namespace engine
