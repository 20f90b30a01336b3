/*
 * Makes the ad facade available to scene data as "admanager".
 */
#include "ads/AdsRegistration.h"

#include "ads/admanager.h"
#include "engine/ComponentRegistry.h"

void registerAds(engine::ComponentRegistry& registry) { registry.add<admanager>("admanager"); }
