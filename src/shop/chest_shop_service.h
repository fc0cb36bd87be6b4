#pragma once

#include <vector>

#include "data/records/key_type.h"
#include "offers/chest_open_result.h"

namespace game {

// The chest shop's rules used by reward claims.
class ChestShopService {
public:
    ChestShopService() = delete;

    // Whether that many reward chests of the key type can be opened: a positive count, a loaded record and a
    // configured chest of that type.
    static bool CanOpenRewardChests(KeyType keyType, int count);
    // Rolls count reward chests of the key type, grants every result (equipment or rubies) and saves, tracks
    // the opening and emits "ChestOpened" with the count. False with no results when they cannot be opened
    // or their equipment cannot be added; nothing is granted then.
    static bool TryOpenRewardChests(KeyType keyType, int count, std::vector<ChestOpenResult>& results);
};

}  // namespace game
