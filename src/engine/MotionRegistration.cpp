/*
 * Adds four component types and one asset type to the registry it is given; each component's name
 * string matches its class name, while the asset type is added without one.
 */
#include "engine/MotionRegistration.h"

#include "engine/ComponentRegistry.h"
#include "engine/path/PathMover.h"
#include "engine/path/WaypointPath.h"
#include "engine/sequence/SequenceAsset.h"
#include "engine/sequence/SequencePlayer.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

void registerMotion(ComponentRegistry& registry) {
    registry.add<TweenPlayer>("TweenPlayer");
    registry.addAsset<SequenceAsset>();
    registry.add<SequencePlayer>("SequencePlayer");
    registry.add<WaypointPath>("WaypointPath");
    registry.add<PathMover>("PathMover");
}

}  // namespace engine
