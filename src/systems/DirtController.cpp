#include "systems/DirtController.h"

#include <algorithm>

#include "engine/Describe.h"

void DirtController::describe(engine::Describe<DirtController>& d) {
    // The train's body materials (material asset names), dirtied in this order. Shared
    // assets: the controller does not reset them when a level starts.
    d.field("materials", &DirtController::materials);
    d.method("StartDirtAmountTransition", &DirtController::StartDirtAmountTransition);
    d.method("CleanTrain", &DirtController::CleanTrain);
    d.method("CleanTrainImidate", &DirtController::CleanTrainImidate);
}

engine::Routine DirtController::ApplyDirtness(float _duration) { co_await transition(_duration, true); }

engine::Routine DirtController::RemoveDirtness(float duration) { co_await transition(duration, false); }

void DirtController::StartDirtAmountTransition(float duration) { startRoutine(ApplyDirtness(duration)); }

void DirtController::CleanTrain(float duration) { startRoutine(RemoveDirtness(duration)); }

void DirtController::CleanTrainImidate() {
    for (const auto& material : materials) {
        if (!material) continue;
        material->setFloat(kDirtAmount, 0);
        material->setFloat(kShine, kCleanShine);
    }
}

engine::Routine DirtController::transition(float duration, bool dirtying) {
    // By index, and holding the material: scene events may edit the list between frames.
    for (size_t i = 0; i < materials.size(); ++i) {
        std::shared_ptr<engine::Material> material = materials[i];
        if (!material || !material->hasProperty(kDirtAmount)) continue;
        // A zero, negative or NaN duration would never run the loop (or divide by
        // zero): such a change happens at once.
        if (!(duration > 0)) {
            setLook(*material, dirtying, 1);
            continue;
        }
        double t = 0;
        while (t < duration) {
            t += time().deltaTime();
            setLook(*material, dirtying, static_cast<float>(std::clamp(t / duration, 0.0, 1.0)));
            co_await engine::NextFrame();
        }
    }
}

void DirtController::setLook(engine::Material& material, bool dirtying, float f) {
    const float dirt = dirtying ? f : 1 - f;
    material.setFloat(kDirtAmount, kDirtyAmount * dirt);
    material.setFloat(kShine, kCleanShine * (1 - dirt));
}
