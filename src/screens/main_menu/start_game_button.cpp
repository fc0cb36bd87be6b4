#include "screens/main_menu/start_game_button.h"

#include <algorithm>

#include "config/economy/heart_config_so.h"
#include "core/state/game_state_manager.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "offers/energy/heart_system.h"
#include "run/gameplay_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/anim_scale_button.h"

namespace game {

StartGameButton* StartGameButton::BuildUnder(engine::GameObject& menu) {
    engine::GameObject* object = engine::GameObject::Create("StartGameButton", menu.scene());
    object->SetActive(false);
    object->SetParent(&menu, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.15f});
    rect->SetAnchorMax({0.5f, 0.15f});
    rect->SetSizeDelta({400.0f, 140.0f});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    auto* start = object->AddComponent<StartGameButton>();
    start->Reset();
    object->SetActive(true);
    return start;
}

const EnergyMultiplierTier* StartGameButton::SelectedTier() {
    engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (!hearts || !hearts->HeartConfig || hearts->HeartConfig->EnergyMultiplierTiers.empty()) return nullptr;
    const auto& tiers = hearts->HeartConfig->EnergyMultiplierTiers;
    const int saved = DataManager::PlayerData ? DataManager::PlayerData->SelectedEnergyMultiplierTier : 0;
    return &tiers[std::clamp<size_t>(static_cast<size_t>(std::max(saved, 0)), 0, tiers.size() - 1)];
}

bool StartGameButton::HasInsufficientEnergy() {
    if (!HeartSystem::Instance() || !DataManager::PlayerData) return false;
    return DataManager::PlayerData->CurrentHeart < EnergySystemRules::GetRequiredEnergy(SelectedTier());
}

bool StartGameButton::TryStartGame() {
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!gameplay) return false;
    if (HasInsufficientEnergy()) {
        if (auto layers = LayerManager::Instance()) layers->ShowPopupBuyEnergyLayer();
        return false;
    }
    if (!gameplay->StartNewRun("home")) return false;
    if (auto states = GameStateManager::Instance()) states->PlayState(GameState::InGame);
    return true;
}

void StartGameButton::DriveIdlePulse(AnimScaleButton* pulse) {
    if (!pulse) return;
    // Without an energy system or a configured tier, runs cost nothing (tap mode).
    const bool usesEnergy = HeartSystem::Instance() && SelectedTier() != nullptr;
    const bool suppressed = usesEnergy && HasInsufficientEnergy();
    pulse->SetSuppressed(suppressed);
    if (!suppressed && !pulse->IsPlaying() && pulse->isActiveAndEnabled()) pulse->PlayAnim();
}

}  // namespace game
