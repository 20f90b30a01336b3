/*
 * Chains the thirteen registration functions of the game folders on one registry, so that a single
 * call covers them all.
 */
#include "game/GameRegistration.h"

#include "ads/AdsRegistration.h"
#include "audio/AudioRegistration.h"
#include "core/CoreRegistration.h"
#include "core/HudRegistration.h"
#include "core/RigRegistration.h"
#include "engine/ComponentRegistry.h"
#include "events/EventsRegistration.h"
#include "frontend/FrontendRegistration.h"
#include "railway/LocomotiveRegistration.h"
#include "railway/RailwayRegistration.h"
#include "railway/StationStopRegistration.h"
#include "stations/StationsRegistration.h"
#include "systems/SystemsRegistration.h"
#include "ui/UiHelpersRegistration.h"

namespace game {

// A new registration function takes effect once its header is included above and its call stands
// in this list. The registry goes by reference, so the calls all fill the same one.
void registerGame(engine::ComponentRegistry& registry) {
    registerCore(registry);
    registerHud(registry);
    registerRig(registry);
    registerGameAudio(registry);
    registerUiHelpers(registry);
    registerRailway(registry);
    registerLocomotive(registry);
    registerStationStops(registry);
    registerStations(registry);
    registerSystems(registry);
    registerEvents(registry);
    registerFrontend(registry);
    registerAds(registry);
}

}  // namespace game
