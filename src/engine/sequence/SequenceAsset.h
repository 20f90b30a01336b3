#pragma once
// A timeline sequence (asset kind "sequence"): a length and timed, named event keys.
// What a key does is bound on the SequencePlayer that plays it.
#include <vector>

#include "engine/Asset.h"
#include "engine/Describe.h"
#include "engine/sequence/SequenceKey.h"

namespace engine {

class SequenceAsset : public Asset {
public:
    static constexpr const char* kAssetKind = "sequence";

    // duration  seconds; the sequence ends when its time reaches it
    // keys      event keys in any order; keys at equal times fire in list order
    double duration = 0;
    std::vector<SequenceKey> keys;

    static void describe(Record<SequenceAsset>& r);
};

}  // namespace engine
