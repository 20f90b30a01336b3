// The game's own content, played end to end by its scenarios: the level loads to "Done",
// the train drives, stops at the pick-up station, boards, leaves, lets the passengers off
// at the drop-off and the level completes with the reward paid.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct ScenarioRun {
    int status = -1;
    nlohmann::json report;
};

ScenarioRun play(const std::string& scenario) {
    const std::string content = TRAINSIM_SOURCE_CONTENT;
    std::string cmd = std::string(TRAINSIM_HEADLESS_BIN) + " --memory-settings --content " + content +
                      " --scenario " + content + "/scenarios/" + scenario + " 2>/dev/null";
    ScenarioRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.report = nlohmann::json::parse(out, nullptr, false);
    return r;
}

std::string failedStep(const nlohmann::json& report) {
    if (report.is_discarded()) return "no report";
    for (const auto& s : report["steps"])
        if (!s["ok"].get<bool>()) return s.dump();
    return "";
}

}  // namespace

class ContentScenario : public ::testing::TestWithParam<const char*> {};

TEST_P(ContentScenario, PassesEveryStep) {
    ScenarioRun r = play(GetParam());
    EXPECT_EQ(0, r.status) << failedStep(r.report);
    ASSERT_FALSE(r.report.is_discarded());
    EXPECT_TRUE(r.report["passed"]);
    bool done = false;
    for (const auto& l : r.report["log"]) done = done || l["text"] == "Done";
    EXPECT_TRUE(done) << "the level bootstrap reached its end";
    // A warning from shipped content is a fault in the content (a missing clip, a
    // dangling reference, a zone on the wrong object), even when the run still passes.
    for (const auto& l : r.report["log"])
        EXPECT_NE("warning", l["level"]) << l["text"];
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentScenario,
                         ::testing::Values("drive.json", "station-stop.json", "auto-drive.json", "rain.json"),
                         [](const auto& info) {
                             // "station-stop.json" -> "StationStop"
                             std::string name;
                             bool upper = true;
                             for (const char* c = info.param; *c && *c != '.'; ++c) {
                                 if (*c == '-') {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                                 upper = false;
                             }
                             return name;
                         });

TEST(ContentScenario, PaysTheLevelRewardOnCompletion) {
    ScenarioRun r = play("station-stop.json");
    ASSERT_FALSE(r.report.is_discarded());
    EXPECT_EQ(100, r.report["settings"]["Cash"]);
    EXPECT_EQ(1, r.report["settings"]["P_Level"]);
}
