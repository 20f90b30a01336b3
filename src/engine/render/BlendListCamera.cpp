#include "engine/render/BlendListCamera.h"

#include "engine/Engine.h"
#include "engine/render/CameraDirector.h"

namespace engine {

void BlendListCamera::describe(Describe<BlendListCamera>& d) {
    d.inherit<VirtualCamera>();
    d.field("holds", &BlendListCamera::holds_);              // seconds per child camera, in child order
    d.field("defaultHold", &BlendListCamera::defaultHold_);  // seconds for children past the end of `holds`
    d.field("loop", &BlendListCamera::loop_);                // start over after the last camera
    d.field("unscaledTime", &BlendListCamera::unscaledTime_);  // holds count real time, not game time
}

float BlendListCamera::holdOf(size_t i) const {
    float h = i < holds_.size() ? holds_[i] : defaultHold_;
    return h > 0 ? h : 0;
}

bool BlendListCamera::isFinished() const {
    size_t n = cameraCount();
    return !loop_ && index_ >= 0 && static_cast<size_t>(index_) + 1 >= n;
}

void BlendListCamera::onEnable() {
    VirtualCamera::onEnable();
    index_ = -1;
    held_ = 0;
    if (cameraCount() > 0) show(0);
}

void BlendListCamera::onDisable() {
    VirtualCamera::onDisable();
    index_ = -1;
}

void BlendListCamera::update() {
    if (index_ < 0) return;  // a rig without child cameras
    size_t n = cameraCount();
    if (static_cast<size_t>(index_) >= n) {  // children were removed under us
        if (n > 0) show(0);
        else index_ = -1;
        return;
    }
    if (isFinished()) return;  // stays on the last camera
    held_ += unscaledTime_ ? time().unscaledDeltaTime() : time().deltaTime();
    float hold = holdOf(static_cast<size_t>(index_));
    if (held_ < hold) return;  // still holding
    double carried = held_ - hold;  // keeps later cuts on time despite whole frames
    size_t next = static_cast<size_t>(index_) + 1 < n ? static_cast<size_t>(index_) + 1 : 0;
    show(next);
    held_ = carried;
}

// The new camera goes live before the old one goes off, so the view never falls back
// to some other camera in between.
void BlendListCamera::show(size_t i) {
    SceneObject* target = childCamera(i);
    if (!target) return;
    index_ = static_cast<int>(i);
    held_ = 0;
    target->setActive(true);
    engine().service<CameraDirector>().promote(*target);
    // Walk a copy: activation callbacks may re-parent or create objects.
    std::vector<Ref<SceneObject>> children;
    for (SceneObject* c : sceneObject().children()) children.emplace_back(c);
    for (auto& r : children)
        if (SceneObject* c = r.get(); c && c != target) c->setActive(false);
}

}  // namespace engine
