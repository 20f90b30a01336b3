/*
 * Remembers the cart's speed on enabling, then scales or restores it on that same cart.
 */
#include "core/CartManager.h"

#include "engine/Describe.h"

void CartManager::describe(engine::Describe<CartManager>& d) {
    d.field("orignalSpeed", &CartManager::orignalSpeed);
    d.method("DubelSpped", &CartManager::DubelSpped);
    d.method("RevertSpeed", &CartManager::RevertSpeed);
}

void CartManager::onEnable() {
    cart.reset(sceneObject().component<engine::DollyCart>());
    if (engine::DollyCart* c = cart.get()) orignalSpeed = c->speed();
    else engine().log().warning("CartManager on '" + sceneObject().name() + "' has no DollyCart on its object");
}

// Multiplies the current speed, so calls compound: from 2, two calls give 6, then 18, and one
// RevertSpeed returns to 2.
void CartManager::DubelSpped() {
    if (engine::DollyCart* c = cart.get()) c->setSpeed(c->speed() * kSpeedUpFactor);
}

void CartManager::RevertSpeed() {
    if (engine::DollyCart* c = cart.get()) c->setSpeed(orignalSpeed);
}
