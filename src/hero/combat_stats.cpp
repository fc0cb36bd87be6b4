// CombatStats, in this order:
//   [setters]      the properties, each raising its GameEventManager action after the value is stored
//   [stat types]   reading and writing a stat by its StatsType
//   [upgrades]     the level-up cards' calculator and the per-stat upgrade counts
//   [collected]    the currencies and keys the arena's drops collected, and the gold paid at once
#include "hero/combat_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/text/rounding.h"
#include "roguelike/stat_upgrade_infor.h"

namespace game {
namespace {

// Stores before raising, so a handler that reads the property sees the new value. A skipped value
// is not kept either: at 1000 the tolerance is 0.001, so setting 1000.0005 leaves 1000. NaN is
// never approximately equal to anything, so storing it raises the event each time, even over
// another NaN.
void StoreApproximately(float& field, float value, GameEventBus::Event& changed) {
    if (Approximately(field, value)) return;
    field = value;
    changed.Invoke();
}

void StoreExactly(int& field, int value, GameEventBus::Event& changed) {
    if (field == value) return;
    field = value;
    changed.Invoke();
}

// Tests a numeric range, so it relies on the currencies lying between Gold and FortuneSpinToken.
// One whose number falls outside that range is refused by AddCollectedResource.
bool IsKnownResourceType(ResourceTypes type) {
    const auto value = static_cast<int32_t>(type);
    return value >= static_cast<int32_t>(ResourceTypes::Gold) &&
           value <= static_cast<int32_t>(ResourceTypes::FortuneSpinToken);
}

bool IsKnownKeyType(KeyType type) {
    return type == KeyType::Silver || type == KeyType::Gold;
}

}  // namespace

bool Approximately(float a, float b) {
    // The second term keeps the tolerance above 0 when both values are 0. Without it the strict
    // comparison below would be 0 < 0, and storing 0 over 0 would count as a change and raise an
    // event.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

// --- [setters] ---

void CombatStats::SetStartingValues(const StartingValues& values) {
    // Only the maximum is held at 0 or more; health_ takes the value as given. The skill list, the
    // skill damage bonus, the upgrade counts and the collected rewards are not touched here.
    maxHealth_ = std::max(0.0f, values.Health);
    health_ = values.Health;
    damagePunch_ = values.DamagePunch;
    rangePunch_ = values.RangePunch;
    ratePunch_ = values.RatePunch;
    criticalChange_ = values.CriticalChange;
    criticalDamage_ = values.CriticalDamage;
    maxEnemiesHitLeft_ = values.MaxEnemiesHitLeft;
    maxEnemiesHitRight_ = values.MaxEnemiesHitRight;
    knockBack_ = values.KnockBack;
    expMul_ = values.ExpMul;
    goldMul_ = values.GoldMul;
    lifeSteal_ = values.LifeSteal;
    level_ = values.Level;
    experience_ = values.Experience;
}

// Applies no limit: the value is not compared with maxHealth_ or with 0, so a caller that needs
// either bound applies it first.
void CombatStats::SetHealth(float value) {
    StoreApproximately(health_, value, GameEventManager::OnCombatStats_HealthChanged);
}

void CombatStats::SetMaxHealth(float value) {
    // The argument order matters: std::max returns its first argument when the comparison with NaN
    // is false, which turns a NaN into 0.
    maxHealth_ = std::max(0.0f, value);
}

void CombatStats::SetDamagePunch(float value) {
    StoreApproximately(damagePunch_, value, GameEventManager::OnCombatStats_DamagePunchChanged);
}

// The range limits are applied in SetStatValue and ComputeNewValue, not here; a direct call stores
// any value. The same holds for SetCriticalChange and its limit of 100.
void CombatStats::SetRangePunch(float value) {
    StoreApproximately(rangePunch_, value, GameEventManager::OnCombatStats_RangePunchChanged);
}

void CombatStats::SetRatePunch(float value) {
    StoreApproximately(ratePunch_, value, GameEventManager::OnCombatStats_RatePunchChanged);
}

void CombatStats::SetCriticalChange(float value) {
    StoreApproximately(criticalChange_, value, GameEventManager::OnCombatStats_CriticalChangeChanged);
}

void CombatStats::SetCriticalDamage(float value) {
    StoreApproximately(criticalDamage_, value, GameEventManager::OnCombatStats_CriticalDamageChanged);
}

void CombatStats::SetMaxEnemiesHitLeft(int value) {
    StoreExactly(maxEnemiesHitLeft_, value, GameEventManager::OnCombatStats_MaxEnemiesHitLeftChanged);
}

void CombatStats::SetMaxEnemiesHitRight(int value) {
    StoreExactly(maxEnemiesHitRight_, value, GameEventManager::OnCombatStats_MaxEnemiesHitRightChanged);
}

void CombatStats::SetKnockBack(float value) {
    StoreApproximately(knockBack_, value, GameEventManager::OnCombatStats_KnockBackChanged);
}

void CombatStats::SetExpMul(float value) {
    StoreApproximately(expMul_, value, GameEventManager::OnCombatStats_ExpMulChanged);
}

void CombatStats::SetGoldMul(float value) {
    StoreApproximately(goldMul_, value, GameEventManager::OnCombatStats_GoldMulChanged);
}

void CombatStats::SetLifeSteal(float value) {
    StoreApproximately(lifeSteal_, value, GameEventManager::OnCombatStats_LifeStealChanged);
}

void CombatStats::SetLevel(int value) {
    StoreExactly(level_, value, GameEventManager::OnCombatStats_LevelChanged);
}

void CombatStats::SetExperience(float value) {
    StoreApproximately(experience_, value, GameEventManager::OnCombatStats_ExperienceChanged);
}

void CombatStats::SetSkillDamageBonusPercent(float value) {
    StoreApproximately(skillDamageBonusPercent_, value,
                       GameEventManager::OnCombatStats_SkillDamageBonusChanged);
}

void CombatStats::SetSkillAttached(const SkillList& skills) {
    // Compares addresses, not contents. A list edited in place and passed back raises nothing,
    // while a separate list with equal entries is copied and raises the event.
    if (&skills == &skillAttached_) return;
    skillAttached_ = skills;
    GameEventManager::OnCombatStats_SkillAttachedChanged.Invoke();
}

// --- [stat types] ---

float CombatStats::GetStatCurrentValue(StatsType stat) const {
    // There is no default case, so a compiler can warn when a new StatsType is not handled; the
    // return after the switch covers such values at run time.
    switch (stat) {
        case StatsType::Health:
            return health_;
        case StatsType::DamagePunch:
            return damagePunch_;
        case StatsType::RangePunch:
            return rangePunch_;
        case StatsType::RatePunch:
            return ratePunch_;
        case StatsType::CriticalChange:
            return criticalChange_;
        case StatsType::CriticalDamage:
            return criticalDamage_;
        case StatsType::MaxEnemiesHitLeft:
            return static_cast<float>(maxEnemiesHitLeft_);
        case StatsType::MaxEnemiesHitRight:
            return static_cast<float>(maxEnemiesHitRight_);
        case StatsType::KnockBack:
            return knockBack_;
        case StatsType::ExpMul:
            return expMul_;
        case StatsType::GoldMul:
            return goldMul_;
        case StatsType::LifeSteal:
            return lifeSteal_;
        case StatsType::Level:
            return static_cast<float>(level_);
        case StatsType::Experience:
            return experience_;
        case StatsType::GoldEarn:
            // The earn types have no field of their own: they read the run's collected records,
            // which SetStatValue changes through the same records.
            return GetCollectedResource(ResourceTypes::Gold);
        case StatsType::GemEarn:
            return GetCollectedResource(ResourceTypes::Gem);
        case StatsType::SunEarn:
            return GetCollectedResource(ResourceTypes::Sun);
        case StatsType::SkillDamageBonus:
            return skillDamageBonusPercent_;
    }
    return 0;
}

void CombatStats::SetStatValue(StatsType stat, float value) {
    switch (stat) {
        case StatsType::Health:
            return SetHealth(value);
        case StatsType::DamagePunch:
            // Does not return the setter's result directly, as the other cases do, because a
            // second event must follow. That event is raised even when the damage was
            // approximately equal and SetDamagePunch stored nothing.
            SetDamagePunch(value);
            // Skill damage follows the basic damage.
            GameEventManager::OnCombatStats_SkillDamageBonusChanged.Invoke();
            return;
        case StatsType::RangePunch:
            return SetRangePunch(std::clamp(value, MinRangePunch, MaxRangePunch));
        case StatsType::RatePunch:
            return SetRatePunch(value);
        case StatsType::CriticalChange:
            return SetCriticalChange(std::clamp(value, 0.0f, MaxCriticalChange));
        case StatsType::CriticalDamage:
            return SetCriticalDamage(value);
        case StatsType::MaxEnemiesHitLeft:
            return SetMaxEnemiesHitLeft(engine::RoundHalfToEvenToInt32(value));
        case StatsType::MaxEnemiesHitRight:
            return SetMaxEnemiesHitRight(engine::RoundHalfToEvenToInt32(value));
        case StatsType::KnockBack:
            return SetKnockBack(value);
        case StatsType::ExpMul:
            return SetExpMul(value);
        case StatsType::GoldMul:
            return SetGoldMul(value);
        case StatsType::LifeSteal:
            return SetLifeSteal(value);
        case StatsType::Level:
            return SetLevel(engine::RoundHalfToEvenToInt32(value));
        case StatsType::Experience:
            return SetExperience(value);
        case StatsType::GoldEarn:
            // Turns an absolute target into a difference: with 30 gold collected, 50 adds 20 and
            // 20 takes 10 away. Gold goes through AddCollectedGold so that the balance moves too;
            // gems and suns change only the run's records. No fortune part is added.
            return AddCollectedGold(value - GetCollectedResource(ResourceTypes::Gold), 0);
        case StatsType::GemEarn:
            return AddCollectedResource(ResourceTypes::Gem, value - GetCollectedResource(ResourceTypes::Gem),
                                        0);
        case StatsType::SunEarn:
            return AddCollectedResource(ResourceTypes::Sun, value - GetCollectedResource(ResourceTypes::Sun),
                                        0);
        case StatsType::SkillDamageBonus:
            return SetSkillDamageBonusPercent(value);
    }
}

// --- [upgrades] ---

float CombatStats::ComputeNewValue(const StatUpgradeInfor& upgrade) const {
    // Computes from the current value and writes nothing, so CanApplyStatUpgrade can use it as a
    // preview of what ApplyStatUpgrade will store.
    const float current = GetStatCurrentValue(upgrade.StatsType);
    const float x = upgrade.Value;
    switch (upgrade.FormulaType) {
        case StatFormulaType::MultiplyPercentIncrease: {
            const float increased = current * (1.0f + x / 100.0f);
            // Range is clamped here as well as in SetStatValue, so the preview equals the stored
            // value: 8 raised by 30 percent is 10.4 and becomes 10.
            return upgrade.StatsType == StatsType::RangePunch
                       ? std::clamp(increased, MinRangePunch, MaxRangePunch)
                       : increased;
        }
        case StatFormulaType::MultiplyPercentDecrease:
            // Suits stats where lower is better, such as the seconds between attacks: 0.8 lowered
            // by 25 percent is 0.6. There is no lower bound, so an x above 100 turns a positive
            // value negative.
            return current * (1.0f - x / 100.0f);
        case StatFormulaType::AddPercentPoints:
            // Adds x as points rather than as a share: 20 with x = 5 becomes 25, not 21. The 0 to
            // 100 limit applies to whichever stat uses this formula.
            return std::clamp(current + x, 0.0f, 100.0f);
        case StatFormulaType::AddFlat:
        case StatFormulaType::SkillDamageBonusAdd:
            return current + x;
    }
    // An unknown formula leaves the value as it is, which makes CanApplyStatUpgrade refuse the
    // upgrade as one that changes nothing.
    return current;
}

bool CombatStats::CanApplyStatUpgrade(const StatUpgradeInfor* upgrade) const {
    if (upgrade == nullptr) return false;
    // A MaxUpgradeLevel of 0 or less means no limit. The count belongs to the stat, not to the
    // record, so different records for one stat draw on the same count.
    if (upgrade->MaxUpgradeLevel > 0 && GetStatUpgradeLevel(upgrade->StatsType) >= upgrade->MaxUpgradeLevel)
        return false;
    // Needed besides the comparison below: a range of 9.9995 would still move to 10 by more than
    // Approximately's tolerance, and an upgrade would be spent on a gain of 0.0005.
    if (IsStatAtValueCap(upgrade->StatsType)) return false;
    // Uses the same tolerance as the float setters, so a change that such a setter would drop is
    // not counted as an upgrade.
    return !Approximately(GetStatCurrentValue(upgrade->StatsType), ComputeNewValue(*upgrade));
}

bool CombatStats::CanOfferStatUpgrade(const StatUpgradeInfor* upgrade) const {
    if (!CanApplyStatUpgrade(upgrade)) return false;
    // This condition limits only what is offered. ApplyStatUpgrade checks CanApplyStatUpgrade, so
    // a critical damage upgrade can still be applied while the critical chance is 0.
    return upgrade->StatsType != StatsType::CriticalDamage || criticalChange_ > 0;
}

void CombatStats::ApplyStatUpgrade(const StatUpgradeInfor* upgrade) {
    if (!CanApplyStatUpgrade(upgrade)) return;
    const StatsType stat = upgrade->StatsType;
    // The order is visible to handlers: the stat's own change event comes before the count goes
    // up, while OnCombatStats_StatUpgradeApplied comes after both the value and the count are in
    // place.
    SetStatValue(stat, ComputeNewValue(*upgrade));
    IncrementStatUpgradeLevel(stat);
    GameEventManager::OnCombatStats_StatUpgradeApplied.Invoke(stat);
}

int CombatStats::GetStatUpgradeLevel(StatsType stat) const {
    const auto found = statUpgradeLevels_.find(stat);
    return found != statUpgradeLevels_.end() ? found->second : 0;
}

void CombatStats::IncrementStatUpgradeLevel(StatsType stat) {
    // Indexing creates a missing entry at 0, so the first upgrade gives 1. The count stops at the
    // largest int because going past it would be undefined behaviour.
    int& level = statUpgradeLevels_[stat];
    if (level < std::numeric_limits<int>::max()) ++level;
}

bool CombatStats::IsStatMaxed(StatsType stat, int maxLevel) const {
    // A maxLevel of 0 or less never counts as maxed, which agrees with CanApplyStatUpgrade reading
    // such a limit as none.
    return maxLevel >= 1 && GetStatUpgradeLevel(stat) >= maxLevel;
}

bool CombatStats::IsStatAtValueCap(StatsType stat) const {
    switch (stat) {
        case StatsType::CriticalChange:
            return criticalChange_ >= MaxCriticalChange - ValueCapTolerance;
        case StatsType::RangePunch:
            return rangePunch_ >= MaxRangePunch - ValueCapTolerance;
        default:
            return false;
    }
}

void CombatStats::ResetUpgradeLevels() {
    statUpgradeLevels_.clear();
}

// Leaves the base stats, level, experience and skill list alone; SetStartingValues and
// SetSkillAttached replace those. The bonus is cleared directly, before either event, so handlers
// of the rewards event already read 0 for it. Both events are raised even if nothing changed.
void CombatStats::ResetStatsForNewRun() {
    ResetUpgradeLevels();
    skillDamageBonusPercent_ = 0;
    DiscardCollectedRewards(false);
    GameEventManager::OnCombatStats_SkillDamageBonusChanged.Invoke();
}

// --- [collected] ---

CollectedResourceData* CombatStats::FindResource(ResourceTypes type) {
    // The pointer returned refers into the vector, so it is valid only until a record is added or
    // the records are cleared.
    const auto found = std::ranges::find(collectedResources_, type, &CollectedResourceData::ResourceType);
    return found != collectedResources_.end() ? &*found : nullptr;
}

const CollectedResourceData* CombatStats::FindResource(ResourceTypes type) const {
    const auto found = std::ranges::find(collectedResources_, type, &CollectedResourceData::ResourceType);
    return found != collectedResources_.end() ? &*found : nullptr;
}

const CollectedKeyData* CombatStats::FindKey(KeyType type) const {
    const auto found = std::ranges::find(collectedKeys_, type, &CollectedKeyData::KeyType);
    return found != collectedKeys_.end() ? &*found : nullptr;
}

float CombatStats::GetCollectedResource(ResourceTypes type) const {
    const CollectedResourceData* record = FindResource(type);
    return record != nullptr ? record->Value() : 0.0f;
}

int CombatStats::GetCollectedKeyCount(KeyType type) const {
    const CollectedKeyData* record = FindKey(type);
    return record != nullptr ? record->Count() : 0;
}

float CombatStats::GetCollectedFortuneBonus(ResourceTypes type) const {
    const auto found = collectedFortuneBonus_.find(type);
    return found != collectedFortuneBonus_.end() ? found->second : 0.0f;
}

int CombatStats::GetCollectedFortuneBonus(KeyType type) const {
    const auto found = collectedKeyFortuneBonus_.find(type);
    return found != collectedKeyFortuneBonus_.end() ? found->second : 0;
}

// A negative amount takes away. The event is raised for any accepted amount, even when the total
// was 0 and stays 0.
void CombatStats::AddCollectedResource(ResourceTypes type, float amount, float fortuneBonus) {
    if (amount == 0) return;
    // NaN passes the test for 0 above, since it equals nothing, and is caught here. Letting it or
    // an infinity in would spoil the running total for the rest of the run.
    if (!IsKnownResourceType(type) || !std::isfinite(amount)) {
        engine::Log::Error("CombatStats: collected resource " + std::to_string(static_cast<int32_t>(type)) +
                           " of amount " + std::to_string(amount) + " is ignored");
        return;
    }
    CollectedResourceData* record = FindResource(type);
    if (record == nullptr) record = &collectedResources_.emplace_back(type);
    // SetValue stops at 0, so 5 collected with an amount of -8 leaves 0 and the remaining 3 are
    // dropped.
    record->SetValue(record->Value() + amount);
    // A fortune part that is not a number adds nothing.
    const float added = std::max(fortuneBonus, 0.0f);
    // std::max returns the NaN when it is the first argument, so the NaN test is needed after it.
    const float bonus = (std::isnan(added) ? 0.0f : added) + GetCollectedFortuneBonus(type);
    // Uses the new total as the upper limit, so the amount must be stored first. With 10
    // collected, 4 of them from fortune, an amount of -7 leaves 3 and cuts the fortune part to 3.
    collectedFortuneBonus_[type] = std::clamp(bonus, 0.0f, record->Value());
    GameEventManager::OnCombatStats_CollectedRewardsChanged.Invoke();
}

void CombatStats::AddCollectedKey(KeyType type, int amount, int fortuneBonus) {
    if (amount == 0) return;
    if (!IsKnownKeyType(type)) {
        engine::Log::Error("CombatStats: collected key type " + std::to_string(static_cast<int32_t>(type)) +
                           " is ignored");
        return;
    }
    auto found = std::ranges::find(collectedKeys_, type, &CollectedKeyData::KeyType);
    CollectedKeyData& record = found != collectedKeys_.end() ? *found : collectedKeys_.emplace_back(type);
    // Adds in 64 bits so that a count near the largest int cannot overflow. The sum is then capped
    // at that int, and SetCount raises a negative result to 0.
    const int64_t count = int64_t{record.Count()} + amount;
    record.SetCount(static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max())));
    const int64_t bonus = int64_t{GetCollectedFortuneBonus(type)} + std::max(fortuneBonus, 0);
    // Reads the count back after SetCount has limited it, so the fortune part never exceeds the
    // keys actually held.
    collectedKeyFortuneBonus_[type] = static_cast<int>(std::clamp<int64_t>(bonus, 0, record.Count()));
    GameEventManager::OnCombatStats_CollectedRewardsChanged.Invoke();
}

// AddCollectedGold and DiscardCollectedRewards both use this rounding, so the payments of a run
// add up to the current result and can be taken back as one sum. That holds only while gold is
// collected through AddCollectedGold: gold added by AddCollectedResource directly counts here
// without having been paid.
int CombatStats::CreditedGoldCoins() const {
    return engine::RoundHalfToEvenToInt32(GetCollectedResource(ResourceTypes::Gold));
}

void CombatStats::AddCollectedGold(float amount, float fortuneBonus) {
    if (amount == 0) return;
    // Must be read before the amount is added. Three pick-ups of 0.4 bring the total to 0.4, 0.8
    // and 1.2, which round to 0, 1 and 1, so only the second pays a coin. A refused amount leaves
    // both readings equal and pays nothing.
    const int before = CreditedGoldCoins();
    AddCollectedResource(ResourceTypes::Gold, amount, fortuneBonus);
    const int after = CreditedGoldCoins();
    // Both are whole coins of a total that is never below 0, so the difference fits.
    if (after != before) DataManager::ChangeGold(after - before, ActiveEvent::Yes, IsSave::No);
}

void CombatStats::DiscardCollectedRewards(bool revokeImmediatelyCreditedGold) {
    // Has to be computed before the records are cleared, since afterwards it would be 0 and
    // nothing would be taken back.
    const int credited = CreditedGoldCoins();
    if (revokeImmediatelyCreditedGold && credited != 0)
        DataManager::ChangeGold(-credited, ActiveEvent::No, IsSave::No);
    // The amounts and their fortune parts are cleared together, because a fortune part left behind
    // would exceed its amount of 0. The event follows once all four are empty, and is raised even
    // if nothing had been collected.
    collectedResources_.clear();
    collectedKeys_.clear();
    collectedFortuneBonus_.clear();
    collectedKeyFortuneBonus_.clear();
    GameEventManager::OnCombatStats_CollectedRewardsChanged.Invoke();
}

}  // namespace game
