#include "progression/main_menu_upgrade_manager.h"

#include "data/data_manager.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kReset{"MainMenuUpgradeManager.OnUpgradesChanged",
                                             [] { MainMenuUpgradeManager::OnUpgradesChanged.Clear(); }};

}  // namespace

void MainMenuUpgradeManager::ResetUpgrades() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->MainMenuUpgradeData) return;
    auto& upgrades = *DataManager::PlayerData->MainMenuUpgradeData;
    upgrades.MaxHpLevel = 1;
    upgrades.IncomeLevel = 1;
    upgrades.PowerUpLevel = 1;
    DataManager::SavePlayerData().Forget();
    OnUpgradesChanged.Invoke();
}

}  // namespace game
