#pragma once
// A banner view served by SimulatedAdsSdk; says whether it is on screen, and where.
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"

namespace engine {

class SimulatedAdsSdk;

class SimulatedBannerView : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
public:
    SimulatedBannerView(SimulatedAdsSdk& sdk, std::weak_ptr<int> sdkAlive, std::string unitId, AdSize size, AdPosition position);

    void load(const AdRequest& request) override;
    void show() override;
    void hide() override;
    void setPosition(AdPosition position) override;
    void destroy() override;

    const std::string& unitId() const override { return unitId_; }
    AdSize size() const override { return size_; }
    AdPosition position() const override { return position_; }

    // Set by a delivered loaded event, cleared by a delivered failure.
    bool isLoaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool destroyed() const { return destroyed_; }
    // What the screen shows: loaded, visible and not destroyed.
    bool onScreen() const { return loaded_ && visible_ && !destroyed_; }

private:
    friend class SimulatedAdsSdk;
    SimulatedAdsSdk* sdk() const { return sdkAlive_.expired() ? nullptr : sdk_; }

    SimulatedAdsSdk* sdk_;
    std::weak_ptr<int> sdkAlive_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

}  // namespace engine
