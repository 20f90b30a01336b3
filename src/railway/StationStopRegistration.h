#pragma once
// Registers the station-stop components: the stop trigger, the train's station and doors
// controllers, and the doors.
namespace engine {
class ComponentRegistry;
}

void registerStationStops(engine::ComponentRegistry& registry);
