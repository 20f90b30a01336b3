#pragma once
// Picks the walkway nearest to a figure: the first of equally near ones wins, so the
// order authored in scene data breaks ties.
#include <vector>

#include "engine/Engine.h"
#include "engine/path/WaypointPath.h"

// Null for an empty list or one holding only dead references.
engine::WaypointPath* NearestPath(const engine::Vector3& from, const std::vector<engine::Ref<engine::WaypointPath>>& paths);
