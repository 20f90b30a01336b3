#include "game/GameRegistration.h"

#include "engine/ComponentRegistry.h"

namespace game {

void registerGame(engine::ComponentRegistry& registry) {
    (void)registry;  // each game subsystem adds its own registration call here
}

}  // namespace game
