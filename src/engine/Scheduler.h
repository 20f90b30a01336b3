#pragma once
// Runs routines and delayed calls: frame step 5. Owned by the Engine.
//
// Tasks live in a slot deque (stable addresses, reused slots) so that resuming many
// routines in one frame touches little memory and allocates nothing; queue entries carry
// a token and are simply skipped once their task moved on or ended.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <unordered_map>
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
    bool running(RoutineHandle handle) const { return find(handle) != nullptr; }
    size_t taskCount() const { return live_; }

    // Frame step 5.
    void runDue();

private:
    enum class WaitKind { None, Scaled, Real, Frame, Predicate };
    struct Task {
        bool alive = false;
        uint64_t identity = 0;      // set at start; handles and owner lists check it
        uint64_t waitToken = 0;     // set at each wait; queue entries check it
        uint64_t seq = 0;           // start order, breaks ties
        const Component* owner = nullptr;
        Routine::Handle top;                  // the innermost running routine
        std::vector<Routine::Handle> parents; // routines awaiting `top`, outermost first
        std::function<void()> invokeFn;       // set for delayed calls
        std::function<bool()> predicate;
        WaitKind wait = WaitKind::None;
        long notBeforeFrame = 0;
        bool running = false;
        bool stopRequested = false;
    };
    struct Entry {
        double due;
        uint64_t seq;
        uint32_t slot;
        uint64_t token;
    };
    // Timed waits sorted into buckets of 1/128 s by due time: filing is a push_back and a
    // frame only looks at the buckets that fell due (a heap made every resume cost log n
    // scattered reads).
    struct Timeline {
        static constexpr double kBucketsPerSecond = 128.0;
        std::map<long long, std::vector<Entry>> buckets;
        void add(const Entry& e) { buckets[static_cast<long long>(e.due * kBucketsPerSecond)].push_back(e); }
    };
    struct OwnerTask {
        uint32_t slot;
        uint64_t identity;
    };

    uint32_t allocate(const Component& owner);
    Task* find(RoutineHandle h) const;
    Task* byEntry(uint32_t slot, uint64_t token);
    void resume(uint32_t slot);
    void file(uint32_t slot);
    void finish(uint32_t slot);
    static RoutineHandle handleOf(uint32_t slot, uint64_t identity);

    Time& time_;
    Log& log_;
    mutable std::deque<Task> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    uint64_t nextToken_ = 0;
    std::unordered_map<const Component*, std::vector<OwnerTask>> byOwner_;
    Timeline scaled_, real_;
    std::vector<std::pair<uint32_t, uint64_t>> frameWaits_, predicateWaits_;
};

}  // namespace engine
