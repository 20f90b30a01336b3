#pragma once
// A tappable button: a tap that the control accepts raises onClick.
#include "engine/ui/UiControl.h"

namespace engine {

class Button : public UiControl {
public:
    // Scene-data field:
    //   onClick  calls bound in scene data, then run-time listeners
    Event<> onClick;

    static void describe(Describe<Button>& d);

    // A tap: raises onClick only when the button is interactable (see UiControl);
    // returns whether it acted.
    bool click();
};

}  // namespace engine
