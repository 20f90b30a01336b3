#pragma once
// The mobile ads SDK as the game sees it: start-up, banner views and full-screen ad
// loads. Reached through AdsSdkService; SimulatedAdsSdk is the stand-in every program
// and test uses.
//
// Every callback and event runs on the main thread during frame step 2 (deliverCallbacks),
// never inside the call that started the work. Callbacks outlive nothing for you: capture
// an engine::Ref to a component, not `this`.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdRequest.h"
#include "engine/ads/AdTypes.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/FullScreenAd.h"

namespace engine {

struct AdLoadResult {
    std::shared_ptr<FullScreenAd> ad;  // null when the load failed
    AdError error;                     // read when ad is null
    bool ok() const { return ad != nullptr; }
};

class AdsSdk {
public:
    using InitCallback = std::function<void(const AdsInitStatus&)>;
    using LoadCallback = std::function<void(const AdLoadResult&)>;

    virtual ~AdsSdk() = default;

    // Starts the SDK; `done` runs on a later frame. A native start-up failure is thrown
    // from this call (as std::exception): callers catch it, since nothing may escape
    // into the frame loop.
    virtual void initialize(InitCallback done) = 0;

    virtual std::shared_ptr<BannerView> createBannerView(const std::string& unitId, AdSize size, AdPosition position) = 0;

    // Loads a full-screen kind; `done` runs once, on a later frame, with the ad or the
    // error. Banners load through their view: asking for one here fails.
    virtual void loadAd(AdKind kind, const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    // App-open ads are made for one screen orientation.
    virtual void loadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request, LoadCallback done) = 0;

    void loadInterstitialAd(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        loadAd(AdKind::Interstitial, unitId, request, std::move(done));
    }
    void loadRewardedAd(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        loadAd(AdKind::Rewarded, unitId, request, std::move(done));
    }
    void loadRewardedInterstitialAd(const std::string& unitId, const AdRequest& request, LoadCallback done) {
        loadAd(AdKind::RewardedInterstitial, unitId, request, std::move(done));
    }

    // Frame step 2: runs the callbacks and events that have come due.
    virtual void deliverCallbacks() {}
};

}  // namespace engine
