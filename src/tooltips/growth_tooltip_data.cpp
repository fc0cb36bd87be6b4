/*
 * Turns a reward into the texts and balance its tooltip shows. The reward type's name completes
 * two translation terms, and a lookup that hands back the term itself counts as untranslated. The
 * result keeps a copy of the reward, from which Relocalize can build everything again.
 */
#include "tooltips/growth_tooltip_data.h"

#include <string_view>

#include "core/text/text_utility.h"
#include "data/data_manager.h"

namespace game {
namespace {

// These names become part of the translation terms, so changing a spelling here makes the lookup
// miss its texts.
std::string_view RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::None:
            return "None";
        case RewardType::Gold:
            return "Gold";
        case RewardType::RemoveAds:
            return "RemoveAds";
        case RewardType::InfiniteHeart:
            return "InfiniteHeart";
        case RewardType::Frame:
            return "Frame";
        case RewardType::Avatar:
            return "Avatar";
        case RewardType::SampleBooster:
            return "SampleBooster";
        case RewardType::Energy:
            return "Energy";
        case RewardType::Gem:
            return "Gem";
        case RewardType::Diamond:
            return "Diamond";
        case RewardType::EnergyCap:
            return "EnergyCap";
        case RewardType::EnergyDeductTime:
            return "EnergyDeductTime";
        case RewardType::Equipment:
            return "Equipment";
        case RewardType::Ruby:
            return "Ruby";
        case RewardType::Chest:
            return "Chest";
        case RewardType::Key:
            return "Key";
        case RewardType::Egg:
            return "Egg";
        case RewardType::Food:
            return "Food";
        case RewardType::Shard:
            return "Shard";
        case RewardType::RarityShard:
            return "RarityShard";
        case RewardType::MysteryShard:
            return "MysteryShard";
        case RewardType::Hero:
            return "Hero";
        case RewardType::SpinToken:
            return "SpinToken";
        case RewardType::EquipmentToken:
            return "EquipmentToken";
        case RewardType::PetToken:
            return "PetToken";
        case RewardType::FortuneEquipmentToken:
            return "FortuneEquipmentToken";
        case RewardType::FortunePetToken:
            return "FortunePetToken";
        case RewardType::FortuneSpinToken:
            return "FortuneSpinToken";
    }
    // Reached by a value that matches no case; TypeText reads the empty result as "no name".
    return {};
}

std::string TypeText(RewardType type) {
    std::string_view name = RewardTypeName(type);
    // The number stands in for a missing name, so the terms still differ by type: an unnamed 999
    // gives "reward_name_999".
    if (name.empty()) return std::to_string(static_cast<int32_t>(type));
    return std::string(name);
}

}  // namespace

GrowthTooltipData GrowthTooltipData::FromReward(const RewardItem& reward) {
    const std::string typeName = TypeText(reward.RewardType);
    std::string nameTerm("reward_name_");
    nameTerm.append(typeName);
    std::string descriptionTerm("reward_desc_");
    descriptionTerm.append(typeName);
    GrowthTooltipData data;
    data.Name = TextUtility::GetI2(nameTerm);
    // An untranslated name falls back to the plain type name, such as "Gold", so the raw term is
    // not shown.
    if (data.Name == nameTerm) data.Name = typeName;
    data.Detail = TextUtility::GetI2(descriptionTerm);
    // A description has no such fallback; it is emptied, which hides it.
    if (data.Detail == descriptionTerm) data.Detail.clear();
    data.Own = GetOwn(&reward);
    data.Reward = reward;
    return data;
}

int32_t GrowthTooltipData::GetOwn(const RewardItem* reward) {
    if (reward == nullptr) return -1;
    switch (reward->RewardType) {
        case RewardType::Gold:
            return DataManager::GetResourceAmount(ResourceTypes::Gold);
        case RewardType::Gem:
            return DataManager::GetResourceAmount(ResourceTypes::Gem);
        case RewardType::Diamond:
            return DataManager::GetResourceAmount(ResourceTypes::Diamond);
        case RewardType::Ruby:
            return DataManager::GetResourceAmount(ResourceTypes::Ruby);
        case RewardType::Key:
            // Keys are counted per item id, unlike the other balances here, which depend on the
            // type alone.
            return DataManager::GetResourceAmount(ResourceTypes::Key, reward->ItemId);
        case RewardType::Egg:
            return DataManager::GetResourceAmount(ResourceTypes::Egg);
        case RewardType::Food:
            return DataManager::GetResourceAmount(ResourceTypes::Food);
        default:
            // Not 0, because 0 is a real balance that should still be displayed.
            return -1;
    }
}

GrowthTooltipData GrowthTooltipData::Relocalize() const {
    // Without a stored reward there is nothing to look up again, so the present texts and balance
    // stay as they are.
    if (!Reward) return *this;
    GrowthTooltipData fresh = FromReward(*Reward);
    // FromReward leaves the background at its default, so it has to be carried over by hand; any
    // other field set outside FromReward would be lost here.
    fresh.Background = Background;
    return fresh;
}

}  // namespace game
