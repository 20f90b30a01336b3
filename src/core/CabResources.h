#pragma once
// The rig's cab resources run down (fuel, water) or change (heat) with game time; the HUD
// lamps turn red once fuel or water is low. Levels are never refilled during a level.
class TrainManager;
class UIManager;

// One frame of dt scaled seconds. Without a HUD the levels still change; the lamps are
// simply not there to light.
void UpdateCabResources(TrainManager& rig, UIManager* hud, float dt);
