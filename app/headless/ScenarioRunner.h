#pragma once
// Runs a scenario's steps against a live world, one frame at a time, and reports each
// step's outcome. The scenario stops at the first step that fails.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Address.h"
#include "Scenario.h"

class ScenarioRunner {
public:
    ScenarioRunner(engine::Engine& engine, const engine::ComponentRegistry& registry, std::function<void()> stepFrame)
        : engine_(engine), registry_(registry), address_(engine, registry), stepFrame_(std::move(stepFrame)) {}

    // True when every step passed; `report` gets one entry per step run.
    bool run(const Scenario& scenario, nlohmann::json& report);

    // A condition's truth now, with a human-readable detail.
    bool holds(const nlohmann::json& condition, std::string& detail);

private:
    bool runStep(const ScenarioStep& step, std::string& detail);
    bool waitFor(double gameSeconds, bool real, std::string& detail);
    bool until(const ScenarioStep& step, std::string& detail);
    bool act(const ScenarioStep& step, std::string& detail);
    bool setField(const ScenarioStep& step, std::string& detail);
    bool callOperation(const ScenarioStep& step, std::string& detail);
    bool pressKey(const ScenarioStep& step, std::string& detail);

    engine::Engine& engine_;
    const engine::ComponentRegistry& registry_;
    Address address_;
    std::function<void()> stepFrame_;
};
