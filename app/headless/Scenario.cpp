/*
 * Reads a scenario file and rejects it as a whole before any step can run. loadScenario parses the
 * text, copies the optional "start" members and passes each entry of "steps" to readStep, which
 * picks the kind from the member present and checks its operands; conditions go through
 * checkCondition. ScenarioRunner relies on this: it reads condition names and fill or slider
 * values without testing their types again.
 */
#include "Scenario.h"

#include <fstream>
#include <sstream>

using nlohmann::json;

namespace {

// The members that say what a condition tests. A new kind must be added here, to the message and
// type checks in checkCondition, and to ScenarioRunner::holds.
const char* const kConditionKinds[] = {"log", "active", "key", "field", "text", "scene", "timeScale"};

// Members are tried in the fixed order below and the first match decides, so {"wait": 1, "click":
// "#a"} is a wait and its click is ignored. On failure `why` holds only the reason; loadScenario
// adds the file and the step.
std::optional<ScenarioStep> readStep(const json& s, std::string& why) {
    if (!s.is_object()) {
        why = "a step must be an object";
        return std::nullopt;
    }
    ScenarioStep step;
    step.kind = StepKind::Wait;
    step.raw = s;
    // Callers test contains(key) first, because operator[] on a const json requires the member to
    // exist. Zero is allowed.
    auto number = [&](const char* key, double& out) {
        if (!s[key].is_number()) {
            why = std::string("\"") + key + "\" must be a number of seconds";
            return false;
        }
        out = s[key].get<double>();
        if (out < 0) {
            why = std::string("\"") + key + "\" must not be negative";
            return false;
        }
        return true;
    };
    auto address = [&](const char* key) {
        if (!s[key].is_string() || s[key].get<std::string>().empty()) {
            why = std::string("\"") + key + "\" must name an object (\"#id\" or \"Type.field\")";
            return false;
        }
        step.address = s[key].get<std::string>();
        return true;
    };
    auto needValue = [&]() {
        if (!s.contains("value")) {
            why = "missing \"value\"";
            return false;
        }
        step.value = s["value"];
        step.hasValue = true;
        return true;
    };
    if (s.contains("wait")) {
        step.kind = StepKind::Wait;
        if (!number("wait", step.seconds)) return std::nullopt;
    } else if (s.contains("waitReal")) {
        step.kind = StepKind::WaitReal;
        if (!number("waitReal", step.seconds)) return std::nullopt;
    } else if (s.contains("until")) {
        step.kind = StepKind::Until;
        step.condition = s["until"];
        if (why = checkCondition(step.condition); !why.empty()) return std::nullopt;
        // The default timeout is set first so that a "timeout" member can overwrite it.
        step.seconds = 60;
        if (s.contains("timeout") && !number("timeout", step.seconds)) return std::nullopt;
    } else if (s.contains("expect")) {
        step.kind = StepKind::Expect;
        step.condition = s["expect"];
        if (why = checkCondition(step.condition); !why.empty()) return std::nullopt;
    } else if (s.contains("click")) {
        step.kind = StepKind::Click;
        if (!address("click")) return std::nullopt;
    } else if (s.contains("fill")) {
        step.kind = StepKind::Fill;
        if (!address("fill") || !needValue()) return std::nullopt;
        if (!step.value.is_number()) {
            why = "\"value\" must be a number";
            return std::nullopt;
        }
    } else if (s.contains("slider")) {
        step.kind = StepKind::Slider;
        if (!address("slider") || !needValue()) return std::nullopt;
        if (!step.value.is_number()) {
            why = "\"value\" must be a number";
            return std::nullopt;
        }
    } else if (s.contains("key")) {
        step.kind = StepKind::Key;
        if (!address("key")) return std::nullopt;
        // Without "hold" the seconds stay 0, which pressKey takes as a single frame.
        if (s.contains("hold") && !number("hold", step.seconds)) return std::nullopt;
    } else if (s.contains("set")) {
        step.kind = StepKind::Set;
        const json& set = s["set"];
        if (!set.is_object() || !set["field"].is_string() || !set.contains("value")) {
            why = "\"set\" needs {\"field\": \"Type.field\", \"value\": ...}";
            return std::nullopt;
        }
        step.address = set["field"].get<std::string>();
        step.value = set["value"];
        step.hasValue = true;
    } else if (s.contains("call")) {
        step.kind = StepKind::Call;
        if (!address("call")) return std::nullopt;
        // The argument is optional here because only the operation itself tells whether it needs
        // one; callOperation checks that.
        if (s.contains("arg")) {
            step.value = s["arg"];
            step.hasValue = true;
        }
    } else {
        why = "unknown step (expected wait, waitReal, until, click, fill, slider, key, set, call or expect)";
        return std::nullopt;
    }
    return step;
}

}  // namespace

std::string checkCondition(const json& c) {
    if (!c.is_object()) return "a condition must be an object";
    // Counting catches both extremes: {} gives 0 and {"log": "x", "key": "y"} gives 2, and both
    // are refused.
    int kinds = 0;
    for (const char* k : kConditionKinds) kinds += c.contains(k) ? 1 : 0;
    if (kinds != 1) return "a condition names exactly one of log, active, key, field, text, scene, timeScale";
    // Catches misspelt members that would otherwise be ignored: {"log": "x", "equal": false} fails
    // on "equal".
    for (auto& [k, v] : c.items()) {
        bool known = k == "equals";
        for (const char* kind : kConditionKinds) known = known || k == kind;
        if (!known) return "unknown condition member \"" + k + "\"";
    }
    if (c.contains("log") && !c["log"].is_string()) return "\"log\" must be a string";
    if (c.contains("timeScale") && !c["timeScale"].is_number()) return "\"timeScale\" must be a number";
    for (const char* k : {"active", "key", "field", "text", "scene"})
        if (c.contains(k) && !c[k].is_string()) return std::string("\"") + k + "\" must be a string";
    // These three compare a value, so they need one. log and active fall back to true in holds(),
    // while scene and timeScale carry the wanted value themselves.
    for (const char* k : {"key", "field", "text"})
        if (c.contains(k) && !c.contains("equals")) return std::string("\"") + k + "\" needs \"equals\"";
    return "";
}

std::optional<Scenario> loadScenario(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot open the scenario file";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so bad text gives a discarded value to test below.
    json doc = json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
        error = file + ": not valid JSON";
        return std::nullopt;
    }
    // doc is not const, so looking up a missing "steps" yields null, which is not an array. An
    // empty array passes and gives a scenario without steps.
    if (!doc.is_object() || !doc["steps"].is_array()) {
        error = file + ": a scenario is {\"start\": {...}, \"steps\": [...]}";
        return std::nullopt;
    }
    Scenario sc;
    if (doc.contains("start")) {
        const json& st = doc["start"];
        if (!st.is_object()) {
            error = file + ": \"start\" must be an object";
            return std::nullopt;
        }
        for (auto& [k, v] : st.items()) {
            // Name and type are tested together, so a wrong type falls through to the error:
            // "level": 1.5 and "seed": -1 are both refused.
            if (k == "scene" && v.is_string()) sc.start.scene = v.get<std::string>();
            else if (k == "mode" && v.is_number_integer()) sc.start.mode = v.get<int>();
            else if (k == "level" && v.is_number_integer()) sc.start.level = v.get<int>();
            else if (k == "train" && v.is_number_integer()) sc.start.train = v.get<int>();
            else if (k == "seed" && v.is_number_unsigned()) sc.start.seed = v.get<unsigned>();
            else if (k == "settings" && v.is_object()) sc.start.settings = v;
            else {
                error = file + ": start." + k + ": unknown or of the wrong type";
                return std::nullopt;
            }
        }
    }
    const json& steps = doc["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        std::string why;
        auto step = readStep(steps[i], why);
        if (!step) {
            // The index counts from 0, as in the runner's report.
            error = file + ": step " + std::to_string(i) + " " + steps[i].dump() + ": " + why;
            return std::nullopt;
        }
        sc.steps.push_back(std::move(*step));
    }
    return sc;
}
