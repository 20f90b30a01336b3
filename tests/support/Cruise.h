#pragma once
// Brings a started train to its top speed of 70 in one frame, then restores the default
// throttle response: the common starting point of the locomotive tests.
#include <gtest/gtest.h>

#include "support/LocomotiveBuilders.h"
#include "support/World.h"

namespace testing_support {

inline void cruiseAt70(World& w, DrivenTrain& t) {
    t.drive(1);
    t.locomotive->AccelerationRate(1e5f);
    w.step();
    t.locomotive->AccelerationRate(5);
    ASSERT_FLOAT_EQ(t.locomotive->CurrentSpeed(), 70);
}

}  // namespace testing_support
