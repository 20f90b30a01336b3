/*
 * Finds what lies under a screen point by walking the object tree in draw order. collect does the
 * walk for both queries: isOver stops at the first hit, while raycast gathers them all and
 * reverses them. The constructor hands isOver to the input and the destructor takes it back, so
 * the engine must outlive this service.
 */
#include "engine/ui/UiPointer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool isTouchTarget(const Component* c) {
    if (!liveComponent(c) || !c->enabled()) return false;
    // An image answers for itself, but a control on the same object can still make that object a
    // target.
    if (auto* image = dynamic_cast<const Image*>(c)) return image->raycastTarget;
    return dynamic_cast<const UiControl*>(c) != nullptr;
}

bool blocksTouches(const SceneObject& o) {
    for (const CanvasGroup* g : o.components<CanvasGroup>())
        if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace

UiPointer::UiPointer(Engine& engine) : engine_(engine) {
    engine_.input().setPointerOverUiTest([this](const Vector3& p) { return isOver({p.x, p.y}); });
}

UiPointer::~UiPointer() { engine_.input().setPointerOverUiTest(nullptr); }

bool UiPointer::collect(SceneObject& o, Vector2 p, bool firstOnly, std::vector<SceneObject*>& hits) const {
    if (o.destroyRequested() || !o.activeInHierarchy()) return false;
    // A group that lets touches through does so for its whole branch.
    if (!blocksTouches(o)) return false;
    const auto& components = o.allComponents();
    bool target = std::any_of(components.begin(), components.end(), [](const auto& c) { return isTouchTarget(c.get()); });
    if (target) {
        const RectTransform* rect = o.component<RectTransform>();
        if (rect && rect->containsScreenPoint(p)) {
            hits.push_back(&o);
            if (firstOnly) return true;
        }
    }
    const auto& children = o.children();
    // Children are searched even when the parent's rect misses the point, since they may reach
    // outside it.
    for (size_t i = 0; i < children.size(); ++i)
        if (collect(*children[i], p, firstOnly, hits)) return true;
    return false;
}

bool UiPointer::isOver(Vector2 screenPoint) const {
    std::vector<SceneObject*> hits;
    const auto& objects = engine_.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* o = objects[i].get();
        if (o && !o->parent() && collect(*o, screenPoint, true, hits)) return true;
    }
    return false;
}

std::vector<SceneObject*> UiPointer::raycast(Vector2 screenPoint) const {
    std::vector<SceneObject*> hits;
    const auto& objects = engine_.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* o = objects[i].get();
        if (o && !o->parent()) collect(*o, screenPoint, false, hits);
    }
    // The walk meets the lowest first: a panel, then its button, becomes button, then panel.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Button* UiPointer::buttonAt(Vector2 screenPoint) const {
    std::vector<SceneObject*> hits = raycast(screenPoint);
    if (hits.empty()) return nullptr;
    // Only the topmost hit counts, so a picture lying over a button keeps the tap from it unless
    // the picture is one of that button's descendants.
    return hits.front()->componentInParent<Button>();
}

}  // namespace engine
