/*
 * Lets passengers out of the train at the current station, then completes the level if the board
 * asks for it. DropPassengers starts a routine that visits the wagons in order and has releaseOne
 * place pooled passengers at the wagon's spawn point and send them along a drop path. The pool
 * position lives on the GameManager as activatedPasengercount, so it carries on from one wagon to
 * the next. A wagon that cannot release is skipped, and completion is still reached.
 */
#include "stations/PassengersDropManager.h"

#include <vector>

#include "core/GameManager.h"
#include "core/TrainManager.h"
#include "core/UIManager.h"
#include "core/WagonController.h"
#include "engine/path/PathMover.h"
#include "railway/StationStopTrigger.h"
#include "stations/StationManager.h"

using RailroadSystem::StationDoorDirection;

void PassengersDropManager::describe(engine::Describe<PassengersDropManager>& d) {
    d.method("DropPassengers", &PassengersDropManager::DropPassengers);
}

void PassengersDropManager::DropPassengers() { startRoutine(ActivatePassengers()); }

engine::Routine PassengersDropManager::ActivatePassengers() {
    GameManager* board = GameManager::Instance.get();
    if (!board) {
        warn("finds no GameManager: nobody alights");
        co_return;
    }
    TrainManager* train = board->train.get();
    StationManager* station = train ? train->currentStation.get() : nullptr;
    RailroadSystem::StationStopTrigger* trigger = station ? station->stationtrigger.get() : nullptr;
    // Covers a missing train, station or trigger alike; leaving here also skips the level
    // completion below.
    if (!trigger) {
        warn("finds no current station with a stop trigger: nobody alights");
        co_return;
    }
    const StationDoorDirection side = trigger->StationDoorDirection();
    // Only a one-sided platform lets passengers off; BothSides goes straight to the end.
    if (side == StationDoorDirection::Left || side == StationDoorDirection::Right) {
        // A copy, and references re-read after each wait: the train may change meanwhile.
        const std::vector<engine::Ref<WagonController>> wagons = train->wagonsController;
        for (size_t w = 0; w < wagons.size(); ++w) {
            wagon_ = static_cast<int>(w);
            attempts_ = 0;
            // A new draw of 1..3 before every test; the first test always passes.
            while (attempts_ < engine().random().rangeInt(1, 3)) {
                // Looked up on every pass because the wagon may have gone during the wait after
                // the previous release.
                WagonController* wagon = wagons[w].get();
                if (!wagon) {
                    warn("skips wagon " + std::to_string(w) + ": it is missing");
                    break;
                }
                const auto& paths = side == StationDoorDirection::Left ? wagon->leftDropPoints : wagon->rightDropPoints;
                // releaseOne relies on this check: it reads the spawn point without a null test
                // and draws an index from a list that must not be empty.
                if (paths.empty() || !wagon->dropSpawnerPoint) {
                    warn("skips wagon '" + wagon->sceneObject().name() + "': it has no drop spawner point or no " +
                         (side == StationDoorDirection::Left ? "left" : "right") + " drop paths");
                    break;
                }
                bool released = releaseOne(*wagon, side);
                // Failed releases count too, which bounds the loop even when the pool is empty.
                // With one attempt made, a draw of 2 or 3 continues; with two, only a 3; with
                // three, none does, so a wagon gets one to three attempts.
                ++attempts_;
                // Spaces the passengers out in time; a failed release moves on without waiting.
                if (released) co_await engine::WaitSeconds(kReleaseInterval);
            }
        }
        wagon_ = -1;
    }
    // Fetched again because the board may have changed during the waits above.
    board = GameManager::Instance.get();
    if (!board || !board->haveToComplete) co_return;
    co_await engine::WaitSeconds(kCompleteDelay);
    UIManager* hud = UIManager::Instance.get();
    if (!hud) {
        warn("finds no UIManager: the level cannot complete");
        co_return;
    }
    engine().log().debug("PassengersDropManager on '" + sceneObject().name() + "': passengers out, level complete");
    hud->CompleteLevel();
}

bool PassengersDropManager::releaseOne(WagonController& wagon, StationDoorDirection side) {
    GameManager* board = GameManager::Instance.get();
    if (!board) return false;
    const int index = board->activatedPasengercount;
    // Pool used up (or a count that was never valid): nobody to place.
    if (index < 0 || static_cast<size_t>(index) >= board->passengers.size()) return false;
    // Advanced before the null check, so a missing pool member uses up its slot and the next call
    // tries the following one instead of the same gap.
    ++board->activatedPasengercount;
    engine::SceneObject* passenger = board->passengers[static_cast<size_t>(index)].get();
    if (!passenger) {
        warn("finds pool member " + std::to_string(index) + " missing");
        return false;
    }
    engine::SceneObject* spawn = wagon.dropSpawnerPoint.get();
    const auto& paths = side == StationDoorDirection::Left ? wagon.leftDropPoints : wagon.rightDropPoints;
    // Both ends are included: four paths give an index from 0 to 3.
    const int pick = engine().random().rangeInt(0, static_cast<int>(paths.size()) - 1);
    passenger->transform().setPosition(spawn->transform().position());
    passenger->transform().setRotation(spawn->transform().rotation());
    auto* mover = passenger->component<engine::PathMover>();
    if (mover) {
        mover->setPath(paths[static_cast<size_t>(pick)].get());
        mover->setMoveToPath(true);
        // Drop paths are walked backwards from the start waypoint set below;
        // PassengerController::Assignroute resets both values when the passenger turns onto an
        // exit walkway.
        mover->setReverse(true);
        mover->setStartPoint(kDropStartWaypoint);
        mover->setEnabled(true);
    } else {
        warn("releases passenger '" + passenger->name() + "' without a PathMover: it cannot walk out");
    }
    // Activated only after the pose and route are set, so an inactive passenger does not appear at
    // its old place; the walk starts last.
    passenger->setActive(true);
    if (mover) mover->startMove();
    return true;
}

void PassengersDropManager::warn(const std::string& what) const {
    engine().log().warning("PassengersDropManager on '" + sceneObject().name() + "' " + what);
}
