#pragma once
// The guided first level. (Only the parts other subsystems touch exist so far; the tutorial
// issue completes it.)
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Text.h"

class TutorialManager : public engine::Component {
public:
    // One message of the table; the entry at position i is the message of step i.
    struct Tutorials {
        std::string msg;
        static void describe(engine::Record<Tutorials>& r);
    };
    // The step that the station stop shows when the doors may open.
    static constexpr size_t kOpenDoorMessage = 8;

    std::vector<Tutorials> tutorialData;
    engine::Ref<engine::SceneObject> tutorialContainer;
    // The text box's tweens ("0" plays as a message is shown) and its text.
    engine::Ref<engine::TweenPlayer> doAnimation;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::SceneObject> WaterTutorail, HeatTutorail;

    static void describe(engine::Describe<TutorialManager>& d);
};
