#include "challenges/challenge_chest_rewards.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "shop/chest_shop_service.h"

namespace game {
namespace {

constexpr int64_t kMaxChestsPerKey = 1000;

bool IsDefinedKeyType(int32_t id) {
    return id == static_cast<int32_t>(KeyType::Silver) || id == static_cast<int32_t>(KeyType::Gold);
}

bool IsChest(const RewardItem& item) {
    return item.RewardType == RewardType::Chest && IsDefinedKeyType(item.ItemId);
}

RewardItemPtr MakeItem(RewardType type, int32_t itemId, int32_t quantity, RarityType rarity) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
}

}  // namespace

std::vector<ChestOpenResult> ChallengeChestRewards::Roll(KeyType keyType, int count) {
    std::vector<ChestOpenResult> results;
    ChestShopService::TryRollRewardChests(keyType, count, results);
    return results;
}

void ChallengeChestRewards::AppendContents(const std::vector<ChestOpenResult>& chests, RewardList& results) {
    for (const ChestOpenResult& chest : chests) {
        if (chest.IsEquipment())
            results.push_back(MakeItem(RewardType::Equipment, chest.EquipmentId, 1, chest.Rarity));
        else
            results.push_back(MakeItem(RewardType::Ruby, 0, chest.RubyAmount, RarityType::Common));
    }
}

void ChallengeChestRewards::Resolve(const RewardList& source, RewardList& results, RolledChestMap& rolled) {
    OrderedMap<KeyType, int64_t> counts;
    for (const RewardItemPtr& item : source) {
        if (!item) continue;
        if (!IsChest(*item)) {
            results.push_back(item);
            continue;
        }
        const auto key = static_cast<KeyType>(item->ItemId);
        const int64_t* sum = counts.Find(key);
        counts.Set(key, (sum ? *sum : 0) + item->Quantity);
    }
    for (const auto& [key, total] : counts) {
        if (total <= 0) continue;
        // Bounded: a corrupt amount must not roll without end.
        const int count = static_cast<int>(std::min<int64_t>(total, kMaxChestsPerKey));
        const std::vector<ChestOpenResult>* chests = rolled.Find(key);
        if (chests == nullptr) chests = &rolled.Set(key, Roll(key, count));
        if (chests->empty())
            results.push_back(
                MakeItem(RewardType::Chest, static_cast<int32_t>(key), count, RarityType::Common));
        else
            AppendContents(*chests, results);
    }
}

}  // namespace game
