#include "screens/notify/pet_notify_logic_base.h"

#include <algorithm>
#include <memory>

#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "pets/pet_system.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {
namespace {

template <class T>
T Ask(const std::function<T()>& answer) {
    return answer ? answer() : T{};
}

// The pet database, when pets are open to the player.
std::shared_ptr<PetDatabaseSO> UnlockedPetDatabase() {
    std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    return database && PetSystem::IsUnlocked() ? database : nullptr;
}

const engine::StaticResetRegistration kResetAnswers{"PetNotifyLogicBase",
                                                    [] { PetNotifyLogicBase::Answers() = {}; }};

}  // namespace

PetNotifyLogicBase::Conditions& PetNotifyLogicBase::Answers() {
    static Conditions answers;
    return answers;
}

bool PetNotifyLogicBase::CanSummonByAds() {
    return UnlockedPetDatabase() && !Ask(Answers().IsSummonAdPending) &&
           Ask(Answers().RemainingSummonAds) > 0;
}

bool PetNotifyLogicBase::CanSummonByEgg() {
    const std::shared_ptr<PetDatabaseSO> database = UnlockedPetDatabase();
    return database &&
           DataManager::GetResourceAmount(ResourceTypes::Egg) >= std::max(1, database->EggSingleCost);
}

bool PetNotifyLogicBase::CanUpgradeAnyPet() {
    return Ask(Answers().HasAffordableUpgrade);
}

void PetNotifyLogicBase::OnAttach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    UIMainMenuLayer::OnLayerInit.Register(refresh);
    PetSystem::OnPetDataChanged.Register(refresh);
    DataManager::OnValidatePlayerData += refresh;
}

void PetNotifyLogicBase::OnDetach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    UIMainMenuLayer::OnLayerInit.UnRegister(refresh);
    PetSystem::OnPetDataChanged.UnRegister(refresh);
    DataManager::OnValidatePlayerData -= refresh;
}

}  // namespace game
