#include "core/GameStats.h"

void GameStats::describe(engine::Record<GameStats>& r) {
    // Stored keys of the modes' level progress, as in GameData.modeNames.
    r.field("modeNames", &GameStats::modeNames);
    // 0..2 career, 3 race.
    r.field("currentMode", &GameStats::currentMode);
    // Level index within the mode.
    r.field("currentLevel", &GameStats::currentLevel);
}
