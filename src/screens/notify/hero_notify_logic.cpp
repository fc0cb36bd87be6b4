#include "screens/notify/hero_notify_logic.h"

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "progression/hero_progression_service.h"
#include "progression/progression_bar_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {

bool HeroNotifyLogicBase::CanShowHeroProgression() {
    return DataManager::PlayerData.has_value() &&
           ProgressionBarService::IsLayerUnlocked(LayerType::HeroLayer);
}

bool HeroNotifyLogicBase::HasAnyReadyHero() {
    return CanShowHeroProgression() && HeroProgressionService::HasAffordableMasteryUpgrade();
}

void HeroNotifyLogicBase::OnAttach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    HeroProgressionService::OnHeroProgressionChanged += refresh;
    GameEventBus::OnDiamondChange += refresh;
    DataManager::OnValidatePlayerData += refresh;
    GameEventManager::OnProgressionFeatureAccessChanged += refresh;
    UIMainMenuLayer::OnLayerInit.Register(refresh);
}

void HeroNotifyLogicBase::OnDetach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    HeroProgressionService::OnHeroProgressionChanged -= refresh;
    GameEventBus::OnDiamondChange -= refresh;
    DataManager::OnValidatePlayerData -= refresh;
    GameEventManager::OnProgressionFeatureAccessChanged -= refresh;
    UIMainMenuLayer::OnLayerInit.UnRegister(refresh);
}

}  // namespace game
