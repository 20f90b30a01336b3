/*
 * Brings up the pointer test on waking and decides whether a tap may act. Controls with their own
 * awake call this one first; Button, Toggle and InputField ask isInteractable before acting for
 * the player.
 */
#include "engine/ui/UiControl.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointer.h"

namespace engine {

void UiControl::describe(Describe<UiControl>& d) { d.field("interactable", &UiControl::interactable); }

void UiControl::awake() {
    engine().service<UiPointer>();
    if (!component<RectTransform>())
        engine().log().warning("UI control on '" + sceneObject().name() +
                               "' has no RectTransform; it cannot be drawn or touched");
}

bool UiControl::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::interactableAt(sceneObject());
}

}  // namespace engine
