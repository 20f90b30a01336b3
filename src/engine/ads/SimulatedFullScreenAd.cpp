/*
 * Holds one ad's load time and its shown and destroyed flags, and leaves showing and events to the
 * SDK, which sets shown_ when it accepts a show.
 */
#include "engine/ads/SimulatedFullScreenAd.h"

#include "engine/ads/SimulatedAdsSdk.h"

namespace engine {

SimulatedFullScreenAd::SimulatedFullScreenAd(SimulatedAdsSdk& sdk, std::weak_ptr<int> sdkAlive, AdKind kind, std::string unitId,
                                             double loadedAt, double expirySeconds)
    : sdk_(&sdk),
      sdkAlive_(std::move(sdkAlive)),
      kind_(kind),
      unitId_(std::move(unitId)),
      loadedAt_(loadedAt),
      expirySeconds_(expirySeconds) {}

bool SimulatedFullScreenAd::expired() const {
    SimulatedAdsSdk* s = sdk();
    if (!s) return true;
    // Written so that a NaN expiry also means the ad never expires.
    if (!(expirySeconds_ > 0)) return false;
    // Loaded at 7 s with an expiry of 10, the ad is expired from 17 s on.
    return s->now() - loadedAt_ >= expirySeconds_;
}

bool SimulatedFullScreenAd::canShowAd() const { return !destroyed_ && !shown_ && !expired(); }

void SimulatedFullScreenAd::show(RewardCallback onReward) {
    // Without its SDK nothing could ever raise the ad's events.
    if (SimulatedAdsSdk* s = sdk()) s->show(shared_from_this(), std::move(onReward));
}

void SimulatedFullScreenAd::destroy() {
    if (destroyed_) return;
    // Set first, so a repeated destroy() returns early.
    destroyed_ = true;
    if (SimulatedAdsSdk* s = sdk()) s->adDestroyed(*this);
}

}  // namespace engine
