#pragma once
// Base of the UI controls that take taps (Button, Slider, Toggle, InputField): the
// interactable flag and the one rule for whether a tap may act on the control now.
#include "engine/Describe.h"

namespace engine {

class UiControl : public Component {
public:
    // Scene-data field:
    //   interactable  false: taps are refused (the control still covers what lies below)
    bool interactable = true;

    static void describe(Describe<UiControl>& d);

    void awake() override;

    // Interactable, enabled, active in the hierarchy and no enabled CanvasGroup on this
    // object or a parent says otherwise.
    bool isInteractable() const;
};

}  // namespace engine
