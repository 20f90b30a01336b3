#pragma once
// One door of a train (cab or passenger): remembers whether it is open and drives its
// animator's "Open" parameter.
#include "engine/Engine.h"
#include "engine/render/Animator.h"

namespace RailroadSystem {

class TrainDoor : public engine::Component {
public:
    // The animator parameter that swings the door.
    static constexpr const char* kOpenParameter = "Open";

    engine::Ref<engine::Animator> animator;

    static void describe(engine::Describe<TrainDoor>& d);

    bool IsOpen() const { return _isOpen; }
    // Opens a shut door (animator enabled, "Open" on); false when it was open already.
    bool Open();
    // Shuts an open door ("Open" off); false when it was shut already.
    bool Close();
    // Stops the door's animation where it stands.
    void CloseAnimator();

private:
    // Without an animator the door still changes state, so the train's door flags and the
    // passengers stay consistent; the missing animator is reported once.
    engine::Animator* AnimatorOrWarn();

    bool _isOpen = false;
    bool _warnedNoAnimator = false;
};

}  // namespace RailroadSystem
