#include "core/CabResources.h"

#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/ui/Image.h"

namespace {

// Below this level (percent) the lamp of a draining resource turns red.
constexpr float kLowLevel = 20;
// Rates are authored per ten seconds.
constexpr float kRateDivisor = 10;

void showRed(UIManager* hud, engine::Ref<engine::Image> UIManager::*lamp) {
    if (!hud) return;
    engine::Image* image = (hud->*lamp).get();
    if (image) image->sprite = hud->redIndicator;
}

}  // namespace

void UpdateCabResources(TrainManager& rig, UIManager* hud, float dt) {
    if (rig.useFuel && rig.Fuel > 0) {
        rig.Fuel -= rig.fuelConsumption / kRateDivisor * dt;
        // The fuel lamp is the HUD's heat indicator.
        if (rig.Fuel < kLowLevel) showRed(hud, &UIManager::heatIndicator);
    }
    if (rig.useWater && rig.Water > 0) {
        rig.Water -= rig.waterConsumption / kRateDivisor * dt;
        if (rig.Water < kLowLevel) showRed(hud, &UIManager::waterIndicator);
    }
    // Unbounded: a negative rate cools, a positive one heats past 100.
    if (rig.useHeat) rig.Heat += rig.heatrate / kRateDivisor * dt;
}
