#include "pets/pet_shard_rewards.h"

namespace game {

bool PetShardRewards::IsShardReward(const RewardItem* item) {
    if (item == nullptr) return false;
    return item->RewardType == RewardType::Shard || item->RewardType == RewardType::RarityShard ||
           item->RewardType == RewardType::MysteryShard;
}

RewardList PetShardRewards::CreateDisplayRewards(const RewardList& displayRewards,
                                                 const RewardList& grantedRewards) {
    RewardList shown;
    for (const RewardItemPtr& item : displayRewards) {
        if (item && !IsShardReward(item.get())) shown.push_back(std::make_shared<RewardItem>(*item));
    }
    for (const RewardItemPtr& item : grantedRewards) {
        if (IsShardReward(item.get())) shown.push_back(std::make_shared<RewardItem>(*item));
    }
    return shown;
}

}  // namespace game
