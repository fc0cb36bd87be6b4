/*
 * Replaces the keyed chests of a reward list by what they roll. Resolve passes other rewards on at
 * once and sums the chests per key type; after that walk TryRoll opens each sum and AppendContents
 * turns the results into rewards. The caller's cache is the state that carries over between calls,
 * and it is keyed by key type alone, so each reward list needs its own.
 */
#include "challenges/challenge_chest_rewards.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "shop/chest_shop_service.h"

namespace game {
namespace {

// A total of 2500 rolls 1000 chests, and the closed chest appended when nothing rolls carries 1000
// too.
constexpr int64_t kMaxChestsPerKey = 1000;

bool IsDefinedKeyType(int32_t id) {
    return id == static_cast<int32_t>(KeyType::Silver) || id == static_cast<int32_t>(KeyType::Gold);
}

// A chest whose id is no defined key cannot be rolled, so Resolve passes it through unchanged.
bool IsKeyedChest(const RewardItem& item) {
    return item.RewardType == RewardType::Chest && IsDefinedKeyType(item.ItemId);
}

RewardItemPtr MakeChestRewardItem(RewardType type, int32_t itemId, int32_t quantity, RarityType rarity) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
}

}  // namespace

bool ChallengeChestRewards::TryRoll(KeyType keyType, int count, RolledChestMap* cache,
                                    std::vector<ChestOpenResult>& opened) {
    if (cache != nullptr) {
        if (const std::vector<ChestOpenResult>* cached = cache->Find(keyType)) {
            opened = *cached;
            return !opened.empty();
        }
    }
    std::vector<ChestOpenResult> rolled;
    rolled.reserve(static_cast<size_t>(std::max(count, 0)));
    ChestShopService::TryRollRewardChests(keyType, count, rolled);
    // Stored even when empty, so that the next call gives the same closed chest instead of rolling
    // again.
    if (cache != nullptr) cache->Set(keyType, rolled);
    opened = std::move(rolled);
    return !opened.empty();
}

void ChallengeChestRewards::AppendContents(const std::vector<ChestOpenResult>& opened, RewardList& results) {
    for (const ChestOpenResult& chest : opened) {
        if (chest.IsEquipment())
            results.push_back(MakeChestRewardItem(RewardType::Equipment, chest.EquipmentId, 1, chest.Rarity));
        else
            results.push_back(MakeChestRewardItem(RewardType::Ruby, 0, chest.RubyAmount, RarityType::Common));
    }
}

void ChallengeChestRewards::Resolve(const RewardList& source, RewardList& results,
                                    RolledChestMap* rolledCache) {
    OrderedMap<KeyType, int64_t> counts;
    for (const RewardItemPtr& item : source) {
        if (!item) continue;
        if (!IsKeyedChest(*item)) {
            results.push_back(item);
            continue;
        }
        const auto key = static_cast<KeyType>(item->ItemId);
        const int64_t* sum = counts.Find(key);
        // Summed in 64 bits: two entries of 2000000000 would overflow 32. Quantities 3 and -5 sum
        // to 3.
        counts.Set(key, (sum ? *sum : 0) + std::max<int64_t>(item->Quantity, 0));
    }
    for (const auto& [key, total] : counts) {
        if (total <= 0) continue;
        // Bounded: a corrupt amount must not roll without end.
        const int count = static_cast<int>(std::min<int64_t>(total, kMaxChestsPerKey));
        std::vector<ChestOpenResult> opened;
        if (TryRoll(key, count, rolledCache, opened))
            AppendContents(opened, results);
        else
            results.push_back(
                MakeChestRewardItem(RewardType::Chest, static_cast<int32_t>(key), count, RarityType::Common));
    }
}

}  // namespace game
