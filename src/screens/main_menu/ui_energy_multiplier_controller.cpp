#include "screens/main_menu/ui_energy_multiplier_controller.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "offers/energy/heart_system.h"

namespace game {
namespace {

// The saved tier index clamped to [0, count − 1].
int SelectedMultiplierPointIndex(int tierCount) {
    const int stored = DataManager::PlayerData ? DataManager::PlayerData->SelectedEnergyMultiplierTier : 0;
    return std::clamp(stored, 0, std::max(tierCount - 1, 0));
}

}  // namespace

void UIEnergyMultiplierController::Refresh() {
    UpdatePoints(false);
    if (startGameButton) startGameButton->Refresh();
}

void UIEnergyMultiplierController::UpdatePoints(bool smooth) {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    const std::vector<EnergyMultiplierTier>* tiers =
        hearts && hearts->HeartConfig ? &hearts->HeartConfig->EnergyMultiplierTiers : nullptr;
    const int count = tiers ? static_cast<int>(tiers->size()) : 0;
    const int chosen = SelectedMultiplierPointIndex(count);
    for (int index = 0; index < static_cast<int>(points.size()); ++index) {
        MainmenuRewardMultiplierPoint* point = points[static_cast<size_t>(index)].Get();
        if (point == nullptr) continue;
        point->gameObject()->SetActive(index < count);
        if (index >= count) continue;
        point->SetData(&(*tiers)[static_cast<size_t>(index)]);
        point->SetState(index == chosen, index < chosen, index == chosen && emphasizeSelected, smooth);
    }
}

void UIEnergyMultiplierController::OnCloned(const engine::CloneMap& clones) {
    startGameButton.Remap(clones);
    for (auto& point : points) point.Remap(clones);
}

}  // namespace game
