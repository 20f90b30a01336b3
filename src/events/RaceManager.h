#pragma once
// A race level's director: registers the level as a race with the GameManager and runs the
// start countdown that switches both engines on. The race issue completes the rest
// (finish line, result) around it.
#include "engine/Engine.h"

class TrainLocomotive;

class RaceManager : public engine::Component {
public:
    // The opponent train.
    engine::Ref<TrainLocomotive> oponentTrain;

    static void describe(engine::Describe<RaceManager>& d);

    // Marks the level as a race: GameManager.raceManager = this.
    void start() override;

    // Starts the countdown; the race begins 7.4 seconds later.
    void BeginRaceCounter();

private:
    engine::Routine RaceCounter();
    void warn(const std::string& what) const;
};
