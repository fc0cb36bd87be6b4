#pragma once

#include "data/records/key_type.h"

namespace game {

// The chest shop's rules used by reward claims.
class ChestShopService {
public:
    ChestShopService() = delete;

    // Whether that many reward chests of the key type can be opened: a positive count, a loaded record and a
    // configured chest of that type.
    static bool CanOpenRewardChests(KeyType keyType, int count);
};

}  // namespace game
