#pragma once
// A virtual-camera rig that shows its child objects (the child cameras) one at a time,
// in child order: when it is enabled it activates the first and deactivates the others,
// and after each child's hold it cuts to the next. At the end it starts over when
// `loop` is set, else stays on the last camera. Disabling the component alone freezes
// it on the camera it shows; re-enabling starts again from the first.
#include <vector>

#include "engine/Describe.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class BlendListCamera : public VirtualCamera {
public:
    static void describe(Describe<BlendListCamera>& d);

    void onEnable() override;
    void onDisable() override;
    void update() override;

    size_t cameraCount() const { return sceneObject().childCount(); }
    SceneObject* childCamera(size_t i) const { return sceneObject().child(i); }
    // Index of the child now shown, -1 when there is none.
    int liveChildIndex() const { return index_; }
    SceneObject* liveChild() const { return index_ < 0 ? nullptr : childCamera(static_cast<size_t>(index_)); }
    // Seconds child i is shown before the next.
    float holdOf(size_t i) const;
    void setHolds(std::vector<float> holds) { holds_ = std::move(holds); }
    bool loop() const { return loop_; }
    void setLoop(bool l) { loop_ = l; }
    // Not looping and showing the last camera: nothing more will change.
    bool isFinished() const;

private:
    void show(size_t i);

    std::vector<float> holds_;
    float defaultHold_ = 2;
    bool loop_ = false;
    bool unscaledTime_ = false;

    int index_ = -1;
    double held_ = 0;  // seconds the live child has been shown
};

}  // namespace engine
