#pragma once
// What the simulated ads SDK writes down for tests and reports: every load request and
// every show, in call order.
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdTypes.h"

namespace engine {

struct AdRequestRecord {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
    AdSize bannerSize = AdSize::Banner;                    // read for banners
    AdOrientation orientation = AdOrientation::Unspecified;  // set for app-open ads
    double time = 0;  // real seconds since start
    long frame = 0;
};

struct AdShowRecord {
    AdKind kind = AdKind::Interstitial;
    std::string unitId;
    double time = 0;  // real seconds since start
    long frame = 0;
    bool accepted = false;
    std::string refusal;  // why it was not shown, when not accepted
};

}  // namespace engine
