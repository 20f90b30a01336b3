#pragma once
// Sits on a camera rig and keeps its raindrop overlay in step with the rain when the
// player switches to or away from that rig.
#include "engine/Engine.h"

class RainDropScreenActivator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rainDropScreen;

    static void describe(engine::Describe<RainDropScreenActivator>& d);

    void awake() override;
    // Shows the overlay when the player's train is in the rain.
    void onEnable() override;
    // Hides it: the overlay belongs to this rig's view only.
    void onDisable() override;
};
