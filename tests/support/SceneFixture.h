#pragma once
// Scene-data test helpers: two small described component types covering every field kind
// the loader reads, a journal service they write their lifecycle to, and a throw-away
// content folder for files a test writes itself.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "support/World.h"

namespace testing_support {

// Lifecycle lines of the scene test types, in the order they happened.
class SceneJournal : public engine::Service {
public:
    explicit SceneJournal(engine::Engine&) {}
    std::vector<std::string> lines;
};

enum class ProbeMode { Idle, Run, Stop };
inline std::span<const engine::EnumName> enumNames(ProbeMode) {
    static const engine::EnumName names[] = {{"Idle", 0}, {"Run", 1}, {"Stop", 2}};
    return names;
}
enum class ProbeLevel { Low = 0, High = 5 };  // read by number only

struct ProbeTuning {
    float gain = 0;  // unitless
    int steps = 0;
    static void describe(engine::Record<ProbeTuning>& r) {
        r.field("gain", &ProbeTuning::gain);
        r.field("steps", &ProbeTuning::steps);
    }
};

struct ProbeClip : engine::Asset {
    static constexpr const char* kAssetKind = "clip";
    float length = 0;  // seconds
    static void describe(engine::Record<ProbeClip>& r) { r.field("length", &ProbeClip::length); }
};

// A target of references and bound calls.
class ProbeTarget : public engine::Component {
public:
    int hits = 0;
    void Hit(int n) { hits += n; }
    void Reset() { hits = 0; }
    void awake() override { journal().push_back(sceneObject().dataId() + ".awake"); }
    void onDestroy() override { journal().push_back(sceneObject().dataId() + ".onDestroy"); }
    static void describe(engine::Describe<ProbeTarget>& d) {
        d.field("hits", &ProbeTarget::hits);
        d.method("Hit", &ProbeTarget::Hit);
        d.method("Reset", &ProbeTarget::Reset);
    }

private:
    std::vector<std::string>& journal() { return engine().service<SceneJournal>().lines; }
};

// Every field kind, and an awake that reports what its references showed at that moment.
class Probe : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;  // m/s
    std::string label;
    ProbeMode mode = ProbeMode::Idle;
    ProbeLevel level = ProbeLevel::Low;
    engine::Vector3 offset;
    engine::Color tint;
    std::vector<int> list;
    ProbeTuning tuning;
    engine::Ref<engine::SceneObject> other;
    engine::Ref<ProbeTarget> target;
    std::shared_ptr<ProbeClip> clip;
    engine::Event<> onFire;

    void Fire() { onFire.invoke(); }

    void awake() override {
        std::string line = sceneObject().dataId() + ".awake";
        if (other) line += " other=" + other->dataId();
        if (target) line += " target.hits=" + std::to_string(target->hits);
        journal().push_back(line);
    }
    void onDestroy() override { journal().push_back(sceneObject().dataId() + ".onDestroy"); }

    static void describe(engine::Describe<Probe>& d) {
        d.field("flag", &Probe::flag);
        d.field("count", &Probe::count);
        d.field("speed", &Probe::speed);
        d.field("label", &Probe::label);
        d.field("mode", &Probe::mode);
        d.field("level", &Probe::level);
        d.field("offset", &Probe::offset);
        d.field("tint", &Probe::tint);
        d.field("list", &Probe::list);
        d.field("tuning", &Probe::tuning);
        d.field("other", &Probe::other);
        d.field("target", &Probe::target);
        d.field("clip", &Probe::clip);
        d.field("onFire", &Probe::onFire);
        d.method("Fire", &Probe::Fire);
    }

private:
    std::vector<std::string>& journal() { return engine().service<SceneJournal>().lines; }
};

inline void registerSceneTestTypes(engine::ComponentRegistry& r) {
    r.add<Probe>("Probe");
    r.add<ProbeTarget>("ProbeTarget");
    r.addAsset<ProbeClip>();
}

// A content folder under the system temp folder, removed again with the object.
class TempContent {
public:
    TempContent() {
        static std::atomic<int> counter{0};
        dir_ = std::filesystem::temp_directory_path() /
               ("trainsim-scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "scenes");
        std::filesystem::create_directories(dir_ / "templates");
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << text;
    }
    std::string dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

// A world over a content folder with the scene test types registered.
struct SceneWorld {
    explicit SceneWorld(const std::string& contentDir, bool withRegistry = true) : world(options(contentDir, withRegistry, registry)) {}

    static engine::EngineOptions options(const std::string& dir, bool withRegistry, engine::ComponentRegistry& r) {
        registerSceneTestTypes(r);
        engine::EngineOptions o = World::defaultOptions();
        o.contentDir = dir;
        if (withRegistry) o.registry = &r;
        return o;
    }
    std::vector<std::string>& journal() { return world->service<SceneJournal>().lines; }
    template <class T> T* componentOn(std::string_view id) {
        engine::SceneObject* o = world->findObjectByDataId(id);
        return o ? o->component<T>() : nullptr;
    }

    engine::ComponentRegistry registry;  // outlives the world
    World world;
};

}  // namespace testing_support
