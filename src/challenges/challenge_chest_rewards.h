#pragma once

#include <vector>

#include "core/reward_item.h"
#include "data/records/key_type.h"
#include "data/records/ordered_map.h"
#include "offers/chest_open_result.h"

namespace game {

// The chests rolled for one reward list, per key type in the order first rolled.
using RolledChestMap = OrderedMap<KeyType, std::vector<ChestOpenResult>>;

// Turns a challenge's chest rewards into their contents, rolled once and kept so that what the end screen
// shows is what the claim grants. Main thread only (the shared random source).
class ChallengeChestRewards {
public:
    ChallengeChestRewards() = delete;

    // Appends every non-chest reward, then per key type (first seen first) the contents of its summed
    // chests: rolled once into `rolled` unless the key type is there already. A key type whose roll gives
    // nothing is appended as a Chest reward of the count. Absent items are skipped.
    static void Resolve(const RewardList& source, RewardList& results, RolledChestMap& rolled);
    // Appends each chest's contents: an Equipment reward of 1 with its rarity, or a Ruby reward.
    static void AppendContents(const std::vector<ChestOpenResult>& chests, RewardList& results);
    // count reward chests of the key type, rolled and checked but not granted; empty when they cannot open.
    static std::vector<ChestOpenResult> Roll(KeyType keyType, int count);
};

}  // namespace game
