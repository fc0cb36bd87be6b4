#pragma once

#include <vector>

#include "core/reward_item.h"
#include "data/records/key_type.h"
#include "data/records/ordered_map.h"
#include "offers/chest_open_result.h"

namespace game {

// The chests rolled for one reward list, per key type in the order first rolled. Owned by the caller.
using RolledChestMap = OrderedMap<KeyType, std::vector<ChestOpenResult>>;

// Turns a challenge's chest rewards into their contents, rolled through the chest shop. With a roll cache the
// same list resolves to the same contents every time, so what a screen shows is what the claim grants. Main
// thread only (the shared random source).
class ChallengeChestRewards {
public:
    ChallengeChestRewards() = delete;

    // Appends every non-chest reward of source (the same items, in order), then per key type (first seen
    // first) the contents of its summed chests (negative quantities count as 0). A key type whose chests
    // roll nothing is appended as one closed Chest reward of the count; a total of 0 appends nothing. Absent
    // items are skipped; rolledCache may be null (every call rolls again).
    static void Resolve(const RewardList& source, RewardList& results, RolledChestMap* rolledCache);
    // The cache's list for the key type when it holds one (nothing rolled, whatever the count); otherwise
    // count chests rolled and checked (not granted), stored in the cache when given, also when empty. True
    // when opened holds at least one result.
    static bool TryRoll(KeyType keyType, int count, RolledChestMap* cache,
                        std::vector<ChestOpenResult>& opened);
    // Appends one reward per result: an Equipment reward of 1 with its rarity, or a Ruby reward.
    static void AppendContents(const std::vector<ChestOpenResult>& opened, RewardList& results);
};

}  // namespace game
