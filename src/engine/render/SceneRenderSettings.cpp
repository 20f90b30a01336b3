#include "engine/render/SceneRenderSettings.h"

#include "engine/Engine.h"
#include "engine/render/RenderSettings.h"

namespace engine {

void SceneRenderSettings::describe(Describe<SceneRenderSettings>& d) {
    d.field("skybox", &SceneRenderSettings::skybox_);  // "material" asset name of the sky, null for none
    d.field("ambientColor", &SceneRenderSettings::ambientColor_);
    d.field("fog", &SceneRenderSettings::fog_);
    d.field("fogColor", &SceneRenderSettings::fogColor_);
    d.field("fogDensity", &SceneRenderSettings::fogDensity_);  // per metre, exponential fog
}

void SceneRenderSettings::onEnable() {
    auto& s = engine().service<RenderSettings>();
    s.setSkybox(skybox_);
    s.setAmbientColor(ambientColor_);
    s.setFog(fog_);
    s.setFogColor(fogColor_);
    s.setFogDensity(fogDensity_);
}

}  // namespace engine
