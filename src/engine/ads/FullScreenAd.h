#pragma once
// A loaded full-screen ad (interstitial, rewarded, rewarded interstitial or app-open),
// handed over by the SDK's load callback. It can be shown once.
//
// Events of one show arrive on later frames in this order: opened, impression, paid,
// then closed when the player leaves it; a show that cannot happen raises failedToShow
// instead. Rewarded kinds call the show's reward callback just before closed.
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/ads/AdTypes.h"

namespace engine {

class FullScreenAd {
public:
    using RewardCallback = std::function<void(const AdReward&)>;

    virtual ~FullScreenAd() = default;

    virtual AdKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    // Loaded, not shown yet, not expired and not destroyed.
    virtual bool canShowAd() const = 0;
    void show() { show(RewardCallback{}); }
    // onReward is only ever called for the rewarded kinds.
    virtual void show(RewardCallback onReward) = 0;
    // Releases the ad; one on screen leaves it without further events.
    virtual void destroy() = 0;

    Event<> opened;
    Event<> closed;
    Event<const AdError&> failedToShow;
    Event<const AdValue&> paid;
    Event<> impression;
    Event<> clicked;
};

}  // namespace engine
