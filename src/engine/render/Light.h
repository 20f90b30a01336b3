#pragma once
// A light for the desktop front end: its kind, intensity and colour. Switched on and off
// through the component's enabled flag, as the train's head and cab lights are.
#include <span>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Describe.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

inline std::span<const EnumName> enumNames(LightType) {
    static const EnumName names[] = {{"directional", 0}, {"point", 1}, {"spot", 2}};
    return names;
}

class Light : public Component {
public:
    static void describe(Describe<Light>& d) {
        d.field("type", &Light::type_);
        d.field("intensity", &Light::intensity_);  // 1 = normal brightness, below 0 reads as 0
        d.field("color", &Light::color_);
        d.field("range", &Light::range_);          // metres reached by point and spot lights
        d.field("spotAngle", &Light::spotAngle_);  // degrees across a spot light's cone
    }

    LightType type() const { return type_; }
    void setType(LightType t) { type_ = t; }
    float intensity() const { return intensity_ > 0 ? intensity_ : 0; }
    void setIntensity(float i) { intensity_ = i; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float range() const { return range_; }
    void setRange(float r) { range_ = r; }
    float spotAngle() const { return spotAngle_; }

private:
    LightType type_ = LightType::Point;
    float intensity_ = 1;
    Color color_ = Color::white();
    float range_ = 10;
    float spotAngle_ = 30;
};

}  // namespace engine
