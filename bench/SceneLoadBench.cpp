// Cost of loading a large scene from JSON: reading, parsing, building every object and
// component, reading every field and reference, and waking the lot.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneLoader.h"

namespace {

// Gives the loader a number, a vector and an object reference to read. The names in describe()
// must match the keys that generateScene writes.
class BenchMover : public engine::Component {
public:
    float speed = 0;
    engine::Vector3 offset;
    engine::Ref<engine::SceneObject> next;
    static void describe(engine::Describe<BenchMover>& d) {
        d.field("speed", &BenchMover::speed);
        d.field("offset", &BenchMover::offset);
        d.field("next", &BenchMover::next);
    }
};

// Covers a colour, a boolean and a string.
class BenchLamp : public engine::Component {
public:
    engine::Color color;
    bool on = false;
    std::string label;
    static void describe(engine::Describe<BenchLamp>& d) {
        d.field("color", &BenchLamp::color);
        d.field("on", &BenchLamp::on);
        d.field("label", &BenchLamp::label);
    }
};

// Covers an integer and a list, and counts its own awake calls so that the benchmark can check the
// load.
class BenchCounter : public engine::Component {
public:
    int count = 0;
    std::vector<int> steps;
    // Left out of describe(), so its value comes from awake() and not from the scene text.
    int woke = 0;
    void awake() override { ++woke; }
    static void describe(engine::Describe<BenchCounter>& d) {
        d.field("count", &BenchCounter::count);
        d.field("steps", &BenchCounter::steps);
    }
};

// Groups of four: a root and three children; every mover refers to the next object.
std::string generateScene(int objects) {
    std::string s = "{\"objects\": [\n";
    for (int i = 0; i < objects; ++i) {
        const std::string id = "o" + std::to_string(i);
        s += "{\"id\": \"" + id + "\", \"name\": \"Object " + std::to_string(i) + "\"";
        // Rounds down to the group's root: object 6 gets parent o4, since 6 - 6 % 4 is 4, while
        // object 4 has no parent. A parent thus comes earlier in the text than its children.
        if (i % 4 != 0) s += ", \"parent\": \"o" + std::to_string(i - i % 4) + "\"";
        s += ", \"transform\": {\"position\": [" + std::to_string(i) + ", 0, 1], \"rotation\": {\"euler\": [0, 45, 0]}}";
        s += ", \"components\": [";
        // Except for the last object, which wraps round to o0, each reference names an object
        // further down the text. The loader therefore meets ids whose objects it has not read yet.
        s += "{\"type\": \"BenchMover\", \"fields\": {\"speed\": 2.5, \"offset\": [1, 2, 3], \"next\": {\"ref\": \"o" +
             std::to_string((i + 1) % objects) + "\"}}}, ";
        s += "{\"type\": \"BenchLamp\", \"fields\": {\"color\": [1, 0.5, 0.25], \"on\": true, \"label\": \"lamp\"}}, ";
        s += "{\"type\": \"BenchCounter\", \"fields\": {\"count\": 7, \"steps\": [1, 2, 3, 4]}}";
        s += "]}";
        // JSON allows no comma after the last element.
        s += i + 1 < objects ? ",\n" : "\n";
    }
    s += "]}\n";
    return s;
}

// The names must equal the "type" strings in the generated scene, as the loader finds the classes
// by them.
void registerBenchTypes(engine::ComponentRegistry& registry) {
    registry.add<BenchMover>("BenchMover");
    registry.add<BenchLamp>("BenchLamp");
    registry.add<BenchCounter>("BenchCounter");
}

// The whole load: file, parse, build, awake, and freeing the parsed document.
void BM_LoadSceneFromJson(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The process id keeps benchmark processes running at the same time out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("trainsim-scene-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first load.
    std::ofstream(dir / "scenes" / "Big.json") << generateScene(n);

    // Shared by the engines of all rounds through a pointer, so it is declared outside the loop
    // and outlives each of them.
    engine::ComponentRegistry registry;
    registerBenchTypes(registry);

    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::EngineOptions o;
            o.echoLog = false;
            o.contentDir = dir.string();
            o.registry = &registry;
            engine::Engine e(std::move(o));
            // Timing covers just the loadScene call; building the engine before it and the checks
            // after it are left out.
            state.ResumeTiming();
            bool ok = e.scenes().loadScene("Big");
            state.PauseTiming();
            if (!ok) state.SkipWithError(e.scenes().lastError().message().c_str());
            auto counters = e.findObjectsOfType<BenchCounter>();
            // The size is compared first, so back() is read when all n counters are there. A woke
            // of 1 on the last one shows that it was woken, and not twice.
            if (counters.size() != static_cast<size_t>(n) || counters.back()->woke != 1)
                state.SkipWithError("not every object was built and woken");
        }  // tearing the world down is not part of the load
        // The clock has to be running again when the round ends, as the benchmark loop expects.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    // With an error code, a failed cleanup does not throw.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LoadSceneFromJson)->Arg(5000)->Unit(benchmark::kMillisecond);

// The JSON library's share: parsing the text and freeing the document again.
void BM_LoadSceneParseAndFreeOnly(benchmark::State& state) {
    // Generated once, before the loop, so building the text stays out of the timing.
    const std::string text = generateScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::LoadError error;
        // doc goes out of scope at the end of each round with the clock still running, which is
        // how freeing it gets counted.
        auto doc = engine::SceneLoader::parse(text, "scenes/Big.json", error);
        if (!doc) state.SkipWithError(error.message().c_str());
        // Keeps the compiler from dropping a result that is otherwise unused.
        benchmark::DoNotOptimize(doc);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadSceneParseAndFreeOnly)->Arg(5000)->Unit(benchmark::kMillisecond);

// Our share: objects, components, fields and references from an already parsed document.
void BM_LoadSceneBuildOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::LoadError error;
    // Parsed once and untimed; every round builds from this same document.
    auto doc = engine::SceneLoader::parse(generateScene(n), "scenes/Big.json", error);
    engine::ComponentRegistry registry;
    registerBenchTypes(registry);
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::EngineOptions o;
            o.echoLog = false;
            o.registry = &registry;
            engine::Engine e(std::move(o));
            state.ResumeTiming();
            // If the parse failed, doc is empty and the build is skipped; error then still holds
            // the parser's message, reported below.
            bool ok = doc && e.scenes().loader().buildScene(*doc, error);
            state.PauseTiming();
            if (!ok) state.SkipWithError(error.message().c_str());
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadSceneBuildOnly)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
