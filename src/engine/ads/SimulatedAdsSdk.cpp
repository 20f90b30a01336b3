/*
 * Stands in for an ads SDK by turning loads, shows, closes and clicks into closures in pending_,
 * which deliverCallbacks() runs once they are due; without that call no event reaches the game. A
 * load's outcome is settled when it is requested, and only its delivery waits. An accepted show
 * claims showing_ at once. From then on showing_, showingReward_, closeRequested_ and showToken_
 * describe that show, until finishClose() or adDestroyed() clears it. Handlers may call back in
 * here, so state is updated before they run and checked again after.
 */
#include "engine/ads/SimulatedAdsSdk.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/ads/SimulatedBannerView.h"
#include "engine/ads/SimulatedFullScreenAd.h"

namespace engine {

namespace {

// NaN fails the comparison and becomes 0 too; a NaN due time would break the ordering that the
// sort in deliverCallbacks() relies on.
double sanitisedDelay(double seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

SimulatedAdsSdk::SimulatedAdsSdk(Engine& engine) : engine_(engine) {}

// alive_ goes with the SDK, so an ad or banner view that outlives it gets null from its sdk().
SimulatedAdsSdk::~SimulatedAdsSdk() = default;

double SimulatedAdsSdk::now() const { return engine_.time().realtimeSinceStartup(); }
long SimulatedAdsSdk::frame() const { return engine_.time().frameCount(); }

bool SimulatedAdsSdk::networkReachable() const { return engine_.service<Device>().internetReachable(); }

void SimulatedAdsSdk::schedule(double delaySeconds, std::function<void()> run) {
    // The sequence number breaks ties between equal due times, so such entries run in the order
    // they were queued.
    pending_.push_back({now() + sanitisedDelay(delaySeconds), frame(), ++nextSeq_, std::move(run)});
}

void SimulatedAdsSdk::deliverCallbacks() {
    if (pending_.empty()) return;
    const double now = this->now() + Time::kRealTimeSlack;
    const long frame = this->frame();
    // Take the due entries out first: the callbacks queue new work into pending_.
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [&](const Pending& p) { return p.queuedFrame >= frame || p.due > now; });
    std::vector<Pending> due(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
    // The batch leaves pending_ before any callback runs, so pendingCallbacks() read from a
    // handler does not count it.
    pending_.erase(notDue, pending_.end());
    // Entries (due 2.0, seq 5), (1.5, 7) and (2.0, 4) run as seq 7, 4, 5.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Pending& p : due) {
        // A throwing game handler must not take the frame loop down, nor the callbacks after it.
        try {
            p.run();
        } catch (const std::exception& e) {
            engine_.log().warning(std::string("An ads SDK callback threw: ") + e.what());
        } catch (...) {
            engine_.log().warning("An ads SDK callback threw");
        }
    }
}

void SimulatedAdsSdk::initialize(InitCallback done) {
    // Counted before the throw, so failed attempts show up in initializeCalls() as well.
    ++initializeCalls_;
    if (settings_.throwOnInitialize) throw std::runtime_error("The ads SDK could not start");
    schedule(settings_.initializeLatencySeconds, [this, done = std::move(done)] {
        // Set before done runs, so the callback already sees initialized() as true.
        initialized_ = true;
        if (done) done(AdsInitStatus{true, "Simulated ads SDK ready"});
    });
}

void SimulatedAdsSdk::record(AdKind kind, const std::string& unitId, const AdRequest& request, AdSize size, AdOrientation orientation) {
    AdRequestRecord r;
    r.kind = kind;
    r.unitId = unitId;
    r.keywords = request.keywords();
    r.extras = request.extras();
    r.bannerSize = size;
    r.orientation = orientation;
    r.time = now();
    r.frame = frame();
    requests_.push_back(std::move(r));
}

void SimulatedAdsSdk::recordShow(AdKind kind, const std::string& unitId, const std::string& refusal) {
    // An empty refusal marks the show as accepted, so every refusal needs a message.
    shows_.push_back({kind, unitId, now(), frame(), refusal.empty(), refusal});
}

size_t SimulatedAdsSdk::requestCount(AdKind kind) const {
    return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(), [kind](const AdRequestRecord& r) { return r.kind == kind; }));
}

void SimulatedAdsSdk::clearRecords() {
    requests_.clear();
    shows_.clear();
}

// Being offline wins over a configured failure, which wins over the fill setting. Only a
// probability strictly between 0 and 1 takes a number from fillDraws_, so the other cases leave a
// seeded sequence where it was.
std::optional<AdError> SimulatedAdsSdk::loadOutcome(AdKind kind) {
    const AdKindBehaviour& b = settings_.of(kind);
    if (!networkReachable()) return AdError{AdErrorCode::Network, "Network error: the device is offline"};
    if (!b.loadFailure.empty()) return AdError{AdErrorCode::Internal, b.loadFailure};
    const AdError noFill{AdErrorCode::NoFill, "No fill"};
    switch (b.fill) {
        case AdFill::Always:
            return std::nullopt;
        case AdFill::Never:
            return noFill;
        case AdFill::Probability: {
            // NaN and values outside 0..1 read as the nearer end.
            if (!(b.fillProbability > 0)) return noFill;
            if (b.fillProbability >= 1) return std::nullopt;
            std::uniform_real_distribution<double> draw(0.0, 1.0);
            // The draw lies in [0, 1): at a probability of 0.3, 0.29 fills and 0.3 does not.
            if (draw(fillDraws_) < b.fillProbability) return std::nullopt;
            return noFill;
        }
    }
    return noFill;
}

void SimulatedAdsSdk::loadAd(AdKind kind, const std::string& unitId, const AdRequest& request, LoadCallback done) {
    startLoad(kind, unitId, request, AdOrientation::Unspecified, std::move(done));
}

void SimulatedAdsSdk::loadAppOpenAd(const std::string& unitId, AdOrientation orientation, const AdRequest& request, LoadCallback done) {
    startLoad(AdKind::AppOpen, unitId, request, orientation, std::move(done));
}

void SimulatedAdsSdk::startLoad(AdKind kind, const std::string& unitId, const AdRequest& request, AdOrientation orientation,
                                LoadCallback done) {
    // The size is a fixed filler here; only loadBanner() records a real one.
    record(kind, unitId, request, AdSize::Banner, orientation);
    std::optional<AdError> error = kind == AdKind::Banner
                                       ? AdError{AdErrorCode::InvalidRequest, "Banners load through a banner view"}
                                       : loadOutcome(kind);
    // The error and latency are fixed now, but the ad is created on delivery and its age counts
    // from there. Requested at 5 s with a latency of 2 and an expiry of 10, it loads at 7 s and
    // expires at 17 s.
    schedule(settings_.of(kind).latencySeconds, [this, kind, unitId, error, done = std::move(done)] {
        AdLoadResult result;
        if (error) result.error = *error;
        else result.ad = std::make_shared<SimulatedFullScreenAd>(*this, alive_, kind, unitId, now(), settings_.of(kind).expirySeconds);
        if (done) done(result);
    });
}

std::shared_ptr<BannerView> SimulatedAdsSdk::createBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    // The list holds views weakly, so entries of released views are dropped here to keep it from
    // growing.
    std::erase_if(banners_, [](const std::weak_ptr<SimulatedBannerView>& w) { return w.expired(); });
    auto view = std::make_shared<SimulatedBannerView>(*this, alive_, unitId, size, position);
    banners_.push_back(view);
    return view;
}

std::vector<std::shared_ptr<SimulatedBannerView>> SimulatedAdsSdk::banners() const {
    std::vector<std::shared_ptr<SimulatedBannerView>> out;
    for (const auto& w : banners_)
        if (auto v = w.lock(); v && !v->destroyed()) out.push_back(std::move(v));
    return out;
}

void SimulatedAdsSdk::loadBanner(const std::shared_ptr<SimulatedBannerView>& view, const AdRequest& request) {
    record(AdKind::Banner, view->unitId(), request, view->size(), AdOrientation::Unspecified);
    std::optional<AdError> error = loadOutcome(AdKind::Banner);
    std::weak_ptr<SimulatedBannerView> weak = view;
    schedule(settings_.of(AdKind::Banner).latencySeconds, [weak, error] {
        auto v = weak.lock();
        if (!v || v->destroyed_) return;  // released or destroyed while loading
        // Updated before the event, so handlers read the new state; a failed reload also clears an
        // earlier success.
        v->loaded_ = !error;
        if (error) v->loadFailed.invoke(*error);
        else v->loaded.invoke();
    });
}

void SimulatedAdsSdk::bannerShown(const SimulatedBannerView& view) { recordShow(AdKind::Banner, view.unitId(), ""); }

std::shared_ptr<FullScreenAd> SimulatedAdsSdk::showingAd() const { return showing_; }

// The first matching reason wins, so showing the ad already on screen again reports "already been
// shown", not "another ad". A refused show leaves shown_ as it was and drops onReward.
void SimulatedAdsSdk::show(const std::shared_ptr<SimulatedFullScreenAd>& ad, FullScreenAd::RewardCallback onReward) {
    AdError refusal{AdErrorCode::NotReady, ""};
    if (ad->destroyed_) refusal.message = "The ad was destroyed";
    else if (ad->shown_) refusal.message = "The ad has already been shown";
    else if (ad->expired()) refusal.message = "The ad has expired";
    else if (showing_) refusal = {AdErrorCode::AnotherAdShowing, "Another full-screen ad is showing"};
    else if (!settings_.of(ad->kind_).showFailure.empty()) refusal = {AdErrorCode::Internal, settings_.of(ad->kind_).showFailure};
    recordShow(ad->kind_, ad->unitId_, refusal.message);

    std::weak_ptr<SimulatedFullScreenAd> weak = ad;
    if (!refusal.message.empty()) {
        // A refusal is also reported in a later frame, never from inside show(), and is dropped if
        // the ad is gone by then.
        schedule(0, [weak, refusal] {
            auto a = weak.lock();
            if (a && !a->destroyed_) a->failedToShow.invoke(refusal);
        });
        return;
    }

    ad->shown_ = true;
    // Claimed before any event is delivered, so a second show in the same frame is refused. This
    // reference also keeps the ad alive if the game lets go of it.
    showing_ = ad;
    showingReward_ = std::move(onReward);
    closeRequested_ = false;
    // Lets a late timer recognise its own show: if show 4 is closed early and show 5 is up, the
    // auto-close of 4 finds token 5 and does nothing.
    const uint64_t token = ++showToken_;
    // Queued before the auto-close, so opening events come first even when one long frame makes
    // both due.
    schedule(0, [this, weak] { raiseOpening(weak); });
    if (settings_.autoCloseSeconds > 0) {
        schedule(settings_.autoCloseSeconds, [this, token] {
            if (!showing_ || showToken_ != token || closeRequested_) return;  // closed or replaced already
            // Set before the handlers run, so closeAd() called from the reward handler returns
            // false.
            closeRequested_ = true;
            finishClose(showing_, token);
        });
    }
}

void SimulatedAdsSdk::raiseOpening(const std::weak_ptr<SimulatedFullScreenAd>& weak) {
    auto ad = weak.lock();
    // Each handler may destroy the ad or close it; later events of the show then stay away.
    if (!onScreen(ad.get())) return;
    // The local shared_ptr keeps the ad valid while its handlers run, even if they destroy it.
    ad->opened.invoke();
    if (!onScreen(ad.get())) return;
    ad->impression.invoke();
    if (!onScreen(ad.get())) return;
    ad->paid.invoke(settings_.paidValue);
}

void SimulatedAdsSdk::finishClose(const std::shared_ptr<SimulatedFullScreenAd>& shown, uint64_t showToken) {
    // Hold the ad: its own handlers commonly release it and load the next one.
    std::shared_ptr<SimulatedFullScreenAd> ad = shown;
    // The show may have ended between queuing this close and running it.
    if (!onScreen(ad.get()) || showToken_ != showToken) return;
    // Moved out first, because a reward handler that destroys the ad makes adDestroyed() clear
    // showingReward_ while the callback is still running.
    FullScreenAd::RewardCallback reward = std::move(showingReward_);
    showingReward_ = nullptr;
    if (isRewardedKind(ad->kind_) && settings_.grantReward && reward) {
        reward(settings_.reward);
        // If the reward handler destroyed the ad, no closed event follows.
        if (!onScreen(ad.get()) || showToken_ != showToken) return;
    }
    // Off screen before the handlers run, so a closed handler may show the next ad.
    showing_.reset();
    closeRequested_ = false;
    ad->closed.invoke();
}

bool SimulatedAdsSdk::closeAd() {
    if (!showing_ || closeRequested_) return false;
    closeRequested_ = true;
    const uint64_t token = showToken_;
    std::weak_ptr<SimulatedFullScreenAd> weak = showing_;
    // A close requested before the ad has opened still runs after the opening events, which were
    // queued earlier.
    schedule(0, [this, weak, token] {
        if (auto ad = weak.lock()) finishClose(ad, token);
    });
    return true;
}

bool SimulatedAdsSdk::clickAd() {
    if (!showing_) return false;
    std::weak_ptr<SimulatedFullScreenAd> weak = showing_;
    schedule(0, [this, weak] {
        auto ad = weak.lock();
        // A click queued after a close in the same frame finds the ad off screen and is dropped.
        if (onScreen(ad.get())) ad->clicked.invoke();
    });
    return true;
}

void SimulatedAdsSdk::adDestroyed(const SimulatedFullScreenAd& ad) {
    // Destroying an ad that is not on screen must leave the current show alone.
    if (!onScreen(&ad)) return;
    // Released while on screen: it leaves without events.
    showing_.reset();
    showingReward_ = nullptr;
    closeRequested_ = false;
}

}  // namespace engine
