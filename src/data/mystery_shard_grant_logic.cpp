/*
 * Opens a mystery shard reward into shards of concrete pets through PetSystem, then passes those
 * to whichever module the factory holds for RewardType::Shard. The adding of shards is left to
 * that module, so this code changes no pet itself.
 */
#include "data/mystery_shard_grant_logic.h"

#include <memory>
#include <string>

#include "data/reward_grant_factory.h"
#include "engine/platform/log.h"
#include "pets/pet_system.h"

namespace game {

void MysteryShardGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    RewardList resolved;
    std::string error;
    if (!PetSystem::TryResolveShardRewards({std::make_shared<RewardItem>(item)}, resolved, error)) {
        engine::Log::Error("A mystery shard reward of {} could not be resolved ({}): nothing granted",
                           item.Quantity, error);
        return;
    }
    const std::shared_ptr<RewardGrantLogic> shards = RewardGrantFactory::GetModule(RewardType::Shard);
    if (!shards) {
        engine::Log::Error("No shard module is registered: the mystery shard reward grants nothing");
        return;
    }
    for (const RewardItemPtr& shard : resolved) {
        // A null entry or one of another type is skipped without a log, and the rest still go
        // through.
        if (shard && shard->RewardType == RewardType::Shard) shards->Grant(*shard, context);
    }
}

}  // namespace game
