/*
 * Checks how door commands given to the locomotive's TrainDoorsController spread to its wagons,
 * and how a random event is drawn. The side is stored per vehicle: setting it on the locomotive
 * copies it down the wagon list, and a later open command makes the vehicles use their own stored
 * side. That list is a snapshot of the coupled vehicles, so coupling a wagon has no effect on the
 * doors until the list is rebuilt. Further tests cover a ring of wagon lists, the cab doors with
 * their own sounds, and switching off a door's animator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "railway/Probability.h"
#include "support/StationBuilders.h"
#include "support/World.h"

using namespace testing_support;
using RailroadSystem::StationDoorDirection;
using RailroadSystem::TrainDoor;

namespace {

// Compares both the door's own flag and the animator's "Open" value, so a door whose state and
// picture disagree counts as a mismatch. The doors need an animator, and an empty list gives true.
// A false result says only that at least one door differs.
bool allOpen(const std::vector<TrainDoor*>& doors, bool open) {
    for (TrainDoor* d : doors)
        if (d->IsOpen() != open || d->animator->getBool("Open") != open) return false;
    return true;
}

struct DoorSideCase {
    const char* name;
    StationDoorDirection side;
    // Which sides must be open after the open command; the closing half of the test expects both
    // shut whatever these say.
    bool left, right;
};

class StationDoors : public ::testing::TestWithParam<DoorSideCase> {};

TEST_P(StationDoors, OpeningAndClosingTakeTheStationsSideOnEveryVehicle) {
    const DoorSideCase& c = GetParam();
    World w;
    StopOptions options;
    options.wagons = 2;
    StopWorld s = stopWorld(w.engine(), options);
    RailroadSystem::TrainDoorsController& doors = *s.engineCar.doors;
    // The vehicle list below takes wagons 0 and 1, so the test stops here if the controller did
    // not find both.
    ASSERT_EQ(doors.WagonsDoorsControllers().size(), 2u);

    // The side has to be set before the doors open, because the open call without an argument
    // reads the stored side. For Right, the right doors of all three vehicles open and the left
    // ones stay shut.
    doors.StationDoorDirection(c.side);
    doors.OpenPassengersDoors();
    std::vector<Vehicle*> vehicles{&s.engineCar, &s.wagons[0], &s.wagons[1]};
    for (Vehicle* v : vehicles) {
        EXPECT_TRUE(allOpen(v->left, c.left)) << v->object->name();
        EXPECT_TRUE(allOpen(v->right, c.right)) << v->object->name();
        EXPECT_EQ(v->doors->PassengerLeftDoorOpen(), c.left) << v->object->name();
        EXPECT_EQ(v->doors->PassengerRightDoorOpen(), c.right) << v->object->name();
        EXPECT_TRUE(v->openSound->isPlaying()) << v->object->name();
        EXPECT_FALSE(v->closeSound->isPlaying()) << v->object->name();
    }

    doors.ClosePassengersDoors();
    for (Vehicle* v : vehicles) {
        EXPECT_TRUE(allOpen(v->left, false)) << v->object->name();
        EXPECT_TRUE(allOpen(v->right, false)) << v->object->name();
        EXPECT_FALSE(v->doors->PassengerLeftDoorOpen()) << v->object->name();
        EXPECT_FALSE(v->doors->PassengerRightDoorOpen()) << v->object->name();
        EXPECT_TRUE(v->closeSound->isPlaying()) << v->object->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, StationDoors,
                         ::testing::Values(DoorSideCase{"Left", StationDoorDirection::Left, true, false},
                                           DoorSideCase{"Right", StationDoorDirection::Right, false, true},
                                           DoorSideCase{"BothSides", StationDoorDirection::BothSides, true, true}),
                         [](const ::testing::TestParamInfo<DoorSideCase>& i) { return std::string(i.param.name); });

TEST(StationDoorSide, AGivenSideStaysWithTheLocomotiveWhileTheSetterPassesItDown) {
    World w;
    StopWorld s = stopWorld(w.engine());
    s.engineCar.doors->StationDoorDirection(StationDoorDirection::Right);
    EXPECT_EQ(s.wagons[0].doors->StationDoorDirection(), StationDoorDirection::Right);

    // An open call with a side stores it on the locomotive alone. The command still reaches the
    // wagon, which opens by its own stored Right, so one command opens the left doors in front and
    // the right doors behind.
    s.engineCar.doors->OpenPassengersDoors(StationDoorDirection::Left);
    EXPECT_EQ(s.engineCar.doors->StationDoorDirection(), StationDoorDirection::Left);
    EXPECT_EQ(s.wagons[0].doors->StationDoorDirection(), StationDoorDirection::Right);
    EXPECT_TRUE(allOpen(s.engineCar.left, true));
    EXPECT_TRUE(allOpen(s.engineCar.right, false));
    EXPECT_TRUE(allOpen(s.wagons[0].left, false));
    EXPECT_TRUE(allOpen(s.wagons[0].right, true));
}

TEST(StationDoorSide, ClosingOneSideLeavesTheOtherOpenOnEveryVehicle) {
    World w;
    StopOptions options;
    options.side = StationDoorDirection::BothSides;
    StopWorld s = stopWorld(w.engine(), options);
    // No stop is run in this test, so the side is handed to the doors directly.
    s.engineCar.doors->StationDoorDirection(StationDoorDirection::BothSides);
    s.engineCar.doors->OpenPassengersDoors();
    // Closing one side goes down the wagon list too, and must clear only that side's flag and
    // doors.
    s.engineCar.doors->ClosePassengersLeftDoors();
    for (Vehicle* v : {&s.engineCar, &s.wagons[0]}) {
        EXPECT_TRUE(allOpen(v->left, false)) << v->object->name();
        EXPECT_TRUE(allOpen(v->right, true)) << v->object->name();
    }
    EXPECT_FALSE(s.engineCar.doors->PassengerLeftDoorOpen());
    EXPECT_TRUE(s.engineCar.doors->PassengerRightDoorOpen());
    s.engineCar.doors->ClosePassengersRightDoors();
    EXPECT_TRUE(allOpen(s.wagons[0].right, false));
    EXPECT_FALSE(s.engineCar.doors->PassengerRightDoorOpen());
}

TEST(StationDoorWagons, AWagonCoupledLaterJoinsOnceTheListIsRebuilt) {
    World w;
    StopWorld s = stopWorld(w.engine());
    engine::SceneObject& late = w->createObject("LateWagon");
    // Kept inactive until its door list is filled, so the controller becomes active with its
    // fields already set.
    late.setActive(false);
    auto& lateDoor = late.addComponent<TrainDoor>();
    auto& lateDoors = late.addComponent<RailroadSystem::TrainDoorsController>();
    lateDoors.passengerDoorsLeft.emplace_back(&lateDoor);
    late.setActive(true);
    // This changes only the locomotive's list of coupled vehicles; the doors controller still
    // holds the list it built earlier.
    s.locomotive->coupled.emplace_back(&late);

    s.engineCar.doors->StationDoorDirection(StationDoorDirection::Left);
    s.engineCar.doors->OpenPassengersDoors();
    EXPECT_FALSE(lateDoor.IsOpen()) << "not in the list yet";
    s.engineCar.doors->ClosePassengersDoors();

    s.engineCar.doors->UpdateWagonsDoorsControllers();
    // The side is set again after the rebuild, because the first call went out while this wagon
    // was not in the list and never reached it.
    s.engineCar.doors->StationDoorDirection(StationDoorDirection::Left);
    s.engineCar.doors->OpenPassengersDoors();
    EXPECT_TRUE(lateDoor.IsOpen());
    // A door without an animator still changes its state. The missing part is logged and does not
    // stop the command.
    EXPECT_TRUE(w->log().contains("TrainDoor on 'LateWagon' has no animator")) << "opens unseen, reported";

    s.engineCar.doors->CloseDoorWarning();
    EXPECT_TRUE(s.engineCar.warningSound->isPlaying());
    EXPECT_TRUE(s.wagons[0].warningSound->isPlaying());
}

TEST(StationDoorWagons, AWagonListThatLeadsBackToTheLocomotiveDoesNotLoop) {
    World w;
    StopWorld s = stopWorld(w.engine());
    // Bad scene data: a wagon that claims to pull the locomotive, so the wagon lists form a ring.
    engine::SceneObject& loop = w->createObject("LoopWagon");
    loop.setActive(false);
    auto& loopEngine = loop.addComponent<CoupledLocomotiveDouble>();
    // Closes the ring: the train gets this wagon in its coupled list below, and the wagon has the
    // train in its own.
    loopEngine.coupled.emplace_back(s.train);
    auto& loopDoors = loop.addComponent<RailroadSystem::TrainDoorsController>();
    loop.setActive(true);
    s.locomotive->coupled.emplace_back(&loop);
    s.engineCar.doors->UpdateWagonsDoorsControllers();
    // Shows that the ring is really there, with the locomotive as the loop wagon's one entry.
    // Without it the calls below would prove nothing about loops.
    ASSERT_EQ(loopDoors.WagonsDoorsControllers().size(), 1u);

    // Each of these three calls is passed from vehicle to vehicle, so without a stop at a
    // controller already being served they would go round the ring and never return. Reaching the
    // expectations is part of the test.
    s.engineCar.doors->StationDoorDirection(StationDoorDirection::Right);
    s.engineCar.doors->OpenPassengersDoors();
    s.engineCar.doors->ClosePassengersDoors();
    EXPECT_EQ(loopDoors.StationDoorDirection(), StationDoorDirection::Right);
    EXPECT_TRUE(allOpen(s.engineCar.right, false));
}

TEST(StationDoorCab, CabDoorsOpenAndCloseOneDoorEachWithTheCabSounds) {
    World w;
    StopWorld s = stopWorld(w.engine());
    auto& doors = *s.engineCar.doors;
    auto& cabLeft = w->createObject("CabLeft", s.train).addComponent<TrainDoor>();
    auto& openCab = w->createObject("CabOpenSound", s.train).addComponent<engine::AudioSource>();
    auto& closeCab = w->createObject("CabCloseSound", s.train).addComponent<engine::AudioSource>();
    openCab.setClip(std::make_shared<engine::AudioClip>("cab-open", 1.0f));
    closeCab.setClip(std::make_shared<engine::AudioClip>("cab-close", 1.0f));
    // Only the left cab door is wired up; cabinDoorRight stays empty on purpose for the last step.
    doors.cabinDoorLeft.reset(&cabLeft);
    doors.openCabinDoorSFX.reset(&openCab);
    doors.closeCabinDoorSFX.reset(&closeCab);

    doors.OpenCabinDoorLeft();
    EXPECT_TRUE(doors.CabinLeftDoorOpen());
    EXPECT_TRUE(cabLeft.IsOpen());
    EXPECT_TRUE(openCab.isPlaying());
    EXPECT_FALSE(allOpen(s.engineCar.left, true)) << "the passenger doors stay shut";
    doors.CloseCabinDoorLeft();
    EXPECT_FALSE(doors.CabinLeftDoorOpen());
    EXPECT_TRUE(closeCab.isPlaying());

    // With no right door set, the call must log the empty field by name and leave the open flag
    // false, not claim a door that is not there.
    doors.OpenCabinDoorRight();
    EXPECT_FALSE(doors.CabinRightDoorOpen());
    EXPECT_TRUE(w->log().contains("'PlayerTrain' has no cabinDoorRight"));
}

TEST(StationDoorAnimator, CloseAnimatorLogsAndStopsTheDoorsAnimator) {
    World w;
    StopWorld s = stopWorld(w.engine());
    TrainDoor& d = *s.engineCar.left[0];
    d.Open();
    ASSERT_TRUE(d.animator->enabled());
    // Despite the name, this disables the animator component; it is not the call that shuts the
    // door.
    d.CloseAnimator();
    EXPECT_FALSE(d.animator->enabled());
    // The text is matched letter for letter, here and in the scene data test, so it has to stay
    // equal to what CloseAnimator logs.
    EXPECT_TRUE(w->log().contains("disbale animator"));
}

TEST(Probability, RandomEventIsADrawFromOneToAHundredThatIsAtMostTheProbability) {
    // A twin generator with the same seed shows which whole number each call drew.
    for (int probability : {-5, 0, 1, 37, 99, 100, 150}) {
        // Both generators start from the same seed, so they stay in step only if RandomEvent takes
        // exactly one draw per call from the same range, also when the outcome is already certain.
        engine::Random random(11), twin(11);
        int hits = 0;
        for (int i = 0; i < 400; ++i) {
            // The limit itself counts as a hit: with 37, a draw of 37 succeeds and 38 fails. The
            // lowest draw is 1, so 0 and -5 never succeed, while 100 and 150 take in every draw.
            const bool expected = twin.rangeInt(1, 100) <= probability;
            const bool got = RailroadSystem::Probability::RandomEvent(random, probability);
            ASSERT_EQ(got, expected) << "probability " << probability << ", draw " << i;
            hits += got ? 1 : 0;
        }
        if (probability >= 100) {
            EXPECT_EQ(hits, 400);
        }
        if (probability <= 0) {
            EXPECT_EQ(hits, 0);
        }
        // About 400 / 100 = 4 hits are expected at a probability of 1, so 20 leaves wide room and
        // still catches a scale that is far off.
        if (probability == 1) {
            EXPECT_LT(hits, 20);
        }
    }
}

}  // namespace
