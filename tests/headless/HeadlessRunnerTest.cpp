// Runs the trainsim-headless program on small content and scenarios, as level designers
// and CI do, and reads its exit status and JSON report.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// The status stays -1 when the pipe cannot be opened or the program does not exit normally, so it
// matches none of the codes 0, 1 and 2 that the tests expect. The report is a JSON null until
// output has been parsed and a discarded value when the parse fails.
struct HeadlessRun {
    int status = -1;
    std::string out;
    std::string err;
    nlohmann::json report;
};

const std::string kContent = std::string(TRAINSIM_TEST_CONTENT);
// The scenarios directory is a sibling of the content directory. The trailing slash lets a test
// append a bare file name.
const std::string kScenarios = std::string(TRAINSIM_TEST_CONTENT) + "/../scenarios/";

// The arguments go to the shell as written, so one string can hold several options. Pass false for
// memorySettings when a run has to read or write stored settings.
HeadlessRun runHeadless(const std::string& args, bool memorySettings = true) {
    HeadlessRun r;
    // One file per run and process: ctest runs these tests side by side.
    static int runs = 0;
    // The process id separates test processes running at once, and the counter separates runs
    // inside one process.
    std::string errFile = ::testing::TempDir() + "headless-stderr-" + std::to_string(::getpid()) + "-" +
                          std::to_string(++runs) + ".txt";
    // popen captures standard output alone, so standard error goes to a file. Mixing the two would
    // spoil the JSON report.
    std::string cmd = std::string(TRAINSIM_HEADLESS_BIN) + (memorySettings ? " --memory-settings" : "") +
                      " --content " + kContent + " " + args +
                      " 2>" + errFile;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // pclose waits for the program to end, so the error file is complete before it is read below.
    int raw = pclose(p);
    // The exit code has a meaning only after a normal exit; a program killed by a signal gives -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        while ((n = fread(buf.data(), 1, buf.size(), e)) > 0) r.err.append(buf.data(), n);
        fclose(e);
    }
    std::remove(errFile.c_str());
    // The last argument turns exceptions off: empty or broken output gives a discarded value,
    // which the tests check with is_discarded().
    r.report = nlohmann::json::parse(r.out, nullptr, false);
    return r;
}

}  // namespace

TEST(HeadlessRunner, RunsTheFirstSceneOfTheBuildListForTheAskedFrames) {
    HeadlessRun r = runHeadless("--frames 30");
    ASSERT_EQ(0, r.status) << r.err;
    ASSERT_FALSE(r.report.is_discarded()) << r.out;
    EXPECT_EQ(30, r.report["frames"]);
    ASSERT_EQ(1u, r.report["scenes"].size());
    EXPECT_EQ("Panel", r.report["scenes"][0]["name"]);
    EXPECT_TRUE(r.report["passed"]);
}

// The timed steps add up to 2.25 s, which is 135 frames at 60 a second, so the lower bound of 134
// leaves one frame of slack.
TEST(HeadlessRunner, AScenarioThatPassesExitsZeroWithEveryStepOk) {
    HeadlessRun r = runHeadless("--scenario " + kScenarios + "passes.json");
    ASSERT_EQ(0, r.status) << r.err << r.out;
    EXPECT_TRUE(r.report["passed"]);
    for (const auto& s : r.report["steps"]) EXPECT_TRUE(s["ok"].get<bool>()) << s.dump();
    EXPECT_EQ(17u, r.report["steps"].size());
    EXPECT_EQ(250, r.report["settings"]["Cash"]);
    EXPECT_EQ("Ann", r.report["settings"]["PlayerName"]);
    // 1.5 s of game time, 0.5 s real and a 0.25 s key hold at 60 frames a second.
    EXPECT_GE(r.report["frames"].get<int>(), 134);
}

struct FailingCase {
    const char* file;
    // Zero-based, so it is also the number of steps that passed before the failure.
    int failedIndex;
    const char* detailFragment;
};

class HeadlessFailingScenario : public ::testing::TestWithParam<FailingCase> {};

TEST_P(HeadlessFailingScenario, StopsAtTheFailingStepAndNamesIt) {
    const FailingCase c = GetParam();
    HeadlessRun r = runHeadless(std::string("--scenario ") + kScenarios + c.file);
    EXPECT_EQ(1, r.status) << r.err;
    ASSERT_FALSE(r.report.is_discarded()) << r.out;
    EXPECT_FALSE(r.report["passed"]);
    const auto& steps = r.report["steps"];
    // The report ends with the failed step: an index of 2 means three entries. This has to be an
    // ASSERT, because steps.back() below needs a non-empty list.
    ASSERT_EQ(static_cast<size_t>(c.failedIndex + 1), steps.size()) << "nothing runs after the failed step";
    EXPECT_EQ(c.failedIndex, steps.back()["index"]);
    EXPECT_FALSE(steps.back()["ok"]);
    EXPECT_NE(std::string::npos, steps.back()["detail"].get<std::string>().find(c.detailFragment))
        << steps.back()["detail"];
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadlessFailingScenario,
                         ::testing::Values(FailingCase{"fails-at-step-2.json", 2, "reads \"pressed\""},
                                           FailingCase{"locked-button.json", 0, "did not take the tap"},
                                           FailingCase{"times-out.json", 0, "timed out"},
                                           FailingCase{"no-such-object.json", 0, "no object with id \"nobody\""},
                                           FailingCase{"set-nobody.json", 0, "no live Toggle"}));

TEST(HeadlessRunner, AMalformedScenarioFailsWithOneLineNamingTheStep) {
    HeadlessRun r = runHeadless("--scenario " + kScenarios + "bad-step.json");
    // Status 2 means the input could not be run at all, while 1 means a scenario ran and failed.
    EXPECT_EQ(2, r.status);
    EXPECT_TRUE(r.out.empty()) << "no report for a file that cannot be run";
    EXPECT_NE(std::string::npos, r.err.find("step 1")) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("unknown step")) << r.err;
    // Counting line breaks proves the message is exactly one line, ended by a newline.
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
}

TEST(HeadlessRunner, BadContentFailsWithOneLineNamingTheSceneFile) {
    HeadlessRun r = runHeadless("--scene Missing");
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("Missing")) << r.err;
    // A scene name that climbs out of the content directory gets the same status as a scene that
    // does not exist.
    HeadlessRun refused = runHeadless("--scene ../secrets");
    EXPECT_EQ(2, refused.status);
    HeadlessRun badOption = runHeadless("--frames lots");
    EXPECT_EQ(2, badOption.status);
}

TEST(HeadlessRunner, StoredSettingsPersistInTheDataDirectoryBetweenRuns) {
    std::string dir = ::testing::TempDir() + "headless-data-" + std::to_string(::getpid());
    // Both runs share one directory and leave out --memory-settings. The second plays no scenario,
    // so the values it reports must come from what the first one stored.
    HeadlessRun first = runHeadless("--data-dir " + dir + " --scenario " + kScenarios + "passes.json", false);
    ASSERT_EQ(0, first.status) << first.err;
    HeadlessRun second = runHeadless("--data-dir " + dir + " --frames 1", false);
    ASSERT_EQ(0, second.status) << second.err;
    EXPECT_EQ(250, second.report["settings"]["Cash"]);
    EXPECT_EQ("Ann", second.report["settings"]["PlayerName"]);
}
