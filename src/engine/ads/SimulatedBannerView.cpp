/*
 * Keeps one banner's state and forwards loads and shows to the SDK while that still exists.
 * destroy() is final: later calls change nothing, and a load in flight is dropped on delivery.
 */
#include "engine/ads/SimulatedBannerView.h"

#include "engine/ads/SimulatedAdsSdk.h"

namespace engine {

SimulatedBannerView::SimulatedBannerView(SimulatedAdsSdk& sdk, std::weak_ptr<int> sdkAlive, std::string unitId, AdSize size,
                                         AdPosition position)
    : sdk_(&sdk), sdkAlive_(std::move(sdkAlive)), unitId_(std::move(unitId)), size_(size), position_(position) {}

void SimulatedBannerView::load(const AdRequest& request) {
    if (destroyed_) return;
    // shared_from_this() needs a view owned by a shared_ptr, as createBannerView() makes it.
    if (SimulatedAdsSdk* s = sdk()) s->loadBanner(shared_from_this(), request);
}

void SimulatedBannerView::show() {
    if (destroyed_) return;
    visible_ = true;
    if (SimulatedAdsSdk* s = sdk()) s->bannerShown(*this);
}

void SimulatedBannerView::hide() {
    if (destroyed_) return;
    visible_ = false;
}

void SimulatedBannerView::setPosition(AdPosition position) {
    if (destroyed_) return;
    position_ = position;
}

void SimulatedBannerView::destroy() {
    destroyed_ = true;
    visible_ = false;
}

}  // namespace engine
