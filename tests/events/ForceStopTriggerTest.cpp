/*
 * Checks that a force-stop zone sets forceStop on a locomotive tagged as the player's and leaves
 * other trains alone. Each case builds a trigger zone and a train with a body and a collider,
 * steps once while they are apart, then moves the train in and steps again. A separate test covers
 * the warning for a zone placed on the same object as a station stop trigger.
 */
#include <gtest/gtest.h>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "events/ForceStopTrigger.h"
#include "railway/SplineBasedLocomotive.h"
#include "railway/StationStopTrigger.h"
#include "support/World.h"

using namespace testing_support;

namespace {

struct Case {
    const char* name;
    const char* tag;
    // When false, the train has the tag and the collider but no locomotive, and the case passes if
    // the zone copes with that.
    bool withLocomotive;
    bool forced;
};

class ForceStopZone : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ForceStopZone, HardStopsOnlyThePlayersLocomotive) {
    const Case c = GetParam();
    World w;
    auto& zone = w->createObject("force stop");
    zone.addComponent<engine::Collider>().isTrigger = true;
    zone.addComponent<ForceStopTrigger>();

    auto& train = w->createObject("train");
    // Starts five units from the zone, so the first step sees no contact. The later move to 0.5
    // makes the entry happen during the test.
    train.transform().setPosition({0, 0, 5});
    train.setTag(c.tag);
    train.addComponent<engine::Body>();
    train.addComponent<engine::Collider>();
    RailroadSystem::SplineBasedLocomotive* loco = nullptr;
    // loco stays null without the component, hence the checks around each expectation.
    if (c.withLocomotive) loco = &train.addComponent<RailroadSystem::SplineBasedLocomotive>();
    w.step();  // apart: nothing yet
    if (loco) {
        EXPECT_FALSE(loco->forceStop);
    }

    train.transform().setPosition({0, 0, 0.5f});
    w.step(2);
    if (loco) {
        EXPECT_EQ(c.forced, loco->forceStop) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Trains, ForceStopZone,
                         ::testing::Values(Case{"PlayersLocomotive", "Player", true, true},
                                           Case{"AiLocomotive", "AI", true, false},
                                           Case{"PlayersWagonWithoutLocomotive", "Player", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForceStopZone, WarnsWhenItSharesTheObjectOfAStopTriggerThatWillSwitchItOff) {
    World w;
    auto& shared = w->createObject("StopTrigger");
    shared.addComponent<RailroadSystem::StationStopTrigger>();
    shared.addComponent<ForceStopTrigger>();
    // The second zone stands alone and must not be named in the log, which shows the warning
    // depends on the shared object and not on the component itself.
    auto& own = w->createObject("ForceStopZone");
    own.addComponent<ForceStopTrigger>();
    w.step();
    EXPECT_TRUE(w->log().contains("ForceStopTrigger on 'StopTrigger' shares its object"));
    EXPECT_FALSE(w->log().contains("ForceStopTrigger on 'ForceStopZone'"));
}
