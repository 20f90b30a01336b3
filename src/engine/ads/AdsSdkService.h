#pragma once
// Where the game reaches the ads SDK: engine.service<AdsSdkService>().sdk(). Starts with
// the SimulatedAdsSdk; install() puts another implementation in its place. Delivers the
// SDK's callbacks at frame step 2.
#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/ads/AdsSdk.h"

namespace engine {

class Engine;
class SimulatedAdsSdk;

class AdsSdkService : public Service {
public:
    explicit AdsSdkService(Engine& engine);
    ~AdsSdkService() override;

    AdsSdk& sdk() { return *sdk_; }
    // The simulated SDK, or null once another one was installed.
    SimulatedAdsSdk* simulated() { return simulated_; }
    // Replaces the SDK; its ads and pending callbacks go with the old one. Null is ignored.
    void install(std::unique_ptr<AdsSdk> sdk);

    void frameStart() override;

private:
    std::unique_ptr<AdsSdk> sdk_;
    SimulatedAdsSdk* simulated_ = nullptr;
    // Replaced SDKs live to the next frame: install() may be called from their own callback.
    std::vector<std::unique_ptr<AdsSdk>> retired_;
};

}  // namespace engine
