/*
 * Pays out reward items: resources, energy and boosters go straight to DataManager, while
 * equipment is added to the grant context.
 */
#include "progression/reward_grant_logic.h"

#include "data/data_manager.h"

namespace game {

template <RewardType Reward, ResourceTypes Resource>
void ResourceGrantLogic<Reward, Resource>::Grant(const RewardItem& item, RewardGrantContext&) {
    DataManager::ChangeResource(Resource, item.Quantity, true, false, item.ItemId);
}

// The template's body is in this source file, so each reward and resource pair used elsewhere must
// be instantiated here; a new pair without its line fails to link.
template class ResourceGrantLogic<RewardType::Gold, ResourceTypes::Gold>;
template class ResourceGrantLogic<RewardType::Gem, ResourceTypes::Gem>;
template class ResourceGrantLogic<RewardType::Ruby, ResourceTypes::Ruby>;
template class ResourceGrantLogic<RewardType::Diamond, ResourceTypes::Diamond>;
template class ResourceGrantLogic<RewardType::Key, ResourceTypes::Key>;
template class ResourceGrantLogic<RewardType::Egg, ResourceTypes::Egg>;
template class ResourceGrantLogic<RewardType::Food, ResourceTypes::Food>;

void EnergyGrantLogic::Grant(const RewardItem& item, RewardGrantContext&) {
    DataManager::AddEnergy(item.Quantity, false, true);
}

void SampleBoosterGrantLogic::Grant(const RewardItem& item, RewardGrantContext&) {
    DataManager::ChangeBooster(RewardType::SampleBooster, item.Quantity, true, false);
}

void EquipmentGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    // No DataManager call is made here, so whoever supplied the context must handle the balance it
    // has gathered.
    context.AddEquipmentBalance(item.Quantity);
}

}  // namespace game
