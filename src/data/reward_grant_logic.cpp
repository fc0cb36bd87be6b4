#include "data/reward_grant_logic.h"

#include "data/data_manager.h"
#include "data/data_manager_links.h"

namespace game {

template <RewardType Reward, ResourceTypes Resource>
void ResourceGrantLogic<Reward, Resource>::Grant(const RewardItem& item, RewardGrantContext&) {
    DataManager::ChangeResource(Resource, item.Quantity, ActiveEvent::Yes, IsSave::No, item.ItemId);
}

template class ResourceGrantLogic<RewardType::Gold, ResourceTypes::Gold>;
template class ResourceGrantLogic<RewardType::Gem, ResourceTypes::Gem>;
template class ResourceGrantLogic<RewardType::Ruby, ResourceTypes::Ruby>;
template class ResourceGrantLogic<RewardType::Diamond, ResourceTypes::Diamond>;
template class ResourceGrantLogic<RewardType::Key, ResourceTypes::Key>;
template class ResourceGrantLogic<RewardType::Egg, ResourceTypes::Egg>;
template class ResourceGrantLogic<RewardType::Food, ResourceTypes::Food>;

void EnergyGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    const int before = DataManager::PlayerData->CurrentHeart;
    DataManager::AddEnergy(item.Quantity, IsSave::No, ActiveEvent::No);
    const int received = DataManager::PlayerData->CurrentHeart - before;
    // The hearts count now; who shows them hears of it once the claim is saved.
    context.DeferUntilSaved(engine::Action::Closure([received] {
        DataManager::NotifyHeartDataChanged();
        const auto& tell = DataManagerLinks::Get().EnergyReceived;
        if (received > 0 && tell) tell(received);
    }));
}

void SampleBoosterGrantLogic::Grant(const RewardItem& item, RewardGrantContext&) {
    DataManager::ChangeBooster(RewardType::SampleBooster, item.Quantity, ActiveEvent::Yes, IsSave::No);
}

void EquipmentGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    context.AddEquipmentBalance(item.Quantity);
}

}  // namespace game
