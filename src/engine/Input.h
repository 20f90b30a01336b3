#pragma once
// Keyboard and pointer state for one frame. The desktop front end and scenarios feed it;
// game code reads it. Key names are those of engine/KeyNames.h ("W", "Space", "Alpha1",
// "LeftArrow", "Escape", ...); feeding an unknown name is refused.
//
// Pointer positions are in reference-screen pixels (1280x720, origin at the bottom-left
// corner, y up); the front end converts from window pixels.
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Vector3.h"

namespace engine {

class Input {
public:
    // Queries (game code).
    bool getKey(std::string_view key) const { return held_.find(key) != held_.end(); }
    // True only in the frame the key went down.
    bool getKeyDown(std::string_view key) const { return pressed_.find(key) != pressed_.end(); }
    // True only in the frame the key came up.
    bool getKeyUp(std::string_view key) const { return released_.find(key) != released_.end(); }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerUp() const { return pointerUp_; }
    const Vector3& pointerPosition() const { return pointerPosition_; }
    // "Mouse X" and "Mouse Y": pointer movement this frame in reference pixels (0 again
    // from the next frame); other axes are whatever was last fed; 0 for unknown axes.
    float getAxis(std::string_view axis) const;
    // ("Mouse X", "Mouse Y", 0).
    Vector3 pointerDelta() const { return {getAxis("Mouse X"), getAxis("Mouse Y"), 0}; }
    // True while the pointer is over a UI element that takes touches: the front end's own
    // flag, or else the installed test (the UI layer's UiPointer) asked about the
    // current pointer position.
    bool pointerOverUI() const { return pointerOverUI_ || (overUiTest_ && overUiTest_(pointerPosition_)); }

    // Feeding (front end, scenarios, tests). Key feeds return false and change nothing
    // for an unknown key name.
    bool pressKey(std::string_view key);
    bool releaseKey(std::string_view key);
    // Down now, up one frame later: what a single keystroke looks like to game code.
    bool tapKey(std::string_view key);
    // Moves the pointer; movement counts into the mouse axes except the jump that comes
    // with a press (a touch that lands elsewhere has not moved) and the first position.
    void setPointer(const Vector3& position, bool held);
    void setPointerOverUI(bool over) { pointerOverUI_ = over; }
    void setPointerOverUiTest(std::function<bool(const Vector3&)> test) { overUiTest_ = std::move(test); }
    void setAxis(const std::string& axis, float value) { axes_[axis] = value; }

    // Called by the engine after a frame: "this frame" edges and deltas are spent, and
    // tapped keys come up.
    void endFrame();

private:
    std::set<std::string, std::less<>> held_, pressed_, released_, tapped_;
    std::unordered_map<std::string, float> axes_;
    std::function<bool(const Vector3&)> overUiTest_;
    Vector3 pointerPosition_;
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false, pointerOverUI_ = false;
    bool pointerKnown_ = false;
};

}  // namespace engine
