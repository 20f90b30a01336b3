#pragma once
// Keyboard driving of a train: throttle, brake, top speed, lights, horn, bell, engine,
// emergency brakes, cab and passenger doors and custom events, from a key table. While it
// is enabled the driving panel stands still.
#include <memory>
#include <vector>

#include "core/TrainInputSettings.h"
#include "engine/Engine.h"
#include "railway/ILocomotive.h"
#include "railway/IRailwayVehicle.h"
#include "railway/ITrainDoorsController.h"

namespace RailroadSystem {

class TrainPlayerInput : public engine::Component {
public:
    static void describe(engine::Describe<TrainPlayerInput>& d);

    bool enablePlayerInput = false;
    std::shared_ptr<TrainInputSettings> inputSettings;
    std::vector<engine::Event<>> customEvents;

    // It writes the locomotive, so it runs with the driving panel, before the locomotive.
    int updateOrder() const override { return engine::UpdateOrder::DrivingPanel; }
    // The first enable caches the train's locomotive, vehicle and doors.
    void onEnable() override;
    void update() override;

    // Keyboard driving is on (and has a key table): the panel must leave the locomotive alone.
    bool Active() const { return enabled() && enablePlayerInput && inputSettings; }

private:
    void Drive(ILocomotive& locomotive, const engine::Input& input, const TrainInputSettings& keys);
    void ChangeMaxSpeed(ILocomotive& locomotive, const engine::Input& input, const TrainInputSettings& keys);
    void Operate(ILocomotive& locomotive, const engine::Input& input, const TrainInputSettings& keys);
    void OperateDoors(const engine::Input& input, const TrainInputSettings& keys);
    void RaiseCustomEvents(const engine::Input& input, const TrainInputSettings& keys);
    void WarnAboutUnknownKeys(const TrainInputSettings& keys);

    engine::Ref<ILocomotive> _locomotive;
    engine::Ref<IRailwayVehicle> _railwayVehicle;
    engine::Ref<ITrainDoorsController> _doorsController;
    bool _cached = false;
    const TrainInputSettings* _checkedSettings = nullptr;
};

}  // namespace RailroadSystem
