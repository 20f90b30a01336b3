#pragma once
// Marks a camera rig and names the camera that renders it; cinematic shots start from
// that camera's pose.
#include "engine/Engine.h"

class CameraObjects : public engine::Component {
public:
    engine::Ref<engine::SceneObject> mainCamera;

    static void describe(engine::Describe<CameraObjects>& d);
};
