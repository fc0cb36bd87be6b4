#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "config/sprite.h"
#include "core/reward_type.h"

namespace game {

// One authored row of the reward icon table.
struct RewardItemSOData {
    int32_t ItemId = 0;
    game::RewardType RewardType = game::RewardType::None;
    Sprite Icon{};
    Sprite Background{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ItemId", self.ItemId);
        v.Member("RewardType", self.RewardType);
        v.Member("Icon", self.Icon);
        v.Member("Background", self.Background);
    }
};

// The icon and background of every reward the views show, by (reward type, item id). Read-only once
// loaded; the lookup cache is built on first use (main thread only).
class RewardItemSO {
public:
    std::vector<RewardItemSOData> rewardItems;

    // The row for the pair, or none. A pet's shards (id above 0) come from its pet entry. Without a table
    // row, pet food (a PetFoodIconType id), the generic egg (id 0) and rarity shards (a RarityType id) get a
    // row made from the pet database. Rows made from the pet database are not cached.
    std::optional<RewardItemSOData> GetRewardItem(RewardType rewardType, int32_t itemId) const;
    // Rebuilds the cache from rewardItems; the first row of a pair wins. Call after changing the rows.
    void BuildCache() const;
    void RebuildCache() const { BuildCache(); }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rewardItems", self.rewardItems);
    }

private:
    const RewardItemSOData* FindCached(RewardType rewardType, int32_t itemId) const;

    mutable std::map<std::pair<RewardType, int32_t>, RewardItemSOData> cache_;
    mutable bool cacheBuilt_ = false;
};

}  // namespace game
