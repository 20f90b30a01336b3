#pragma once
// A plain speed display: a text showing the locomotive's speed as "<n> KPH" or "<n> MPH"
// (whole numbers) in the locomotive's speed unit, after the locomotive has moved.
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "railway/ILocomotive.h"

namespace RailroadSystem {

class TrainSpeedMonitor : public engine::Component {
public:
    static void describe(engine::Describe<TrainSpeedMonitor>& d);

    int updateOrder() const override { return engine::UpdateOrder::Gauges; }
    // Empty references are looked up: the locomotive in the parents, the text on this object.
    void start() override;
    void update() override;

    // "<speed rounded> KPH" or "... MPH".
    static std::string SpeedText(float speed, SpeedUnits unit);

    ILocomotive* Locomotive() const { return _locomotive.get(); }
    void Locomotive(ILocomotive* locomotive) { _locomotive.reset(locomotive); }
    engine::Text* Text() const { return _speedText.get(); }
    void Text(engine::Text* text) { _speedText.reset(text); }

private:
    engine::Ref<ILocomotive> _locomotive;
    engine::Ref<engine::Text> _speedText;
};

}  // namespace RailroadSystem
