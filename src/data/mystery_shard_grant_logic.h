#pragma once

#include "data/reward_grant_logic.h"

namespace game {

// Turns a mystery shard reward into shards of concrete pets (a rarity drawn from the mystery-shard odds for
// each shard) and grants them through the shard module, which tells the pets once the claim is saved. A
// reward that cannot be resolved grants nothing and is logged.
class MysteryShardGrantLogic : public RewardGrantLogic {
public:
    MysteryShardGrantLogic() : RewardGrantLogic(RewardType::MysteryShard) {}
    void Grant(const RewardItem& item, RewardGrantContext& context) override;
};

}  // namespace game
