#pragma once
// The names keys go by everywhere: key tables in scene data, scenarios, the front end's
// key mapping and Input queries. A name outside this list is a mistake in the data.
#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace key {
// The keys the train's keyboard table binds by default.
inline constexpr std::string_view W = "W";
inline constexpr std::string_view S = "S";
inline constexpr std::string_view E = "E";
inline constexpr std::string_view L = "L";
inline constexpr std::string_view I = "I";
inline constexpr std::string_view H = "H";
inline constexpr std::string_view B = "B";
inline constexpr std::string_view Space = "Space";
inline constexpr std::string_view PageUp = "PageUp";
inline constexpr std::string_view PageDown = "PageDown";
inline constexpr std::string_view LeftControl = "LeftControl";
// Digits of the top row (the number pad's are not used).
inline constexpr std::string_view Alpha1 = "Alpha1";
inline constexpr std::string_view Alpha2 = "Alpha2";
inline constexpr std::string_view Alpha3 = "Alpha3";
inline constexpr std::string_view Alpha4 = "Alpha4";
// Menus and camera.
inline constexpr std::string_view Escape = "Escape";
inline constexpr std::string_view Return = "Return";
inline constexpr std::string_view LeftArrow = "LeftArrow";
inline constexpr std::string_view RightArrow = "RightArrow";
inline constexpr std::string_view UpArrow = "UpArrow";
inline constexpr std::string_view DownArrow = "DownArrow";
}  // namespace key

// Every known key name: the letters, the top-row digits, and the named keys.
inline constexpr auto kKeyNames = std::to_array<std::string_view>({
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftControl", "RightControl", "LeftShift", "RightShift", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"});

// Exact, case-sensitive: "space" is not "Space".
constexpr bool isKnownKey(std::string_view name) {
    return std::find(kKeyNames.begin(), kKeyNames.end(), name) != kKeyNames.end();
}

}  // namespace engine
