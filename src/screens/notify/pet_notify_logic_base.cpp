#include "screens/notify/pet_notify_logic_base.h"

#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "pets/pet_system.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {
namespace {

bool Ask(const std::function<bool()>& answer) {
    return answer && answer();
}

const engine::StaticResetRegistration kResetAnswers{"PetNotifyLogicBase",
                                                    [] { PetNotifyLogicBase::Answers() = {}; }};

}  // namespace

PetNotifyLogicBase::Conditions& PetNotifyLogicBase::Answers() {
    static Conditions answers;
    return answers;
}

bool PetNotifyLogicBase::CanSummonByAds() {
    return Ask(Answers().CanSummonByAds);
}

bool PetNotifyLogicBase::CanSummonByEgg() {
    return Ask(Answers().CanSummonByEgg);
}

bool PetNotifyLogicBase::CanUpgradeAnyPet() {
    return Ask(Answers().CanUpgradeAnyPet);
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
