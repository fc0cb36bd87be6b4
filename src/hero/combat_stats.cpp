#include "hero/combat_stats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_event_bus.h"

namespace game {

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
    GameEventManager::OnCombatStats_SkillDamageBonusChanged.Invoke();
}

}  // namespace game
