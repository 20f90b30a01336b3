#include "railway/SplineBasedTrainCarCoupler.h"

#include "railway/ILocomotive.h"
#include "railway/SplineBasedWagon.h"

namespace RailroadSystem {

void SplineBasedTrainCarCoupler::describe(engine::Describe<SplineBasedTrainCarCoupler>& d) {
    // FrontCoupler or BackCoupler.
    d.field("couplerType", &SplineBasedTrainCarCoupler::couplerType);
}

void SplineBasedTrainCarCoupler::onEnable() {
    engine::SceneObject* vehicle = sceneObject().parent();
    _locomotive.reset(vehicle ? vehicle->component<ILocomotive>() : nullptr);
    _wagon.reset(vehicle && !_locomotive ? vehicle->component<SplineBasedWagon>() : nullptr);
    if (!_locomotive && !_wagon)
        engine().log().warning("Coupler '" + sceneObject().name() + "' has no locomotive or wagon on its parent");
}

ILocomotive* SplineBasedTrainCarCoupler::TrainLocomotive() const {
    if (ILocomotive* own = _locomotive.get()) return own;
    SplineBasedWagon* wagon = _wagon.get();
    return wagon ? wagon->Locomotive() : nullptr;
}

void SplineBasedTrainCarCoupler::TryCoupling(engine::Collider& other, bool playSound) {
    // Only the coupler of a wagon that is not yet part of a train acts.
    SplineBasedWagon* wagon = _wagon.get();
    if (!wagon || wagon->IsConected()) return;
    // Other colliders (bodies, platforms, sensors) are not couplers.
    auto* otherCoupler = other.sceneObject().component<SplineBasedTrainCarCoupler>();
    if (!otherCoupler || otherCoupler == this) return;
    // A lone wagon's coupler has no train to offer.
    ILocomotive* locomotive = otherCoupler->TrainLocomotive();
    if (!locomotive) return;
    wagon->ConnectTo(*locomotive, playSound);
}

}  // namespace RailroadSystem
