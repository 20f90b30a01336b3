#pragma once
// The dirt on the train: the body materials carry a dirt amount and a shine in their
// shader; a dirt zone dirties them over a few seconds, a cleaning action reverses it
// gradually or at once. The materials are shared, so every renderer using them follows.
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Material.h"

class DirtController : public engine::Component {
public:
    // Shader properties and their clean and dirty values.
    static constexpr const char* kDirtAmount = "_DirtAmount";
    static constexpr const char* kShine = "_Shine";
    static constexpr float kDirtyAmount = 0.45f;
    static constexpr float kCleanShine = 0.47f;

    std::vector<std::shared_ptr<engine::Material>> materials;

    static void describe(engine::Describe<DirtController>& d);

    // Dirties the materials one after another, each over _duration seconds of scaled
    // time from clean; materials without a dirt property are skipped.
    engine::Routine ApplyDirtness(float _duration);
    void StartDirtAmountTransition(float duration);
    // Cleans them one after another, each over `duration` seconds from fully dirty.
    void CleanTrain(float duration);
    // Every material clean at once, whether its shader has the dirt property or not.
    void CleanTrainImidate();

private:
    engine::Routine RemoveDirtness(float duration);
    // Walks the materials in order, taking each from clean to dirty (or back) over
    // `duration` seconds.
    engine::Routine transition(float duration, bool dirtying);
    static void setLook(engine::Material& material, bool dirtying, float f);
};
