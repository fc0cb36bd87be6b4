#include "hero/combat_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_event_bus.h"
#include "data/data_manager.h"

namespace game {

namespace {

// Whole coins, halves to even; the bound keeps the cast defined.
int RoundedCoins(float gold) {
    return static_cast<int>(std::nearbyint(std::min(gold, 2.0e9f)));
}

}  // namespace

bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

void CombatStats::SetHealth(float value) {
    if (Approximately(health_, value)) return;
    health_ = value;
    GameEventManager::OnCombatStats_HealthChanged.Invoke();
}

void CombatStats::SetMaxHealth(float value) {
    maxHealth_ = std::max(0.0f, value);
}

void CombatStats::SetExperience(float value) {
    if (Approximately(experience_, value)) return;
    experience_ = value;
    GameEventManager::OnCombatStats_ExperienceChanged.Invoke();
}

void CombatStats::SetLevel(int value) {
    if (level_ == value) return;
    level_ = value;
    GameEventManager::OnCombatStats_LevelChanged.Invoke();
}

void CombatStats::SetStartingValues(float health, int level, float experience) {
    maxHealth_ = std::max(0.0f, health);
    health_ = health;
    level_ = level;
    experience_ = experience;
}

void CombatStats::ResetStatsForNewRun() {
    SkillDamageBonus = 0;
    DiscardCollectedRewards(false);
    GameEventManager::OnCombatStats_SkillDamageBonusChanged.Invoke();
}

void CombatStats::AddCollectedGold(float amount, float fortuneBonus) {
    if (amount == 0 || !std::isfinite(amount)) return;
    const int before = RoundedCoins(collectedGold_);
    collectedGold_ = std::max(0.0f, collectedGold_ + amount);
    const float fortune = std::max(std::isfinite(fortuneBonus) ? fortuneBonus : 0.0f, 0.0f);
    collectedGoldFortune_ = std::clamp(collectedGoldFortune_ + fortune, 0.0f, collectedGold_);
    const int after = RoundedCoins(collectedGold_);
    if (after != before) DataManager::ChangeGold(after - before, ActiveEvent::Yes, IsSave::No);
}

void CombatStats::DiscardCollectedRewards(bool revokeImmediatelyCreditedGold) {
    const int credited = RoundedCoins(collectedGold_);
    if (revokeImmediatelyCreditedGold && credited != 0)
        DataManager::ChangeGold(-credited, ActiveEvent::No, IsSave::No);
    collectedGold_ = 0;
    collectedGoldFortune_ = 0;
    collectedResources_ = {};
    collectedKeys_ = {};
}

namespace {

template <class Slots, class Type>
auto* SlotOf(Slots& slots, Type type) {
    const auto index = static_cast<size_t>(type);
    return index < slots.size() ? &slots[index] : nullptr;
}

}  // namespace

void CombatStats::AddCollectedResource(ResourceTypes type, float amount, float fortuneBonus) {
    auto* slot = SlotOf(collectedResources_, type);
    if (slot == nullptr || !std::isfinite(amount) || !std::isfinite(fortuneBonus)) return;
    slot->total = std::max(0.0f, slot->total + amount);
    slot->fortune = std::clamp(slot->fortune + std::max(fortuneBonus, 0.0f), 0.0f, slot->total);
}

void CombatStats::AddCollectedKey(KeyType type, int amount, int fortuneBonus) {
    auto* slot = SlotOf(collectedKeys_, type);
    if (slot == nullptr) return;
    slot->total = std::max(0.0f, slot->total + static_cast<float>(amount));
    slot->fortune =
        std::clamp(slot->fortune + static_cast<float>(std::max(fortuneBonus, 0)), 0.0f, slot->total);
}

float CombatStats::CollectedResource(ResourceTypes type) const {
    const auto* slot = SlotOf(collectedResources_, type);
    return slot != nullptr ? slot->total : 0.0f;
}

float CombatStats::CollectedResourceFortune(ResourceTypes type) const {
    const auto* slot = SlotOf(collectedResources_, type);
    return slot != nullptr ? slot->fortune : 0.0f;
}

int CombatStats::CollectedKeys(KeyType type) const {
    const auto* slot = SlotOf(collectedKeys_, type);
    return slot != nullptr ? static_cast<int>(slot->total) : 0;
}

int CombatStats::CollectedKeysFortune(KeyType type) const {
    const auto* slot = SlotOf(collectedKeys_, type);
    return slot != nullptr ? static_cast<int>(slot->fortune) : 0;
}

}  // namespace game
