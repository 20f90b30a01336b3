#pragma once
// Scene data's way to set RenderSettings: each time it is enabled (a scene loading),
// it writes its sky, ambient light and fog there.
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/render/Material.h"

namespace engine {

class SceneRenderSettings : public Component {
public:
    static void describe(Describe<SceneRenderSettings>& d);

    void onEnable() override;

private:
    std::shared_ptr<Material> skybox_;
    Color ambientColor_{0.2f, 0.2f, 0.2f, 1};
    bool fog_ = false;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1};
    float fogDensity_ = 0.01f;
};

}  // namespace engine
