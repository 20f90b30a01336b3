#pragma once
// Runs routines and delayed calls: frame step 5. Owned by the Engine.
#include <functional>
#include <memory>
#include <queue>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class Log;
class Time;

class Scheduler {
public:
    Scheduler(Time& time, Log& log) : time_(time), log_(log) {}
    ~Scheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void invoke(Component& owner, std::function<void()> fn, double delaySeconds);
    void stop(RoutineHandle handle);
    // Ends every routine of the owner (and its delayed calls when asked).
    void stopAll(const Component& owner, bool includeInvokes);
    void cancelInvokes(const Component& owner);
    bool running(RoutineHandle handle) const { return tasks_.count(handle.id) > 0; }
    size_t routineCount() const;

    // Frame step 5.
    void runDue();

private:
    enum class WaitKind { None, Scaled, Real, Frame, Predicate };
    struct Task {
        long id = 0;
        long seq = 0;
        const Component* owner = nullptr;
        std::vector<Routine::Handle> stack;  // back() runs; the others await it
        std::function<void()> invokeFn;     // set for delayed calls
        WaitKind wait = WaitKind::None;
        double due = 0;
        long notBeforeFrame = 0;
        std::function<bool()> predicate;
        int generation = 0;
        bool running = false;
        bool stopRequested = false;
    };
    struct TimedEntry {
        double due;
        long seq;
        long id;
        int generation;
        bool operator>(const TimedEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    using Heap = std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<TimedEntry>>;

    // Resumes the task's innermost routine until it waits or the whole stack ends.
    void resume(Task& task);
    // Files the task under the wait its innermost routine asked for.
    void file(Task& task);
    void finish(long id);
    void destroyFrames(Task& task);

    Time& time_;
    Log& log_;
    long nextId_ = 0;
    long nextSeq_ = 0;
    std::unordered_map<long, std::unique_ptr<Task>> tasks_;
    std::unordered_map<const Component*, std::unordered_set<long>> byOwner_;
    Heap scaled_, real_;
    std::vector<std::pair<long, int>> frameWaits_, predicateWaits_;
};

}  // namespace engine
