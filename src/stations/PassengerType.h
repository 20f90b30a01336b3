#pragma once
// Marks a passenger figure in scene data; it has no behaviour.
#include "engine/Engine.h"

class PassengerType : public engine::Component {};
