#pragma once
// The phone the game runs on: installed memory, model name, network reachability, the
// screen-sleep setting, and opening a web address in the system browser.
//
// Readings are settings (fixed defaults, set by tests and scenarios), so a run behaves
// the same on every machine. Web addresses open through posix_spawnp of an opener
// program with an argument vector, never through a shell; spawning is off until the
// windowed program turns it on, so tests and the headless runner only record.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "engine/Describe.h"
#include "engine/Service.h"

namespace engine {

class Engine;

enum class NetworkReachability { None, Carrier, Wifi };

inline std::span<const EnumName> enumNames(NetworkReachability) {
    static const EnumName names[] = {{"None", 0}, {"Carrier", 1}, {"Wifi", 2}};
    return names;
}

// One call of Device::openUrl, as tests read it.
struct UrlOpenRecord {
    std::string url;
    bool refused = false;
    std::string reason;              // why it was refused
    std::vector<std::string> argv;   // what is (or, with spawning off, would be) started
    bool spawned = false;
    int spawnError = 0;              // errno of a failed spawn
    pid_t pid = 0;
    std::optional<int> exitStatus;   // once the opener has ended and was reaped
};

class Device : public Service {
public:
    static constexpr size_t kMaxUrlLength = 4096;

    explicit Device(Engine& engine);
    ~Device() override;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Reaps openers that have ended (never waits for one).
    void frameStart() override;

    // Installed memory in megabytes; negative values are stored as 0.
    int systemMemoryMB() const { return memoryMB_; }
    void setSystemMemoryMB(int megabytes) { memoryMB_ = megabytes < 0 ? 0 : megabytes; }

    // The model name, or nothing when the platform cannot tell it.
    std::optional<std::string> model() const { return model_; }
    void setModel(std::optional<std::string> model) { model_ = std::move(model); }

    NetworkReachability networkReachability() const { return network_; }
    void setNetworkReachability(NetworkReachability r) { network_ = r; }
    bool internetReachable() const { return network_ != NetworkReachability::None; }

    // Keeps the screen from dimming or sleeping while set.
    bool neverSleep() const { return neverSleep_; }
    void setNeverSleep(bool on) { neverSleep_ = on; }

    // Opens an http or https address in the system browser; true when it was started (or,
    // with spawning off, would have been). Anything else is refused with a warning.
    bool openUrl(std::string_view url);
    // Empty when the address may be opened, else why not.
    static std::string urlRefusal(std::string_view url);

    bool urlSpawning() const { return spawning_; }
    void setUrlSpawning(bool on) { spawning_ = on; }
    // The opener's leading arguments (the program first, found on PATH); the address is
    // appended as the last argument. Default {"xdg-open"}. An empty list is ignored.
    void setUrlOpener(std::vector<std::string> command);
    const std::vector<std::string>& urlOpener() const { return opener_; }

    const std::vector<UrlOpenRecord>& urlOpens() const { return opens_; }
    void clearUrlOpens() { opens_.clear(); }

private:
    // Starts argv; the child's pid, or 0 with errorOut set.
    static pid_t spawn(const std::vector<std::string>& argv, int& errorOut);
    void reap();

    Engine& engine_;
    int memoryMB_ = 4096;
    std::optional<std::string> model_ = std::string("Simulated Phone");
    NetworkReachability network_ = NetworkReachability::Wifi;
    bool neverSleep_ = false;
    bool spawning_ = false;
    std::vector<std::string> opener_{"xdg-open"};
    std::vector<UrlOpenRecord> opens_;
    std::vector<pid_t> running_;  // started openers not reaped yet
};

}  // namespace engine
