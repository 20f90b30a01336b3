// Where the settings file lives: the order the candidates are tried in, the --data-dir
// flag, and making the directory.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/DataDirectory.h"
#include "support/TempDirectory.h"

using engine::DataDirectory;
using testing_support::TempDirectory;
namespace fs = std::filesystem;

namespace {

// Sets or unsets the variables the resolution reads for one test, and puts back what the
// process had afterwards.
class EnvironmentScope {
public:
    // Copies the current values, keeping a variable that is not set apart from one set to an empty
    // string, so that both states can be restored.
    EnvironmentScope() {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~EnvironmentScope() {
        // saved_ was filled in the order of kNames, so the same index belongs to the same
        // variable.
        for (size_t i = 0; i < std::size(kNames); ++i) set(kNames[i], saved_[i]);
    }
    // A copy would restore the variables a second time, possibly after another test had changed
    // them.
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    // nullopt removes the variable, while an empty string leaves it set but empty. The cases below
    // need both states.
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }

    // A test may change just these names under the scope; a variable missing here would keep its
    // changed value for the tests that follow.
    static constexpr const char* kNames[] = {"TRAINSIM_DATA_DIR", "XDG_DATA_HOME", "HOME"};

private:
    std::vector<std::optional<std::string>> saved_;
};

// Stands for "not given" in the table below. It is defined above the table because variables in
// one source file are initialized in order, and the table copies it.
const std::optional<std::string> unset;

// The home directory from the user database, read without looking at HOME, or an empty string when
// there is no entry.
std::string passwdHome() {
    const passwd* pw = getpwuid(getuid());
    return pw && pw->pw_dir ? pw->pw_dir : "";
}

std::string cwd() { return fs::current_path().string(); }

// One combination of inputs, with the path and source that must come out of it.
struct Resolution {
    const char* name;
    std::optional<std::string> argument;
    std::optional<std::string> trainsimDataDir, xdgDataHome, home;
    std::string (*expected)();  // computed, since some depend on the machine
    DataDirectory::Source source;
};
// GoogleTest calls this to describe the parameter in its output; without it the struct would be
// shown as raw bytes.
void PrintTo(const Resolution& c, std::ostream* os) { *os << c.name; }

// The order is the argument, TRAINSIM_DATA_DIR, XDG_DATA_HOME, HOME, and last the user database;
// an empty string counts as not set. The first two are used as given, and a relative path is taken
// from the current directory: "saves/../data" becomes "data" below it. The others get "trainsim"
// or ".local/share/trainsim" appended, and a relative XDG_DATA_HOME is skipped.
const Resolution kResolutions[] = {
    {"ArgumentBeatsEverything", "/games/data", "/env", "/xdg", "/home/ada", [] { return std::string("/games/data"); }, DataDirectory::Source::Argument},
    {"EnvironmentBeatsXdg", unset, "/env/trainsim-data", "/xdg", "/home/ada", [] { return std::string("/env/trainsim-data"); }, DataDirectory::Source::Environment},
    {"EmptyArgumentIsUnset", "", "/env", "/xdg", "/home/ada", [] { return std::string("/env"); }, DataDirectory::Source::Environment},
    {"XdgDataHomeGetsTrainsim", unset, unset, "/xdg/data", "/home/ada", [] { return std::string("/xdg/data/trainsim"); }, DataDirectory::Source::XdgDataHome},
    {"EmptyEnvironmentIsUnset", unset, "", "/xdg/data", "/home/ada", [] { return std::string("/xdg/data/trainsim"); }, DataDirectory::Source::XdgDataHome},
    {"HomeByDefault", unset, unset, unset, "/home/ada", [] { return std::string("/home/ada/.local/share/trainsim"); }, DataDirectory::Source::Home},
    {"EmptyXdgIsUnset", unset, unset, "", "/home/ada", [] { return std::string("/home/ada/.local/share/trainsim"); }, DataDirectory::Source::Home},
    {"RelativeXdgIsIgnored", unset, unset, "relative/data", "/home/ada", [] { return std::string("/home/ada/.local/share/trainsim"); }, DataDirectory::Source::Home},
    {"NoHomeVariableAsksTheUserDatabase", unset, unset, unset, unset, [] { return passwdHome() + "/.local/share/trainsim"; }, DataDirectory::Source::Home},
    {"RelativeArgumentIsFromTheCurrentDirectory", "saves/../data", unset, unset, "/home/ada", [] { return cwd() + "/data"; }, DataDirectory::Source::Argument},
    {"RelativeEnvironmentIsFromTheCurrentDirectory", unset, "data", unset, "/home/ada", [] { return cwd() + "/data"; }, DataDirectory::Source::Environment},
};

class DataDirectoryResolve : public ::testing::TestWithParam<Resolution> {};

TEST_P(DataDirectoryResolve, PicksTheFirstCandidateThatIsSet) {
    const auto& c = GetParam();
    // Made before the variables are changed, so that its destructor restores them even when a
    // check fails.
    EnvironmentScope scope;
    EnvironmentScope::set("TRAINSIM_DATA_DIR", c.trainsimDataDir);
    EnvironmentScope::set("XDG_DATA_HOME", c.xdgDataHome);
    EnvironmentScope::set("HOME", c.home);
    // The view points into the parameter's own string, which outlives the call.
    auto argument = c.argument ? std::optional<std::string_view>(*c.argument) : std::nullopt;
    auto d = DataDirectory::resolve(argument);
    EXPECT_EQ(d.path(), fs::path(c.expected()));
    EXPECT_EQ(d.source(), c.source);
    EXPECT_EQ(d.settingsFile(), fs::path(c.expected()) / "settings.sqlite3");
}

INSTANTIATE_TEST_SUITE_P(Order, DataDirectoryResolve, ::testing::ValuesIn(kResolutions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryEnvironment, IsPutBackAfterEachResolution) {
    // Guards the scope used above: a leaked variable would steer every later test.
    const char* before = std::getenv("TRAINSIM_DATA_DIR");
    // Copied at once, because the pointer from getenv may no longer be valid after the variable is
    // changed.
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    {
        EnvironmentScope scope;
        EnvironmentScope::set("TRAINSIM_DATA_DIR", std::string("/temporary"));
        EXPECT_EQ(DataDirectory::resolve().path(), fs::path("/temporary"));
    }
    const char* after = std::getenv("TRAINSIM_DATA_DIR");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, saved);
}

// A command line, the directory that must be read from it, and whether a warning must be logged.
// The two results are independent: a missing value warns but still keeps "/kept" from an earlier
// option.
struct ArgumentCase {
    const char* name;
    std::vector<const char*> argv;
    std::optional<std::string> expected;
    bool warns;
};
void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

// Both spellings are accepted and the last valid one wins. A following word that starts with a
// dash is not taken as the value, the flag's name must match in full, and a bare "--" ends the
// options.
const ArgumentCase kArguments[] = {
    {"Absent", {"trainsim", "--fullscreen"}, std::nullopt, false},
    {"SeparateValue", {"trainsim", "--data-dir", "/srv/train"}, "/srv/train", false},
    {"JoinedValue", {"trainsim", "--data-dir=/srv/train"}, "/srv/train", false},
    {"ValueWithSpacesAndEquals", {"trainsim", "--data-dir=/my saves/a=b"}, "/my saves/a=b", false},
    {"AmongOtherOptions", {"trainsim", "--seed", "4", "--data-dir", "d", "--headless"}, "d", false},
    {"LastOneWins", {"trainsim", "--data-dir", "/first", "--data-dir=/second"}, "/second", false},
    {"MissingValueAtTheEnd", {"trainsim", "--data-dir"}, std::nullopt, true},
    {"MissingValueBeforeAnotherOption", {"trainsim", "--data-dir", "--headless"}, std::nullopt, true},
    {"EmptyJoinedValue", {"trainsim", "--data-dir="}, std::nullopt, true},
    {"MissingValueKeepsAnEarlierOne", {"trainsim", "--data-dir=/kept", "--data-dir"}, "/kept", true},
    {"SimilarFlagIsNotIt", {"trainsim", "--data-directory=/x", "--data-dirx", "/y"}, std::nullopt, false},
    {"NothingAfterDoubleDash", {"trainsim", "--", "--data-dir", "/x"}, std::nullopt, false},
};

class DataDirectoryArgument : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(DataDirectoryArgument, IsReadFromTheCommandLine) {
    const auto& c = GetParam();
    engine::Log log;
    log.setEcho(false);
    // The vector has no null pointer after its last element, so the count is the sole limit on how
    // far the arguments may be read.
    auto got = DataDirectory::argument(static_cast<int>(c.argv.size()), c.argv.data(), log);
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(log.contains("--data-dir needs a directory"), c.warns);
}

INSTANTIATE_TEST_SUITE_P(Forms, DataDirectoryArgument, ::testing::ValuesIn(kArguments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataDirectoryCreate, MakesEveryMissingLevelPrivateToTheUser) {
    TempDirectory tmp;
    engine::Log log;
    log.setEcho(false);
    auto d = DataDirectory::resolve((tmp / "a" / "b" / "trainsim").string());
    ASSERT_TRUE(d.create(log));
    // The parents are checked too, because each level that had to be created must get the private
    // mode, not just the last one.
    for (const fs::path& p : {tmp / "a", tmp / "a" / "b", tmp / "a" / "b" / "trainsim"}) {
        struct stat st{};
        ASSERT_EQ(::stat(p.c_str(), &st), 0) << p;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << p;
        // The mask drops the file type bits and keeps the permissions: 0700 gives access to the
        // owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
    EXPECT_TRUE(d.create(log)) << "an existing directory is fine";
    // Neither the first call nor the repeated one may log anything.
    EXPECT_TRUE(log.lines().empty());
}

TEST(DataDirectoryCreate, WarnsWhenAFileIsInTheWay) {
    TempDirectory tmp;
    std::ofstream(tmp / "file") << "x";
    // The first path is itself a file; the second has a file where a parent directory is needed.
    // Each must fail with a single line that names the requested path.
    for (const fs::path& p : {tmp / "file", tmp / "file" / "trainsim"}) {
        engine::Log log;
        log.setEcho(false);
        EXPECT_FALSE(DataDirectory::resolve(p.string()).create(log)) << p;
        ASSERT_EQ(log.lines().size(), 1u) << p;
        EXPECT_NE(log.lines()[0].text.find(p.string()), std::string::npos) << log.lines()[0].text;
    }
}

}  // namespace
