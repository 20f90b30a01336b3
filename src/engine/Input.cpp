#include "engine/Input.h"

namespace engine {

float Input::getAxis(std::string_view axis) const {
    auto it = axes_.find(std::string(axis));
    return it == axes_.end() ? 0.0f : it->second;
}

void Input::pressKey(const std::string& key) {
    if (held_.insert(key).second) pressed_.insert(key);
}

void Input::releaseKey(const std::string& key) {
    if (held_.erase(key) > 0) released_.insert(key);
}

void Input::setPointer(const Vector3& position, bool held) {
    if (held && pointerHeld_) {
        axes_["Mouse X"] += position.x - pointerPosition_.x;
        axes_["Mouse Y"] += position.y - pointerPosition_.y;
    }
    if (held && !pointerHeld_) pointerDown_ = true;
    if (!held && pointerHeld_) pointerUp_ = true;
    pointerHeld_ = held;
    pointerPosition_ = position;
}

void Input::endFrame() {
    pressed_.clear();
    released_.clear();
    pointerDown_ = pointerUp_ = false;
    axes_["Mouse X"] = 0;
    axes_["Mouse Y"] = 0;
}

}  // namespace engine
