/*
 * Carries out scenario steps in order against the running engine. run() hands each step to
 * runStep(), which picks a handler by kind; the handler returns success and fills `detail`, and
 * both go into the report. Time passes only through stepFrame_, which the wait, until and key
 * handlers call, as does a set whose target is not live yet. That callback must advance the
 * engine's clocks, or these loops do not end. click, fill, slider, call and expect step no frame.
 */
#include "ScenarioRunner.h"

#include <cmath>

#include "UiActions.h"
#include "engine/JsonFieldReader.h"

using nlohmann::json;

namespace {

// Real seconds a step may take before it is given up as stuck (the game clock may stand
// still, e.g. at time scale 0, and a game-time wait would never end).
double realBudget(double gameSeconds) { return 10.0 * gameSeconds + 60.0; }

// How long a `set` waits for the first live component of its type.
constexpr double kSetWaitSeconds = 10.0;

// Formats a field value for report details. Lists recurse per element, strings are quoted without
// escaping and objects appear by name, so the result is for reading, not for parsing.
std::string show(const engine::FieldValue& v) {
    if (v.isList) {
        std::string s = "[";
        for (size_t i = 0; i < v.list.size(); ++i) s += (i ? ", " : "") + show(v.list[i]);
        return s + "]";
    }
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "null";
            else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return "\"" + x + "\"";
            else if constexpr (std::is_same_v<T, engine::SceneObject*>) return x ? "object " + x->name() : "null";
            else return json(x).dump();
        },
        v.value);
}

// Compares a field with the JSON a scenario wrote. Lists must match in length and element by
// element, and true does not equal 1. Whole-number fields compare exactly with JSON integers;
// other numbers get a tolerance of 1e-4 that absorbs float rounding, so 0.1 held as a float, about
// 0.1000000015, still matches 0.1.
bool equalsValue(const engine::FieldValue& v, const json& want) {
    if (v.isList) {
        if (!want.is_array() || want.size() != v.list.size()) return false;
        for (size_t i = 0; i < v.list.size(); ++i)
            if (!equalsValue(v.list[i], want[i])) return false;
        return true;
    }
    if (auto* b = std::get_if<bool>(&v.value)) return want.is_boolean() && want.get<bool>() == *b;
    if (auto* i = std::get_if<long long>(&v.value)) {
        if (want.is_number_integer()) return want.get<long long>() == *i;
        return want.is_number() && std::fabs(want.get<double>() - static_cast<double>(*i)) < 1e-4;
    }
    if (auto* d = std::get_if<double>(&v.value)) return want.is_number() && std::fabs(want.get<double>() - *d) < 1e-4;
    if (auto* s = std::get_if<std::string>(&v.value)) return want.is_string() && want.get<std::string>() == *s;
    // JSON null matches only a null reference; a string matches either the object's data id or its
    // name.
    if (auto* o = std::get_if<engine::SceneObject*>(&v.value)) {
        if (want.is_null()) return *o == nullptr;
        return want.is_string() && *o && ((*o)->dataId() == want.get<std::string>() || (*o)->name() == want.get<std::string>());
    }
    return want.is_null();
}

}  // namespace

// Answers one condition without stepping a frame. It expects a shape accepted by checkCondition,
// with exactly one kind present. `detail` describes what was found whether or not the condition
// holds, because until() quotes it on timeout.
bool ScenarioRunner::holds(const json& c, std::string& detail) {
    detail.clear();
    const json want = c.contains("equals") ? c["equals"] : json(true);
    if (c.contains("log")) {
        std::string text = c["log"].get<std::string>();
        bool found = engine_.log().contains(text);
        // Without "equals" the text must be present; with any value other than true, such as
        // false, it must be absent.
        bool wanted = !c.contains("equals") || c["equals"] == true;
        detail = found ? "log has \"" + text + "\"" : "no log line has \"" + text + "\"";
        return found == wanted;
    }
    if (c.contains("active")) {
        std::string error;
        engine::SceneObject* o = address_.object(c["active"].get<std::string>(), error);
        bool wanted = want.is_boolean() ? want.get<bool>() : true;
        if (!o) {
            detail = error;
            // An object that is not there counts as inactive.
            return !wanted;
        }
        detail = o->name() + (o->activeInHierarchy() ? " is active" : " is inactive");
        return o->activeInHierarchy() == wanted;
    }
    if (c.contains("key")) {
        std::string key = c["key"].get<std::string>();
        auto& s = engine_.settings();
        // A key that is not stored fails whatever "equals" says, null included.
        if (!s.hasKey(key)) {
            detail = "key \"" + key + "\" is not stored";
            return false;
        }
        // The entries are scanned for the stored type, which decides the getter and the JSON type
        // "equals" must have: a String entry "5" does not match the number 5.
        for (const auto& e : s.entries()) {
            if (e.key != key) continue;
            detail = "\"" + key + "\" = " + e.value;
            switch (e.type) {
                case engine::StoredType::Int:
                    return want.is_number() && std::fabs(want.get<double>() - s.getInt(key)) < 1e-9;
                case engine::StoredType::Float:
                    return want.is_number() && std::fabs(want.get<double>() - s.getFloat(key)) < 1e-4;
                case engine::StoredType::String:
                    return want.is_string() && want.get<std::string>() == s.getString(key);
            }
        }
        return false;
    }
    if (c.contains("field")) {
        FieldAddress f;
        std::string error;
        if (!address_.field(c["field"].get<std::string>(), f, error)) {
            detail = error;
            return false;
        }
        engine::FieldValue v = address_.value(f, error);
        if (!error.empty()) {
            detail = error;
            return false;
        }
        detail = c["field"].get<std::string>() + " = " + show(v);
        return equalsValue(v, want);
    }
    if (c.contains("text")) {
        std::string error;
        engine::SceneObject* o = address_.object(c["text"].get<std::string>(), error);
        if (!o) {
            detail = error;
            return false;
        }
        std::optional<std::string> text = readText(*o);
        if (!text) {
            detail = o->name() + " has no text";
            return false;
        }
        detail = o->name() + " reads \"" + *text + "\"";
        return want.is_string() && want.get<std::string>() == *text;
    }
    if (c.contains("scene")) {
        engine::Scene* s = engine_.scenes().activeScene();
        std::string name = s ? s->name : "";
        detail = "active scene is \"" + name + "\"";
        return c["scene"].get<std::string>() == name;
    }
    if (c.contains("timeScale")) {
        float ts = engine_.time().timeScale();
        detail = "time scale is " + json(ts).dump();
        return std::fabs(ts - c["timeScale"].get<double>()) < 1e-7;
    }
    detail = "unknown condition";
    return false;
}

// Steps frames until the chosen clock has advanced by `seconds`. The clock is tested before a
// frame is stepped, so a wait of 0 steps none.
bool ScenarioRunner::waitFor(double seconds, bool real, std::string& detail) {
    const double startGame = engine_.time().time();
    const double startReal = engine_.time().realtimeSinceStartup();
    for (;;) {
        double gameDone = engine_.time().time() - startGame;
        double realDone = engine_.time().realtimeSinceStartup() - startReal;
        // The 1e-9 slack keeps summed rounding from costing one more frame, for example when
        // 0.999999999999 of 1 second has passed.
        if ((real ? realDone : gameDone) >= seconds - 1e-9) break;
        // A wait of 5 game seconds gives up after more than 10 * 5 + 60 = 110 real seconds. A real
        // wait needs no such limit, as it watches that clock itself.
        if (!real && realDone > realBudget(seconds)) {
            detail = "game time stood still (time scale " + json(engine_.time().timeScale()).dump() + ")";
            return false;
        }
        stepFrame_();
    }
    detail = "waited " + json(seconds).dump() + (real ? " real s" : " s");
    return true;
}

bool ScenarioRunner::until(const ScenarioStep& step, std::string& detail) {
    const double startGame = engine_.time().time();
    const double startReal = engine_.time().realtimeSinceStartup();
    for (;;) {
        // Tested before both limits, so a condition that turns true on the very frame the timeout
        // is reached still passes, and a timeout of 0 gets one test.
        if (holds(step.condition, detail)) {
            detail += " after " + json(engine_.time().time() - startGame).dump() + " s";
            return true;
        }
        // The timeout counts game time. If that stands still, the real budget below ends the step
        // instead, after 660 real seconds for the default timeout of 60.
        if (engine_.time().time() - startGame >= step.seconds) {
            detail = "timed out after " + json(step.seconds).dump() + " s: " + detail;
            return false;
        }
        if (engine_.time().realtimeSinceStartup() - startReal > realBudget(step.seconds)) {
            detail = "timed out (game time stood still): " + detail;
            return false;
        }
        stepFrame_();
    }
}

bool ScenarioRunner::setField(const ScenarioStep& step, std::string& detail) {
    FieldAddress f;
    // The field's owner may not exist yet (a scene still loading): wait for it a while.
    const double startReal = engine_.time().realtimeSinceStartup();
    while (!address_.field(step.address, f, detail)) {
        // Only a missing component is worth waiting for; a bad address, type or field will not
        // mend itself. The test relies on the words "no live" in the message of Address::field, so
        // the two must change together.
        if (detail.find("no live") == std::string::npos) return false;
        if (engine_.time().realtimeSinceStartup() - startReal > kSetWaitSeconds) return false;
        stepFrame_();
    }
    // f.field stands for the whole list, not for the element at f.index.
    if (f.indexed) {
        detail = "cannot set one element of a list";
        return false;
    }
    engine::LoadError error;
    auto reader = engine::makeJsonFieldReader(step.value, engine_, "scenario", "/set/value", error);
    if (!reader || !f.field->read(*f.component, *reader)) {
        detail = "cannot set " + step.address + ": " + error.reason;
        return false;
    }
    detail = step.address + " set to " + step.value.dump();
    return true;
}

// Unlike setField, this does not wait: the component has to be live already. Type and operation
// are looked up before the component, so a misspelt name is reported as such even when nothing of
// that type is live.
bool ScenarioRunner::callOperation(const ScenarioStep& step, std::string& detail) {
    auto dot = step.address.find('.');
    if (dot == std::string::npos) {
        detail = "\"" + step.address + "\" is not \"Type.Operation\"";
        return false;
    }
    const engine::TypeInfo* type = registry_.find(step.address.substr(0, dot));
    if (!type) {
        detail = "no component type " + step.address.substr(0, dot);
        return false;
    }
    const engine::MethodInfo* m = type->method(step.address.substr(dot + 1));
    if (!m) {
        detail = type->name + " has no operation " + step.address.substr(dot + 1);
        return false;
    }
    engine::Component* c = address_.firstOfType(*type);
    if (!c) {
        detail = "no live " + type->name;
        return false;
    }
    engine::LoadError error;
    std::unique_ptr<engine::FieldReader> arg;
    // An explicit "arg": null still counts as given. With no "arg" the reader stays null, and
    // bind() receives null.
    if (step.hasValue) arg = engine::makeJsonFieldReader(step.value, engine_, "scenario", "/arg", error);
    if (m->takesArgument && !arg) {
        detail = step.address + " needs an \"arg\"";
        return false;
    }
    auto fn = m->bind(arg.get());
    if (!fn) {
        detail = "cannot call " + step.address + ": " + error.reason;
        return false;
    }
    fn(*c);
    detail = "called " + step.address;
    return true;
}

bool ScenarioRunner::pressKey(const ScenarioStep& step, std::string& detail) {
    if (!isKnownKey(step.address)) {
        detail = "unknown key \"" + step.address + "\"";
        return false;
    }
    engine_.input().pressKey(step.address);
    if (step.seconds > 0) {
        const double start = engine_.time().realtimeSinceStartup();
        // The do-while gives at least one frame with the key down, however short the hold. The
        // hold runs on the realtime clock, so stopped game time does not prolong it.
        do stepFrame_();
        while (engine_.time().realtimeSinceStartup() - start < step.seconds - 1e-9);
    } else {
        stepFrame_();
    }
    // Released only after the frames above have run, or none of them would see the key down. No
    // frame is stepped after the release within this step.
    engine_.input().releaseKey(step.address);
    detail = "key " + step.address + (step.seconds > 0 ? " held " + json(step.seconds).dump() + " s" : " pressed");
    return true;
}

// Shared by click, fill and slider. A target that cannot be found fails at once, so a scenario
// whose target appears later needs an until step before it.
bool ScenarioRunner::act(const ScenarioStep& step, std::string& detail) {
    std::string error;
    engine::SceneObject* o = address_.object(step.address, error);
    if (!o) {
        detail = error;
        return false;
    }
    switch (step.kind) {
        case StepKind::Click: return clickButton(*o, detail);
        case StepKind::Fill: return setFill(*o, step.value.get<float>(), detail);
        case StepKind::Slider: return setSlider(*o, step.value.get<float>(), detail);
        default: detail = "not an action"; return false;
    }
}

bool ScenarioRunner::runStep(const ScenarioStep& step, std::string& detail) {
    switch (step.kind) {
        case StepKind::Wait: return waitFor(step.seconds, false, detail);
        case StepKind::WaitReal: return waitFor(step.seconds, true, detail);
        case StepKind::Until: return until(step, detail);
        // Expect tests the condition once, now; Until repeats the same test frame by frame.
        case StepKind::Expect: return holds(step.condition, detail);
        case StepKind::Click:
        case StepKind::Fill:
        case StepKind::Slider: return act(step, detail);
        case StepKind::Key: return pressKey(step, detail);
        case StepKind::Set: return setField(step, detail);
        case StepKind::Call: return callOperation(step, detail);
    }
    // Reached only for a value outside the enum, since every kind has its own case.
    return false;
}

bool ScenarioRunner::run(const Scenario& scenario, json& report) {
    // Starts as an array so that a scenario without steps reports [] and passes.
    report = json::array();
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
        const ScenarioStep& step = scenario.steps[i];
        std::string detail;
        bool ok = runStep(step, detail);
        // Added before the result is tested, so a failing step is the last entry of the report.
        report.push_back({{"index", i}, {"step", step.raw}, {"ok", ok}, {"detail", detail}});
        if (!ok) return false;
    }
    return true;
}
