#pragma once
// The steam cab's heat and water levers and the locomotive smoke they colour.
// Only the smoke and the lever states exist so far; the heat-and-water issue completes the
// system (lever drawings, smoke colour changes).
#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"

class HeatandWaterSystem : public engine::Component {
public:
    // The locomotive's smoke; started when the player starts a steam engine.
    engine::Ref<engine::ParticleSystem> Smoke;
    // Lever states; scene data gives the start values, the HUD's lever buttons toggle them
    // and the tutorial reads them.
    bool heatHandle = false;
    bool waterHandle = false;

    static void describe(engine::Describe<HeatandWaterSystem>& d);

    // Toggle the heat or water lever (through the HUD's lever relays).
    void HeatHandle();
    void WaterHandle();
};
