/*
 * Changes which heroes the player owns, equips and upgrades, and computes the stats that follow
 * from it. The state lives in DataManager::PlayerData, where a hero's mastery entry is both the
 * proof of ownership and his level. The Try methods validate first, then charge, then write the
 * record; saving and raising OnHeroProgressionChanged are done by some of them and left to the
 * caller by others. The stat methods build up layers in a fixed order: defaults, mastery,
 * equipment, main menu upgrades, pets. A set of hero ids keeps a second TryUpgradeMastery out
 * while the first one's save is running.
 */
#include "progression/hero_progression_service.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <set>
#include <string>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "core/combat/critical_chance.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "data/records/player_default_config.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/task.h"
#include "equipment/equipment_stat_calculator.h"
#include "events/carnival/carnival_runtime.h"
#include "pets/pet_bonus_resolver.h"
#include "progression/hero_ownership.h"
#include "progression/hero_selection_service.h"
#include "progression/main_menu_upgrade_manager.h"
#include "services/analytics_service_manager.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// Heroes whose mastery upgrade is still being saved.
std::set<int>& MasteryUpgradesInFlight() {
    static std::set<int> masteryUpgradesInFlight;
    return masteryUpgradesInFlight;
}

// An id left in the set would make TryUpgradeMastery refuse that hero, so the reset empties it
// along with the event's subscribers.
const engine::StaticResetRegistration kHeroProgressionServiceReset{
    "HeroProgressionService", [] {
        HeroProgressionService::OnHeroProgressionChanged.Clear();
        MasteryUpgradesInFlight().clear();
    }};

const HeroConfig* ConfiguredHeroOf(int heroId) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->HeroDatabase ? holder->HeroDatabase->GetHeroConfig(heroId) : nullptr;
}

// The names go into the item upgrade tracking, so renaming one changes the reported item. A value
// outside the enum gives "Unknown".
const char* MasteryUpgradeTypeName(HeroMasteryUpgradeType type) {
    switch (type) {
        case HeroMasteryUpgradeType::Health:
            return "Health";
        case HeroMasteryUpgradeType::DamagePunch:
            return "DamagePunch";
        case HeroMasteryUpgradeType::RangePunch:
            return "RangePunch";
        case HeroMasteryUpgradeType::RatePunch:
            return "RatePunch";
        case HeroMasteryUpgradeType::CriticalChance:
            return "CriticalChance";
        case HeroMasteryUpgradeType::CriticalDamage:
            return "CriticalDamage";
        case HeroMasteryUpgradeType::UnlockSkill:
            return "UnlockSkill";
    }
    return "Unknown";
}

std::string HeroKeyInLowerCase(const HeroConfig& hero) {
    std::string key = hero.HeroKey();
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::ranges::transform(key, key.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

// Takes a positive amount of a currency from the loaded save; false when the balance does not cover it.
bool TrySpendHeroCurrency(ResourceTypes currency, int amount) {
    // PlayerData is not checked here: callers must have passed TryGetHero, which fails without it.
    // A save with no resources record counts as an uncovered balance.
    auto& resources = DataManager::PlayerData->GameResources;
    return resources && resources->TrySpendResource(currency, amount);
}

// Waits for the save of a mastery upgrade, then lets the hero be upgraded again, whatever the outcome.
engine::Task<void> ReleaseMasteryUpgradeOnceSaved(int heroId) {
    try {
        engine::Task<void> saved = DataManager::SavePlayerData();
        co_await std::move(saved);
    } catch (const std::exception& error) {
        engine::Log::Warning("The mastery upgrade of hero {} was not saved ({}); it stays in memory", heroId,
                             error.what());
    } catch (...) {
        engine::Log::Warning("The mastery upgrade of hero {} was not saved; it stays in memory", heroId);
    }
    // Standing after both handlers, this runs for a failed save as well; otherwise the hero could
    // not be upgraded again until a reset.
    MasteryUpgradesInFlight().erase(heroId);
}

}  // namespace

bool HeroProgressionService::IsOwned(int heroId) {
    return DataManager::PlayerData && FindOwnedHero(*DataManager::PlayerData, heroId) != nullptr;
}

// Returns 0 for a hero who is not owned, which TryGetNextMasteryLevel takes as having no next
// step.
int HeroProgressionService::GetMasteryLevel(int heroId) {
    if (!DataManager::PlayerData) return 0;
    const HeroMasteryData* owned = FindOwnedHero(*DataManager::PlayerData, heroId);
    return owned ? owned->LevelMastery : 0;
}

// The common entry check of the methods that change a hero. Success promises loaded player data, a
// configured hero and an existing mastery list, but says nothing about ownership. On failure the
// reason is in failure, and hero is null.
bool HeroProgressionService::TryGetHero(int heroId, const HeroConfig*& hero, std::string& failure) {
    hero = nullptr;
    failure.clear();
    if (!DataManager::PlayerData) {
        failure = "Player data is unavailable.";
        return false;
    }
    hero = ConfiguredHeroOf(heroId);
    if (hero == nullptr) {
        failure = "Hero is not configured.";
        return false;
    }
    // Callers append to this list or search it without checking that it exists, so it is created
    // here.
    if (!DataManager::PlayerData->HeroMasteryDataList) DataManager::PlayerData->HeroMasteryDataList.emplace();
    return true;
}

// Everything that can refuse the purchase is checked before gems are taken, so a false result
// leaves the hero unowned and the balance unspent. A price of 0 is valid and skips the spending.
bool HeroProgressionService::TryBuyHero(int heroId, std::string& failure) {
    const HeroConfig* hero = nullptr;
    if (!TryGetHero(heroId, hero, failure)) return false;
    if (IsOwned(heroId)) {
        failure = "Hero is already owned.";
        return false;
    }
    if (!hero->CanBuyWithGem()) {
        failure = "Hero cannot be bought yet.";
        return false;
    }
    const int cost = hero->UnlockGemCost();
    if (cost < 0) {
        engine::Log::Error("Hero {} has the gem price {}; he cannot be bought", heroId, cost);
        failure = "Invalid Gem cost.";
        return false;
    }
    const int before = DataManager::GetResourceAmount(ResourceTypes::Gem);
    // With cost 0 and balance 0 neither side of the test holds and the purchase goes on. For a
    // positive cost TrySpendHeroCurrency both takes the gems and has the last word on whether they
    // suffice.
    if (before < cost || (cost > 0 && !TrySpendHeroCurrency(ResourceTypes::Gem, cost))) {
        failure = TextUtility::GetI2("ui_not_enough_gem");
        return false;
    }
    // A free hero moves no gems, so the balance event, the balance property and the carnival task
    // are left alone.
    if (cost > 0) {
        GameEventBus::OnGemChange.Invoke();
        AnalyticsServiceManager::UpdateResourceBalanceUserProperty(
            ResourceTypes::Gem, DataManager::GetResourceAmount(ResourceTypes::Gem));
        CarnivalRuntime::Report(CarnivalTaskType::SpendGems, cost);
    }
    // The balance is read again so that the tracking reports what was really taken, which is 0 for
    // a free hero.
    const int after = DataManager::GetResourceAmount(ResourceTypes::Gem);
    UserBehaviorTracker::SendSpendVirtualCurrencyTracking("Gem", before - after, before, after,
                                                          "buy_hero_" + HeroKeyInLowerCase(*hero));

    // This entry is what makes the hero owned. It starts at level 1 because TryGetNextMasteryLevel
    // refuses levels of 0 or below. It is added before the save starts and before listeners are
    // told, so both find the hero owned.
    DataManager::PlayerData->HeroMasteryDataList->push_back(
        HeroMasteryData{.HeroID = heroId, .LevelMastery = 1});
    DataManager::SavePlayerData().Forget();
    OnHeroProgressionChanged();
    return true;
}

// Adds the same level 1 entry as a purchase but ignores price and gem availability. It neither
// saves nor raises OnHeroProgressionChanged, leaving both to the caller. An owned hero is refused,
// which keeps the list at one entry for his id.
bool HeroProgressionService::TryUnlockHeroFromReward(int heroId, std::string& failure) {
    const HeroConfig* hero = nullptr;
    if (!TryGetHero(heroId, hero, failure)) return false;
    if (IsOwned(heroId)) {
        failure = "Hero is already owned.";
        return false;
    }
    DataManager::PlayerData->HeroMasteryDataList->push_back(
        HeroMasteryData{.HeroID = heroId, .LevelMastery = 1});
    return true;
}

bool HeroProgressionService::TryEquipHero(int heroId, std::string& failure) {
    const HeroConfig* hero = nullptr;
    if (!TryGetHero(heroId, hero, failure)) return false;
    if (!IsOwned(heroId)) {
        failure = "Hero is locked.";
        return false;
    }
    // Read before the selection, so that equipping the hero who is already selected starts no
    // save.
    const int previous = DataManager::PlayerData->SelectedHeroId;
    if (!HeroSelectionService::TrySelectHero(heroId, false)) {
        failure = "Hero cannot be selected for a run.";
        return false;
    }
    if (heroId != previous) DataManager::SavePlayerData().Forget();
    return true;
}

// The interactive upgrade: it guards against repeats, raises the event and saves. A false result
// with an empty failure means that an earlier upgrade of this hero is still being saved; other
// refusals carry a text.
bool HeroProgressionService::TryUpgradeMastery(int heroId, std::string& failure) {
    failure.clear();
    // insert both tests and claims the id, so a second tap during the save buys no second step. A
    // refused upgrade gives the id back at once, a successful one when its save has ended.
    if (!MasteryUpgradesInFlight().insert(heroId).second) return false;
    if (!TryUpgradeMasteryDirect(heroId, failure)) {
        MasteryUpgradesInFlight().erase(heroId);
        return false;
    }
    OnHeroProgressionChanged();
    CarnivalRuntime::Report(CarnivalTaskType::UpgradeHeroStat, 1);
    ReleaseMasteryUpgradeOnceSaved(heroId).Forget();
    return true;
}

// Charges for one mastery step and raises the level in memory, with no save, no
// OnHeroProgressionChanged and no guard against repeats. TryUpgradeMastery wraps it for one step;
// a caller that takes several steps can finish them with a single CommitMasterySave.
bool HeroProgressionService::TryUpgradeMasteryDirect(int heroId, std::string& failure) {
    const HeroConfig* hero = nullptr;
    if (!TryGetHero(heroId, hero, failure)) return false;
    HeroMasteryData* owned = FindOwnedHero(*DataManager::PlayerData, heroId);
    if (owned == nullptr) {
        failure = "Hero is locked.";
        return false;
    }
    int nextLevel = 0;
    const HeroMasteryLevelConfig* step = nullptr;
    if (!TryGetNextMasteryLevel(hero, owned->LevelMastery, nextLevel, step)) {
        failure = "Mastery is complete.";
        return false;
    }
    const int cost = step->DiamondCost;
    if (cost < 0) {
        engine::Log::Error("The mastery step {} of hero {} costs {} diamonds; it cannot be bought", nextLevel,
                           heroId, cost);
        failure = "Invalid Diamond cost.";
        return false;
    }
    const int before = DataManager::GetResourceAmount(ResourceTypes::Diamond);
    // A step that costs 0 passes with an empty balance and spends nothing.
    if (before < cost || (cost > 0 && !TrySpendHeroCurrency(ResourceTypes::Diamond, cost))) {
        failure = TextUtility::GetI2("ui_not_enough_diamond");
        return false;
    }
    if (cost > 0) {
        GameEventBus::OnDiamondChange.Invoke();
        AnalyticsServiceManager::UpdateResourceBalanceUserProperty(
            ResourceTypes::Diamond, DataManager::GetResourceAmount(ResourceTypes::Diamond));
    }
    // The level rises after the payment has succeeded, so a refused payment leaves it as it was.
    owned->LevelMastery = nextLevel;

    const int after = DataManager::GetResourceAmount(ResourceTypes::Diamond);
    const int spent = before - after;
    UserBehaviorTracker::SendSpendVirtualCurrencyTracking("Diamond", spent, before, after, "upgrade_hero_lv");
    // The spent amount is passed for a paid step and left out for a free one.
    UserBehaviorTracker::SendItemUpgradeTracking(
        hero->HeroName() + "_" + MasteryUpgradeTypeName(step->UpgradeType), nextLevel,
        spent >= 1 ? std::optional<int>(spent) : std::nullopt);
    // The record keeps computed stats for the selected hero, mastery included, so they are renewed
    // here. This has to follow the change of LevelMastery, which GetMasteryBonus reads back from
    // the record.
    if (DataManager::PlayerData->SelectedHeroId == heroId) RebuildSelectedHeroStats();
    return true;
}

// Closes a series of TryUpgradeMasteryDirect calls with one event and one save. The save starts
// after the listeners have run.
void HeroProgressionService::CommitMasterySave() {
    OnHeroProgressionChanged();
    DataManager::SavePlayerData().Forget();
}

// Looks up the step after currentLevel: level 3 asks the mastery configuration for level 4. The
// reported level is the step's own MasterLevel and must be above 0. Use step only when the result
// is true, since an entry with a MasterLevel of 0 is set there and still refused.
bool HeroProgressionService::TryGetNextMasteryLevel(const HeroConfig* hero, int currentLevel, int& nextLevel,
                                                    const HeroMasteryLevelConfig*& step) {
    nextLevel = 0;
    step = nullptr;
    if (hero == nullptr || !hero->MasteryConfig() || currentLevel <= 0) return false;
    const HeroMasteryLevelConfig* found = hero->MasteryConfig()->TryGetLevel(currentLevel + 1);
    if (found == nullptr) return false;
    step = found;
    nextLevel = found->MasterLevel;
    return nextLevel > 0;
}

bool HeroProgressionService::TryGetNextMasteryLevel(int heroId, int& nextLevel,
                                                    const HeroMasteryLevelConfig*& step) {
    return TryGetNextMasteryLevel(ConfiguredHeroOf(heroId), GetMasteryLevel(heroId), nextLevel, step);
}

bool HeroProgressionService::CanAffordMasteryUpgrade(int heroId) {
    if (!IsOwned(heroId)) return false;
    int nextLevel = 0;
    const HeroMasteryLevelConfig* step = nullptr;
    if (!TryGetNextMasteryLevel(heroId, nextLevel, step)) return false;
    // A negative cost counts as unaffordable, in line with TryUpgradeMasteryDirect, which refuses
    // it.
    return step->DiamondCost >= 0 &&
           DataManager::GetResourceAmount(ResourceTypes::Diamond) >= step->DiamondCost;
}

bool HeroProgressionService::HasAffordableMasteryUpgrade() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->HeroMasteryDataList) return false;
    const auto& owned = *DataManager::PlayerData->HeroMasteryDataList;
    return std::ranges::any_of(
        owned, [](const auto& entry) { return entry && CanAffordMasteryUpgrade(entry->HeroID); });
}

// Adds up the steps of one type reached so far. With Health steps of 2 at level 2 and 3 at level
// 4, a hero at level 3 gets 2 and at level 4 gets 5.
float HeroProgressionService::GetMasteryBonus(int heroId, HeroMasteryUpgradeType type) {
    const HeroConfig* hero = ConfiguredHeroOf(heroId);
    if (hero == nullptr || !hero->MasteryConfig()) return 0;
    const int level = GetMasteryLevel(heroId);
    float bonus = 0;
    for (const auto& step : hero->MasteryConfig()->MasteryLevels)
        if (step && step->UpgradeType == type && step->MasterLevel <= level) bonus += step->Value;
    return bonus;
}

// The skill must be among the hero's exclusive ones. The first UnlockSkill step that names it then
// sets the level needed; a skill that no step names is open as soon as the hero is owned.
bool HeroProgressionService::IsSkillUnlocked(int heroId, int skillId) {
    if (skillId < 1 || !IsOwned(heroId)) return false;
    const HeroConfig* hero = ConfiguredHeroOf(heroId);
    if (hero == nullptr) return false;
    const std::vector<int>& exclusive = hero->Data().ExclusiveSkills;
    if (std::ranges::find(exclusive, skillId) == exclusive.end()) return false;
    if (!hero->MasteryConfig()) return true;
    for (const auto& step : hero->MasteryConfig()->MasteryLevels) {
        if (step && step->UpgradeType == HeroMasteryUpgradeType::UnlockSkill &&
            step->UnlockSkillType == skillId)
            return GetMasteryLevel(heroId) >= step->MasterLevel;
    }
    return true;
}

PlayerStats HeroProgressionService::GetBaseAndMasteryStats(int heroId) {
    // These values stand when no default configuration is loaded; otherwise Health is replaced and
    // ApplyCombatStats works on the rest.
    PlayerStats stats{.CriticalDamage = 1.5f, .RatePunch = 1, .Health = 10};
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (holder && holder->PlayerDefaultConfig) {
        const PlayerDefaultConfigSO& config = *holder->PlayerDefaultConfig;
        stats.Health = config.Health;
        config.ApplyCombatStats(stats);
    }
    // The base and the mastery bonus each go through CriticalChancePercent before they are added,
    // so both are in the same unit.
    stats.CriticalChange = CriticalChancePercent(stats.CriticalChange);
    // A hero who is not owned gets the defaults without mastery, which still allows a preview of
    // him.
    if (!IsOwned(heroId)) return stats;

    stats.Health += GetMasteryBonus(heroId, HeroMasteryUpgradeType::Health);
    stats.DamagePunch += GetMasteryBonus(heroId, HeroMasteryUpgradeType::DamagePunch);
    stats.RangePunch += GetMasteryBonus(heroId, HeroMasteryUpgradeType::RangePunch);
    // The floor stops negative bonuses from bringing the rate to 0 or below: 1 with a bonus of
    // -0.97 gives 0.05 instead of 0.03.
    stats.RatePunch =
        std::max(0.05f, stats.RatePunch + GetMasteryBonus(heroId, HeroMasteryUpgradeType::RatePunch));
    stats.CriticalChange +=
        CriticalChancePercent(GetMasteryBonus(heroId, HeroMasteryUpgradeType::CriticalChance));
    stats.CriticalDamage += GetMasteryBonus(heroId, HeroMasteryUpgradeType::CriticalDamage);
    return stats;
}

// Leaves the stats as they are without player data or a configuration holder.
void HeroProgressionService::ApplyEquippedEquipmentStats(PlayerStats& stats) {
    if (!DataManager::PlayerData) return;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return;
    EquipmentStatCalculator::ApplyEquippedStats(
        &stats, &*DataManager::PlayerData, holder->EquipmentDatabase.get(),
        holder->EquipmentRarityConfig.get(), holder->EquipmentProgressionConfig.get());
}

void HeroProgressionService::ApplyMainMenuUpgrades(PlayerStats& stats) {
    if (!DataManager::PlayerData) return;
    const auto& upgrades = DataManager::PlayerData->MainMenuUpgradeData;
    // A save without upgrade data counts as level 1 in all three upgrades.
    const int maxHpLevel = upgrades ? upgrades->MaxHpLevel : 1;
    const int incomeLevel = upgrades ? upgrades->IncomeLevel : 1;
    const int powerUpLevel = upgrades ? upgrades->PowerUpLevel : 1;
    stats.Health += MainMenuUpgradeManager::GetMaxHpUpgradeBonus(maxHpLevel);
    // The multiplier is added as its excess over 1: a GoldMul of 1.1 with an income multiplier of
    // 1.2 gives 1.3, not the product 1.32.
    stats.GoldMul += MainMenuUpgradeManager::GetIncomeMultiplier(incomeLevel) - 1.0f;
    const MainMenuUpgradeManager::PowerUpStats powerUp =
        MainMenuUpgradeManager::GetPowerUpStats(powerUpLevel);
    const int extraTargets = PowerUpExtraTargetsPerSide(powerUp.attackTargets);
    stats.MaxEnemiesHitLeft += extraTargets;
    stats.MaxEnemiesHitRight += extraTargets;
    // This multiplies what DamagePunch holds by now, so the result depends on which layers were
    // applied before.
    stats.DamagePunch *= powerUp.damageMultiplier;
}

// The first target is the ordinary one and adds nothing: 1 gives 0, 3 gives 2, and 4 or more gives
// 3.
int HeroProgressionService::PowerUpExtraTargetsPerSide(int attackTargets) {
    return std::clamp(attackTargets - 1, 0, 3);
}

// The stats that RebuildSelectedHeroStats stores. Equipment is left out, so a change of equipment
// does not make the stored values stale.
PlayerStats HeroProgressionService::GetPermanentStatsWithoutEquipment(int heroId) {
    PlayerStats stats = GetBaseAndMasteryStats(heroId);
    ApplyMainMenuUpgrades(stats);
    return stats;
}

// Equipment comes before the main menu upgrades so that their damage multiplier also covers damage
// from equipment. The pet bonuses come last and are given a fresh set of base and mastery stats
// beside the running total.
PlayerStats HeroProgressionService::GetPreviewStats(int heroId) {
    PlayerStats stats = GetBaseAndMasteryStats(heroId);
    ApplyEquippedEquipmentStats(stats);
    ApplyMainMenuUpgrades(stats);
    PetBonusResolver::Apply(stats, GetBaseAndMasteryStats(heroId));
    return stats;
}

// Refreshes the stats kept in the record from the current selection and levels, creating them if
// absent. It starts no save, and on false the stored stats are unchanged.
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

// Lets code outside the class raise the event after its own changes, without starting a save.
void HeroProgressionService::NotifyProgressionChanged() {
    OnHeroProgressionChanged();
}

}  // namespace game
