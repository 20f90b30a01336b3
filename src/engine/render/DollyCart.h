#pragma once
// Moves its object at `speed` metres per second of game time: along a path of waypoints
// (facing along it) when it has two or more, else along its own forward axis. Camera
// rigs ride on it.
#include <vector>

#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/Vector3.h"

namespace engine {

class DollyCart : public Component {
public:
    static void describe(Describe<DollyCart>& d);

    void onEnable() override;
    void update() override;

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    // Metres travelled along the path (or along forward without one).
    float position() const { return position_; }
    // On a path, places the cart at once (clamped, or wrapped on a looped path).
    void setPosition(float metres);
    const std::vector<Vector3>& waypoints() const { return waypoints_; }
    void setWaypoints(std::vector<Vector3> points);
    bool loopPath() const { return loop_; }
    void setLoopPath(bool l) { loop_ = l; }
    // Length in metres of the path (closing segment included when looped); 0 without one.
    float pathLength() const;
    // The world point `metres` along the path (clamped or wrapped like the position).
    Vector3 pointAt(float metres) const;

private:
    bool onPath() const { return waypoints_.size() >= 2; }
    float wrapOrClamp(float metres) const;
    void place();

    float speed_ = 0;
    float position_ = 0;
    std::vector<Vector3> waypoints_;
    bool loop_ = false;
};

}  // namespace engine
