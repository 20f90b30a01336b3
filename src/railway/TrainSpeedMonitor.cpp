#include "railway/TrainSpeedMonitor.h"

#include <cmath>

namespace RailroadSystem {

void TrainSpeedMonitor::describe(engine::Describe<TrainSpeedMonitor>& d) {
    // The locomotive whose speed is shown; its own speed unit picks KPH or MPH.
    d.field("_locomotive", &TrainSpeedMonitor::_locomotive);
    // The text written each frame.
    d.field("_speedText", &TrainSpeedMonitor::_speedText);
}

std::string TrainSpeedMonitor::SpeedText(float speed, SpeedUnits unit) {
    // Whole numbers, halves away from zero; no "-0" for a crawl backwards.
    // Clamped first: lround of a value outside long has no defined result.
    const long shown = std::isfinite(speed) ? std::lround(std::fmax(std::fmin(speed, 1e9f), -1e9f)) : 0;
    return std::to_string(shown) + (unit == SpeedUnits::mph ? " MPH" : " KPH");
}

void TrainSpeedMonitor::start() {
    if (!_locomotive) _locomotive.reset(componentInParent<ILocomotive>());
    if (!_speedText) _speedText.reset(component<engine::Text>());
    if (!_locomotive || !_speedText)
        engine().log().warning("TrainSpeedMonitor on '" + sceneObject().name() + "': " +
                               (_locomotive ? "no text to write" : "no locomotive to read"));
}

void TrainSpeedMonitor::update() {
    ILocomotive* locomotive = _locomotive.get();
    engine::Text* text = _speedText.get();
    // Nothing to read or nowhere to write.
    if (!locomotive || !text) return;
    const SpeedUnits unit = locomotive->SpeedUnit();
    text->setText(SpeedText(unit == SpeedUnits::mph ? locomotive->Speed_MPH() : locomotive->Speed_KPH(), unit));
}

}  // namespace RailroadSystem
