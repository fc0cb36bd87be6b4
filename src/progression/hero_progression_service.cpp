#include "progression/hero_progression_service.h"

#include <algorithm>
#include <string>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "core/combat/critical_chance.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/platform/static_resets.h"
#include "progression/hero_ownership.h"
#include "progression/hero_selection_service.h"
#include "progression/main_menu_upgrade_manager.h"

namespace game {
namespace {

const engine::StaticResetRegistration kHeroProgressionServiceReset{
    "HeroProgressionService.OnHeroProgressionChanged",
    [] { HeroProgressionService::OnHeroProgressionChanged.Clear(); }};

}  // namespace

int HeroProgressionService::GetMasteryLevel(int heroId) {
    if (!DataManager::PlayerData) return 0;
    const HeroMasteryData* owned = FindOwnedHero(*DataManager::PlayerData, heroId);
    return owned ? owned->LevelMastery : 0;
}

float HeroProgressionService::GetMasteryBonus(int heroId, HeroMasteryUpgradeType type) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const HeroConfig* hero =
        holder && holder->HeroDatabase ? holder->HeroDatabase->GetHeroConfig(heroId) : nullptr;
    if (hero == nullptr || !hero->MasteryConfig()) return 0;
    const int level = GetMasteryLevel(heroId);
    float bonus = 0;
    for (const auto& step : hero->MasteryConfig()->MasteryLevels)
        if (step && step->UpgradeType == type && step->MasterLevel <= level) bonus += step->Value;
    return bonus;
}

PlayerStats HeroProgressionService::GetPermanentStatsWithoutEquipment(int heroId) {
    PlayerStats stats = GetBaseAndMasteryStats(heroId);
    ApplyMainMenuUpgrades(stats);
    return stats;
}

bool HeroProgressionService::RebuildSelectedHeroStats() {
    if (!DataManager::PlayerData) return false;
    const HeroConfig* selected = HeroSelectionService::SelectedHeroConfig();
    if (selected == nullptr) return false;
    auto& stored = DataManager::PlayerData->PlayerStats;
    if (!stored) stored.emplace();
    CopyStats(GetPermanentStatsWithoutEquipment(selected->HeroID()), *stored);
    return true;
}

void HeroProgressionService::CopyStats(const PlayerStats& source, PlayerStats& target) {
    target = source;
}

PlayerStats HeroProgressionService::GetBaseAndMasteryStats(int /*heroId*/) {
    PlayerStats stats{.CriticalDamage = 1.5f, .RatePunch = 1, .Health = 10};
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (holder && holder->PlayerDefaultConfig) {
        const PlayerDefaultConfigSO& config = *holder->PlayerDefaultConfig;
        stats.Health = config.Health;
        config.ApplyCombatStats(stats);
    }
    stats.CriticalChange = CriticalChancePercent(stats.CriticalChange);
    return stats;
}

void HeroProgressionService::ApplyMainMenuUpgrades(PlayerStats& stats) {
    if (!DataManager::PlayerData) return;
    const auto& upgrades = DataManager::PlayerData->MainMenuUpgradeData;
    const int maxHpLevel = upgrades ? upgrades->MaxHpLevel : 1;
    const int incomeLevel = upgrades ? upgrades->IncomeLevel : 1;
    const int powerUpLevel = upgrades ? upgrades->PowerUpLevel : 1;
    stats.Health += MainMenuUpgradeManager::GetMaxHpUpgradeBonus(maxHpLevel);
    stats.GoldMul += MainMenuUpgradeManager::GetIncomeMultiplier(incomeLevel) - 1.0f;
    const MainMenuUpgradeManager::PowerUpStats powerUp =
        MainMenuUpgradeManager::GetPowerUpStats(powerUpLevel);
    const int extraTargets = std::clamp(powerUp.attackTargets - 1, 0, 3);
    stats.MaxEnemiesHitLeft += extraTargets;
    stats.MaxEnemiesHitRight += extraTargets;
    stats.DamagePunch *= powerUp.damageMultiplier;
}

PlayerStats HeroProgressionService::GetPreviewStats(int heroId) {
    PlayerStats stats = GetBaseAndMasteryStats(heroId);
    ApplyMainMenuUpgrades(stats);
    return stats;
}

bool HeroProgressionService::IsSkillUnlocked(int heroId, int skillId) {
    if (skillId < 1 || !DataManager::PlayerData) return false;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const HeroConfig* hero =
        holder && holder->HeroDatabase ? holder->HeroDatabase->GetHeroConfig(heroId) : nullptr;
    if (hero == nullptr || FindOwnedHero(*DataManager::PlayerData, heroId) == nullptr) return false;
    return std::ranges::find(hero->Data().ExclusiveSkills, skillId) != hero->Data().ExclusiveSkills.end();
}

// No hero has mastery steps yet: there is never a next one to buy.
bool HeroProgressionService::CanAffordMasteryUpgrade(int /*heroId*/) {
    return false;
}

bool HeroProgressionService::HasAffordableMasteryUpgrade() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->HeroMasteryDataList) return false;
    const auto& owned = *DataManager::PlayerData->HeroMasteryDataList;
    return std::ranges::any_of(
        owned, [](const auto& entry) { return entry && CanAffordMasteryUpgrade(entry->HeroID); });
}

bool HeroProgressionService::TryUnlockHeroFromReward(int heroId, std::string& failure) {
    failure.clear();
    if (!DataManager::PlayerData) {
        failure = "No player data is loaded.";
        return false;
    }
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const HeroConfig* hero =
        holder && holder->HeroDatabase ? holder->HeroDatabase->GetHeroConfig(heroId) : nullptr;
    if (hero == nullptr) {
        failure = "Hero " + std::to_string(heroId) + " does not exist.";
        return false;
    }
    PlayerData& record = *DataManager::PlayerData;
    if (FindOwnedHero(record, heroId) != nullptr) {
        failure = "Hero is already owned.";
        return false;
    }
    if (!record.HeroMasteryDataList) record.HeroMasteryDataList.emplace();
    record.HeroMasteryDataList->push_back(HeroMasteryData{.HeroID = heroId, .LevelMastery = 1});
    return true;
}

void HeroProgressionService::NotifyProgressionChanged() {
    OnHeroProgressionChanged();
}

}  // namespace game
