#pragma once
// A station of the level: its stop trigger, its side views, and the pool passengers that
// wait on its platforms and board the train's nearest doors when the doors open.
#include <vector>

#include "engine/Engine.h"
#include "engine/path/WaypointPath.h"
#include "engine/render/BlendListCamera.h"
#include "railway/StationDoorDirection.h"

namespace RailroadSystem {
class StationStopTrigger;
}

class StationManager : public engine::Component {
public:
    engine::Ref<RailroadSystem::StationStopTrigger> stationtrigger;
    int passengersToGenrate = 0;
    // The station's side views, shown while the train stands at a Left or Right stop; each
    // holds three child cameras the stop places along the train.
    engine::Ref<engine::BlendListCamera> left_Cam;
    engine::Ref<engine::BlendListCamera> Right_Cam;
    bool revertPassengers = false;
    std::vector<engine::Ref<engine::SceneObject>> p_Left_Positions;
    std::vector<engine::Ref<engine::SceneObject>> p_Right_Positions;
    // Filled on the first frame with the pool members placed on each platform.
    std::vector<engine::Ref<engine::SceneObject>> leftPassengers;
    std::vector<engine::Ref<engine::SceneObject>> rightPassengers;
    std::vector<engine::Ref<engine::WaypointPath>> leftExitSplies;
    std::vector<engine::Ref<engine::WaypointPath>> rightExitSpline;
    engine::Ref<engine::SceneObject> stopPosition;

    static void describe(engine::Describe<StationManager>& d);

    // A pick-up station puts pool members on its platform spots.
    void start() override;

    // Sends the waiting passengers walking to the train's nearest doors. The side comes
    // from the station's own trigger (the caller passes the same value).
    virtual void AssignRoutes(RailroadSystem::StationDoorDirection direction);
    // The player train's door path nearest to the passenger; null when there is none.
    engine::WaypointPath* FindNearestDoorPath(engine::SceneObject& passenger);

private:
    // Places pool members first..first+count-1 on spots[0..count-1], appending them to `placed`.
    void placeOnSpots(const std::vector<engine::Ref<engine::SceneObject>>& spots, size_t first,
                      std::vector<engine::Ref<engine::SceneObject>>& placed, const char* side);
    void routeToDoors(const std::vector<engine::Ref<engine::SceneObject>>& passengers);
    void warn(const std::string& what) const;
};
