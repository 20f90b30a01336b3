#pragma once
// Marks a scene object that moves (a train, a passenger): its colliders and those of its
// children are the ones tested against triggers. Colliders under the same Body never
// trigger each other.
#include "engine/Component.h"

namespace engine {

template <class T> class Describe;

class Body : public Component {
public:
    // No scene-data fields: being there is the whole message.
    static void describe(Describe<Body>& d);

    void awake() override;
    void onDestroy() override;
};

}  // namespace engine
