#pragma once
// The ad facade the game calls: full-screen ads behind a short loading overlay, rewarded
// ads and their rewards. Only the interstitial routine the HUD starts exists so far; the
// ad-facade issue completes it (the routine is virtual so the full facade and test
// stand-ins can supply it).
#include "engine/Engine.h"

class admanager : public engine::Component {
public:
    // Taken only when no live facade holds the role.
    static inline engine::Ref<admanager> Instance;

    void awake() override;

    // The interstitial routine; callers start it on the facade's own component, so it
    // lives as long as the facade does. Runs on real time.
    virtual engine::Routine showInstesrtitialAd();
    // Starts the interstitial routine on this facade. Minimal for now: the ad-facade issue
    // completes it.
    void ShowGenericVideoAd();
};
