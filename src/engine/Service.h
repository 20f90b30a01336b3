#pragma once
// Base of the engine's platform services (audio, device, asset loader, ads, ...). Each is
// created on first use by Engine::service<T>() and ticked once a frame at step 2.

namespace engine {

class Service {
public:
    virtual ~Service() = default;
    // Frame step 2, after scene loads progressed.
    virtual void frameStart() {}
};

}  // namespace engine
