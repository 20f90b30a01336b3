#pragma once
// Knows which camera is live. Cameras and virtual cameras report when they are enabled
// and disabled; the most recently activated one still active is live, so deactivating
// the live camera hands over to the one active before it.
#include <optional>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Ref.h"
#include "engine/Service.h"
#include "engine/Vector3.h"

namespace engine {

class Camera;
class Component;
class Engine;
class SceneObject;
class VirtualCamera;

// What the screen shows: the pose and lens of the live view.
struct CameraView {
    SceneObject* source = nullptr;  // the camera or virtual camera it comes from
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
};

class CameraDirector : public Service {
public:
    explicit CameraDirector(Engine&) {}

    void cameraEnabled(Component& camera);
    void cameraDisabled(Component& camera);
    // Counts the active cameras on `object` as just activated (a rig cutting back to a
    // child camera that was already active).
    void promote(SceneObject& object);

    // The most recently activated camera of either kind that is still active.
    Component* live() const;
    SceneObject* liveObject() const;
    // The most recently activated rendering camera still active.
    Camera* liveCamera() const;
    // The virtual camera of highest priority, the most recently activated among equals.
    VirtualCamera* liveVirtualCamera() const;
    // The live camera's view, or the live virtual camera's when the camera shows virtual
    // cameras (or there is no camera); none when nothing is active.
    std::optional<CameraView> view() const;
    // Active cameras of both kinds, oldest activation first.
    std::vector<Component*> activationOrder() const;

private:
    std::vector<Ref<Component>> order_;
};

}  // namespace engine
