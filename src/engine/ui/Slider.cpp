/*
 * Keeps a value between two ends and reports real changes. Reads go through value(), which clamps
 * into the ordered range, so an out-of-range field reads as clamped even before awake stores it
 * that way. The notifying setters compare the value before and after, and setNormalizedValue goes
 * through setValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

void Slider::describe(Describe<Slider>& d) {
    d.inherit<UiControl>();
    d.field("minValue", &Slider::minValue_);
    d.field("maxValue", &Slider::maxValue_);
    d.field("value", &Slider::value_);
    d.field("onValueChanged", &Slider::onValueChanged);
    d.method("setValue", &Slider::setValue);
}

void Slider::awake() {
    UiControl::awake();
    const std::string& name = sceneObject().name();
    if (minValue_ > maxValue_)
        engine().log().warning("Slider on '" + name + "': minValue " + std::to_string(minValue_) + " is above maxValue " +
                               std::to_string(maxValue_) + "; using the range between them");
    // Also true for NaN, which then reads as the lower end.
    if (value() != value_)
        engine().log().warning("Slider on '" + name + "': value " + std::to_string(value_) + " is outside its range; using " +
                               std::to_string(value()));
    value_ = value();
}

float Slider::lower() const { return std::min(minValue_, maxValue_); }
float Slider::upper() const { return std::max(minValue_, maxValue_); }

float Slider::clampToRange(float v) const { return std::isnan(v) ? lower() : Mathf::clamp(v, lower(), upper()); }

float Slider::value() const { return clampToRange(value_); }

void Slider::setMinValue(float v) {
    if (std::isnan(v)) return;
    float before = value();
    minValue_ = v;
    value_ = value();
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) return;
    // Read before the end moves: with range 0..1 and value 0.8, a new maximum of 0.5 makes the
    // value 0.5 and raises the event.
    float before = value();
    maxValue_ = v;
    // Stored, so widening the range later does not bring the old value back.
    value_ = value();
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValue(float v) {
    if (std::isnan(v)) return;
    float before = value();
    value_ = clampToRange(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    if (std::isnan(v)) return;
    value_ = clampToRange(v);
}

float Slider::normalizedValue() const { return Mathf::inverseLerp(lower(), upper(), value()); }

void Slider::setNormalizedValue(float t) {
    if (std::isnan(t)) return;
    // In a range 0..10, 0.25 sets 2.5; reversed ends still count from the lower one.
    setValue(Mathf::lerp(lower(), upper(), t));
}

}  // namespace engine
