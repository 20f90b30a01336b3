#pragma once
// Base of scene objects and components: carries the life token that weak references
// (`Ref`) watch, so a destroyed object reads as null everywhere at once.
#include <memory>

namespace engine {

class Object;

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

private:
    friend class Engine;
    // Called by the engine when the object is destroyed for good; its memory may live on
    // a little longer but every Ref to it already reads null.
    void markDead() { life_->alive = false; }

    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
