/*
 * Moves a tagged locomotive into a tunnel trigger and out again, and checks whether the train's
 * rain object is hidden and then shown. Only the tag differs between the two cases, so the "AI"
 * run shows that the trigger leaves other trains' rain as it was.
 */
#include <gtest/gtest.h>

#include "core/TrainManager.h"
#include "engine/Body.h"
#include "engine/Collider.h"
#include "events/TunnelTriggerEvent.h"
#include "support/World.h"

using namespace testing_support;

TEST(TunnelTrigger, ThePlayersTrainHidesItsRainInsideAndShowsItOnTheWayOutEvenInADryLevel) {
    const struct {
        const char* tag;
        bool reacts;
    } cases[] = {{"Player", true}, {"AI", false}};
    for (const auto& c : cases) {
        World w;
        auto& tunnel = w->createObject("Tunnel");
        tunnel.addComponent<engine::Collider>().isTrigger = true;
        tunnel.addComponent<TunnelTriggerEvent>();

        auto& rig = w->createObject("Train");
        TrainManager& train = rig.addComponent<TrainManager>();
        // Disabled, so the manager serves as the holder of the Rain reference.
        train.setEnabled(false);
        auto& rain = w->createObject("Rain", &rig);
        train.Rain.reset(&rain);
        auto& locomotive = w->createObject("Locomotive", &rig);
        locomotive.setTag(c.tag);
        locomotive.addComponent<engine::Body>();
        locomotive.addComponent<engine::Collider>();
        locomotive.transform().setPosition({0, 0, 20});
        w.step();

        locomotive.transform().setPosition({0, 0, 0});
        w.step(2);
        EXPECT_EQ(!c.reacts, rain.activeSelf()) << c.tag;
        // Hidden by hand for both trains, so if it is active after the exit, the trigger must have
        // shown it.
        rain.setActive(false);  // a dry level: nothing shows the rain
        locomotive.transform().setPosition({0, 0, 20});
        w.step(2);
        EXPECT_EQ(c.reacts, rain.activeSelf()) << c.tag;
    }
}
