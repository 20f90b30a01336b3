#pragma once
// Drag-look for the cab camera: while the pointer is held off the HUD, its movement turns
// the camera, with pitch and yaw kept inside limits.
#include "engine/Engine.h"

class InteriorCameraController : public engine::Component {
public:
    static void describe(engine::Describe<InteriorCameraController>& d);
    void update() override;

    float pitch() const { return rotationY; }
    float yaw() const { return rotationX; }

private:
    // Degrees per reference pixel of pointer movement.
    float sensitivity = 5;
    // Pitch limits (degrees, up is negative on the camera) and yaw limits (degrees).
    float minY = -60, maxY = 60;
    float minX = -360, maxX = 360;
    // Accumulated yaw (X) and pitch (Y), degrees.
    float rotationY = 0, rotationX = 0;
};
