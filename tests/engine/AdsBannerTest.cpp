/*
 * Drives the simulated ads SDK's banner views through loading, showing, hiding, moving and
 * destroying, and through loads that fail. The fixture creates a view and records its loaded and
 * failed callbacks in one event list, which the tests compare as a whole. A load is answered while
 * the world is stepped, so latency or failure settings are made before the load they should
 * affect, and the world runs before the outcome is checked.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ads/SimulatedBannerView.h"
#include "support/AdsTestSupport.h"

using namespace ads_test;
using engine::AdErrorCode;
using engine::AdFill;
using engine::AdKind;
using engine::AdPosition;
using engine::AdRequest;
using engine::AdSize;
using engine::SimulatedBannerView;

namespace {

class AdsBanner : public AdsFixture, public ::testing::Test {
public:
    // Attaches the recording listeners before handing the view out, so a listener added by a test
    // comes on top of them and does not replace them.
    std::shared_ptr<SimulatedBannerView> create(AdSize size = AdSize::Banner, AdPosition at = AdPosition::Top) {
        auto view = std::dynamic_pointer_cast<SimulatedBannerView>(sdk.createBannerView("banner-unit", size, at));
        EXPECT_TRUE(view);
        view->loaded.addListener([this] { events.push_back("loaded"); });
        view->loadFailed.addListener([this](const engine::AdError& e) { events.push_back("failed: " + e.message); });
        return view;
    }
    Events events;
};

TEST_F(AdsBanner, LoadsThenShowsHidesMovesAndIsDestroyed) {
    sdk.settings().of(AdKind::Banner).latencySeconds = 0.5;
    auto view = create(AdSize::Banner, AdPosition::Top);
    EXPECT_FALSE(view->onScreen()) << "on screen before it has an ad";
    view->load(AdRequest().addKeyword("game"));
    // At 60 frames a second a latency of 0.5 seconds is 30 frames: nothing after 29, loaded on the
    // next.
    w.step(29);
    EXPECT_TRUE(events.empty());
    w.step();
    EXPECT_EQ(events, Events{"loaded"});
    EXPECT_TRUE(view->isLoaded());
    EXPECT_TRUE(view->onScreen()) << "a view is visible until hidden";

    view->hide();
    EXPECT_FALSE(view->onScreen());
    view->show();
    EXPECT_TRUE(view->onScreen());
    // Top comes last, so the check after destroy() can tell an ignored move to BottomLeft from one
    // that was carried out.
    for (AdPosition p : {AdPosition::Bottom, AdPosition::TopLeft, AdPosition::TopRight, AdPosition::BottomLeft,
                         AdPosition::BottomRight, AdPosition::Top}) {
        view->setPosition(p);
        EXPECT_EQ(view->position(), p);
        EXPECT_TRUE(view->onScreen());
    }
    ASSERT_EQ(sdk.banners().size(), 1u);
    EXPECT_EQ(sdk.banners()[0], view);

    view->destroy();
    EXPECT_FALSE(view->onScreen());
    EXPECT_TRUE(sdk.banners().empty());
    // A destroyed view ignores everything.
    view->show();
    view->setPosition(AdPosition::BottomLeft);
    view->load(AdRequest());
    w.run(2);
    EXPECT_FALSE(view->onScreen());
    EXPECT_EQ(view->position(), AdPosition::Top);
    // Still 1: a load on a destroyed view is not even recorded as a request.
    EXPECT_EQ(sdk.requestCount(AdKind::Banner), 1u);
    EXPECT_EQ(sdk.shows().size(), 1u) << "only the show before destroy is recorded";
    EXPECT_EQ(events, Events{"loaded"});
}

TEST_F(AdsBanner, AViewHiddenInItsLoadedHandlerNeverAppears) {
    auto view = create();
    // The view is hidden while its load is being delivered, so it ends up holding an ad without
    // being on screen.
    view->loaded.addListener([&] { view->hide(); });
    view->load(AdRequest());
    w.step();
    EXPECT_TRUE(view->isLoaded());
    EXPECT_FALSE(view->onScreen());
}

struct BannerFailure {
    const char* name;
    // Applied after a first load has succeeded, so it affects only the reload.
    std::function<void(engine::SimulatedAdsSdk&, engine::Device&)> configure;
    AdErrorCode code;
    const char* message;
};
void PrintTo(const BannerFailure& c, std::ostream* os) { *os << c.name; }

// AdsBanner already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AdsBannerFailure : public AdsBanner, public ::testing::WithParamInterface<BannerFailure> {};

TEST_P(AdsBannerFailure, ReportsTheErrorAndLeavesTheViewWithoutAnAd) {
    auto view = create(AdSize::MediumRectangle, AdPosition::BottomLeft);
    view->load(AdRequest());
    w.step();
    // Without a first ad the failing reload would have nothing to take away, and the last two
    // checks would pass for the wrong reason.
    ASSERT_TRUE(view->isLoaded());
    GetParam().configure(sdk, device);
    engine::AdError error;
    // The event list keeps only the message, so this listener stores the whole error for the check
    // of its code.
    view->loadFailed.addListener([&](const engine::AdError& e) { error = e; });
    view->load(AdRequest());  // a reload that fails takes the old ad away
    w.step();
    EXPECT_EQ(events, (Events{"loaded", std::string("failed: ") + GetParam().message}));
    EXPECT_EQ(error.code, GetParam().code);
    EXPECT_FALSE(view->isLoaded());
    EXPECT_FALSE(view->onScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AdsBannerFailure,
    ::testing::Values(
        BannerFailure{"NoFill", [](engine::SimulatedAdsSdk& s, engine::Device&) { s.settings().of(AdKind::Banner).fill = AdFill::Never; },
                      AdErrorCode::NoFill, "No fill"},
        BannerFailure{"NoNetwork",
                      [](engine::SimulatedAdsSdk&, engine::Device& d) { d.setNetworkReachability(engine::NetworkReachability::None); },
                      AdErrorCode::Network, "Network error: the device is offline"},
        BannerFailure{"InjectedFailure",
                      [](engine::SimulatedAdsSdk& s, engine::Device&) { s.settings().of(AdKind::Banner).loadFailure = "Mediation timeout"; },
                      AdErrorCode::Internal, "Mediation timeout"}),
    [](const ::testing::TestParamInfo<BannerFailure>& i) { return std::string(i.param.name); });

TEST_F(AdsBanner, AViewDestroyedOrReleasedWhileLoadingHearsNothing) {
    sdk.settings().of(AdKind::Banner).latencySeconds = 0.5;
    auto destroyed = create();
    destroyed->load(AdRequest());
    destroyed->destroy();

    int releasedEvents = 0;
    {
        // The end of this block drops the test's only reference while the load is still pending;
        // its listener must then not run.
        auto released = sdk.createBannerView("other", AdSize::Banner, AdPosition::Bottom);
        released->loaded.addListener([&] { ++releasedEvents; });
        released->load(AdRequest());
    }
    // Twice the latency, so both loads would have been answered by now.
    w.run(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(releasedEvents, 0);
    EXPECT_FALSE(destroyed->isLoaded());
    EXPECT_TRUE(sdk.banners().empty());
    // Both loads count as requests although neither reached a listener, so the count does not
    // depend on delivery.
    EXPECT_EQ(sdk.requestCount(AdKind::Banner), 2u);
}

}  // namespace
