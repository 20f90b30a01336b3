#pragma once
// A full-screen ad served by SimulatedAdsSdk. Shows go through the SDK, which keeps it on
// screen and raises its events.
#include <memory>
#include <string>

#include "engine/ads/FullScreenAd.h"

namespace engine {

class SimulatedAdsSdk;

class SimulatedFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    // loadedAt and expirySeconds are real seconds; expirySeconds <= 0 never expires.
    SimulatedFullScreenAd(SimulatedAdsSdk& sdk, std::weak_ptr<int> sdkAlive, AdKind kind, std::string unitId, double loadedAt,
                          double expirySeconds);

    using FullScreenAd::show;
    AdKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unitId_; }
    bool canShowAd() const override;
    void show(RewardCallback onReward) override;
    void destroy() override;

    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }
    bool expired() const;

private:
    friend class SimulatedAdsSdk;
    // Null once the SDK that served the ad is gone.
    SimulatedAdsSdk* sdk() const { return sdkAlive_.expired() ? nullptr : sdk_; }

    SimulatedAdsSdk* sdk_;
    std::weak_ptr<int> sdkAlive_;
    AdKind kind_;
    std::string unitId_;
    double loadedAt_;
    double expirySeconds_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
