/*
 * Exercises the simulated ads SDK: initialising, loading, showing, refusing a show and tearing ads
 * down, with parameterised suites where only the inputs and the outcome differ. A test sets up the
 * SDK's settings or the device first, then makes the call, then steps the world, because callbacks
 * arrive in a step and not inside the call. A loaded ad is journalled into an event list, shown,
 * and closed by the test or by its auto-close time. Load latency and auto-close follow real time,
 * so frame counts at 60 per second decide the expected moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/AdsTestSupport.h"

using namespace ads_test;
using engine::AdErrorCode;
using engine::AdFill;
using engine::AdKind;
using engine::AdLoadResult;
using engine::AdRequest;
using engine::NetworkReachability;

namespace {

class AdsSdk : public AdsFixture, public ::testing::Test {};

// ---- loading -------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    AdKind kind;
    // Runs before the load; it gets the SDK for its settings and the device for its network state.
    std::function<void(engine::SimulatedAdsSdk&, engine::Device&)> configure;
    bool fills;
    // Compared only when fills is false; the filling rows leave it value-initialised.
    AdErrorCode code;
    const char* message;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class AdsLoadOutcome : public AdsFixture, public ::testing::TestWithParam<LoadCase> {};

TEST_P(AdsLoadOutcome, EndsInOneLaterCallbackWithTheAdOrTheError) {
    const LoadCase& c = GetParam();
    c.configure(sdk, device);
    int calls = 0;
    AdLoadResult result;
    sdk.loadAd(c.kind, "unit", AdRequest(), [&](const AdLoadResult& r) {
        ++calls;
        result = r;
    });
    EXPECT_EQ(calls, 0) << "answered inside the load call";
    // The extra frames leave room for a second callback, so the count of 1 also shows that the
    // answer is not repeated.
    w.step(3);
    // Stops here if no answer came, since result would then still be default-constructed.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(result.ok(), c.fills);
    if (c.fills) {
        EXPECT_EQ(result.ad->kind(), c.kind);
        EXPECT_EQ(result.ad->unitId(), "unit");
        EXPECT_TRUE(result.ad->canShowAd());
    } else {
        EXPECT_EQ(result.error.code, c.code);
        EXPECT_EQ(result.error.message, c.message);
    }
}

// The configure step of the rows that change neither settings nor device.
void nothing(engine::SimulatedAdsSdk&, engine::Device&) {}

INSTANTIATE_TEST_SUITE_P(
    Paths, AdsLoadOutcome,
    ::testing::Values(
        LoadCase{"Fill", AdKind::Interstitial, nothing, true, {}, ""},
        LoadCase{"RewardedFill", AdKind::Rewarded, nothing, true, {}, ""},
        LoadCase{"RewardedInterstitialFill", AdKind::RewardedInterstitial, nothing, true, {}, ""},
        LoadCase{"AppOpenFill", AdKind::AppOpen, nothing, true, {}, ""},
        LoadCase{"NoFill", AdKind::Interstitial,
                 [](engine::SimulatedAdsSdk& s, engine::Device&) { s.settings().of(AdKind::Interstitial).fill = AdFill::Never; }, false,
                 AdErrorCode::NoFill, "No fill"},
        LoadCase{"NoFillOnlyForTheKindSet", AdKind::Rewarded,
                 [](engine::SimulatedAdsSdk& s, engine::Device&) { s.settings().of(AdKind::Interstitial).fill = AdFill::Never; }, true,
                 {}, ""},
        LoadCase{"ProbabilityZero", AdKind::Rewarded,
                 [](engine::SimulatedAdsSdk& s, engine::Device&) {
                     // A probability of 0 ends in the same error as AdFill::Never, and needs no
                     // luck to repeat.
                     s.settings().of(AdKind::Rewarded).fill = AdFill::Probability;
                     s.settings().of(AdKind::Rewarded).fillProbability = 0;
                 },
                 false, AdErrorCode::NoFill, "No fill"},
        LoadCase{"ProbabilityOne", AdKind::Rewarded,
                 [](engine::SimulatedAdsSdk& s, engine::Device&) {
                     // The other end of the range: at 1 no load may miss, so one load is enough to
                     // test it.
                     s.settings().of(AdKind::Rewarded).fill = AdFill::Probability;
                     s.settings().of(AdKind::Rewarded).fillProbability = 1;
                 },
                 true, {}, ""},
        LoadCase{"InjectedFailure", AdKind::AppOpen,
                 [](engine::SimulatedAdsSdk& s, engine::Device&) { s.settings().of(AdKind::AppOpen).loadFailure = "Internal error 42"; },
                 false, AdErrorCode::Internal, "Internal error 42"},
        LoadCase{"NoNetwork", AdKind::Interstitial,
                 [](engine::SimulatedAdsSdk&, engine::Device& d) { d.setNetworkReachability(NetworkReachability::None); }, false,
                 AdErrorCode::Network, "Network error: the device is offline"},
        LoadCase{"NoNetworkBeforeInjectedFailure", AdKind::Interstitial,
                 [](engine::SimulatedAdsSdk& s, engine::Device& d) {
                     // Both causes are set, and the expected error is the network one: being
                     // offline takes precedence over an injected failure.
                     d.setNetworkReachability(NetworkReachability::None);
                     s.settings().of(AdKind::Interstitial).loadFailure = "Internal error 42";
                 },
                 false, AdErrorCode::Network, "Network error: the device is offline"},
        LoadCase{"CarrierNetworkServes", AdKind::Interstitial,
                 [](engine::SimulatedAdsSdk&, engine::Device& d) { d.setNetworkReachability(NetworkReachability::Carrier); }, true, {},
                 ""},
        LoadCase{"BannerIsNoFullScreenKind", AdKind::Banner, nothing, false, AdErrorCode::InvalidRequest,
                 "Banners load through a banner view"}),
    [](const ::testing::TestParamInfo<LoadCase>& i) { return std::string(i.param.name); });

struct LatencyCase {
    double seconds;
    int framesBefore;  // frames at 60 per second after which the callback has not run yet
};

class AdsLoadLatency : public AdsFixture, public ::testing::TestWithParam<LatencyCase> {};

TEST_P(AdsLoadLatency, CallbackArrivesOnlyOnceTheLatencyHasPassedInRealTime) {
    const LatencyCase& c = GetParam();
    sdk.settings().of(AdKind::Rewarded).latencySeconds = c.seconds;
    w->time().setTimeScale(0);  // the SDK's clock is real time: a paused game does not hold it
    bool done = false;
    sdk.loadAd(AdKind::Rewarded, "unit", AdRequest(), [&](const AdLoadResult&) { done = true; });
    // For latencies 0 and -1 this steps no frame, so the check covers the load call alone and the
    // next frame has to deliver.
    w.step(c.framesBefore);
    EXPECT_FALSE(done) << "after " << c.framesBefore << " frames";
    w.step();
    EXPECT_TRUE(done);
}

// At 60 frames a second 0.5 seconds is 30 frames and 2 seconds is 120, so the answer is due one
// frame after the 29 and 119 given here. A negative latency behaves like 0.
INSTANTIATE_TEST_SUITE_P(Latencies, AdsLoadLatency,
                         ::testing::Values(LatencyCase{0, 0}, LatencyCase{-1, 0}, LatencyCase{0.5, 29}, LatencyCase{2, 119}));

TEST_F(AdsSdk, FillProbabilityFillsAboutThatShareOfLoads) {
    sdk.settings().of(AdKind::Interstitial).fill = AdFill::Probability;
    sdk.settings().of(AdKind::Interstitial).fillProbability = 0.3;
    int fills = 0, answers = 0;
    const int loads = 2000;
    for (int i = 0; i < loads; ++i)
        sdk.loadAd(AdKind::Interstitial, "unit", AdRequest(), [&](const AdLoadResult& r) {
            ++answers;
            fills += r.ok() ? 1 : 0;
        });
    // One step must answer all 2000 loads, as no latency is set.
    w.step();
    ASSERT_EQ(answers, loads);
    // With a share of 0.3 and 2000 loads the standard deviation is about 0.0102, so the tolerance
    // is almost four of them wide: 520 to 680 fills pass.
    EXPECT_NEAR(static_cast<double>(fills) / loads, 0.3, 0.04);
}

TEST_F(AdsSdk, RecordsEveryRequestWithItsKeywordsExtrasAndTime) {
    // One second is 60 frames; the recorded time and frame number below are checked against this.
    w.run(1.0);
    AdRequest request;
    // Both repeats matter: a keyword given twice is kept once, while an extra given twice takes
    // its last value, so "npa" ends as "1".
    request.addKeyword("game").addKeyword("game").addExtra("npa", "0").addExtra("npa", "1");
    // A null callback is accepted; this test reads only the request records.
    sdk.loadAd(AdKind::Rewarded, "rewarded-unit", request, nullptr);
    sdk.loadAppOpenAd("app-open-unit", engine::AdOrientation::LandscapeLeft, AdRequest().addExtra("npa", "0"), nullptr);
    auto banner = sdk.createBannerView("box-unit", engine::AdSize::MediumRectangle, engine::AdPosition::BottomLeft);
    // Banner loads go through the view and not through loadAd, yet they land in the same record,
    // in call order.
    banner->load(request);
    w.step();

    ASSERT_EQ(sdk.requests().size(), 3u);
    const auto& r = sdk.requests()[0];
    EXPECT_EQ(r.kind, AdKind::Rewarded);
    EXPECT_EQ(r.unitId, "rewarded-unit");
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.extras, (std::map<std::string, std::string>{{"npa", "1"}}));
    EXPECT_NEAR(r.time, 1.0, 1e-4);
    EXPECT_EQ(r.frame, 60);

    const auto& appOpen = sdk.requests()[1];
    EXPECT_EQ(appOpen.kind, AdKind::AppOpen);
    EXPECT_EQ(appOpen.orientation, engine::AdOrientation::LandscapeLeft);
    EXPECT_TRUE(appOpen.keywords.empty());
    EXPECT_EQ(appOpen.extras.at("npa"), "0");

    const auto& box = sdk.requests()[2];
    EXPECT_EQ(box.kind, AdKind::Banner);
    EXPECT_EQ(box.unitId, "box-unit");
    EXPECT_EQ(box.bannerSize, engine::AdSize::MediumRectangle);
    EXPECT_EQ(sdk.requestCount(AdKind::Banner), 1u);
    EXPECT_EQ(sdk.requestCount(AdKind::Interstitial), 0u);
}

// ---- initialisation ------------------------------------------------------------------

TEST_F(AdsSdk, InitialisationCompletesOnALaterFrame) {
    sdk.settings().initializeLatencySeconds = 0.2;
    int calls = 0;
    sdk.initialize([&](const engine::AdsInitStatus& s) {
        ++calls;
        EXPECT_TRUE(s.ready);
    });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sdk.initialized());
    // 0.2 seconds is 12 frames: nothing after 11, and the callback on the one that follows.
    w.step(11);
    EXPECT_EQ(calls, 0);
    w.step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sdk.initialized());
}

TEST_F(AdsSdk, InitialisationCanBeMadeToThrowAndThenNeverCallsBack) {
    sdk.settings().throwOnInitialize = true;
    int calls = 0;
    EXPECT_THROW(sdk.initialize([&](const engine::AdsInitStatus&) { ++calls; }), std::exception);
    // Gives a callback that was queued in spite of the exception time to show up.
    w.run(2);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(sdk.initialized());
    // The attempt is counted even though it threw.
    EXPECT_EQ(sdk.initializeCalls(), 1);
}

// ---- showing -------------------------------------------------------------------------

struct KindCase {
    AdKind kind;
    // Whether closing an ad of this kind pays the reward.
    bool rewarded;
};

class AdsShow : public AdsFixture, public ::testing::TestWithParam<KindCase> {};

TEST_P(AdsShow, RaisesOpenedImpressionPaidThenClosedAndRewardsOnlyRewardedKinds) {
    const KindCase& c = GetParam();
    sdk.settings().paidValue = {0.015, "EUR"};
    sdk.settings().reward = {"coins", 25};
    auto ad = load(c.kind).ad;
    ASSERT_TRUE(ad);
    // The reward callback captures this pointer by value, so the list lives as long as the
    // callback does.
    auto events = std::make_shared<Events>();
    journal(*ad, events);

    // The cast to int makes the amount print as "25", without decimals.
    ad->show([events](const engine::AdReward& r) { events->push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount))); });
    EXPECT_TRUE(events->empty()) << "events raised inside show()";
    // The screen is taken as soon as show() returns, one step ahead of the opened event, and the
    // ad is used up at the same moment.
    EXPECT_TRUE(sdk.fullScreenAdShowing());
    EXPECT_FALSE(ad->canShowAd());
    w.step();
    EXPECT_EQ(*events, (Events{"opened", "impression", "paid 0.015 EUR"}));

    // Neither call raises an event by itself; the click and the close both reach the listeners in
    // the next step, in this order.
    EXPECT_TRUE(sdk.clickAd());
    EXPECT_TRUE(sdk.closeAd());
    EXPECT_FALSE(sdk.closeAd()) << "closing twice";
    EXPECT_TRUE(sdk.fullScreenAdShowing()) << "on screen until closed is delivered";
    w.step();
    Events expected{"opened", "impression", "paid 0.015 EUR", "clicked"};
    // The reward is expected between the click and closed, so a game learns of it before the ad
    // reports its end.
    if (c.rewarded) expected.push_back("reward coins 25");
    expected.push_back("closed");
    EXPECT_EQ(*events, expected);
    EXPECT_FALSE(sdk.fullScreenAdShowing());
    EXPECT_FALSE(sdk.clickAd());

    ASSERT_EQ(sdk.shows().size(), 1u);
    // The record also holds refused shows, so the accepted flag has to be checked as well as the
    // count.
    EXPECT_TRUE(sdk.shows()[0].accepted);
    EXPECT_EQ(sdk.shows()[0].kind, c.kind);
}

TEST_P(AdsShow, ClosesByItselfAfterItsTimeInRealTimeEvenWhileTheGameIsPaused) {
    sdk.settings().autoCloseSeconds = 2;
    auto ad = load(GetParam().kind).ad;
    ASSERT_TRUE(ad);
    auto events = std::make_shared<Events>();
    journal(*ad, events);
    w->time().setTimeScale(0);
    ad->show();
    // Two seconds are 120 frames: still on screen after 119, gone after one more, although game
    // time stands still.
    w.step(119);
    EXPECT_TRUE(sdk.fullScreenAdShowing());
    w.step();
    EXPECT_FALSE(sdk.fullScreenAdShowing());
    EXPECT_EQ(events->back(), "closed");
    // Longer than the auto-close time, so a second closing would have fallen due.
    w.run(3);
    EXPECT_EQ(std::count(events->begin(), events->end(), "closed"), 1) << "closed once";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdsShow,
                         ::testing::Values(KindCase{AdKind::Interstitial, false}, KindCase{AdKind::Rewarded, true},
                                           KindCase{AdKind::RewardedInterstitial, true}, KindCase{AdKind::AppOpen, false}),
                         [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(engine::adEnumName(i.param.kind)); });

TEST_F(AdsSdk, NoRewardWhenTheSettingWithholdsIt) {
    sdk.settings().grantReward = false;
    auto ad = load(AdKind::Rewarded).ad;
    ASSERT_TRUE(ad);
    bool rewarded = false;
    ad->show([&](const engine::AdReward&) { rewarded = true; });
    w.step();
    // Closing is the point where a rewarded ad pays, so the show is taken to its end before the
    // missing reward is checked.
    sdk.closeAd();
    w.step();
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(sdk.fullScreenAdShowing());
}

struct RefusalCase {
    const char* name;
    // Gets the loaded ad and returns once the show under test is due.
    std::function<void(AdsFixture&, engine::SimulatedAdsSdk&, std::shared_ptr<engine::FullScreenAd>&)> prepare;
    bool canShowBefore;  // canShowAd is about the ad itself, not about the screen or the show
    AdErrorCode code;
    const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AdsShowRefusal : public AdsFixture, public ::testing::TestWithParam<RefusalCase> {};

TEST_P(AdsShowRefusal, FailsToShowOnALaterFrameWithoutOpening) {
    const RefusalCase& c = GetParam();
    auto ad = load(AdKind::Interstitial).ad;
    ASSERT_TRUE(ad);
    // Comes before the journal is attached: the step may replace the ad, as the Expired row does,
    // and events of an earlier show must stay out of the list.
    c.prepare(*this, sdk, ad);
    // True only in the AnotherAdShowing row. A refused show must neither take that ad down nor put
    // one up in the other rows.
    const bool otherShowing = sdk.fullScreenAdShowing();
    auto events = std::make_shared<Events>();
    journal(*ad, events);
    int errors = 0;
    ad->failedToShow.addListener([&](const engine::AdError& e) {
        ++errors;
        EXPECT_EQ(e.code, c.code);
    });
    EXPECT_EQ(ad->canShowAd(), c.canShowBefore);
    ad->show();
    EXPECT_TRUE(events->empty());
    w.step();
    EXPECT_EQ(*events, Events{std::string("failed: ") + c.message});
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sdk.fullScreenAdShowing(), otherShowing);
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(sdk.shows().empty());
    EXPECT_FALSE(sdk.shows().back().accepted);
    EXPECT_EQ(sdk.shows().back().refusal, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsShowRefusal,
    ::testing::Values(
        RefusalCase{"AlreadyShown",
                    [](AdsFixture& f, engine::SimulatedAdsSdk& s, std::shared_ptr<engine::FullScreenAd>& ad) {
                        // A full show and close uses the ad up and frees the screen again, so the
                        // refusal that follows can only be about the ad itself.
                        ad->show();
                        f.w.step();
                        s.closeAd();
                        f.w.step();
                    },
                    false, AdErrorCode::NotReady, "The ad has already been shown"},
        RefusalCase{"Expired",
                    [](AdsFixture& f, engine::SimulatedAdsSdk& s, std::shared_ptr<engine::FullScreenAd>& ad) {
                        // Reload with a short life, then outlive it.
                        s.settings().of(AdKind::Interstitial).expirySeconds = 1;
                        // Assigns through the reference, so the test goes on with the new ad; the
                        // expiry is set before this load, and 1.1 seconds then outlast its life of
                        // 1 second.
                        ad = f.load(AdKind::Interstitial).ad;
                        f.w.run(1.1);
                    },
                    false, AdErrorCode::NotReady, "The ad has expired"},
        RefusalCase{"AnotherAdShowing",
                    [](AdsFixture& f, engine::SimulatedAdsSdk&, std::shared_ptr<engine::FullScreenAd>& ad) {
                        // This pointer goes away when the lambda returns, and the other ad must
                        // still be showing afterwards, so the show cannot depend on the caller
                        // holding it.
                        auto other = f.load(AdKind::Rewarded).ad;
                        other->show();
                        (void)ad;
                    },
                    true, AdErrorCode::AnotherAdShowing, "Another full-screen ad is showing"},
        RefusalCase{"InjectedShowFailure",
                    [](AdsFixture&, engine::SimulatedAdsSdk& s, std::shared_ptr<engine::FullScreenAd>&) {
                        // Set after the ad has loaded and still effective, so the setting is read
                        // when the ad is shown and not when it is loaded.
                        s.settings().of(AdKind::Interstitial).showFailure = "Renderer crashed";
                    },
                    true, AdErrorCode::Internal, "Renderer crashed"}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

TEST_F(AdsSdk, AClosedHandlerMayReleaseItsAdAndShowTheNext) {
    auto first = load(AdKind::Interstitial).ad;
    auto second = load(AdKind::Rewarded).ad;
    ASSERT_TRUE(first && second);
    auto secondEvents = std::make_shared<Events>();
    journal(*second, secondEvents);
    bool reloaded = false;
    first->closed.addListener([&] {
        // Gives up the test's reference while the ad's own closed event is still running this
        // handler, so the ad must not depend on that reference to finish the event.
        first.reset();  // the game drops the shown ad and asks for the next
        sdk.loadAd(AdKind::Interstitial, "unit", AdRequest(), [&](const AdLoadResult& r) { reloaded = r.ok(); });
        // Expected to be accepted: the first ad no longer holds the screen by the time closed is
        // delivered.
        second->show();
    });
    first->show();
    w.step();
    sdk.closeAd();
    w.step();
    EXPECT_TRUE(secondEvents->empty()) << "events of a show started in a callback arrived in the same frame";
    EXPECT_FALSE(first);
    EXPECT_TRUE(sdk.fullScreenAdShowing()) << "the second ad was refused";
    EXPECT_EQ(sdk.showingAd(), second);
    // The next step delivers both things started in the handler: the answer to the reload and the
    // second ad's opening events.
    w.step();
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(*secondEvents, (Events{"opened", "impression", "paid 0.002 USD"}));
}

TEST_F(AdsSdk, DestroyingAnAdOnScreenTakesItOffWithoutFurtherEvents) {
    auto ad = load(AdKind::Rewarded).ad;
    ASSERT_TRUE(ad);
    auto events = std::make_shared<Events>();
    journal(*ad, events);
    bool rewarded = false;
    ad->show([&](const engine::AdReward&) { rewarded = true; });
    // Comes before the first step, so even the opened event that show() leads to is never
    // delivered.
    ad->destroy();
    EXPECT_FALSE(sdk.fullScreenAdShowing());
    w.run(10);
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(rewarded);
}

TEST_F(AdsSdk, AnOpenedHandlerThatDestroysTheAdStopsTheRestOfTheShow) {
    auto ad = load(AdKind::Interstitial).ad;
    ASSERT_TRUE(ad);
    auto events = std::make_shared<Events>();
    journal(*ad, events);
    // Destroys the ad in the middle of the opened, impression, paid sequence; the two later events
    // must then not be raised.
    ad->opened.addListener([&] { ad->destroy(); });
    ad->show();
    w.run(10);
    EXPECT_EQ(*events, Events{"opened"});
    EXPECT_FALSE(sdk.fullScreenAdShowing());
}

TEST_F(AdsSdk, AThrowingHandlerIsLoggedAndTheOtherCallbacksStillRun) {
    int later = 0;
    // Both loads are due in the same step. The exception must neither leave w.step() nor cost the
    // second load its callback.
    sdk.loadAd(AdKind::Interstitial, "a", AdRequest(), [](const AdLoadResult&) { throw std::runtime_error("handler bug"); });
    sdk.loadAd(AdKind::Interstitial, "b", AdRequest(), [&](const AdLoadResult&) { ++later; });
    EXPECT_NO_THROW(w.step());
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(w->log().contains("An ads SDK callback threw: handler bug"));
}

TEST_F(AdsSdk, ReplacingTheSdkFromItsOwnCallbackLeavesItsAdsInert) {
    std::shared_ptr<engine::FullScreenAd> kept;
    sdk.loadAd(AdKind::Interstitial, "unit", AdRequest(), [&](const AdLoadResult& r) {
        kept = r.ad;
        // Installed while the old SDK is still delivering this very callback, so the old one has
        // to outlive the delivery.
        service.install(std::make_unique<engine::SimulatedAdsSdk>(w.engine()));
    });
    sdk.loadAd(AdKind::Interstitial, "unit", AdRequest(), nullptr);  // still delivered after the swap
    w.step();
    ASSERT_TRUE(kept);
    ASSERT_NE(service.simulated(), nullptr);
    w.step();  // the old SDK is gone now
    EXPECT_FALSE(kept->canShowAd());
    // The kept ad has outlived its SDK, so these calls must do nothing. The new SDK's empty show
    // record confirms that they are not passed on to it either.
    kept->show();
    kept->destroy();
    w.step();
    EXPECT_FALSE(service.simulated()->fullScreenAdShowing());
    EXPECT_TRUE(service.simulated()->shows().empty());
}

}  // namespace
