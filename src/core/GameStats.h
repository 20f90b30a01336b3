#pragma once
// A data asset (kind "gameStats") holding a copy of the mode and level choice. Kept for
// content that names it; no component reads or writes it.
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Describe.h"

class GameStats : public engine::Asset {
public:
    static constexpr const char* kAssetKind = "gameStats";

    std::vector<std::string> modeNames;
    int currentMode = 0;
    int currentLevel = 0;

    static void describe(engine::Record<GameStats>& r);
};
