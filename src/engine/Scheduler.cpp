/*
 * Advances coroutines and delayed calls by one step per frame. A task occupies a slot; a routine
 * runs until it suspends on a wait, which files a queue entry holding its slot and a fresh token.
 * The frame step gathers the entries that fell due, orders them by moment and start order, then
 * runs those whose token still matches. Ending a task leaves its queue entries behind, to be
 * dropped when they are next read. The step relies on the frame count having moved on, since a
 * wait is held until a later frame than the one that filed it.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Parents are stored outermost first, so popping from the back continues from the innermost frame
// outwards. The top is null for a delayed call, which has no frame.
void destroyFrames(Routine::Handle& top, std::vector<Routine::Handle>& parents) {
    // Innermost first: a parent's frame owns nothing of its child's.
    if (top) top.destroy();
    top = {};
    while (!parents.empty()) {
        parents.back().destroy();
        parents.pop_back();
    }
}
}  // namespace

Scheduler::~Scheduler() {
    for (Task& t : slots_)
        if (t.alive) destroyFrames(t.top, t.parents);
}

// For example, identity 3 in slot 5 gives 3 * 2^32 + 5 = 12884901893.
RoutineHandle Scheduler::handleOf(uint32_t slot, uint64_t identity) {
    // Identities stay below 2^31, slots below 2^32: one 64-bit id holds both.
    return RoutineHandle{static_cast<long>((identity << 32) | slot)};
}

Scheduler::Task* Scheduler::find(RoutineHandle h) const {
    // Identities are counted from 1, so an id built by handleOf is above zero.
    if (h.id <= 0) return nullptr;
    uint64_t raw = static_cast<uint64_t>(h.id);
    uint32_t slot = static_cast<uint32_t>(raw & 0xffffffffu);
    uint64_t identity = raw >> 32;
    if (slot >= slots_.size()) return nullptr;
    Task& t = slots_[slot];
    // Slots are reused, so the identity must match too: an old handle then finds nothing instead
    // of the slot's new task.
    return (t.alive && t.identity == identity) ? &t : nullptr;
}

// Stricter than a handle lookup: the token changes at each wait, so an entry from an earlier wait
// of the same task fails as well.
Scheduler::Task* Scheduler::byEntry(uint32_t slot, uint64_t token) {
    if (slot >= slots_.size()) return nullptr;
    Task& t = slots_[slot];
    return (t.alive && t.waitToken == token) ? &t : nullptr;
}

uint32_t Scheduler::allocate(const Component& owner) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Task& t = slots_[slot];
    // Clears what the slot's last task left, such as a pending stop request or an old token.
    t = Task{};
    t.alive = true;
    // Identities and wait tokens come from one counter, so no number is handed out twice.
    t.identity = ++nextToken_;
    t.seq = t.identity;
    t.owner = &owner;
    ++live_;
    auto& list = byOwner_[&owner];
    // Pruning only when the next push would reallocate keeps the full scan rare. An owner with few
    // tasks may therefore keep stale entries, which readers filter out by identity.
    if (list.size() >= 32 && list.size() == list.capacity()) {
        // Drop entries of tasks that ended before the list grows again.
        std::erase_if(list, [this](const OwnerTask& o) {
            return !(o.slot < slots_.size() && slots_[o.slot].alive && slots_[o.slot].identity == o.identity);
        });
    }
    list.push_back({slot, t.identity});
    return slot;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    uint32_t slot = allocate(owner);
    slots_[slot].top = routine.release();
    // Copied before resuming, because the task may end in there and its slot may already hold
    // another one afterwards. A routine that ends before its first wait yields an empty handle.
    uint64_t identity = slots_[slot].identity;
    resume(slot);  // runs synchronously to its first wait
    Task& t = slots_[slot];
    return (t.alive && t.identity == identity) ? handleOf(slot, identity) : RoutineHandle{};
}

void Scheduler::invoke(Component& owner, std::function<void()> fn, double delaySeconds) {
    uint32_t slot = allocate(owner);
    Task& t = slots_[slot];
    t.invokeFn = std::move(fn);
    t.wait = WaitKind::Scaled;
    // Even a zero delay waits for a later frame: a call filed in frame 10 runs in frame 11 at the
    // earliest.
    t.notBeforeFrame = time_.frameCount() + 1;
    t.waitToken = ++nextToken_;
    scaled_.add(Entry{time_.time() + std::max(0.0, delaySeconds), t.seq, slot, t.waitToken});
}

void Scheduler::finish(uint32_t slot) {
    Task& t = slots_[slot];
    if (!t.alive) return;
    // Marked dead before anything is destroyed, so a nested attempt to finish the same task
    // returns at the check above.
    t.alive = false;
    --live_;
    // The frames move to locals because the slot goes on the free list before they are destroyed,
    // and a destructor that starts a routine may take it over.
    Routine::Handle top = t.top;
    std::vector<Routine::Handle> parents = std::move(t.parents);
    t.top = {};
    t.parents.clear();
    t.invokeFn = nullptr;
    t.predicate = nullptr;
    free_.push_back(slot);
    // Freed last: a frame's destructors may start or stop other routines.
    destroyFrames(top, parents);
}

void Scheduler::stop(RoutineHandle handle) {
    Task* t = find(handle);
    if (!t) return;
    if (t->running) {
        // Cannot free a frame that is executing; it ends when it next suspends.
        t->stopRequested = true;
        return;
    }
    finish(static_cast<uint32_t>(static_cast<uint64_t>(handle.id) & 0xffffffffu));
}

void Scheduler::stopAll(const Component& owner, bool includeInvokes) {
    auto o = byOwner_.find(&owner);
    if (o == byOwner_.end()) return;
    // Works on a copy, since destroying frames can start routines of this owner and so change the
    // list or the map.
    std::vector<OwnerTask> list = o->second;
    for (const OwnerTask& ot : list) {
        if (ot.slot >= slots_.size()) continue;
        Task& t = slots_[ot.slot];
        if (!t.alive || t.identity != ot.identity) continue;
        if (t.invokeFn && !includeInvokes) continue;
        stop(handleOf(ot.slot, ot.identity));
    }
    if (includeInvokes) {
        // Nothing of this owner is left running unless it is mid-resume.
        auto again = byOwner_.find(&owner);
        if (again != byOwner_.end()) {
            std::erase_if(again->second, [this](const OwnerTask& x) {
                return !(slots_[x.slot].alive && slots_[x.slot].identity == x.identity);
            });
            if (again->second.empty()) byOwner_.erase(again);
        }
    }
}

void Scheduler::cancelInvokes(const Component& owner) {
    auto o = byOwner_.find(&owner);
    if (o == byOwner_.end()) return;
    std::vector<OwnerTask> list = o->second;
    for (const OwnerTask& ot : list) {
        Task& t = slots_[ot.slot];
        // Finishing directly is fine here: a delayed call never goes through resume, and runDue
        // ends its task before calling the function.
        if (t.alive && t.identity == ot.identity && t.invokeFn) finish(ot.slot);
    }
}

// Runs a task until it really waits or ends, moving between parent and child routines in a loop
// instead of by recursion. If A awaits B, parents becomes [A] and top B; once B is done, top is A
// again and parents is empty.
void Scheduler::resume(uint32_t slot) {
    slots_[slot].running = true;
    for (;;) {
        Routine::Handle h = slots_[slot].top;
        // Forgets the previous wait, so a suspension that sets none is filed as a next-frame wait.
        h.promise().wait = std::monostate{};
        h.resume();
        Task& t = slots_[slot];  // deque: still the same task after nested starts
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                log_.warning(std::string("routine ended by an error: ") + e.what());
            } catch (...) {
                log_.warning("routine ended by an unknown error");
            }
            t.running = false;
            // An error in a child ends the whole task: the parents are destroyed, not resumed, and
            // the exception does not reach them.
            finish(slot);
            return;
        }
        // Acts on a stop that arrived while the frame was executing, before any child is entered
        // or wait filed.
        if (t.stopRequested) {
            t.running = false;
            finish(slot);
            return;
        }
        if (h.done()) {
            h.destroy();
            if (t.parents.empty()) {
                t.top = {};
                t.running = false;
                finish(slot);
                return;
            }
            t.top = t.parents.back();
            t.parents.pop_back();
            continue;  // the parent goes on in the same frame
        }
        // Taking the child out of the promise keeps the parent from entering it again when it next
        // suspends.
        if (Routine::Handle child = std::exchange(h.promise().child, {})) {
            t.parents.push_back(h);
            t.top = child;
            continue;  // the child runs synchronously to its first wait
        }
        break;
    }
    slots_[slot].running = false;
    file(slot);
}

void Scheduler::file(uint32_t slot) {
    Task& t = slots_[slot];
    auto& p = t.top.promise();
    // The new token makes entries of earlier waits stale.
    t.waitToken = ++nextToken_;
    t.notBeforeFrame = time_.frameCount() + 1;
    if (auto* w = std::get_if<WaitScaled>(&p.wait)) {
        t.wait = WaitKind::Scaled;
        scaled_.add(Entry{time_.time() + std::max(0.0, w->seconds), t.seq, slot, t.waitToken});
    } else if (auto* r = std::get_if<WaitReal>(&p.wait)) {
        t.wait = WaitKind::Real;
        real_.add(Entry{time_.realtimeSinceStartup() + std::max(0.0, r->seconds), t.seq, slot, t.waitToken});
    } else if (auto* pr = std::get_if<WaitPredicate>(&p.wait)) {
        t.wait = WaitKind::Predicate;
        t.predicate = std::move(pr->ready);
        predicateWaits_.push_back({slot, t.waitToken});
    } else {
        // A bare suspension (or NextFrame) resumes on the next frame.
        t.wait = WaitKind::Frame;
        frameWaits_.push_back({slot, t.waitToken});
    }
}

// Collects everything due first and runs it afterwards, so waits filed by the running tasks land
// in the queues for a later frame.
void Scheduler::runDue() {
    struct Ready {
        double key;  // where in this frame it fell due, 0..1
        uint64_t seq;
        uint32_t slot;
        uint64_t token;
    };
    std::vector<Ready> ready;
    const long frame = time_.frameCount();
    // Places a due time within the frame: with the clock going from 10.0 to 10.02, a wait due at
    // 10.005 gets 0.25. A clock that stood still gives 0.
    auto fraction = [](double due, double from, double to) {
        if (to <= from) return 0.0;
        return std::clamp((due - from) / (to - from), 0.0, 1.0);
    };

    std::vector<Entry> deferred;
    auto drain = [&](Timeline& line, double now, double from) {
        // Must be computed as in Timeline::add, so that `now` and the entries near it share a
        // bucket key.
        const long long nowKey = static_cast<long long>(now * Timeline::kBucketsPerSecond);
        auto take = [&](const Entry& e) {
            Task* t = byEntry(e.slot, e.token);
            if (!t) return;
            if (t->notBeforeFrame > frame) deferred.push_back(e);
            else ready.push_back({fraction(e.due, from, now), e.seq, e.slot, e.token});
        };
        while (!line.buckets.empty() && line.buckets.begin()->first <= nowKey) {
            auto it = line.buckets.begin();
            if (it->first < nowKey) {
                for (const Entry& e : it->second) take(e);
                line.buckets.erase(it);
                continue;
            }
            // The bucket holding `now`: only part of it may be due.
            std::vector<Entry> later;
            for (const Entry& e : it->second) {
                // At now = 1.5 the key is 192, and an entry due at 1.504 also has key 192 but must
                // stay.
                if (e.due <= now) take(e);
                else later.push_back(e);
            }
            if (later.empty()) line.buckets.erase(it);
            else it->second.swap(later);
            break;
        }
        // Put back only after the loop: adding them to an already passed bucket inside it would
        // make the loop find them again without end.
        for (const Entry& e : deferred) line.add(e);
        deferred.clear();
    };
    drain(scaled_, time_.time(), time_.previousTime());
    drain(real_, time_.realtimeSinceStartup(), time_.previousRealtime());

    std::vector<std::pair<uint32_t, uint64_t>> keep;
    for (auto [slot, token] : frameWaits_) {
        Task* t = byEntry(slot, token);
        if (!t) continue;
        // Filed earlier in this same frame, so it stays queued for the next one.
        if (t->notBeforeFrame > frame) keep.push_back({slot, token});
        else ready.push_back({0.0, t->seq, slot, token});
    }
    frameWaits_.swap(keep);
    keep.clear();
    for (auto [slot, token] : predicateWaits_) {
        Task* t = byEntry(slot, token);
        if (!t) continue;
        // An empty predicate counts as true. Key 1.0 puts predicate waits at the end of the
        // frame's order, as 0.0 puts next-frame waits at its start.
        if (t->notBeforeFrame <= frame && (!t->predicate || t->predicate())) ready.push_back({1.0, t->seq, slot, token});
        else keep.push_back({slot, token});
    }
    predicateWaits_.swap(keep);

    auto before = [](const Ready& a, const Ready& b) { return a.key != b.key ? a.key < b.key : a.seq < b.seq; };
    if (!std::is_sorted(ready.begin(), ready.end(), before)) {
        std::stable_sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
            return a.key != b.key ? a.key < b.key : a.seq < b.seq;
        });
    }

    for (const Ready& r : ready) {
        Task* t = byEntry(r.slot, r.token);
        if (!t) continue;  // stopped by something that ran earlier this step
        t->wait = WaitKind::None;
        if (t->invokeFn) {
            auto fn = std::move(t->invokeFn);
            // The task ends before its function runs, so the function can schedule or cancel
            // freely; `t` must not be used after this.
            finish(r.slot);
            fn();
            continue;
        }
        resume(r.slot);
    }
}

}  // namespace engine
