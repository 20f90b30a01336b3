#pragma once
// Every key the game keeps in the stored settings, in one place, so no component spells a
// key on its own. An absent key reads as the default given here (the app always reads
// with 0, 0.0 or ""). Keys that carry an index are a prefix followed by the decimal index
// with no separator: indexedKey(ColorTrainPrefix, 0) == "ColorTrain0".
#include <string>
#include <string_view>

namespace StoredKeys {

// --- game state (GameData) ---------------------------------------------------------------
// int, default 0: 1 once the first run seeded the three train colours.
inline constexpr std::string_view IsDataSet = "Is_DataSet";
// int, default 0, prefix + garage position 0..2: colour index of that position's train.
inline constexpr std::string_view ColorTrainPrefix = "ColorTrain";

// --- garage -------------------------------------------------------------------------------
// int, default 0: last selected global train index (0..8); not used to restore the choice.
inline constexpr std::string_view SelectedTrain = "SelectedTrain";
// int, default 0, prefix + garage position: 1 = that train of the family is owned.
inline constexpr std::string_view SteamTrainPrefix = "SteamTrain";    // mode 0
inline constexpr std::string_view IndianTrainPrefix = "IndianTrain";  // mode 1
inline constexpr std::string_view CityTrainPrefix = "CityTrain";      // mode 2

// --- progress and money ---------------------------------------------------------------------
// int, default 0: the player's cash.
inline constexpr std::string_view Cash = "Cash";
// int, default 0: player level; +1 per completed career level and race win.
inline constexpr std::string_view PlayerLevel = "P_Level";
// Level progress of mode m lives under GameData.modeNames[m] (int, default 0: the highest
// unlocked level index). The shop's level unlocks write these three names (brought to 4).
inline constexpr std::string_view Jungle = "Jungle";
inline constexpr std::string_view Snow = "Snow";
inline constexpr std::string_view Desert = "Desert";
// int, default 0: written 1 by the shop's train unlocks; nothing reads them.
inline constexpr std::string_view Train1 = "Train1";
inline constexpr std::string_view Train2 = "Train2";

// --- shop ad counters (int, default 0) ------------------------------------------------------
inline constexpr std::string_view BoxCashCounter = "BoxCashCounter";          // shown "n / 2"
inline constexpr std::string_view UnlockLevelCounter = "UnlockLevelCounter";  // shown "n / 3"
inline constexpr std::string_view UnlockTrainCounter = "UnlockTrainCounter";  // shown "n / 4"
inline constexpr std::string_view UnlockEveryThing = "UnlockEveryThing";      // shown "n / 10"

// --- profile and menus ----------------------------------------------------------------------
// int, default 0: 1 = the main menu has been shown before.
inline constexpr std::string_view First = "First";
// int, default 0: the player's avatar index; its presence means a profile was created.
inline constexpr std::string_view Avatar = "Avatar";
// string, default "": the player's name ("Player" once saved empty).
inline constexpr std::string_view PlayerName = "PlayerName";

// --- tutorials ------------------------------------------------------------------------------
// int, default 0: 0 = the gameplay tutorial is still to be shown; 1 = done or skipped.
inline constexpr std::string_view GameplayTutorial = "GP_Tutorial";
// int, default 0: 0 = show the daily-reward hint.
inline constexpr std::string_view DailyRewardTutorial = "DailyRewrad_Tutorial";

// --- rate prompt (int, default 0) -----------------------------------------------------------
inline constexpr std::string_view RateStars = "Rate_Stars";  // stars given, 1 or more
// Rate-prompt bookkeeping only: "Mode" and "Selected_Level" are never written.
inline constexpr std::string_view RateMode = "Mode";
inline constexpr std::string_view RateSelectedLevel = "Selected_Level";
inline constexpr std::string_view RateLevelPrefix = "Level";  // + mode

// --- audio ----------------------------------------------------------------------------------
// float, default 0.0 (seeded 0.7 on the first run): music volume, linear 0..1.
inline constexpr std::string_view Music = "Music";
// float, default 0.0 (seeded 1 on the first run): effects volume, linear 0..1.
inline constexpr std::string_view Sound = "Sound";
// int, default 0: 1 = the default volumes were written.
inline constexpr std::string_view IsVolumeSet = "IsVolumeSet";

// --- consent and ads (int, default 0) -------------------------------------------------------
// The ad-personalisation answer: 1 accept, 0 decline; sent with every ad request.
inline constexpr std::string_view Npa = "npa";
// 1 = privacy policy accepted.
inline constexpr std::string_view IsPrivacyPolicy = "Is_PP";
// 1 = the data dialog was answered before.
inline constexpr std::string_view IsDataDialogAnswered = "Is_GDRP";
// Which reward (0..3) the pending rewarded ad pays.
inline constexpr std::string_view RewardKey = "RewardKey";

// The key of an indexed family: prefix followed by the decimal index.
inline std::string indexedKey(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

}  // namespace StoredKeys
