// trainsim-headless: runs the game's scenes without a window at a fixed 1/60 s, optionally
// driven by a scripted scenario, and prints a JSON report to stdout.
#include <cstdio>
#include <iostream>

#include "HeadlessOptions.h"
#include "Report.h"
#include "Scenario.h"
#include "ScenarioRunner.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentLocation.h"
#include "engine/DataDirectory.h"
#include "engine/Engine.h"
#include "engine/EngineRegistration.h"
#include "engine/JsonFieldReader.h"
#include "engine/MemorySettings.h"
#include "engine/SqliteSettings.h"
#include "game/GameRegistration.h"

using nlohmann::json;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Gives main the exit code 2 for a run that could not be set up, apart from 1 for a scenario that
// ran and failed.
int fail(const std::string& message) {
    std::fprintf(stderr, "trainsim-headless: %s\n", message.c_str());
    return 2;
}

// Sets a described field of the first live component of a type, once one exists.
struct PendingChoice {
    std::string type, field;
    json value;
    // Set after the first attempt, successful or not, so a scene loaded later does not get the
    // value again.
    bool done = false;
};

// Runs on each scene load and after each frame. A choice whose component does not exist yet is
// left pending for the next call.
void applyChoices(engine::Engine& e, const engine::ComponentRegistry& registry, std::vector<PendingChoice>& choices) {
    Address address(e, registry);
    for (auto& c : choices) {
        if (c.done) continue;
        const engine::TypeInfo* type = registry.find(c.type);
        const auto* field = type ? type->field(c.field) : nullptr;
        engine::Component* comp = type ? address.firstOfType(*type) : nullptr;
        if (!field || !comp) continue;
        engine::LoadError error;
        auto reader = engine::makeJsonFieldReader(c.value, e, "command line", "/" + c.field, error);
        // Tried once either way: a value the field refuses will not read better later.
        if (!reader || !field->read(*comp, *reader))
            e.log().warning("cannot set " + c.type + "." + c.field + ": " + error.reason);
        c.done = true;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = parseHeadlessOptions(argc, argv, error);
    if (!parsed) return fail(error + "\n" + headlessUsage());
    // A copy, because the scenario's start block may fill in options the command line left out.
    HeadlessOptions opt = *parsed;
    if (opt.help) {
        std::fputs(headlessUsage(), stdout);
        return 0;
    }

    std::optional<Scenario> scenario;
    if (!opt.scenario.empty()) {
        scenario = loadScenario(opt.scenario, error);
        if (!scenario) return fail(error);
        // The command line wins over the scenario's own start block.
        if (opt.scene.empty()) opt.scene = scenario->start.scene;
        if (!opt.mode) opt.mode = scenario->start.mode;
        if (!opt.level) opt.level = scenario->start.level;
        if (!opt.train) opt.train = scenario->start.train;
        // Tests for presence, not for zero, so an explicit seed of 0 still beats the scenario's
        // seed.
        if (!opt.seed) opt.seed = scenario->start.seed;
    }

    engine::ComponentRegistry registry;
    engine::registerEngine(registry);
    game::registerGame(registry);

    // The settings store is opened before the engine exists, so its messages collect here and are
    // copied into the engine's log afterwards.
    engine::Log startupLog;
    startupLog.setEcho(false);
    std::unique_ptr<engine::StoredSettings> settings;
    if (opt.memorySettings) {
        settings = std::make_unique<engine::MemorySettings>();
    } else {
        std::optional<std::string_view> explicitDir;
        if (!opt.dataDir.empty()) explicitDir = opt.dataDir;
        auto dir = engine::DataDirectory::resolve(explicitDir);
        // create() is tried only when a directory was found. Failing at either step falls back to
        // memory settings, and the run goes on.
        if (dir.source() == engine::DataDirectory::Source::None || !dir.create(startupLog)) {
            startupLog.warning("no data directory: progress is kept in memory only");
            settings = std::make_unique<engine::MemorySettings>();
        } else {
            settings = engine::SqliteSettings::open(dir.settingsFile(), startupLog);
        }
    }

    engine::EngineOptions eo;
    eo.settings = std::move(settings);
    eo.seed = opt.seed.value_or(0);
    eo.contentDir = engine::locateContent(opt.content, argc > 0 ? argv[0] : "");
    eo.echoLog = false;
    // The engine gets a pointer, so the registry must outlive it. Being declared before world, it
    // is destroyed after it.
    eo.registry = &registry;
    engine::Engine world(std::move(eo));
    // Warnings stay warnings; every other level is copied as debug.
    for (const auto& l : startupLog.lines()) {
        if (l.level == engine::LogLevel::Warning) world.log().warning(l.text);
        else world.log().debug(l.text);
    }

    if (scenario) {
        // Written before the first scene loads, so its components can already read these values.
        for (auto& [key, v] : scenario->start.settings.items()) {
            // The integer test has to come first, because is_number() is also true for integers: 5
            // is stored as an int, 5.0 as a float. Booleans, null, arrays and objects reach the
            // error.
            if (v.is_number_integer()) world.settings().setInt(key, v.get<int>());
            else if (v.is_number()) world.settings().setFloat(key, v.get<float>());
            else if (v.is_string()) world.settings().setString(key, v.get<std::string>());
            else return fail(opt.scenario + ": start.settings." + key + ": a stored value is a number or a string");
        }
    }

    std::vector<PendingChoice> choices;
    if (opt.mode) choices.push_back({"GameData", "currentMode", *opt.mode});
    if (opt.level) choices.push_back({"GameData", "currentLevel", *opt.level});
    if (opt.train) choices.push_back({"GameData", "currentTrain", *opt.train});

    std::vector<SceneChange> sceneChanges;
    // Must be set before the first loadScene below, or the opening scene would be missing from the
    // report and start without its choices.
    world.scenes().sceneLoaded = [&](const engine::Scene& s) {
        sceneChanges.push_back({world.time().time(), s.name});
        applyChoices(world, registry, choices);  // before any start() of the new scene runs
    };

    if (!world.scenes().loadBuildList()) return fail(world.scenes().lastError().message());
    bool loaded = opt.scene.empty() ? world.scenes().loadScene(0) : world.scenes().loadScene(opt.scene);
    if (!loaded) return fail(world.scenes().lastError().message());

    long frames = 0;
    // The scenario runner and the loops below share this function, so frames counts the steps of
    // both. Choices are retried after each step for components created while the scene runs.
    auto stepFrame = [&] {
        world.step(kFrame);
        ++frames;
        applyChoices(world, registry, choices);
    };

    json steps = json::array();
    // Stays true when there is no scenario, so a plain run exits with 0.
    bool passed = true;
    if (scenario) {
        ScenarioRunner runner(world, registry, stepFrame);
        passed = runner.run(*scenario, steps);
    }
    // These frames come on top of those the scenario stepped, even when it failed. A frame count
    // takes precedence over seconds.
    if (opt.frames) {
        for (long i = 0; i < *opt.frames; ++i) stepFrame();
    } else if (opt.seconds) {
        // The added 0.5 rounds to the nearest frame. The float step is slightly more than 1/60, so
        // 2 seconds divide to just under 120, and truncation alone would give 119 frames.
        long n = static_cast<long>(*opt.seconds / kFrame + 0.5);
        for (long i = 0; i < n; ++i) stepFrame();
    } else if (!scenario) {
        for (int i = 0; i < 60; ++i) stepFrame();  // one second by default
    }

    json report = {{"passed", passed},
                   {"steps", steps},
                   {"settings", settingsReport(world.settings())},
                   {"log", logReport(world.log())},
                   {"scenes", scenesReport(sceneChanges)},
                   {"frames", frames}};
    std::cout << report.dump(2) << std::endl;
    return passed ? 0 : 1;
}
