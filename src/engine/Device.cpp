/*
 * Screens web addresses and hands accepted ones to an external opener program without waiting for
 * it. openUrl() checks the address, starts the opener through spawn() and files a record whatever
 * the outcome. Started process ids stay in running_ until reap(), called from frameStart() and the
 * destructor, collects their exit status and writes it into the matching record. No call blocks on
 * a child, so frameStart() must keep being called for ended openers to be collected.
 */
#include "engine/Device.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/Engine.h"

extern char** environ;

namespace engine {

namespace {

// Printable for a log line: control and non-ASCII bytes as \xNN, long addresses cut.
std::string printable(std::string_view text) {
    constexpr size_t kMaxShown = 200;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kMaxShown; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            // A backslash, an x, two digits and the terminator take exactly five bytes.
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    if (text.size() > kMaxShown) out += "...";
    return out;
}

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

Device::Device(Engine& engine) : engine_(engine) {}

Device::~Device() { reap(); }

void Device::frameStart() { reap(); }

void Device::setUrlOpener(std::vector<std::string> command) {
    // An unusable command keeps the previous opener, since openUrl() and its log message rely on
    // opener_ having a first word.
    if (command.empty() || command.front().empty()) return;
    opener_ = std::move(command);
}

// Returns the reason for refusing, or an empty string to accept. Characters are screened before
// the address is split, so the parts examined below hold only printable ASCII without spaces.
std::string Device::urlRefusal(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > kMaxUrlLength) return "the address is longer than " + std::to_string(kMaxUrlLength) + " characters";
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) return "the address contains a control character";
        if (c == ' ') return "the address contains a space";
        if (c >= 0x80) return "the address contains a character that is not percent-encoded";
    }
    size_t colon = url.find(':');
    std::string_view scheme = colon == std::string_view::npos ? std::string_view() : url.substr(0, colon);
    if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front())) ||
        !std::all_of(scheme.begin(), scheme.end(), isSchemeChar))
        return "the address has no scheme";
    std::string lower = lowered(scheme);
    if (lower != "http" && lower != "https") return "only http and https addresses are opened, not " + lower + ":";
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return "the address has no host";
    size_t authorityEnd = rest.find_first_of("/?#", 2);
    std::string_view authority = rest.substr(2, authorityEnd == std::string_view::npos ? std::string_view::npos : authorityEnd - 2);
    // The host follows the last @, so an authority of user@:80 leaves ":80" and is refused for
    // having no host.
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (host.empty() || host.front() == ':') return "the address has no host";
    return "";
}

bool Device::openUrl(std::string_view url) {
    UrlOpenRecord record;
    record.url = std::string(url);
    record.reason = urlRefusal(url);
    if (!record.reason.empty()) {
        record.refused = true;
        engine_.log().warning("Refused to open the address \"" + printable(url) + "\": " + record.reason);
        opens_.push_back(std::move(record));
        return false;
    }
    record.argv = opener_;
    // The address is passed as one argument with no shell in between, so & or ; in a query does
    // not split the command.
    record.argv.push_back(record.url);
    // With spawning off the call still counts as a success, and the record shows the command that
    // would have run.
    if (!spawning_) {
        opens_.push_back(std::move(record));
        return true;
    }
    int error = 0;
    record.pid = spawn(record.argv, error);
    record.spawned = record.pid > 0;
    record.spawnError = error;
    if (record.spawned) running_.push_back(record.pid);
    else engine_.log().warning("Could not start " + printable(opener_.front()) + " to open an address: " + std::strerror(error));
    bool started = record.spawned;
    opens_.push_back(std::move(record));
    return started;
}

pid_t Device::spawn(const std::vector<std::string>& argv, int& errorOut) {
    // The pointers borrow from argv, which must stay unchanged until posix_spawnp returns. The
    // const_cast only meets its signature; the strings are not modified.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The opener must not write into our stdout (the headless report) nor hold our files.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Closing starts at 3, so stderr stays shared with this process.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
#endif

    // Signals we may block or ignore are given back their defaults in the child.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int sig : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, sig);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    // Without these flags the signal mask and default set above would be ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // posix_spawnp searches PATH for a bare name and returns the error number itself, so errno is
    // not consulted.
    int rc = posix_spawnp(&pid, args[0], &files, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        errorOut = rc;
        return 0;
    }
    errorOut = 0;
    return pid;
}

void Device::reap() {
    for (size_t i = 0; i < running_.size();) {
        int status = 0;
        pid_t pid = running_[i];
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++i;
            continue;  // still running, or ask again next frame
        }
        // Ended (or already reaped elsewhere: -1 and ECHILD); either way stop asking.
        int exitStatus = r < 0 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // The index is not advanced, because erasing moves the next process id into this slot.
        running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(i));
        // Searched newest first, since the system may reuse a process id; records that already
        // have a status are passed over.
        for (auto it = opens_.rbegin(); it != opens_.rend(); ++it)
            if (it->pid == pid && !it->exitStatus) {
                // A normal exit keeps its code, death by signal 9 becomes 128 + 9 = 137, and -1
                // means no status could be had.
                it->exitStatus = exitStatus;
                break;
            }
        if (exitStatus != 0) engine_.log().warning("The address opener exited with status " + std::to_string(exitStatus));
    }
}

}  // namespace engine
