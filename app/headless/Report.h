/*
 * Declares the parts of the report as separate JSON values, with SceneChange as the record behind
 * the scene list.
 */
#pragma once
// The JSON report trainsim-headless prints.
#include <nlohmann/json.hpp>

#include "engine/Engine.h"

struct SceneChange {
    double t;
    std::string name;
};

nlohmann::json settingsReport(const engine::StoredSettings& settings);
nlohmann::json logReport(const engine::Log& log);
nlohmann::json scenesReport(const std::vector<SceneChange>& changes);
