/*
 * Splits values over two tables per type: the shader's own properties and a side table for other
 * names. Writes and reads both try the shader's table first, so a name found there never reaches
 * the side table.
 */
#include "engine/render/Material.h"

namespace engine {

void Material::describe(Record<Material>& r) {
    r.field("shader", &Material::shader_);
    r.field("floats", &Material::floats_);
    r.field("colors", &Material::colors_);
}

bool Material::hasProperty(std::string_view name) const { return floats_.contains(name) || colors_.contains(name); }

// Writes straight to the shader's table, hiding any value set earlier under that name:
// setFloat("_Glow", 2) and then declareFloat("_Glow", 0) reads back 0.
void Material::declareFloat(std::string name, float value) { floats_.values[std::move(name)] = value; }
void Material::declareColor(std::string name, Color value) { colors_.values[std::move(name)] = value; }

void Material::setFloat(std::string_view name, float value) {
    if (float* slot = floats_.find(name)) *slot = value;
    else otherFloats_.set(name, value);
}

float Material::getFloat(std::string_view name) const {
    if (const float* v = floats_.find(name)) return *v;
    if (const float* v = otherFloats_.find(name)) return *v;
    return 0;
}

void Material::setColor(std::string_view name, Color value) {
    if (Color* slot = colors_.find(name)) *slot = value;
    else otherColors_.set(name, value);
}

Color Material::getColor(std::string_view name) const {
    if (const Color* v = colors_.find(name)) return *v;
    if (const Color* v = otherColors_.find(name)) return *v;
    return Color::clear();
}

std::shared_ptr<Material> Material::instanceCopy() const {
    // The tables are held by value, so later writes to the copy leave this material unchanged.
    auto copy = std::make_shared<Material>(*this);
    copy->setName(name() + " (Instance)");
    return copy;
}

}  // namespace engine
