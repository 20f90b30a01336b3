#include "systems/HeatandWaterSystem.h"

void HeatandWaterSystem::describe(engine::Describe<HeatandWaterSystem>& d) {
    d.field("Smoke", &HeatandWaterSystem::Smoke);
    d.field("heatHandle", &HeatandWaterSystem::heatHandle);    // heat lever on at the start
    d.field("waterHandle", &HeatandWaterSystem::waterHandle);  // water lever on at the start
    d.method("HeatHandle", &HeatandWaterSystem::HeatHandle);
    d.method("WaterHandle", &HeatandWaterSystem::WaterHandle);
}

// The heat-and-water issue adds the lever drawings and the smoke colour changes.
void HeatandWaterSystem::HeatHandle() { heatHandle = !heatHandle; }
void HeatandWaterSystem::WaterHandle() { waterHandle = !waterHandle; }
