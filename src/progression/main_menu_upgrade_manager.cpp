#include "progression/main_menu_upgrade_manager.h"

#include <algorithm>
#include <cmath>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kMainMenuUpgradeManagerReset{
    "MainMenuUpgradeManager.OnUpgradesChanged", [] { MainMenuUpgradeManager::OnUpgradesChanged.Clear(); }};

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

void MainMenuUpgradeManager::MarkFirstStageRunCompleted() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->MainMenuUpgradeData) return;
    auto& upgrades = *DataManager::PlayerData->MainMenuUpgradeData;
    if (upgrades.IsUnlocked) return;
    upgrades.IsUnlocked = true;
    DataManager::SavePlayerData().Forget();
    OnUpgradesChanged.Invoke();
}

float MainMenuUpgradeManager::GetMaxHpMilestone() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const float configured = holder && holder->PlayerDefaultConfig
                                 ? holder->PlayerDefaultConfig->MainMenuUpgradeHpMilestone
                                 : 10.0f;
    return std::isnan(configured) ? 10.0f : std::max(0.01f, configured);
}

float MainMenuUpgradeManager::GetMaxHpUpgradeBonus(int level) {
    const int steps = std::max(level - 1, 0);
    const float milestone = GetMaxHpMilestone();
    const float rankBase = milestone * std::pow(5.0f, static_cast<float>(steps / 10));
    return rankBase * (1.0f + 0.25f * static_cast<float>(steps % 10)) - milestone;
}

float MainMenuUpgradeManager::GetIncomeMultiplier(int level) {
    const int steps = level - 1;
    return (1.0f + 0.05f * static_cast<float>(steps % 10)) * std::pow(2.0f, static_cast<float>(steps / 10));
}

MainMenuUpgradeManager::PowerUpStats MainMenuUpgradeManager::GetPowerUpStats(int level) {
    const int steps = std::max(level - 1, 0);
    const int beyondTen = std::max(steps - 10, 0);
    const int breakthroughs = beyondTen / 6;
    const int base = level - 1 <= 0 ? -5 : steps > 3 ? -2 : steps - 6;
    const int purchases = base + 5 * breakthroughs + std::max(std::min(steps, 9), 5) + beyondTen % 6;
    const int targets = level <= 1 ? 1 : level <= 5 ? 2 : level <= 10 ? 3 : 4;
    return {1.0f + 0.5f * static_cast<float>(breakthroughs) + 0.1f * static_cast<float>(purchases), targets};
}

}  // namespace game
