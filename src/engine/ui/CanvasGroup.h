#pragma once
// Fades and locks a whole branch of UI at once: its alpha multiplies into every element
// below it, and it can make their controls refuse taps or let touches pass through.
#include "engine/Describe.h"

namespace engine {

class CanvasGroup : public Component {
public:
    // Scene-data fields:
    //   alpha           0..1; out-of-range values are clamped, NaN reads as 0
    //   interactable    false: controls on this object and below refuse taps
    //   blocksRaycasts  false: elements on this object and below let touches through
    bool interactable = true;
    bool blocksRaycasts = true;

    static void describe(Describe<CanvasGroup>& d);

    void awake() override;

    float alpha() const;
    void setAlpha(float a);

    // What the enabled groups on an object and its parents say about it. Groups on
    // inactive objects never matter: their whole branch is inactive.
    static float alphaAt(const SceneObject& o);
    static bool interactableAt(const SceneObject& o);
    static bool blocksRaycastsAt(const SceneObject& o);

private:
    float alpha_ = 1;
};

}  // namespace engine
