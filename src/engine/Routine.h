#pragma once
// Timed multi-step behaviour as C++20 coroutines.
//
//   engine::Routine UIManager::OnDoorsOpen(float stopTimeout) {
//       co_await engine::WaitSeconds(stopTimeout);
//       ...
//   }
//   startRoutine(OnDoorsOpen(5));
//
// A routine runs synchronously up to its first wait when started. The scheduler owns
// the coroutine frame from then on and destroys it when the routine ends, is stopped,
// or its owner is deactivated or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// What a suspended routine waits for.
struct WaitScaled { double seconds; };
struct WaitReal { double seconds; };
struct WaitFrame {};
struct WaitPredicate { std::function<bool()> ready; };
struct WaitChild;  // another routine, started by the awaiting one

class Routine {
public:
    struct promise_type {
        std::variant<std::monostate, WaitScaled, WaitReal, WaitFrame, WaitPredicate> wait;
        // A nested routine the parent awaits (moved to the scheduler on suspension).
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the frame over (to the scheduler).
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await OtherRoutine()` runs the other routine to its end before going on.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<promise_type> parent) { parent.promise().child = release(); }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
template <class W>
struct Awaiter {
    W wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled time: stands still while the time scale is 0, crawls at 0.00001.
inline detail::Awaiter<WaitScaled> WaitSeconds(double seconds) { return {WaitScaled{seconds}}; }
// Real time: runs on through pauses.
inline detail::Awaiter<WaitReal> WaitRealSeconds(double seconds) { return {WaitReal{seconds}}; }
// Resume on the next frame.
inline detail::Awaiter<WaitFrame> NextFrame() { return {WaitFrame{}}; }
// Resume on the first frame (from the next one on) when the predicate holds.
inline detail::Awaiter<WaitPredicate> WaitUntil(std::function<bool()> ready) { return {WaitPredicate{std::move(ready)}}; }

// Identifies a started routine for stopRoutine; 0 means none.
struct RoutineHandle {
    long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
