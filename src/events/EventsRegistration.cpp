/*
 * Adds the track-event component types to the registry it is given, in one call. Each goes in
 * under a string that equals its class name letter for letter, unusual spellings such as
 * TraficSignManager included.
 */
#include "events/EventsRegistration.h"

#include "engine/ComponentRegistry.h"
#include "events/ForceStopTrigger.h"
#include "events/RaceManager.h"
#include "events/RainDropScreenActivator.h"
#include "events/RainManager.h"
#include "events/RainSoundSystem.h"
#include "events/TraficSignManager.h"
#include "events/TunnelTriggerEvent.h"

void registerEvents(engine::ComponentRegistry& registry) {
    registry.add<RaceManager>("RaceManager");
    registry.add<ForceStopTrigger>("ForceStopTrigger");
    registry.add<TraficSignManager>("TraficSignManager");
    registry.add<TunnelTriggerEvent>("TunnelTriggerEvent");
    registry.add<RainManager>("RainManager");
    registry.add<RainDropScreenActivator>("RainDropScreenActivator");
    registry.add<RainSoundSystem>("RainSoundSystem");
}
