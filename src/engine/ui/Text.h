#pragma once
// A UI label: the text the player reads (rewards, names, speed, tutorial lines).
#include <string>

#include "engine/Describe.h"

namespace engine {

class Text : public Component {
public:
    static constexpr int kDefaultFontSize = 24;

    // Scene-data fields:
    //   text      what is shown
    //   color     0..1 per channel
    //   fontSize  reference pixels, above 0 (others fall back to the default)
    std::string text;
    Color color = Color::black();
    int fontSize = kDefaultFontSize;

    static void describe(Describe<Text>& d);

    void awake() override;

    void setText(std::string t) { text = std::move(t); }
};

}  // namespace engine
