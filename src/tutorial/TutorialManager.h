#pragma once
// The guided first level. (Only the parts other subsystems touch exist so far.)
#include "engine/Engine.h"

class TutorialManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> tutorialContainer;

    static void describe(engine::Describe<TutorialManager>& d);
};
