/*
 * Converts settings, log lines and scene changes into JSON values, one function each, without
 * changing the input.
 */
#include "Report.h"

using nlohmann::json;

json settingsReport(const engine::StoredSettings& settings) {
    // Starts as an object so that no entries yields {} rather than null.
    json out = json::object();
    for (const auto& e : settings.entries()) {
        // Reading by stored type keeps numbers as JSON numbers instead of text.
        switch (e.type) {
            case engine::StoredType::Int: out[e.key] = settings.getInt(e.key); break;
            case engine::StoredType::Float: out[e.key] = settings.getFloat(e.key); break;
            case engine::StoredType::String: out[e.key] = settings.getString(e.key); break;
        }
    }
    return out;
}

json logReport(const engine::Log& log) {
    json out = json::array();
    // Every level other than Warning is written as "debug".
    for (const auto& l : log.lines())
        out.push_back({{"t", l.gameTime},
                       {"real", l.realTime},
                       {"frame", l.frame},
                       {"level", l.level == engine::LogLevel::Warning ? "warning" : "debug"},
                       {"text", l.text}});
    return out;
}

json scenesReport(const std::vector<SceneChange>& changes) {
    json out = json::array();
    for (const auto& c : changes) out.push_back({{"t", c.t}, {"name", c.name}});
    return out;
}
