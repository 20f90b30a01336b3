/*
 * Pushes the station's authored activity flag into its stop trigger on enable, and warns when no
 * trigger is set.
 */
#include "stations/ActivityCompletedStation.h"

#include "railway/StationStopTrigger.h"

void ActivityCompletedStation::describe(engine::Describe<ActivityCompletedStation>& d) {
    // The station's stop trigger, whose IsActivityComplete this sets.
    d.field("StopTrigger", &ActivityCompletedStation::StopTrigger);
    d.field("isActivityCompleted", &ActivityCompletedStation::isActivityCompleted);
}

void ActivityCompletedStation::onEnable() {
    RailroadSystem::StationStopTrigger* trigger = StopTrigger.get();
    if (!trigger) {
        engine().log().warning("ActivityCompletedStation on '" + sceneObject().name() + "' has no StopTrigger");
        return;
    }
    // Written for false too, so enabling also clears a true already on the trigger.
    trigger->IsActivityComplete = isActivityCompleted;
}
