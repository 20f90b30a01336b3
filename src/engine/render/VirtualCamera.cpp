#include "engine/render/VirtualCamera.h"

#include "engine/Engine.h"
#include "engine/render/CameraDirector.h"

namespace engine {

void VirtualCamera::describe(Describe<VirtualCamera>& d) {
    d.field("priority", &VirtualCamera::priority_);        // higher wins; equal: the most recently activated
    d.field("fieldOfView", &VirtualCamera::fieldOfView_);  // degrees, vertical, 1..179
    d.field("follow", &VirtualCamera::follow_);            // object to stay with; null = stay put
    d.field("followOffset", &VirtualCamera::followOffset_);  // metres in the followed object's frame
    d.field("lookAt", &VirtualCamera::lookAt_);            // object to aim at; null = keep the rotation
}

void VirtualCamera::onEnable() { engine().service<CameraDirector>().cameraEnabled(*this); }

void VirtualCamera::onDisable() {
    if (engine().hasService<CameraDirector>()) engine().service<CameraDirector>().cameraDisabled(*this);
}

float VirtualCamera::fieldOfView() const {
    if (!(fieldOfView_ >= 1)) return 1;
    return fieldOfView_ > 179 ? 179 : fieldOfView_;
}

// After every mover's update, so the camera sees where its targets ended the frame.
void VirtualCamera::lateUpdate() {
    if (SceneObject* f = follow_.get()) transform().setPosition(f->transform().position() + f->transform().rotation() * followOffset_);
    SceneObject* target = lookAt_.get();
    if (!target) return;  // no aim: keep the rotation
    Vector3 dir = target->transform().position() - transform().position();
    if (dir.sqrMagnitude() < 1e-10f) return;  // standing on the target: no direction to aim
    transform().setRotation(Quaternion::lookRotation(dir));
}

}  // namespace engine
