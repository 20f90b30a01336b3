#pragma once
// A slider between two ends (volume sliders, the switch-direction slider). Its value
// always lies in the range; onValueChanged is raised only when the value really changes.
#include "engine/ui/UiControl.h"

namespace engine {

class Slider : public UiControl {
public:
    // Scene-data fields:
    //   minValue, maxValue  the ends; given the wrong way round they still mean the range
    //                       between them (with a warning)
    //   value               clamped into the range; NaN reads as the lower end
    //   onValueChanged      raised with the new value after every real change
    Event<float> onValueChanged;

    static void describe(Describe<Slider>& d);

    void awake() override;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // The ends in order: lower() <= upper() whichever way they were given.
    float lower() const;
    float upper() const;
    // Moving an end re-clamps the value; a value that changes by it raises onValueChanged.
    void setMinValue(float v);
    void setMaxValue(float v);

    float value() const;
    // NaN is ignored. Raises onValueChanged when the clamped value differs from the old one.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // Where the value lies in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float t);

private:
    float clampToRange(float v) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace engine
