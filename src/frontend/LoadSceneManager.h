#pragma once
// The loading panel that leaves a scene: the caller names the next scene and shows the
// panel. Only the type exists so far (the HUD keeps a reference to it); the scene-loading
// issue completes it.
#include "engine/Engine.h"

class LoadSceneManager : public engine::Component {};
