#pragma once
// The HUD's sign board: shows a roadside sign's picture and text for two seconds and
// speaks its warning, whoever raised it (sign markers, signals, zones, the weather).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class TraficSignManager : public engine::Component {
public:
    // The sign numbers every caller uses; entry i of signImage describes sign i.
    enum class TrafficSign {
        Left = 0,
        Right = 1,
        animals = 2,
        DangerousCurve = 3,
        raining = 4,
        station = 5,
        brakes = 6,
        crossover = 7,
        tunnel = 8,
        snow = 9,
        relly = 10,
        Destination = 11,
        Animal1 = 12,
        Farmers = 13,
    };
    friend std::span<const engine::EnumName> enumNames(TrafficSign);

    // One sign as the board shows it.
    struct Sign {
        TrafficSign traficSign = TrafficSign::Left;
        std::shared_ptr<engine::Sprite> signSprite;
        std::string msg;
        std::shared_ptr<engine::AudioClip> voice;
        static void describe(engine::Record<Sign>& r);
    };

    // Seconds of scaled time a sign stays on the board.
    static constexpr double kShowSeconds = 2;

    engine::Ref<engine::SceneObject> SignImageContainer;
    engine::Ref<engine::Image> SignboardImage;
    engine::Ref<engine::Text> msgText;
    std::vector<Sign> signImage;

    static void describe(engine::Describe<TraficSignManager>& d);

    // Shows sign a (a TrafficSign number) for two seconds; a number with no entry shows
    // nothing. A second sign within the two seconds replaces the picture and text, and
    // the board goes when the first one's time is up.
    void ShowSigh(int a);
    // The board is up now (some sign's two seconds are running).
    bool isShowingSign() const;

private:
    engine::Routine showBoard(std::shared_ptr<engine::AudioClip> voice);
    void speak(const std::shared_ptr<engine::AudioClip>& voice);
    void warn(const std::string& what) const;
};
