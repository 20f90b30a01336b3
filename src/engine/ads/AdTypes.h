#pragma once
// The small value types the ads SDK speaks in: ad kinds, banner sizes and anchors,
// errors, paid values and rewards.
#include <span>
#include <string>

#include "engine/Describe.h"

namespace engine {

enum class AdKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
inline constexpr int kAdKindCount = 5;

// Standard banner (320x50) or medium rectangle (300x250), in density-independent pixels.
enum class AdSize { Banner, MediumRectangle };

// The six screen anchors a banner view can sit at; Top and Bottom are centred.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// Screen orientation an app-open ad is made for; Unspecified for the other kinds.
enum class AdOrientation { Unspecified, Portrait, LandscapeLeft, LandscapeRight };

enum class AdErrorCode {
    Internal,          // the SDK failed (injected failures)
    InvalidRequest,    // the call cannot be served (e.g. a banner asked for as a full-screen ad)
    Network,           // no network
    NoFill,            // no ad to serve
    NotReady,          // shown before it could be: already shown, expired or destroyed
    AnotherAdShowing,  // a full-screen ad is already on screen
};

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
};

// What one impression earned, as the paid event reports it.
struct AdValue {
    double value = 0;       // in currency units, e.g. 0.002
    std::string currency;   // ISO 4217 code, e.g. "USD"
};

// What a rewarded ad grants when the player has watched it.
struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdsInitStatus {
    bool ready = true;
    std::string description;
};

struct AdDimensions {
    int width = 0;
    int height = 0;
};

inline AdDimensions adDimensions(AdSize size) {
    return size == AdSize::MediumRectangle ? AdDimensions{300, 250} : AdDimensions{320, 50};
}

inline bool isRewardedKind(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

inline std::span<const EnumName> enumNames(AdKind) {
    static const EnumName names[] = {{"Banner", 0}, {"Interstitial", 1}, {"Rewarded", 2}, {"RewardedInterstitial", 3}, {"AppOpen", 4}};
    return names;
}
inline std::span<const EnumName> enumNames(AdSize) {
    static const EnumName names[] = {{"Banner", 0}, {"MediumRectangle", 1}};
    return names;
}
inline std::span<const EnumName> enumNames(AdPosition) {
    static const EnumName names[] = {{"Top", 0}, {"Bottom", 1}, {"TopLeft", 2}, {"TopRight", 3}, {"BottomLeft", 4}, {"BottomRight", 5}};
    return names;
}
inline std::span<const EnumName> enumNames(AdOrientation) {
    static const EnumName names[] = {{"Unspecified", 0}, {"Portrait", 1}, {"LandscapeLeft", 2}, {"LandscapeRight", 3}};
    return names;
}

// The enum's name, for log lines and reports ("?" for a value outside the enum).
template <class E>
const char* adEnumName(E value) {
    for (const EnumName& n : enumNames(value))
        if (n.value == static_cast<int>(value)) return n.name;
    return "?";
}

}  // namespace engine
