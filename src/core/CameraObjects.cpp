#include "core/CameraObjects.h"

#include "engine/Describe.h"

void CameraObjects::describe(engine::Describe<CameraObjects>& d) {
    // The rig's rendering camera; cinematic triggers copy its position and rotation.
    d.field("mainCamera", &CameraObjects::mainCamera);
}
