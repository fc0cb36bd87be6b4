/*
 * Finds the icon and background of a reward, first from a map of the authored rows and then, for
 * some types, from a row made out of the pet database. The map is built from rewardItems on the
 * first lookup and does not follow later changes until it is rebuilt. GetRewardItem hands out
 * copies, so a caller's row outlives a rebuild.
 */
#include "config/rewards/reward_item_so.h"

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "config/rewards/pet_food_icon_type.h"
#include "core/rarity_type.h"

namespace game {
namespace {

bool IsPetFoodIconType(int32_t value) {
    return value == static_cast<int32_t>(PetFoodIconType::Single) ||
           value == static_cast<int32_t>(PetFoodIconType::Bundle);
}

bool IsRarityType(int32_t value) {
    return value >= static_cast<int32_t>(RarityType::Common) &&
           value <= static_cast<int32_t>(RarityType::Mythic);
}

const PetDatabaseSO* CurrentPetDatabase() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->PetDatabase.get() : nullptr;
}

}  // namespace

void RewardItemSO::BuildCache() const {
    cache_.clear();
    for (const RewardItemSOData& row : rewardItems) cache_.try_emplace({row.RewardType, row.ItemId}, row);
    cacheBuilt_ = true;
}

const RewardItemSOData* RewardItemSO::FindCached(RewardType rewardType, int32_t itemId) const {
    if (!cacheBuilt_) BuildCache();
    auto found = cache_.find({rewardType, itemId});
    // Points into cache_, so it holds only until the next BuildCache clears the map.
    return found == cache_.end() ? nullptr : &found->second;
}

std::optional<RewardItemSOData> RewardItemSO::GetRewardItem(RewardType rewardType, int32_t itemId) const {
    // Refused before the table is read, so an authored food row with another id is not returned.
    if (rewardType == RewardType::Food && !IsPetFoodIconType(itemId)) return std::nullopt;
    // Shard id 0 is no pet and goes on to the table.
    if (rewardType == RewardType::Shard && itemId > 0) {
        const PetDatabaseSO* pets = CurrentPetDatabase();
        const PetDefinitionSO* pet = pets ? pets->GetPet(itemId) : nullptr;
        if (pet == nullptr) return std::nullopt;
        return RewardItemSOData{itemId, RewardType::Shard, pet->IconShard(),
                                pets->GetPetShardBackground(pet->Rarity)};
    }
    if (const RewardItemSOData* row = FindCached(rewardType, itemId)) return *row;

    const bool genericEgg = rewardType == RewardType::Egg && itemId == 0;
    if (rewardType == RewardType::Food || genericEgg) {
        RewardItemSOData row{itemId, rewardType, {}, {}};
        // Without a pet database the row is still returned, with an empty icon.
        if (const PetDatabaseSO* pets = CurrentPetDatabase())
            row.Icon = genericEgg ? pets->EggIcon : pets->FoodIcon;
        return row;
    }
    if (rewardType == RewardType::RarityShard) {
        if (!IsRarityType(itemId)) return std::nullopt;
        RewardItemSOData row{itemId, rewardType, {}, {}};
        // The picture comes from the authored row for shard id 0, and the rarity decides only the
        // background.
        if (const RewardItemSOData* shard = FindCached(RewardType::Shard, 0)) row.Icon = shard->Icon;
        if (const PetDatabaseSO* pets = CurrentPetDatabase())
            row.Background = pets->GetPetShardBackground(static_cast<RarityType>(itemId));
        return row;
    }
    return std::nullopt;
}

}  // namespace game
