/*
 * Claims the shared slot on waking; later arrivals leave it untouched.
 */
#include "core/CameraShakemanager.h"

void CameraShakemanager::awake() {
    if (!instance) instance.reset(this);
}
