/*
 * Runs each dependency check as a timed queue entry rather than real work. A request is stored
 * with its due time and frame number, and frameStart later hands the finished ones to their
 * callbacks in request order. A check queued during the current frame waits for a later one, even
 * with a zero duration.
 */
#include "engine/AppServices.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"

namespace engine {

const char* dependencyStatusName(DependencyStatus status) {
    for (const EnumName& n : enumNames(status))
        if (n.value == static_cast<int>(status)) return n.name;
    return "?";
}

AppServices::AppServices(Engine& engine) : engine_(engine) {}

void AppServices::checkAndFixDependencies(StatusCallback done) {
    ++checks_;
    // The status is copied here, so a later setCheckResult does not alter a check already queued.
    pending_.push_back({engine_.time().realtimeSinceStartup() + checkSeconds_, engine_.time().frameCount(), result_, std::move(done)});
}

void AppServices::frameStart() {
    if (pending_.empty()) return;
    const double now = engine_.time().realtimeSinceStartup() + Time::kRealTimeSlack;
    const long frame = engine_.time().frameCount();
    // Take the finished checks out first: a callback may start another check.
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [&](const Pending& p) { return p.queuedFrame >= frame || p.due > now; });
    std::vector<Pending> due(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
    pending_.erase(notDue, pending_.end());
    for (Pending& p : due) {
        // Set before the callback runs, so defaultApp() is already non-null inside it; a later
        // unsuccessful check does not clear it.
        if (p.status == DependencyStatus::Available) available_ = true;
        if (!p.done) continue;
        try {
            p.done(p.status);
        } catch (const std::exception& e) {
            engine_.log().warning(std::string("An app-services callback threw: ") + e.what());
        } catch (...) {
            engine_.log().warning("An app-services callback threw");
        }
    }
}

}  // namespace engine
