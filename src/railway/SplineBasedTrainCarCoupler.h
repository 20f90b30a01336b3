#pragma once
// The trigger volume on a locomotive's or wagon's coupler. When another coupler touches
// it, a wagon that is not yet part of a train joins the train that coupler belongs to.
#include "engine/Collider.h"
#include "engine/Describe.h"
#include "engine/Engine.h"
#include "railway/CouplerType.h"

namespace RailroadSystem {

class ILocomotive;
class SplineBasedWagon;

class SplineBasedTrainCarCoupler : public engine::Component {
public:
    static void describe(engine::Describe<SplineBasedTrainCarCoupler>& d);

    CouplerType couplerType = CouplerType::FrontCoupler;

    // Finds the locomotive, or else the wagon, on the parent object.
    void onEnable() override;
    // Entering couples with the connection sound, staying couples silently.
    void onTriggerEnter(engine::Collider& other) override { TryCoupling(other, true); }
    void onTriggerStay(engine::Collider& other) override { TryCoupling(other, false); }

    ILocomotive* Locomotive() const { return _locomotive.get(); }
    SplineBasedWagon* Wagon() const { return _wagon.get(); }
    // The locomotive of the train this coupler is part of: its own, or its connected wagon's.
    ILocomotive* TrainLocomotive() const;

private:
    void TryCoupling(engine::Collider& other, bool playSound);

    engine::Ref<ILocomotive> _locomotive;
    engine::Ref<SplineBasedWagon> _wagon;
};

}  // namespace RailroadSystem
