#pragma once
// A rendering camera. While enabled on an active object it is known to the CameraDirector;
// the most recently activated one is live. With `showVirtualCameras` it shows the view of
// the live virtual camera, if any, instead of its own pose (as a camera with a
// virtual-camera brain does).
#include "engine/Component.h"
#include "engine/Describe.h"

namespace engine {

class Camera : public Component {
public:
    static void describe(Describe<Camera>& d);

    void onEnable() override;
    void onDisable() override;

    // Degrees, vertical; clamped to 1..179 when read.
    float fieldOfView() const;
    void setFieldOfView(float deg) { fieldOfView_ = deg; }
    float nearClip() const { return nearClip_; }
    float farClip() const { return farClip_; }
    bool showVirtualCameras() const { return showVirtualCameras_; }
    void setShowVirtualCameras(bool s) { showVirtualCameras_ = s; }

private:
    float fieldOfView_ = 60;
    float nearClip_ = 0.3f;
    float farClip_ = 1000;
    bool showVirtualCameras_ = true;
};

}  // namespace engine
