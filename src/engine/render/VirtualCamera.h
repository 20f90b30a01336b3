#pragma once
// A virtual camera: a pose and lens the live rendering camera can show. It may follow an
// object at an offset and aim at another. While enabled on an active object it is known
// to the CameraDirector: the live one has the highest priority, then the most recent
// activation. Subclasses that override onEnable/onDisable call these first.
#include "engine/Component.h"
#include "engine/Describe.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector3.h"

namespace engine {

class VirtualCamera : public Component {
public:
    static constexpr int kDefaultPriority = 10;

    static void describe(Describe<VirtualCamera>& d);

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    int priority() const { return priority_; }
    void setPriority(int p) { priority_ = p; }
    float fieldOfView() const;
    void setFieldOfView(float deg) { fieldOfView_ = deg; }
    SceneObject* follow() const { return follow_.get(); }
    void setFollow(SceneObject* o) { follow_.reset(o); }
    SceneObject* lookAt() const { return lookAt_.get(); }
    void setLookAt(SceneObject* o) { lookAt_.reset(o); }
    const Vector3& followOffset() const { return followOffset_; }
    void setFollowOffset(const Vector3& v) { followOffset_ = v; }

private:
    int priority_ = kDefaultPriority;
    float fieldOfView_ = 60;
    Ref<SceneObject> follow_;
    Ref<SceneObject> lookAt_;
    Vector3 followOffset_;
};

}  // namespace engine
