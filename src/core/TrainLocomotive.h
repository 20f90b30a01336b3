#pragma once
// Names the kit locomotive of a train, so level scripts (the race opponent) can reach it.
#include "engine/Engine.h"

namespace RailroadSystem {
class SplineBasedLocomotive;
}

class TrainLocomotive : public engine::Component {
public:
    engine::Ref<RailroadSystem::SplineBasedLocomotive> _locomotive;

    static void describe(engine::Describe<TrainLocomotive>& d);
};
