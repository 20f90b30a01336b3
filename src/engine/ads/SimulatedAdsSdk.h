#pragma once
// The stand-in for the mobile ads SDK: serves ads by its settings (fill, latency,
// failures; offline when the Device is), keeps at most one full-screen ad on screen and
// records every request and show, so every path of the game's ad code can be driven.
//
// A full-screen ad stays on screen until closeAd() or until settings().autoCloseSeconds
// of real time have passed (a paused time scale does not hold it).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/ads/AdRecords.h"
#include "engine/ads/AdsSdk.h"
#include "engine/ads/AdsSimulationSettings.h"

namespace engine {

class Engine;
class SimulatedBannerView;
class SimulatedFullScreenAd;

class SimulatedAdsSdk : public AdsSdk {
public:
    explicit SimulatedAdsSdk(Engine& engine);
    ~SimulatedAdsSdk() override;
    SimulatedAdsSdk(const SimulatedAdsSdk&) = delete;
    SimulatedAdsSdk& operator=(const SimulatedAdsSdk&) = delete;

    // Throws std::runtime_error when settings().throwOnInitialize is set.
    void initialize(InitCallback done) override;
    std::shared_ptr<BannerView> createBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
    void loadAd(AdKind kind, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void loadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request, LoadCallback done) override;
    void deliverCallbacks() override;

    // Read when a load or show starts, so a change applies to the next call.
    AdsSimulationSettings& settings() { return settings_; }
    void reseed(uint32_t seed) { fillDraws_.seed(seed); }

    bool initialized() const { return initialized_; }
    int initializeCalls() const { return initializeCalls_; }

    // From an accepted show until its closed event is delivered.
    bool fullScreenAdShowing() const { return showing_ != nullptr; }
    std::shared_ptr<FullScreenAd> showingAd() const;
    // The player leaves the ad on screen: reward (rewarded kinds), then closed, next frame.
    // False when no ad is up or it is already closing.
    bool closeAd();
    // The player taps the ad on screen: clicked, next frame. False when no ad is up.
    bool clickAd();

    // Banner views that are neither destroyed nor released by their owner.
    std::vector<std::shared_ptr<SimulatedBannerView>> banners() const;

    const std::vector<AdRequestRecord>& requests() const { return requests_; }
    const std::vector<AdShowRecord>& shows() const { return shows_; }
    size_t requestCount(AdKind kind) const;
    size_t pendingCallbacks() const { return pending_.size(); }
    void clearRecords();

private:
    friend class SimulatedBannerView;
    friend class SimulatedFullScreenAd;

    struct Pending {
        double due = 0;       // real seconds since start
        long queuedFrame = 0; // never delivered in the frame it was queued in
        uint64_t seq = 0;
        std::function<void()> run;
    };

    double now() const;
    long frame() const;
    bool networkReachable() const;
    void schedule(double delaySeconds, std::function<void()> run);
    void record(AdKind kind, const std::string& unitId, const AdRequest& request, AdSize size, AdOrientation orientation);
    void recordShow(AdKind kind, const std::string& unitId, const std::string& refusal);
    // Decided when the load starts: nothing for a fill, else the error it ends with.
    std::optional<AdError> loadOutcome(AdKind kind);
    void startLoad(AdKind kind, const std::string& unitId, const AdRequest& request, AdOrientation orientation, LoadCallback done);

    // Called by the ad objects.
    void show(const std::shared_ptr<SimulatedFullScreenAd>& ad, FullScreenAd::RewardCallback onReward);
    void adDestroyed(const SimulatedFullScreenAd& ad);
    void loadBanner(const std::shared_ptr<SimulatedBannerView>& view, const AdRequest& request);
    void bannerShown(const SimulatedBannerView& view);

    void raiseOpening(const std::weak_ptr<SimulatedFullScreenAd>& ad);
    void finishClose(const std::shared_ptr<SimulatedFullScreenAd>& ad, uint64_t showToken);
    bool onScreen(const SimulatedFullScreenAd* ad) const { return ad && showing_.get() == ad; }

    Engine& engine_;
    AdsSimulationSettings settings_;
    std::mt19937 fillDraws_{1};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // ad objects hold it weakly
    std::vector<Pending> pending_;
    uint64_t nextSeq_ = 0;
    bool initialized_ = false;
    int initializeCalls_ = 0;

    std::shared_ptr<SimulatedFullScreenAd> showing_;
    FullScreenAd::RewardCallback showingReward_;
    uint64_t showToken_ = 0;
    bool closeRequested_ = false;

    std::vector<std::weak_ptr<SimulatedBannerView>> banners_;
    std::vector<AdRequestRecord> requests_;
    std::vector<AdShowRecord> shows_;
};

}  // namespace engine
