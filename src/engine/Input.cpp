#include "engine/Input.h"

#include "engine/KeyNames.h"

namespace engine {

float Input::getAxis(std::string_view axis) const {
    auto it = axes_.find(std::string(axis));
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::pressKey(std::string_view key) {
    if (!isKnownKey(key)) return false;
    if (held_.emplace(key).second) pressed_.emplace(key);
    return true;
}

bool Input::releaseKey(std::string_view key) {
    if (!isKnownKey(key)) return false;
    auto it = held_.find(key);
    if (it != held_.end()) {
        held_.erase(it);
        released_.emplace(key);
    }
    tapped_.erase(std::string(key));
    return true;
}

bool Input::tapKey(std::string_view key) {
    if (!isKnownKey(key)) return false;
    // A key already held stays held: the tap is lost in the hold.
    if (held_.find(key) != held_.end()) return true;
    pressKey(key);
    tapped_.emplace(key);
    return true;
}

void Input::setPointer(const Vector3& position, bool held) {
    bool pressing = held && !pointerHeld_;
    // The first position ever fed is where the pointer appears, not a movement.
    if (!pressing && pointerKnown_) {
        axes_["Mouse X"] += position.x - pointerPosition_.x;
        axes_["Mouse Y"] += position.y - pointerPosition_.y;
    }
    if (pressing) pointerDown_ = true;
    if (!held && pointerHeld_) pointerUp_ = true;
    pointerHeld_ = held;
    pointerPosition_ = position;
    pointerKnown_ = true;
}

void Input::endFrame() {
    pressed_.clear();
    released_.clear();
    pointerDown_ = pointerUp_ = false;
    axes_["Mouse X"] = 0;
    axes_["Mouse Y"] = 0;
    // Tapped keys come up now, so getKeyUp holds during the next frame.
    for (const std::string& k : tapped_)
        if (held_.erase(k) > 0) released_.insert(k);
    tapped_.clear();
}

}  // namespace engine
