#pragma once
// Event with calls bound in scene data (target, operation, constant argument) followed
// by run-time listeners. Listeners added or removed while the event runs take effect
// from the next invoke.
#include <functional>
#include <string>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A call bound in scene data: resolved by the loader into a closure that checks its
// target is still alive before calling.
struct BoundCall {
    std::function<void()> call;
    std::string description;  // "target.Type.Operation", for diagnostics
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId addListener(Listener fn) {
        ListenerId id = ++nextId_;
        listeners_ = copyOnWrite();
        listeners_->push_back({id, std::move(fn)});
        return id;
    }
    void removeListener(ListenerId id) {
        listeners_ = copyOnWrite();
        std::erase_if(*listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Run-time listeners only: calls bound in scene data stay.
    void removeAllListeners() { listeners_ = std::make_shared<std::vector<Entry>>(); }

    void addBoundCall(BoundCall call) {
        bound_ = copyBound();
        bound_->push_back(std::move(call));
    }
    void clearBoundCalls() { bound_ = std::make_shared<std::vector<BoundCall>>(); }
    size_t boundCallCount() const { return bound_ ? bound_->size() : 0; }
    size_t listenerCount() const { return listeners_ ? listeners_->size() : 0; }

    void invoke(Args... args) const {
        // Hold this invoke's snapshots: edits during the calls replace the shared lists
        // instead of changing the ones being walked.
        auto bound = bound_;
        auto listeners = listeners_;
        if (bound)
            for (const auto& b : *bound)
                if (b.call) b.call();
        if (listeners)
            for (const auto& e : *listeners)
                if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::shared_ptr<std::vector<Entry>> copyOnWrite() const {
        return listeners_ ? std::make_shared<std::vector<Entry>>(*listeners_) : std::make_shared<std::vector<Entry>>();
    }
    std::shared_ptr<std::vector<BoundCall>> copyBound() const {
        return bound_ ? std::make_shared<std::vector<BoundCall>>(*bound_) : std::make_shared<std::vector<BoundCall>>();
    }
    std::shared_ptr<std::vector<BoundCall>> bound_;
    std::shared_ptr<std::vector<Entry>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
