#pragma once
// A marker on a level's root object; GameManager.currentLevel points at it. No behaviour.
#include "engine/Engine.h"

class LevelManager : public engine::Component {};
