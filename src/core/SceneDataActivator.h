#pragma once
// A marker kept for level content that carries it. No behaviour.
#include "engine/Engine.h"

class SceneDataActivator : public engine::Component {};
