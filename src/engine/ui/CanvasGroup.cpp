/*
 * Works out the fade and locks that groups impose on an object by walking from it up through its
 * parents. Alphas multiply, while a single enabled group that says no settles either flag. Nothing
 * is cached, so a changed group or parent counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

namespace {
// NaN is caught first, so the result always lies in 0..1.
float clampAlpha(float a) { return std::isnan(a) ? 0.0f : Mathf::clamp01(a); }
}  // namespace

void CanvasGroup::describe(Describe<CanvasGroup>& d) {
    d.field("alpha", &CanvasGroup::alpha_);
    d.field("interactable", &CanvasGroup::interactable);
    d.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::awake() {
    // True for NaN too, since NaN differs from everything.
    if (clampAlpha(alpha_) != alpha_)
        engine().log().warning("CanvasGroup on '" + sceneObject().name() + "': alpha " + std::to_string(alpha_) +
                               " is outside 0..1; using " + std::to_string(clampAlpha(alpha_)));
    alpha_ = clampAlpha(alpha_);
}

float CanvasGroup::alpha() const { return clampAlpha(alpha_); }
void CanvasGroup::setAlpha(float a) { alpha_ = clampAlpha(a); }

float CanvasGroup::alphaAt(const SceneObject& o) {
    float a = 1;
    // Groups of 0.5 on the object and 0.5 on its parent give 0.25.
    for (const SceneObject* p = &o; p; p = p->parent())
        for (const CanvasGroup* g : p->components<CanvasGroup>())
            if (g->enabled()) a *= g->alpha();
    return a;
}

bool CanvasGroup::interactableAt(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        for (const CanvasGroup* g : p->components<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::blocksRaycastsAt(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        for (const CanvasGroup* g : p->components<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace engine
