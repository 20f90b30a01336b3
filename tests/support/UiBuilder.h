#pragma once
// Builds UI elements for tests: an object with a RectTransform laid out as given, so
// hit tests and controls have a place on the 1280x720 reference screen.
#include <string>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

struct UiLayout {
    engine::Vector2 position;  // anchoredPosition
    engine::Vector2 size{100, 100};
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    float rotation = 0;

    // Lower-left corner at `corner` of the parent (or screen), pinned there.
    static UiLayout at(engine::Vector2 corner, engine::Vector2 size) {
        UiLayout l;
        l.position = corner;
        l.size = size;
        l.anchorMin = l.anchorMax = l.pivot = {0, 0};
        return l;
    }
    // Covering the whole parent (or screen).
    static UiLayout stretched() {
        UiLayout l;
        l.size = {0, 0};
        l.anchorMin = {0, 0};
        l.anchorMax = {1, 1};
        return l;
    }
};

inline engine::SceneObject& uiObject(engine::Engine& e, std::string name, const UiLayout& layout,
                                     engine::SceneObject* parent = nullptr) {
    engine::SceneObject& o = e.createObject(std::move(name), parent);
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchoredPosition = layout.position;
    r.size = layout.size;
    r.anchorMin = layout.anchorMin;
    r.anchorMax = layout.anchorMax;
    r.pivot = layout.pivot;
    r.rotation = layout.rotation;
    return o;
}

}  // namespace testing_support
