#pragma once

#include "data/reward_grant_logic.h"

namespace game {

// Adds shards to the pet of the item id (its progress record is made when missing); pets hear of it once the
// claim is saved. Rarity and mystery shards reach it already resolved into shards of concrete pets.
class ShardGrantLogic : public RewardGrantLogic {
public:
    ShardGrantLogic() : RewardGrantLogic(RewardType::Shard) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

// A shard reward that names no pet of its own: resolved into shards of concrete pets, then granted as those.
// One that cannot be resolved grants nothing.
class OpenedShardGrantLogic : public RewardGrantLogic {
public:
    void Grant(const RewardItem& item, RewardGrantContext& context) override;

protected:
    using RewardGrantLogic::RewardGrantLogic;
};

class RarityShardGrantLogic : public OpenedShardGrantLogic {
public:
    RarityShardGrantLogic() : OpenedShardGrantLogic(RewardType::RarityShard) {}
};

}  // namespace game
