#pragma once
// Keyboard and pointer state for one frame. The desktop front end and scenarios feed it;
// game code reads it. Key names are plain words: "W", "Space", "LeftArrow", "Escape", ...
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Vector3.h"

namespace engine {

class Input {
public:
    // Queries (game code).
    bool getKey(std::string_view key) const { return held_.count(std::string(key)) > 0; }
    bool getKeyDown(std::string_view key) const { return pressed_.count(std::string(key)) > 0; }
    bool getKeyUp(std::string_view key) const { return released_.count(std::string(key)) > 0; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerUp() const { return pointerUp_; }
    const Vector3& pointerPosition() const { return pointerPosition_; }
    // "Mouse X" and "Mouse Y": pointer movement this frame; 0 for unknown axes.
    float getAxis(std::string_view axis) const;
    // True while the pointer is over an interactive UI element (set by the front end).
    bool pointerOverUI() const { return pointerOverUI_; }

    // Feeding (front end, scenarios, tests).
    void pressKey(const std::string& key);
    void releaseKey(const std::string& key);
    void setPointer(const Vector3& position, bool held);
    void setPointerOverUI(bool over) { pointerOverUI_ = over; }
    void setAxis(const std::string& axis, float value) { axes_[axis] = value; }

    // Called by the engine after a frame: "this frame" edges and deltas are spent.
    void endFrame();

private:
    std::set<std::string, std::less<>> held_, pressed_, released_;
    std::unordered_map<std::string, float> axes_;
    Vector3 pointerPosition_;
    Vector3 lastPointer_;
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false, pointerOverUI_ = false;
};

}  // namespace engine
