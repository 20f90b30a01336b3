#pragma once
// The gameplay HUD: references to every HUD element, and the in-level controls (driving
// HUD, door buttons, leave warning, activity panel, pause, music, lever relays); its other
// half ends the level and leaves the scene.
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class GameManager;
class TutorialManager;

class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;

    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::Image> acclectionHandle;
    engine::Ref<engine::CanvasGroup> steeringCanvasG;
    engine::Ref<TutorialManager> tutorial;

    static void describe(engine::Describe<UIManager>& d);
};
