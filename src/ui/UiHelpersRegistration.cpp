/*
 * Registers UIFader under the name scene data uses for it.
 */
#include "ui/UiHelpersRegistration.h"

#include "engine/ComponentRegistry.h"
#include "ui/UIFader.h"

void registerUiHelpers(engine::ComponentRegistry& registry) { registry.add<UIFader>("UIFader"); }
