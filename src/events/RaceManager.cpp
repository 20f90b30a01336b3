/*
 * Makes the level known to the GameManager as a race in start(), and runs the start countdown once
 * BeginRaceCounter is called. The countdown is a routine that steps through the HUD images one,
 * two, three and go, showing each and hiding the one before. At its end it switches on the
 * opponent's engine, the controls and the player's engine with no wait between them.
 */
#include "events/RaceManager.h"

#include "core/GameManager.h"
#include "core/TrainLocomotive.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "engine/Describe.h"
#include "railway/SplineBasedLocomotive.h"

void RaceManager::describe(engine::Describe<RaceManager>& d) {
    // The opponent train, whose locomotive starts with the player's.
    d.field("oponentTrain", &RaceManager::oponentTrain);
    d.method("BeginRaceCounter", &RaceManager::BeginRaceCounter);
}

void RaceManager::start() {
    GameManager* gm = GameManager::Instance.get();
    if (!gm) {
        warn("finds no GameManager to register the race with");
        return;
    }
    gm->raceManager.reset(this);
}

void RaceManager::BeginRaceCounter() { startRoutine(RaceCounter()); }

// The waits add up to 1 + 3 * 1.8 + 1 = 7.4 seconds before the engines go on. No object pointer is
// used across a wait; each is fetched again afterwards.
engine::Routine RaceManager::RaceCounter() {
    // The HUD is looked up at every step: the countdown ends when it has gone.
    auto image = [this](engine::Ref<engine::SceneObject> UIManager::*field, const char* name) -> engine::SceneObject* {
        UIManager* ui = UIManager::Instance.get();
        // A missing HUD and an unset image both give null, so the steps below have one case to
        // check.
        engine::SceneObject* o = ui ? (ui->*field).get() : nullptr;
        if (!o) warn(std::string("finds no countdown image '") + name + "' on the HUD; the countdown ends");
        return o;
    };
    co_await engine::WaitSeconds(1);
    engine::SceneObject* one = image(&UIManager::one, "one");
    if (!one) co_return;
    one->setActive(true);
    co_await engine::WaitSeconds(1.8);

    // The next image is looked up before the last one is hidden; without it the routine ends here
    // and the engine steps below do not run.
    engine::SceneObject* two = image(&UIManager::two, "two");
    if (!two) co_return;
    if (engine::SceneObject* o = image(&UIManager::one, "one")) o->setActive(false);
    two->setActive(true);
    co_await engine::WaitSeconds(1.8);

    engine::SceneObject* three = image(&UIManager::three, "three");
    if (!three) co_return;
    if (engine::SceneObject* o = image(&UIManager::two, "two")) o->setActive(false);
    three->setActive(true);
    co_await engine::WaitSeconds(1.8);

    engine::SceneObject* go = image(&UIManager::go, "go");
    if (!go) co_return;
    if (engine::SceneObject* o = image(&UIManager::three, "three")) o->setActive(false);
    go->setActive(true);
    co_await engine::WaitSeconds(1);

    if (engine::SceneObject* o = image(&UIManager::go, "go")) o->setActive(false);
    // The opponent's engine goes on first, in the same frame as the player's.
    TrainLocomotive* opponent = oponentTrain.get();
    RailroadSystem::SplineBasedLocomotive* opponentEngine = opponent ? opponent->_locomotive.get() : nullptr;
    if (opponentEngine) opponentEngine->EnginesOn(true);
    else warn("has no opponent locomotive to start");
    UIManager* ui = UIManager::Instance.get();
    if (engine::SceneObject* controls = ui ? ui->controls.get() : nullptr) controls->setActive(true);
    GameManager* gm = GameManager::Instance.get();
    TrainManager* rig = gm ? gm->train.get() : nullptr;
    // Without a GameManager, a train or a locomotive this is null and the player's step is
    // skipped.
    if (RailroadSystem::SplineBasedLocomotive* player = rig ? rig->splineBasedLocomotive.get() : nullptr)
        player->EnginesOn(true);
    // The tutorial's accelerator hint follows here once the tutorial offers it.
}

void RaceManager::warn(const std::string& what) const {
    engine().log().warning("RaceManager on '" + sceneObject().name() + "' " + what);
}
