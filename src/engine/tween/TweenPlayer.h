#pragma once
// Plays tween animations (move, scale, rotate, fade) addressed by string id, as menu and
// HUD elements use them: play, restart or pause one id, or pause an id world-wide.
#include <string>
#include <vector>

#include "engine/Describe.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

class TweenPlayer : public Component {
public:
    // Scene-data fields:
    //   animations  the animations (see TweenAnimation); several may share an id and
    //               then play, restart and pause together
    //   alpha       0..1, what Fade animations drive when their target has neither a
    //               CanvasGroup (preferred) nor an Image (its colour's alpha)
    std::vector<TweenAnimation> animations;
    float alpha = 1;

    static void describe(Describe<TweenPlayer>& d);

    void onEnable() override;
    void update() override;

    // Starts the animations with this id from their start; a paused one goes on from
    // where it stopped and a running one is left alone.
    void play(const std::string& id);
    // Starts the animations with this id from their start (delay included), whatever
    // they were doing.
    void restart(const std::string& id);
    // Holds the running animations with this id where they are.
    void pause(const std::string& id);
    // True while an animation with this id runs (its delay included), not when paused.
    bool isPlaying(const std::string& id) const;
    void playAll();
    void restartAll();
    void pauseAll();

    // Pauses every running animation with this id on every tween player of the world.
    static void pauseAllWithId(Engine& engine, const std::string& id);
    // The same, asked through this player (as scene data and game code call it).
    void pauseEverywhere(const std::string& id);

private:
    enum class Phase { Idle, Playing, Paused, Completed };
    struct State {
        Phase phase = Phase::Idle;
        double elapsed = 0;  // seconds since play or restart, the delay included
        bool captured = false;
        Vector3 startVector;  // start value of the current run
        float startAlpha = 0;
    };

    // Calls fn(index) for each animation with the id; warns when none has it.
    template <class Fn> void forEachWithId(const std::string& id, const char* what, Fn fn);
    void syncStates();
    void begin(size_t i);
    // Advances animation i by dt; true when it just reached its end.
    bool advance(size_t i, double dt);
    void apply(size_t i, float progress);
    SceneObject* targetOf(const TweenAnimation& a);
    Vector3 currentVector(const TweenAnimation& a, SceneObject& target) const;
    float currentAlpha(SceneObject& target) const;
    void writeAlpha(SceneObject& target, float value);

    std::vector<State> states_;
};

}  // namespace engine
