#pragma once
// The scene's camera-shake holder, reached through `instance`; the first live one keeps
// the role.
#include "engine/Engine.h"

class CameraShakemanager : public engine::Component {
public:
    static inline engine::Ref<CameraShakemanager> instance;

    // Takes the role only when no live instance holds it.
    void awake() override;
};
