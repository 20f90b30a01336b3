#include "events/EventsRegistration.h"

#include "engine/ComponentRegistry.h"
#include "events/ForceStopTrigger.h"
#include "events/RaceManager.h"

void registerEvents(engine::ComponentRegistry& registry) {
    registry.add<RaceManager>("RaceManager");
    registry.add<ForceStopTrigger>("ForceStopTrigger");
}
