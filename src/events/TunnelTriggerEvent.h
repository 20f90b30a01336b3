#pragma once
// A tunnel on the track: the player's train hides its own rain effect inside and shows it
// again on the way out.
#include "engine/Engine.h"

class TunnelTriggerEvent : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::Describe<TunnelTriggerEvent>& d);

private:
    void setTrainRain(engine::Collider& other, bool shown);
};
