/*
 * Lists the camera with the director while it is enabled, and bounds the field of view on reading.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/CameraDirector.h"

namespace engine {

void Camera::describe(Describe<Camera>& d) {
    d.field("fieldOfView", &Camera::fieldOfView_);  // degrees, vertical, 1..179
    d.field("nearClip", &Camera::nearClip_);        // metres
    d.field("farClip", &Camera::farClip_);          // metres
    d.field("showVirtualCameras", &Camera::showVirtualCameras_);  // show the live virtual camera's view
}

void Camera::onEnable() { engine().service<CameraDirector>().cameraEnabled(*this); }

void Camera::onDisable() {
    // The director is looked up only if it is still there.
    if (engine().hasService<CameraDirector>()) engine().service<CameraDirector>().cameraDisabled(*this);
}

float Camera::fieldOfView() const {
    // Negated so that NaN also reads as 1; a plain "< 1" would let it through both tests.
    if (!(fieldOfView_ >= 1)) return 1;
    return fieldOfView_ > 179 ? 179 : fieldOfView_;
}

}  // namespace engine
