/*
 * Answers whether the hero badges are lit and keeps those answers current. The static tests put
 * the save and unlock gate in front of the progression service's affordability checks, and
 * Evaluate narrows the question to one hero when an ancestor names one. Attaching subscribes the
 * inherited RequestRefresh to static events, and detaching has to undo the same set.
 */
#include "screens/notify/hero_notify_logic.h"

#include <optional>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "progression/hero_progression_service.h"
#include "progression/progression_bar_service.h"
#include "screens/hero/ui_hero_layer.h"
#include "screens/hero/ui_select_hero_item.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {

bool HeroNotifyLogicBase::CanShowHeroProgression() {
    return DataManager::PlayerData.has_value() &&
           ProgressionBarService::IsLayerUnlocked(LayerType::HeroLayer);
}

bool HeroNotifyLogicBase::HasAnyReadyHero() {
    return CanShowHeroProgression() && HeroProgressionService::HasAffordableMasteryUpgrade();
}

bool HeroUpgradeNotifyLogic::Evaluate() {
    std::optional<int> heroId;
    // The card is sought before the screen, so a card nested in the hero screen answers for its
    // own hero, not the viewed one.
    if (const UISelectHeroItem* card = FindInParents<UISelectHeroItem>()) {
        heroId = card->HeroId();
    } else if (const UIHeroLayer* screen = FindInParents<UIHeroLayer>()) {
        heroId = screen->ViewedHeroId();
    } else {
        return HasAnyReadyHero();
    }
    // An empty id ends the test here, before it is dereferenced.
    return heroId && CanShowHeroProgression() && HeroProgressionService::CanAffordMasteryUpgrade(*heroId);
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
    // The delegate is rebuilt, not stored, so removal depends on binding the same method through
    // the same base pointer as OnAttach.
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    HeroProgressionService::OnHeroProgressionChanged -= refresh;
    GameEventBus::OnDiamondChange -= refresh;
    DataManager::OnValidatePlayerData -= refresh;
    GameEventManager::OnProgressionFeatureAccessChanged -= refresh;
    UIMainMenuLayer::OnLayerInit.UnRegister(refresh);
}

}  // namespace game
