#pragma once
// A reduced level bootstrap for a scene that only shows one template: loads it behind the
// loading overlay, then shows it and lifts the overlay.
#include <string>

#include "engine/Engine.h"

class CutSceneController : public engine::Component {
public:
    std::string LevelAssetRef;
    engine::Ref<engine::SceneObject> fakeLoading;

    static void describe(engine::Describe<CutSceneController>& d);

    void start() override;

private:
    void onLoaderReady();
    void onLoaded(engine::SceneObject* instance);
    void warn(const std::string& what) const;
};
