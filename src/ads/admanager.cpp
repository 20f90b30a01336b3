#include "ads/admanager.h"

void admanager::awake() {
    if (!Instance) Instance = this;
}

// The ad-facade issue fills this in.
engine::Routine admanager::showInstesrtitialAd() { co_return; }

void admanager::ShowGenericVideoAd() { startRoutine(showInstesrtitialAd()); }
