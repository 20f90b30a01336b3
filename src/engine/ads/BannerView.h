#pragma once
// A banner ad view of the ads SDK: created at an anchor with a size, loaded with a
// request, then shown, hidden, moved and finally destroyed.
//
// A view is visible from creation (the SDK puts a banner on screen as soon as it has an
// ad); hide it in the loaded handler when it should not show yet. Events arrive on the
// main thread on a later frame than the call that caused them.
#include <string>

#include "engine/Event.h"
#include "engine/ads/AdRequest.h"
#include "engine/ads/AdTypes.h"

namespace engine {

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setPosition(AdPosition position) = 0;
    // Takes the view off screen for good; later calls are ignored and pending events dropped.
    virtual void destroy() = 0;

    virtual const std::string& unitId() const = 0;
    virtual AdSize size() const = 0;
    virtual AdPosition position() const = 0;

    Event<> loaded;
    Event<const AdError&> loadFailed;
};

}  // namespace engine
