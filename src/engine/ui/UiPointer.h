#pragma once
// The pointer-over-UI test: which UI elements a screen point (reference pixels, origin
// bottom-left, y up) falls on. Created by the first UI element that wakes; while it
// lives, Input::pointerOverUI() asks it about the current pointer position.
//
// Touch targets: enabled Images with raycastTarget, and enabled controls (Button,
// Slider, Toggle, InputField), on objects active in the hierarchy that have a
// RectTransform and no enabled CanvasGroup on them or a parent with blocksRaycasts off.
// Draw order is the hierarchy: roots in creation order, children in sibling order, a
// child above its parent and later siblings above earlier ones.
#include <vector>

#include "engine/Service.h"
#include "engine/ui/Vector2.h"

namespace engine {

class Button;
class Engine;
class SceneObject;

class UiPointer : public Service {
public:
    explicit UiPointer(Engine& engine);
    ~UiPointer() override;
    UiPointer(const UiPointer&) = delete;
    UiPointer& operator=(const UiPointer&) = delete;

    bool isOver(Vector2 screenPoint) const;
    // The objects whose touch targets contain the point, topmost first.
    std::vector<SceneObject*> raycast(Vector2 screenPoint) const;
    // The button a tap at the point would reach: the nearest Button on the topmost hit
    // object or its parents. Null when the topmost hit belongs to no button.
    Button* buttonAt(Vector2 screenPoint) const;

private:
    // Walks the subtree in draw order; stops early when `firstOnly` and something is hit.
    bool collect(SceneObject& o, Vector2 p, bool firstOnly, std::vector<SceneObject*>& hits) const;

    Engine& engine_;
};

}  // namespace engine
