#pragma once
// Marks a group of passenger figures in scene data; it has no behaviour.
#include "engine/Engine.h"

class Passengers : public engine::Component {};
