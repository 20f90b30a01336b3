/*
 * Turns pointer drags into an absolute local rotation, built from two running angles that start at
 * zero and change only while the pointer is held off the HUD.
 */
#include "core/InteriorCameraController.h"

#include "engine/Describe.h"
#include "engine/Mathf.h"

void InteriorCameraController::describe(engine::Describe<InteriorCameraController>& d) {
    d.field("sensitivity", &InteriorCameraController::sensitivity);
    d.field("minY", &InteriorCameraController::minY);
    d.field("maxY", &InteriorCameraController::maxY);
    d.field("minX", &InteriorCameraController::minX);
    d.field("maxX", &InteriorCameraController::maxX);
}

void InteriorCameraController::update() {
    const engine::Input& input = engine().input();
    // A drag that starts on a HUD control belongs to that control.
    if (input.pointerOverUI()) return;
    // Not dragging.
    if (!input.pointerHeld()) return;
    rotationX += input.getAxis("Mouse X") * sensitivity;
    rotationY += input.getAxis("Mouse Y") * sensitivity;
    // Clamping the stored angle itself keeps overshoot from piling up: 58 plus a step of 5 is kept
    // as 60, so dragging back responds at once.
    rotationY = engine::Mathf::clamp(rotationY, minY, maxY);
    rotationX = engine::Mathf::clamp(rotationX, minX, maxX);
    sceneObject().transform().setLocalEulerAngles({-rotationY, rotationX, 0});
}
