#pragma once
// The app-services SDK the game starts at launch: a dependency check that runs in the
// background and reports its status on a later frame. The status it reports is a
// setting, so tests and scenarios can take every path.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/Describe.h"
#include "engine/Service.h"

namespace engine {

class Engine;

enum class DependencyStatus { Available, Missing, Disabled, Invalid, PermissionDenied, UpdateRequired, Updating, Other };

inline std::span<const EnumName> enumNames(DependencyStatus) {
    static const EnumName names[] = {{"Available", 0},        {"Missing", 1},        {"Disabled", 2}, {"Invalid", 3},
                                     {"PermissionDenied", 4}, {"UpdateRequired", 5}, {"Updating", 6}, {"Other", 7}};
    return names;
}
// The status's name, for log lines ("?" outside the enum).
const char* dependencyStatusName(DependencyStatus status);

class AppServices : public Service {
public:
    using StatusCallback = std::function<void(DependencyStatus)>;

    // The SDK's default application object.
    struct App {
        std::string name = "[DEFAULT]";
    };

    explicit AppServices(Engine& engine);

    // Checks (and would fix) the SDK's dependencies; `done` runs on the main thread on a
    // later frame, checkSeconds() of real time after the call, with the configured
    // status. Capture an engine::Ref to a component, not `this`.
    void checkAndFixDependencies(StatusCallback done);

    // Frame step 2: delivers the checks that have finished.
    void frameStart() override;

    // The status the next check reports; Available by default.
    DependencyStatus checkResult() const { return result_; }
    void setCheckResult(DependencyStatus status) { result_ = status; }
    // Real seconds a check takes; <= 0: it finishes on the next frame.
    double checkSeconds() const { return checkSeconds_; }
    void setCheckSeconds(double seconds) { checkSeconds_ = seconds > 0 ? seconds : 0; }

    // There once a check has reported Available; null before.
    const App* defaultApp() const { return available_ ? &app_ : nullptr; }
    int checkCount() const { return checks_; }
    size_t pendingChecks() const { return pending_.size(); }

private:
    struct Pending {
        double due = 0;
        long queuedFrame = 0;
        DependencyStatus status = DependencyStatus::Available;
        StatusCallback done;
    };

    Engine& engine_;
    DependencyStatus result_ = DependencyStatus::Available;
    double checkSeconds_ = 0.1;
    App app_;
    bool available_ = false;
    int checks_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace engine
