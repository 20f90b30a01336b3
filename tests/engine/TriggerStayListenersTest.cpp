// Objects none of whose components listen to trigger stays are no longer sent them; a
// listener that arrives later must still be heard.
#include <gtest/gtest.h>

#include "engine/Body.h"
#include "engine/Collider.h"
#include "support/World.h"

using namespace testing_support;

namespace {

class StayCounter : public engine::Component {
public:
    int stays = 0;
    int exits = 0;
    void onTriggerStay(engine::Collider&) override { ++stays; }
    void onTriggerExit(engine::Collider&) override { ++exits; }
};

}  // namespace

TEST(TriggerStayListeners, AListenerAddedToAZoneThatNobodyHeardGetsStaysFromTheNextFrame) {
    World w;
    auto& zone = w->createObject("zone");
    zone.addComponent<engine::Collider>().isTrigger = true;
    auto& train = w->createObject("train");
    train.addComponent<engine::Body>();
    train.addComponent<engine::Collider>();
    auto& onTrain = train.addComponent<StayCounter>();
    w.step(5);  // the zone has only its collider: found deaf to stays
    EXPECT_EQ(4, onTrain.stays) << "the train's own listener hears every stay after the enter";

    auto& late = zone.addComponent<StayCounter>();
    w.step(3);
    EXPECT_EQ(3, late.stays);
    EXPECT_EQ(7, onTrain.stays);

    train.transform().setPosition({0, 0, 50});
    w.step();
    EXPECT_EQ(1, late.exits) << "exits still reach a zone that was deaf to stays";
}
