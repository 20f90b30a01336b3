/*
 * Adds UIManager to the component registry under its class name.
 */
#include "core/HudRegistration.h"

#include "core/UIManager.h"
#include "engine/ComponentRegistry.h"

void registerHud(engine::ComponentRegistry& registry) { registry.add<UIManager>("UIManager"); }
