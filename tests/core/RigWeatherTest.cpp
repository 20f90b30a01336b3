/*
 * Spawns a rig under several career modes, with and without a RainManager, and checks whether the
 * weather cycle starts and whether the log carries the expected warning.
 */
#include <gtest/gtest.h>

#include "events/RainManager.h"
#include "support/RigWorld.h"

using testing_support::RigWorld;

namespace {
struct WeatherCase {
    int mode;
    bool withRainManager;
    // Compared only when withRainManager is true; the other row checks just the warning.
    bool cycleStarts;
    const char* warning;  // "" for none
};
}  // namespace

TEST(RigWeather, TheFirstFrameStartsTheWeatherCycleInTheFirstCareerModeOnly) {
    const WeatherCase cases[] = {
        {0, true, true, ""},
        {1, true, false, ""},
        {3, true, false, ""},
        {0, false, false, "TrainManager on 'Train' has no rainManager; the weather cycle does not start"},
    };
    for (const auto& c : cases) {
        RigWorld r;
        r.data->currentMode = c.mode;
        r.game->train.reset(r.rig);
        RainManager* weather = nullptr;
        engine::SceneObject* low = nullptr;
        if (c.withRainManager) {
            engine::SceneObject& object = r.w->createObject("Weather", r.rigObject);
            low = &r.w->createObject("RainLow", &object);
            // Starts inactive, so finding it active later shows that the cycle turned it on.
            low->setActive(false);
            weather = &object.addComponent<RainManager>();
            weather->rain_low.reset(low);
            r.rig->rainManager.reset(weather);
        }
        r.spawn();
        if (weather) {
            // A non-zero dry spell right after the spawn is the sign of a started cycle; in modes
            // 1 and 3 it must still be 0.
            EXPECT_EQ(c.cycleStarts, weather->drySpellSeconds() != 0) << "mode " << c.mode;
            r.w.run(60);
            // Within 60 seconds a started cycle must have brought rain in one of these two forms,
            // and an unstarted one in neither.
            EXPECT_EQ(c.cycleStarts, low->activeSelf() || r.rig->isRaining) << "mode " << c.mode;
        }
        bool warned = false;
        for (const auto& line : r.w->log().lines()) warned = warned || line.text == c.warning;
        EXPECT_EQ(*c.warning != '\0', warned) << "mode " << c.mode;
    }
}
