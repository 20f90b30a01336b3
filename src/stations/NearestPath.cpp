/*
 * Scans the list once for the path whose position is closest to the given point; distances of 5, 3
 * and 3 return the second.
 */
#include "stations/NearestPath.h"

engine::WaypointPath* NearestPath(const engine::Vector3& from, const std::vector<engine::Ref<engine::WaypointPath>>& paths) {
    // Null makes the first live path win at any distance, so the initial bestDistance is never
    // compared.
    engine::WaypointPath* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : paths) {
        engine::WaypointPath* path = ref.get();
        if (!path) continue;
        float d = engine::Vector3::distance(from, path->position());
        // Strictly nearer only: an equal distance keeps the earlier path.
        if (!best || d < bestDistance) {
            best = path;
            bestDistance = d;
        }
    }
    return best;
}
