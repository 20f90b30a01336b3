// The cab's fuel, water and heat levels as game time passes, and the HUD's low lamps.
#include <gtest/gtest.h>

#include <memory>

#include "core/CabResources.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/World.h"

using namespace testing_support;

namespace {

// Supplies a rig and a HUD that never run frames of their own, so levels change only when a test
// calls UpdateCabResources with a chosen time step. Both lamps start green, which makes any switch
// to red the work of that call.
struct CabResources : ::testing::Test {
    World w;
    TrainManager* rig = nullptr;
    UIManager* hud = nullptr;
    engine::Image* fuelLamp = nullptr;
    engine::Image* waterLamp = nullptr;
    std::shared_ptr<engine::Sprite> green = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> red = std::make_shared<engine::Sprite>();

    void SetUp() override {
        engine::SceneObject& rigObject = w->createObject("Rig");
        // Switched off before the component is added, so the TrainManager never becomes active and
        // cannot drain the levels on its own.
        rigObject.setActive(false);  // only its fields: the rig's own frames stay off
        rig = &rigObject.addComponent<TrainManager>();
        engine::SceneObject& hudObject = w->createObject("HUD");
        hudObject.setActive(false);
        hud = &hudObject.addComponent<UIManager>();
        hud->redIndicator = red;
        hud->greenIndicator = green;
        fuelLamp = &w->createObject("HeatLamp").addComponent<engine::Image>();
        waterLamp = &w->createObject("WaterLamp").addComponent<engine::Image>();
        fuelLamp->sprite = waterLamp->sprite = green;
        // The fuel level is shown on the HUD's heat indicator, hence the differing names.
        hud->heatIndicator.reset(fuelLamp);
        hud->waterIndicator.reset(waterLamp);
    }
};

}  // namespace

TEST_F(CabResources, DrainingLevelsLoseATenthOfTheirRatePerSecondAndHeatIsUnbounded) {
    rig->useFuel = rig->useWater = rig->useHeat = true;
    rig->fuelConsumption = 5;
    rig->waterConsumption = 20;
    rig->heatrate = 30;
    // Ten steps of 0.5 s at a tenth of each rate: fuel loses 0.5 x 5 = 2.5, water loses 2 x 5 = 10
    // and heat gains 3 x 5 = 15, all from 100.
    for (int i = 0; i < 10; ++i) UpdateCabResources(*rig, hud, 0.5f);  // 5 s
    EXPECT_FLOAT_EQ(97.5f, rig->Fuel);
    EXPECT_FLOAT_EQ(90, rig->Water);
    EXPECT_FLOAT_EQ(115, rig->Heat) << "heat rises past 100";
    rig->heatrate = -300;
    UpdateCabResources(*rig, hud, 1);
    EXPECT_FLOAT_EQ(85, rig->Heat) << "a negative rate cools";
}

TEST_F(CabResources, LevelsThatAreSwitchedOffNeverChange) {
    rig->fuelConsumption = rig->waterConsumption = rig->heatrate = 50;
    // With the switches on, this step would move each level by 50, so an ignored switch could not
    // go unnoticed.
    UpdateCabResources(*rig, hud, 10);
    EXPECT_FLOAT_EQ(100, rig->Fuel);
    EXPECT_FLOAT_EQ(100, rig->Water);
    EXPECT_FLOAT_EQ(100, rig->Heat);
}

TEST_F(CabResources, TheFrameALevelDropsBelowTwentyTurnsItsLampRedForGood) {
    rig->useFuel = true;
    rig->Fuel = 20.5f;
    rig->fuelConsumption = 10;  // 1 per second
    UpdateCabResources(*rig, hud, 0.25f);
    EXPECT_EQ(green, fuelLamp->sprite) << "20.25 is not low yet";
    // Takes fuel from 20.25 to 19.75, the first value below 20.
    UpdateCabResources(*rig, hud, 0.5f);
    EXPECT_EQ(red, fuelLamp->sprite) << "fuel shows on the heat lamp";
    EXPECT_EQ(green, waterLamp->sprite) << "water is untouched";

    rig->useWater = true;
    rig->Water = 19;
    rig->waterConsumption = 1;
    UpdateCabResources(*rig, hud, 0.1f);
    EXPECT_EQ(red, waterLamp->sprite);
    // Put back by hand, so the next call shows whether levels near 50 would light the lamps again.
    fuelLamp->sprite = waterLamp->sprite = green;
    rig->Fuel = rig->Water = 50;  // never refilled in play; the lamp is not reset by a level
    UpdateCabResources(*rig, hud, 0.1f);
    EXPECT_EQ(green, fuelLamp->sprite) << "only a low level lights the lamp";
}

TEST_F(CabResources, AnEmptyLevelStopsDrainingAndNoHudIsNeeded) {
    rig->useFuel = true;
    rig->Fuel = 0.05f;
    rig->fuelConsumption = 10;
    UpdateCabResources(*rig, nullptr, 1);
    // The level is tested before the step and not clamped after it: 0.05 is above 0, so a full 1
    // is taken off. The next call finds -0.95 and takes nothing.
    EXPECT_FLOAT_EQ(-0.95f, rig->Fuel) << "the last step may end below 0";
    UpdateCabResources(*rig, nullptr, 1);
    EXPECT_FLOAT_EQ(-0.95f, rig->Fuel) << "nothing drains an empty tank further";
    hud->heatIndicator.reset();
    // Below 20 on purpose, so the update wants to light a lamp that the HUD does not have.
    rig->Fuel = 10;
    UpdateCabResources(*rig, hud, 1);  // a HUD without the lamp
    EXPECT_FLOAT_EQ(9, rig->Fuel);
}

TEST_F(CabResources, AnActiveRigDrainsItsTankWithGameTimeOnly) {
    engine::SceneObject& driven = w->createObject("DrivenRig");
    // Kept inactive until its fields are set, so the first frame already sees the chosen fuel
    // settings.
    driven.setActive(false);
    auto& active = driven.addComponent<TrainManager>();
    active.useFuel = true;
    active.fuelConsumption = 10;  // 1 per second
    // Given the same settings as the active rig, so being inactive is the only reason its tank
    // stays at 100.
    rig->useFuel = true;  // the fixture's rig is inactive
    rig->fuelConsumption = 10;
    driven.setActive(true);
    w.run(2);
    // Two seconds at 1 per second; the tolerance allows for the run being made of whole frames.
    EXPECT_NEAR(98, active.Fuel, 0.05f);
    w->time().setTimeScale(0);
    w.run(5);
    EXPECT_NEAR(98, active.Fuel, 0.05f) << "a paused game burns nothing";
    EXPECT_FLOAT_EQ(100, rig->Fuel) << "an inactive rig is not driven";
}
