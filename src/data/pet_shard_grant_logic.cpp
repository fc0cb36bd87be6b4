/*
 * Grants shard rewards through PetSystem and puts off the pets' notice until the claim is saved. A
 * reward that names its pet is granted directly, while an unopened one is first resolved into a
 * list of such rewards. Both paths share the same two helpers.
 */
#include "data/pet_shard_grant_logic.h"

#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "pets/pet_system.h"

namespace game {
namespace {

// A grant that cannot be made is logged and changes no pet; the claim still saves and tells of the rest.
bool TryGrantRewardShards(int32_t petId, int32_t quantity) {
    std::string error;
    if (PetSystem::GrantRewardShards(petId, quantity, error)) return true;
    engine::Log::Error("A shard reward was not granted: {}", error);
    return false;
}

void DeferPetShardNotice(RewardGrantContext& context) {
    context.DeferUntilSaved(engine::Action::Static<&PetSystem::NotifyRewardShardsChanged>());
}

}  // namespace

// The notice is queued after a successful grant, so a refused one leaves nothing to announce.
void ShardGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (TryGrantRewardShards(item.ItemId, item.Quantity)) DeferPetShardNotice(context);
}

void OpenedShardGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    RewardList resolved;
    std::string error;
    if (!PetSystem::TryResolveShardRewards({std::make_shared<RewardItem>(item)}, resolved, error)) {
        engine::Log::Error("A shard reward of type {} could not be resolved ({}): nothing granted",
                           static_cast<int>(item.RewardType), error);
        return;
    }
    // Collects success over the whole list: if two of three shards are granted, those two stay and
    // a single notice is queued, not one per shard.
    bool granted = false;
    for (const RewardItemPtr& shard : resolved) {
        if (shard->RewardType == RewardType::Shard && TryGrantRewardShards(shard->ItemId, shard->Quantity))
            granted = true;
    }
    if (granted) DeferPetShardNotice(context);
}

}  // namespace game
