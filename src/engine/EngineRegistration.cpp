#include "engine/EngineRegistration.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void registerEngine(ComponentRegistry& registry) {
    (void)registry;  // each engine module adds its own registration call here
}

}  // namespace engine
