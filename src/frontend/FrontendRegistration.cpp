/*
 * Adds LoadSceneManager, the one component registered here, under its class name.
 */
#include "frontend/FrontendRegistration.h"

#include "engine/ComponentRegistry.h"
#include "frontend/LoadSceneManager.h"

void registerFrontend(engine::ComponentRegistry& registry) { registry.add<LoadSceneManager>("LoadSceneManager"); }
