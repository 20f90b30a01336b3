#pragma once
// A material asset (kind "material"): a shader name and its named float and colour
// properties. Every renderer that names a material shares the one object, so changing it
// changes them all; MeshRenderer::material() makes a renderer its own copy.
//
// The properties listed in assets.json are the shader's: hasProperty() answers for them
// only. Values written under other names are kept and read back, but do not make the
// shader have that property.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Describe.h"
#include "engine/render/NamedValues.h"

namespace engine {

class Material : public Asset {
public:
    static constexpr const char* kAssetKind = "material";
    // The property most shaders tint with; color() and setColor(Color) use it.
    static constexpr const char* kMainColor = "_Color";

    Material() = default;
    explicit Material(std::string name) { setName(std::move(name)); }

    // "shader": a name for the desktop front end; "floats": {"_Shine": 0.47, ...};
    // "colors": {"_Color": "#a03020", ...} (colours as [r, g, b(, a)] or "#rrggbb(aa)").
    static void describe(Record<Material>& r);

    const std::string& shader() const { return shader_; }
    void setShader(std::string s) { shader_ = std::move(s); }

    // The shader has a float or colour property of that name.
    bool hasProperty(std::string_view name) const;
    // Gives a material built in code a shader property with its start value.
    void declareFloat(std::string name, float value);
    void declareColor(std::string name, Color value);

    void setFloat(std::string_view name, float value);
    // 0 for a name never declared nor set.
    float getFloat(std::string_view name) const;
    void setColor(std::string_view name, Color value);
    // Transparent black for a name never declared nor set.
    Color getColor(std::string_view name) const;

    Color color() const { return getColor(kMainColor); }
    void setColor(Color c) { setColor(kMainColor, c); }

    // A copy with every property, named "<name> (Instance)", shared with no one.
    std::shared_ptr<Material> instanceCopy() const;

private:
    std::string shader_;
    NamedValues<float> floats_;  // the shader's own, with their current values
    NamedValues<Color> colors_;
    NamedValues<float> otherFloats_;  // written under names the shader does not have
    NamedValues<Color> otherColors_;
};

}  // namespace engine
