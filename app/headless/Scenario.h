#pragma once
// A scripted scenario: where to start and the steps to run, read from a JSON file.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ScenarioStart {
    std::string scene;
    std::optional<int> mode, level, train;
    std::optional<unsigned> seed;
    nlohmann::json settings = nlohmann::json::object();  // stored keys set before the first scene
};

enum class StepKind { Wait, WaitReal, Until, Click, Fill, Slider, Key, Set, Call, Expect };

struct ScenarioStep {
    StepKind kind = StepKind::Wait;
    nlohmann::json raw;        // the step as written, for the report
    double seconds = 0;        // wait, waitReal, until's timeout, key hold
    std::string address;       // click, fill, slider, set, call, key name
    nlohmann::json value;      // fill, slider, set, call's arg
    bool hasValue = false;
    nlohmann::json condition;  // until, expect
};

struct Scenario {
    ScenarioStart start;
    std::vector<ScenarioStep> steps;
};

// Reads a scenario; on a malformed file returns nothing and sets a one-line error naming
// the step.
std::optional<Scenario> loadScenario(const std::string& file, std::string& error);
// Checks a condition object's shape ({"log": ...}, {"active": ...}, ...); empty if good.
std::string checkCondition(const nlohmann::json& c);
