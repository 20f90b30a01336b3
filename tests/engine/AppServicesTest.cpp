/*
 * Checks when and how AppServices answers a dependency check: through a callback, on a later frame
 * than the call, once, and with the status that was configured when the check began. Each test
 * sets the result and the duration before it starts the check, then steps the World by hand to see
 * on which frame the callback fires. The duration is counted in real time, so a time scale of zero
 * does not hold it up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/AppServices.h"
#include "support/World.h"

using engine::AppServices;
using engine::DependencyStatus;
using testing_support::World;

namespace {

class AppServicesCheck : public ::testing::TestWithParam<DependencyStatus> {
public:
    World w;
    // Initialised from w, so w has to stay declared above it.
    AppServices& services = w->service<AppServices>();
};

TEST_P(AppServicesCheck, ReportsTheConfiguredStatusOnALaterFrame) {
    services.setCheckResult(GetParam());
    services.setCheckSeconds(0);
    std::vector<DependencyStatus> got;
    services.checkAndFixDependencies([&](DependencyStatus s) { got.push_back(s); });
    EXPECT_TRUE(got.empty()) << "answered inside the call";
    w.step();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], GetParam());
    // The app exists after an Available answer; the other three statuses leave it null.
    EXPECT_EQ(services.defaultApp() != nullptr, GetParam() == DependencyStatus::Available);
    w.step(10);
    EXPECT_EQ(got.size(), 1u) << "answered twice";
}

INSTANTIATE_TEST_SUITE_P(Statuses, AppServicesCheck,
                         ::testing::Values(DependencyStatus::Available, DependencyStatus::Missing, DependencyStatus::UpdateRequired,
                                           DependencyStatus::Other),
                         [](const ::testing::TestParamInfo<DependencyStatus>& i) {
                             // gtest accepts only letters, digits and underscores here, and the
                             // names must differ within the suite.
                             return std::string(engine::dependencyStatusName(i.param));
                         });

TEST(AppServices, TheCheckTakesItsTimeInRealTimeEvenWhileTheGameIsPaused) {
    World w;
    auto& services = w->service<AppServices>();
    services.setCheckSeconds(0.5);
    w->time().setTimeScale(0);
    bool done = false;
    services.checkAndFixDependencies([&](DependencyStatus) { done = true; });
    // Thirty steps make up the half second: the check is still pending after 29 and done after one
    // more.
    w.step(29);
    EXPECT_FALSE(done);
    w.step();
    EXPECT_TRUE(done);
}

TEST(AppServices, ACheckStartedFromTheCallbackFinishesOnALaterFrameWithTheStatusOfItsStart) {
    World w;
    auto& services = w->service<AppServices>();
    services.setCheckSeconds(0);
    services.setCheckResult(DependencyStatus::Updating);
    std::vector<std::pair<long, DependencyStatus>> got;
    services.checkAndFixDependencies([&](DependencyStatus s) {
        got.emplace_back(w->time().frameCount(), s);
        // Starts while the first answer is being delivered. By then the configured result is
        // Available, and even a zero duration makes this check wait for frame 2.
        services.checkAndFixDependencies([&](DependencyStatus again) { got.emplace_back(w->time().frameCount(), again); });
    });
    services.setCheckResult(DependencyStatus::Available);  // the first check already runs with Updating
    w.step(3);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(1L, DependencyStatus::Updating));
    EXPECT_EQ(got[1], std::make_pair(2L, DependencyStatus::Available));
    EXPECT_NE(services.defaultApp(), nullptr);
    EXPECT_EQ(services.checkCount(), 2);
}

}  // namespace
