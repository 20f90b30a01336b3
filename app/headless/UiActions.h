#pragma once
// What scenario steps do to the UI models: tap a button, set a fill or slider, read text.
#include <optional>
#include <string>

#include "engine/Engine.h"

// Acts as a tap would: only on an interactable, active button.
bool clickButton(engine::SceneObject& object, std::string& detail);
bool setFill(engine::SceneObject& object, float value, std::string& detail);
bool setSlider(engine::SceneObject& object, float value, std::string& detail);
std::optional<std::string> readText(const engine::SceneObject& object);
bool isKnownKey(const std::string& name);
