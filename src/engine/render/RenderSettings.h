#pragma once
// The look of the whole scene: the sky material, ambient light and fog. Scene data sets
// it through a SceneRenderSettings component; game code may change the sky at run time.
#include <memory>

#include "engine/Color.h"
#include "engine/Service.h"
#include "engine/render/Material.h"

namespace engine {

class Engine;

class RenderSettings : public Service {
public:
    explicit RenderSettings(Engine&) {}

    const std::shared_ptr<Material>& skybox() const { return skybox_; }
    void setSkybox(std::shared_ptr<Material> m) { skybox_ = std::move(m); }
    const Color& ambientColor() const { return ambient_; }
    void setAmbientColor(const Color& c) { ambient_ = c; }
    bool fog() const { return fog_; }
    void setFog(bool on) { fog_ = on; }
    const Color& fogColor() const { return fogColor_; }
    void setFogColor(const Color& c) { fogColor_ = c; }
    // Exponential fog density per metre; negative values read as 0.
    float fogDensity() const { return fogDensity_ > 0 ? fogDensity_ : 0; }
    void setFogDensity(float d) { fogDensity_ = d; }

private:
    std::shared_ptr<Material> skybox_;
    Color ambient_{0.2f, 0.2f, 0.2f, 1};
    bool fog_ = false;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1};
    float fogDensity_ = 0.01f;
};

}  // namespace engine
