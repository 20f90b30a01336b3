#pragma once
// Update orders of the component types that must run before or after the others in a
// frame (lower runs first; the default is 0). Kept in one table so the order is visible.

namespace engine::UpdateOrder {

inline constexpr int Default = 0;
// The driving panel writes the locomotive before the locomotive's own update.
inline constexpr int DrivingPanel = -100;
// Locomotives and followers move the trains.
inline constexpr int Locomotive = 0;
// Speedometers and gauges read the speed after the locomotives moved.
inline constexpr int Gauges = 100;

}  // namespace engine::UpdateOrder
