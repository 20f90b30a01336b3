/*
 * Keeps one list of enabled camera components, oldest activation first, and works out each answer
 * from it when asked. Enabling or promoting moves entries to the back, and disabling removes them.
 * The view weighs the newest Camera against the virtual camera of highest priority. An entry whose
 * component is gone reads as null, so readers skip it until a later change to the list drops it.
 */
#include "engine/render/CameraDirector.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

void CameraDirector::cameraEnabled(Component& camera) {
    // Removing first keeps one entry per component, so enabling twice moves it to the back instead
    // of listing it twice.
    std::erase_if(order_, [&camera](const Ref<Component>& r) { return !r || r.get() == &camera; });
    order_.emplace_back(&camera);
}

void CameraDirector::cameraDisabled(Component& camera) {
    std::erase_if(order_, [&camera](const Ref<Component>& r) { return !r || r.get() == &camera; });
}

void CameraDirector::promote(SceneObject& object) {
    std::vector<Ref<Component>> moved;
    std::erase_if(order_, [&](const Ref<Component>& r) {
        Component* c = r.get();
        if (!c) return true;
        // Matching entries keep their order among themselves: promoting the object of B1 and B2 in
        // A, B1, C, B2 gives A, C, B1, B2.
        if (&c->sceneObject() != &object) return false;
        moved.push_back(r);
        return true;
    });
    order_.insert(order_.end(), moved.begin(), moved.end());
}

Component* CameraDirector::live() const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if (Component* c = it->get()) return c;
    return nullptr;
}

SceneObject* CameraDirector::liveObject() const {
    Component* c = live();
    return c ? &c->sceneObject() : nullptr;
}

Camera* CameraDirector::liveCamera() const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if (auto* c = dynamic_cast<Camera*>(it->get())) return c;
    return nullptr;
}

VirtualCamera* CameraDirector::liveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (auto& r : order_) {  // oldest first, so a later one of equal priority replaces it
        auto* v = dynamic_cast<VirtualCamera*>(r.get());
        if (v && (!best || v->priority() >= best->priority())) best = v;
    }
    return best;
}

std::optional<CameraView> CameraDirector::view() const {
    Camera* cam = liveCamera();
    VirtualCamera* vcam = liveVirtualCamera();
    // Without a Camera, a virtual one still supplies the view; with one, that Camera must allow
    // it.
    if (vcam && (!cam || cam->showVirtualCameras()))
        return CameraView{&vcam->sceneObject(), vcam->transform().position(), vcam->transform().rotation(), vcam->fieldOfView()};
    if (cam) return CameraView{&cam->sceneObject(), cam->transform().position(), cam->transform().rotation(), cam->fieldOfView()};
    return std::nullopt;
}

std::vector<Component*> CameraDirector::activationOrder() const {
    std::vector<Component*> out;
    for (auto& r : order_)
        if (Component* c = r.get()) out.push_back(c);
    return out;
}

}  // namespace engine
