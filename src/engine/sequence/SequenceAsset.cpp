/*
 * Registers the sequence's length and event keys as named record fields.
 */
#include "engine/sequence/SequenceAsset.h"

namespace engine {

void SequenceAsset::describe(Record<SequenceAsset>& r) {
    r.field("duration", &SequenceAsset::duration);
    r.field("keys", &SequenceAsset::keys);
}

}  // namespace engine
