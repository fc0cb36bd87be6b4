#pragma once

#include "data/pet_shard_grant_logic.h"

namespace game {

// A mystery shard reward: each shard a concrete pet's, of a rarity drawn from the mystery-shard odds.
class MysteryShardGrantLogic : public OpenedShardGrantLogic {
public:
    MysteryShardGrantLogic() : OpenedShardGrantLogic(RewardType::MysteryShard) {}
};

}  // namespace game
