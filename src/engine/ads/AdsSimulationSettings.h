#pragma once
// How the simulated ads SDK behaves: fill, latency and injected failures per ad kind,
// start-up, how long a full-screen ad stays up, and what it pays and rewards.
// Network reachability is not here: the SDK reads the Device's, so the game and the SDK
// never disagree about being offline.
#include <array>
#include <cstddef>
#include <string>

#include "engine/ads/AdTypes.h"

namespace engine {

enum class AdFill {
    Always,       // every load fills
    Never,        // every load ends in no fill
    Probability,  // a load fills with `fillProbability`
};

struct AdKindBehaviour {
    AdFill fill = AdFill::Always;
    double fillProbability = 1;   // 0..1, read when fill is Probability
    double latencySeconds = 0.5;  // real seconds from a load to its callback; <= 0: the next frame
    std::string loadFailure;      // non-empty: every load fails with this message (an error, not a no fill)
    std::string showFailure;      // non-empty: every show fails with this message
    double expirySeconds = 3600;  // real seconds a loaded ad stays showable; <= 0: never expires
};

struct AdsSimulationSettings {
    std::array<AdKindBehaviour, kAdKindCount> kinds{};
    bool throwOnInitialize = false;        // initialize() throws instead of starting
    double initializeLatencySeconds = 0.2; // real seconds until the start-up callback
    double autoCloseSeconds = 5;           // real seconds a full-screen ad stays before it closes
                                           // itself; <= 0: until closeAd()
    bool grantReward = true;               // rewarded kinds call the reward callback on close
    AdValue paidValue{0.002, "USD"};
    AdReward reward{"Reward", 1};

    AdKindBehaviour& of(AdKind kind) { return kinds[index(kind)]; }
    const AdKindBehaviour& of(AdKind kind) const { return kinds[index(kind)]; }
    void setAll(const AdKindBehaviour& behaviour) { kinds.fill(behaviour); }

private:
    static size_t index(AdKind kind) {
        size_t i = static_cast<size_t>(kind);
        return i < static_cast<size_t>(kAdKindCount) ? i : 0;
    }
};

}  // namespace engine
