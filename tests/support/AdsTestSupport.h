#pragma once
// For tests of the ads SDK and of the game code on it: a world with the simulated SDK
// (loads answering on the next frame) and a journal of a full-screen ad's events.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/ads/AdsSdkService.h"
#include "engine/ads/SimulatedAdsSdk.h"
#include "support/World.h"

namespace ads_test {

using Events = std::vector<std::string>;

inline std::string describe(const engine::AdValue& v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "paid %.3f %s", v.value, v.currency.c_str());
    return buf;
}

// Writes every event of the ad into the journal.
inline void journal(engine::FullScreenAd& ad, std::shared_ptr<Events> out) {
    ad.opened.addListener([out] { out->push_back("opened"); });
    ad.impression.addListener([out] { out->push_back("impression"); });
    ad.paid.addListener([out](const engine::AdValue& v) { out->push_back(describe(v)); });
    ad.clicked.addListener([out] { out->push_back("clicked"); });
    ad.closed.addListener([out] { out->push_back("closed"); });
    ad.failedToShow.addListener([out](const engine::AdError& e) { out->push_back("failed: " + e.message); });
}

class AdsFixture {
public:
    AdsFixture() {
        engine::AdKindBehaviour fast;
        fast.latencySeconds = 0;
        sdk.settings().setAll(fast);
    }

    // Starts a load and steps until its callback ran (at most two seconds).
    engine::AdLoadResult load(engine::AdKind kind, const engine::AdRequest& request = {}) {
        engine::AdLoadResult result;
        bool done = false;
        sdk.loadAd(kind, "unit-" + std::string(engine::adEnumName(kind)), request, [&](const engine::AdLoadResult& r) {
            result = r;
            done = true;
        });
        EXPECT_TRUE(w.stepUntil([&] { return done; }, 120)) << "no load callback";
        return result;
    }

    testing_support::World w;
    engine::AdsSdkService& service = w->service<engine::AdsSdkService>();
    engine::SimulatedAdsSdk& sdk = *service.simulated();
    engine::Device& device = w->service<engine::Device>();
};

}  // namespace ads_test
