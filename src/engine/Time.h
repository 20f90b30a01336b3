#pragma once
// The world's clocks. Scaled time follows timeScale; unscaled and real time do not.

namespace engine {

class Time {
public:
    static constexpr float kMaxRealDelta = 0.1f;
    // Real time is a sum of float frame deltas: something due at 0.5 s must not slip a
    // frame because thirty 1/60 s steps add up to 0.49999999.
    static constexpr double kRealTimeSlack = 1e-6;

    float timeScale() const { return timeScale_; }
    // Negative scales are refused (clamped to 0): time never runs backwards.
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }
    long frameCount() const { return frameCount_; }

    // Called by the engine at the start of a frame.
    void advance(float realSeconds) {
        float real = realSeconds < 0 ? 0 : (realSeconds > kMaxRealDelta ? kMaxRealDelta : realSeconds);
        previousTime_ = time_;
        previousRealtime_ = realtime_;
        unscaledDeltaTime_ = real;
        deltaTime_ = real * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += real;
        realtime_ += real;
        ++frameCount_;
    }
    // Start of the current frame's intervals, used to order what fell due inside it.
    double previousTime() const { return previousTime_; }
    double previousRealtime() const { return previousRealtime_; }

private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0, previousTime_ = 0;
    double unscaledTime_ = 0;
    double realtime_ = 0, previousRealtime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    long frameCount_ = 0;
};

}  // namespace engine
