#pragma once
// The gameplay scene's root controller: picks the level's content from the mode and level
// tables, loads it in order, spawns the chosen train, and is the board of level-wide
// references and flags the HUD, the railway kit and the track triggers share.
#include <vector>

#include "engine/Engine.h"

class DemoUI_v3;
class TrainManager;

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    engine::Ref<DemoUI_v3> demoUI_V3;
    std::vector<engine::Ref<TrainManager>> trains;
    engine::Ref<TrainManager> train;
    bool AutoDrive = false;
    bool haveToComplete = false;
    bool isLevelFailed = false;
    bool isCinematicView = false;
    bool isStationStoping = false;

    static void describe(engine::Describe<GameManager>& d);
};
