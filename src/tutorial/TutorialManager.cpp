#include "tutorial/TutorialManager.h"

void TutorialManager::Tutorials::describe(engine::Record<Tutorials>& r) { r.field("msg", &Tutorials::msg); }

void TutorialManager::describe(engine::Describe<TutorialManager>& d) {
    // The message table, by step number (8: the station door step).
    d.field("tutorialData", &TutorialManager::tutorialData);
    // The tutorial's text box.
    d.field("tutorialContainer", &TutorialManager::tutorialContainer);
    d.field("doAnimation", &TutorialManager::doAnimation);
    d.field("tutorialText", &TutorialManager::tutorialText);
    // Markers pointing at the HUD's water and heat levers; the lever buttons hide them.
    d.field("WaterTutorail", &TutorialManager::WaterTutorail);
    d.field("HeatTutorail", &TutorialManager::HeatTutorail);
}
