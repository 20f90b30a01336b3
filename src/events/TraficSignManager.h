#pragma once
// The HUD's traffic-sign display and its spoken warnings. Only the type exists so far
// (the HUD keeps a reference to it); the traffic-sign issue completes it.
#include "engine/Engine.h"

class TraficSignManager : public engine::Component {};
