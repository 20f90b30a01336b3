#pragma once
// On a station: marks (or clears) its stop as an activity area, so closing the doors
// there brings up the activity-completed panel.
#include "engine/Engine.h"

namespace RailroadSystem {
class StationStopTrigger;
}

class ActivityCompletedStation : public engine::Component {
public:
    engine::Ref<RailroadSystem::StationStopTrigger> StopTrigger;
    bool isActivityCompleted = false;

    static void describe(engine::Describe<ActivityCompletedStation>& d);

    // Copies isActivityCompleted into the trigger each time this is enabled.
    void onEnable() override;
};
