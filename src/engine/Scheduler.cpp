#include "engine/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& [id, t] : tasks_) destroyFrames(*t);
}

size_t Scheduler::routineCount() const { return tasks_.size(); }

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto task = std::make_unique<Task>();
    task->id = ++nextId_;
    task->seq = ++nextSeq_;
    task->owner = &owner;
    task->stack.push_back(routine.release());
    long id = task->id;
    Task& t = *task;
    tasks_.emplace(id, std::move(task));
    byOwner_[&owner].insert(id);
    resume(t);  // runs synchronously to its first wait
    return tasks_.count(id) ? RoutineHandle{id} : RoutineHandle{};
}

void Scheduler::invoke(Component& owner, std::function<void()> fn, double delaySeconds) {
    auto task = std::make_unique<Task>();
    task->id = ++nextId_;
    task->seq = ++nextSeq_;
    task->owner = &owner;
    task->invokeFn = std::move(fn);
    task->wait = WaitKind::Scaled;
    task->due = time_.time() + std::max(0.0, delaySeconds);
    task->notBeforeFrame = time_.frameCount() + 1;
    scaled_.push({task->due, task->seq, task->id, task->generation});
    byOwner_[&owner].insert(task->id);
    tasks_.emplace(task->id, std::move(task));
}

void Scheduler::destroyFrames(Task& task) {
    // Innermost first: a parent's frame owns nothing of its child's.
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
}

void Scheduler::finish(long id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    std::unique_ptr<Task> task = std::move(it->second);
    tasks_.erase(it);
    auto o = byOwner_.find(task->owner);
    if (o != byOwner_.end()) {
        o->second.erase(id);
        if (o->second.empty()) byOwner_.erase(o);
    }
    destroyFrames(*task);
}

void Scheduler::stop(RoutineHandle handle) {
    auto it = tasks_.find(handle.id);
    if (it == tasks_.end()) return;
    if (it->second->running) {
        // Cannot free a frame that is executing; it ends when it next suspends.
        it->second->stopRequested = true;
        return;
    }
    finish(handle.id);
}

void Scheduler::stopAll(const Component& owner, bool includeInvokes) {
    auto o = byOwner_.find(&owner);
    if (o == byOwner_.end()) return;
    std::vector<long> ids(o->second.begin(), o->second.end());
    for (long id : ids) {
        auto it = tasks_.find(id);
        if (it == tasks_.end()) continue;
        if (it->second->invokeFn && !includeInvokes) continue;
        stop(RoutineHandle{id});
    }
}

void Scheduler::cancelInvokes(const Component& owner) {
    auto o = byOwner_.find(&owner);
    if (o == byOwner_.end()) return;
    std::vector<long> ids(o->second.begin(), o->second.end());
    for (long id : ids) {
        auto it = tasks_.find(id);
        if (it != tasks_.end() && it->second->invokeFn) finish(id);
    }
}

void Scheduler::resume(Task& task) {
    long id = task.id;
    task.running = true;
    for (;;) {
        Routine::Handle h = task.stack.back();
        h.promise().wait = std::monostate{};
        h.resume();
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& e) {
                log_.warning(std::string("routine ended by an error: ") + e.what());
            } catch (...) {
                log_.warning("routine ended by an unknown error");
            }
            task.running = false;
            finish(id);
            return;
        }
        if (task.stopRequested) {
            task.running = false;
            finish(id);
            return;
        }
        if (h.done()) {
            h.destroy();
            task.stack.pop_back();
            if (task.stack.empty()) {
                task.running = false;
                finish(id);
                return;
            }
            continue;  // the parent goes on in the same frame
        }
        if (Routine::Handle child = std::exchange(h.promise().child, {})) {
            task.stack.push_back(child);
            continue;  // the child runs synchronously to its first wait
        }
        break;
    }
    task.running = false;
    file(task);
}

void Scheduler::file(Task& task) {
    auto& p = task.stack.back().promise();
    ++task.generation;
    task.notBeforeFrame = time_.frameCount() + 1;
    if (auto* w = std::get_if<WaitScaled>(&p.wait)) {
        task.wait = WaitKind::Scaled;
        task.due = time_.time() + std::max(0.0, w->seconds);
        scaled_.push({task.due, task.seq, task.id, task.generation});
    } else if (auto* r = std::get_if<WaitReal>(&p.wait)) {
        task.wait = WaitKind::Real;
        task.due = time_.realtimeSinceStartup() + std::max(0.0, r->seconds);
        real_.push({task.due, task.seq, task.id, task.generation});
    } else if (auto* pr = std::get_if<WaitPredicate>(&p.wait)) {
        task.wait = WaitKind::Predicate;
        task.predicate = std::move(pr->ready);
        predicateWaits_.push_back({task.id, task.generation});
    } else {
        // A bare suspension (or NextFrame) resumes on the next frame.
        task.wait = WaitKind::Frame;
        frameWaits_.push_back({task.id, task.generation});
    }
}

void Scheduler::runDue() {
    struct Ready {
        double key;  // where in this frame it fell due, 0..1
        long seq;
        long id;
        int generation;
    };
    std::vector<Ready> ready;
    const long frame = time_.frameCount();
    auto fraction = [](double due, double from, double to) {
        if (to <= from) return 0.0;
        return std::clamp((due - from) / (to - from), 0.0, 1.0);
    };
    auto valid = [&](long id, int gen) -> Task* {
        auto it = tasks_.find(id);
        if (it == tasks_.end() || it->second->generation != gen) return nullptr;
        return it->second.get();
    };

    std::vector<TimedEntry> deferred;
    auto drain = [&](Heap& heap, double now, double from) {
        while (!heap.empty() && heap.top().due <= now) {
            TimedEntry e = heap.top();
            heap.pop();
            Task* t = valid(e.id, e.generation);
            if (!t) continue;
            if (t->notBeforeFrame > frame) {
                deferred.push_back(e);
                continue;
            }
            ready.push_back({fraction(e.due, from, now), e.seq, e.id, e.generation});
        }
        for (auto& e : deferred) heap.push(e);
        deferred.clear();
    };
    drain(scaled_, time_.time(), time_.previousTime());
    drain(real_, time_.realtimeSinceStartup(), time_.previousRealtime());

    std::vector<std::pair<long, int>> keepFrames;
    for (auto [id, gen] : frameWaits_) {
        Task* t = valid(id, gen);
        if (!t) continue;
        if (t->notBeforeFrame > frame) keepFrames.push_back({id, gen});
        else ready.push_back({0.0, t->seq, id, gen});
    }
    frameWaits_.swap(keepFrames);

    std::vector<std::pair<long, int>> keepPredicates;
    for (auto [id, gen] : predicateWaits_) {
        Task* t = valid(id, gen);
        if (!t) continue;
        if (t->notBeforeFrame <= frame && (!t->predicate || t->predicate())) {
            ready.push_back({1.0, t->seq, id, gen});
        } else {
            keepPredicates.push_back({id, gen});
        }
    }
    predicateWaits_.swap(keepPredicates);

    std::stable_sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
        return a.key != b.key ? a.key < b.key : a.seq < b.seq;
    });

    for (const Ready& r : ready) {
        Task* t = valid(r.id, r.generation);
        if (!t) continue;  // stopped by something that ran earlier this step
        t->wait = WaitKind::None;
        if (t->invokeFn) {
            auto fn = std::move(t->invokeFn);
            finish(r.id);
            fn();
            continue;
        }
        resume(*t);
    }
}

}  // namespace engine
