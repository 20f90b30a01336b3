#pragma once
// A named picture of content/assets.json (kind "sprite"). The engine has no pixels: the
// front end draws a sprite as a swatch of its colour with its label.
#include <string>

#include "engine/Asset.h"
#include "engine/Color.h"
#include "engine/Describe.h"

namespace engine {

class Sprite : public Asset {
public:
    static constexpr const char* kAssetKind = "sprite";

    // Asset fields (besides "name"):
    //   color  the swatch the front end draws, 0..1 per channel; white by default
    //   label  text drawn on the swatch; empty: the sprite's name
    Color color = Color::white();
    std::string label;

    static void describe(Record<Sprite>& r);

    // The label, or the name when there is none.
    const std::string& displayLabel() const { return label.empty() ? name() : label; }
};

}  // namespace engine
