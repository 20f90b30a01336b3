/*
 * Names the fields that an asset record can fill: colour and label.
 */
#include "engine/ui/Sprite.h"

namespace engine {

void Sprite::describe(Record<Sprite>& r) {
    r.field("color", &Sprite::color);
    r.field("label", &Sprite::label);
}

}  // namespace engine
