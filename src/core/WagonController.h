#pragma once
// The passenger points of one passenger wagon of the player's train: where alighting
// passengers appear and walk out, and the seated figures shown while it runs.
#include <vector>

#include "engine/Engine.h"
#include "engine/path/WaypointPath.h"

class WagonController : public engine::Component {
public:
    // Where an alighting passenger is placed inside the wagon.
    engine::Ref<engine::SceneObject> dropSpawnerPoint;
    // Walkways from the wagon's doors to the left and right platforms.
    std::vector<engine::Ref<engine::WaypointPath>> leftDropPoints;
    std::vector<engine::Ref<engine::WaypointPath>> rightDropPoints;
    // The wagon's seated passenger figures; shown again when a stop ends.
    engine::Ref<engine::SceneObject> seatedPassengers;

    static void describe(engine::Describe<WagonController>& d);
};
