#include "railway/TrainDoor.h"

namespace RailroadSystem {

void TrainDoor::describe(engine::Describe<TrainDoor>& d) {
    // bool: the door starts open (true) or shut (false, the default).
    d.field("_isOpen", &TrainDoor::_isOpen);
    // The door's animator; its bool parameter "Open" swings the door.
    d.field("animator", &TrainDoor::animator);
    d.method("CloseAnimator", &TrainDoor::CloseAnimator);
}

bool TrainDoor::Open() {
    if (_isOpen) return false;
    if (engine::Animator* a = AnimatorOrWarn()) {
        a->setEnabled(true);
        a->setBool(kOpenParameter, true);
    }
    _isOpen = true;
    return true;
}

bool TrainDoor::Close() {
    if (!_isOpen) return false;
    if (engine::Animator* a = AnimatorOrWarn()) a->setBool(kOpenParameter, false);
    _isOpen = false;
    return true;
}

void TrainDoor::CloseAnimator() {
    engine().log().debug("disbale animator");
    if (engine::Animator* a = AnimatorOrWarn()) a->setEnabled(false);
}

engine::Animator* TrainDoor::AnimatorOrWarn() {
    engine::Animator* a = animator.get();
    if (!a && !_warnedNoAnimator) {
        _warnedNoAnimator = true;
        engine().log().warning("TrainDoor on '" + sceneObject().name() + "' has no animator; the door moves unseen");
    }
    return a;
}

}  // namespace RailroadSystem
