#pragma once
// Speeds a camera dolly cart up and back for scene events: each speed-up triples the
// cart's speed; the revert restores the speed it had when the component was enabled.
#include "engine/Engine.h"
#include "engine/render/DollyCart.h"

class CartManager : public engine::Component {
public:
    // Factor applied by each DubelSpped.
    static constexpr float kSpeedUpFactor = 3;

    // Cart speed (metres per second) cached when enabled.
    float orignalSpeed = 0;

    static void describe(engine::Describe<CartManager>& d);
    void onEnable() override;

    void DubelSpped();
    void RevertSpeed();

private:
    engine::Ref<engine::DollyCart> cart;
};
