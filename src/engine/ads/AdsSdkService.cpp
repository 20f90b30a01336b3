/*
 * Owns the current SDK and passes it the frame start, parking replaced ones until then.
 */
#include "engine/ads/AdsSdkService.h"

#include "engine/ads/SimulatedAdsSdk.h"

namespace engine {

AdsSdkService::AdsSdkService(Engine& engine) {
    auto simulated = std::make_unique<SimulatedAdsSdk>(engine);
    simulated_ = simulated.get();
    sdk_ = std::move(simulated);
}

AdsSdkService::~AdsSdkService() = default;

void AdsSdkService::install(std::unique_ptr<AdsSdk> sdk) {
    if (!sdk) return;
    retired_.push_back(std::move(sdk_));
    sdk_ = std::move(sdk);
    simulated_ = dynamic_cast<SimulatedAdsSdk*>(sdk_.get());
}

void AdsSdkService::frameStart() {
    // Must come before delivery: an SDK replaced during the callbacks below is still running them.
    retired_.clear();
    sdk_->deliverCallbacks();
}

}  // namespace engine
