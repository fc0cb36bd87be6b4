/*
 * Steers a ranged attack cycle between a summon and a shot. BeginProjectileAttack makes the choice
 * from hasSummoned, and TryLaunchProjectile carries it out at the release point. A pending summon
 * can be dropped by Update or CancelProjectileAttack without being spent; only ResetToBase makes a
 * spent one available again. The spawn pass counts its slots first, because a position depends on
 * the total as well as on the index.
 */
#include "enemies/unique/enemy_elite_shaman.h"

#include <algorithm>

#include "enemies/enemy_hero_links.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/unique/unique_combat.h"
#include "engine/platform/math.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {

void EnemyEliteShaman::Update() {
    // Dropping the pending summon leaves hasSummoned false, so the next attack begun prepares the
    // summon again.
    if (summonPending && !IsUniqueEnemyCombatRunning()) CancelProjectileAttack();
}

void EnemyEliteShaman::ResetToBase() {
    EnemyRangedBot::ResetToBase();
    hasSummoned = false;
    summonPending = false;
    RangedAttack().CancelProjectileLaunch();
}

void EnemyEliteShaman::BeginProjectileAttack() {
    if (hasSummoned) {
        RangedAttack().ArmProjectileLaunch();
    } else {
        summonPending = true;
        // Only one release may be prepared at a time: a shot left armed is cancelled when a summon
        // is due.
        RangedAttack().CancelProjectileLaunch();
    }
    PlayAttackAnimation();
}

void EnemyEliteShaman::CancelProjectileAttack() {
    summonPending = false;
    RangedAttack().CancelProjectileLaunch();
}

bool EnemyEliteShaman::TryLaunchProjectile() {
    if (!summonPending)
        return RangedAttack().TryLaunchProjectile(projectilePrefab.Get(), projectileSpawnPoint.Get(), {});
    if (!IsUniqueEnemyCombatRunning()) {
        CancelProjectileAttack();
        return false;
    }
    // The summon stays pending here, so a later call in the same attack can still release it.
    if (!IsActiveState() || !IsInState(AttackState())) return false;
    // Spent when attempted, also when nobody could be called in.
    hasSummoned = true;
    summonPending = false;
    return TrySummonConfiguredEnemies();
}

void EnemyEliteShaman::OnNormalAttackDamageAnimationEvent() {
    if (CanApplyAnimationEventDamage() && !EnemyHeroLinks::PlayerUntargetable()) TryLaunchProjectile();
}

int EnemyEliteShaman::CountSummons() const {
    int total = 0;
    for (const SummonEntry& entry : summonEnemies) {
        if (total >= MaxSummonsPerCast) break;
        if (entry.EnemyID < 1 || entry.Quantity < 1) continue;
        // Takes only what is left under the cap: quantities of 600 and 700 add 600 and then 400,
        // which makes 1000.
        total += std::min(entry.Quantity, MaxSummonsPerCast - total);
    }
    return total;
}

bool EnemyEliteShaman::TrySummonConfiguredEnemies() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager || summonEnemies.empty()) return false;
    const int total = CountSummons();
    if (total == 0) return false;
    int slot = 0;
    bool anySpawned = false;
    for (const SummonEntry& entry : summonEnemies) {
        if (slot >= total) break;
        // Must skip the same entries as CountSummons, or the slots would no longer match the
        // total.
        if (entry.EnemyID < 1 || entry.Quantity < 1) continue;
        const int count = std::min(entry.Quantity, total - slot);
        // The slot moves on even when a spawn fails, so the rest keep their places and the failed
        // one leaves a gap.
        for (int i = 0; i < count; ++i, ++slot) {
            const engine::Vector3 position = GetSummonPosition(slot, total);
            BaseEnemyControl* spawned = nullptr;
            if (manager->TrySpawnSummonedEnemy(entry.EnemyID, position, GetSummonRotation(position), spawned))
                anySpawned = true;
        }
    }
    return anySpawned;
}

engine::Vector3 EnemyEliteShaman::GetSummonPosition(int index, int total) const {
    const engine::Vector3 self = transform()->position();
    const engine::Vector3 hero = GetLivePlayerPosition();
    engine::Vector3 d(hero.x - self.x, 0.0f, hero.z - self.z);
    // With the hero almost on the same spot there is no direction to take, so the shaman's own
    // facing stands in.
    if (glm::dot(d, d) <= 0.0001f) d = transform()->rotation() * engine::VectorMath::Forward;
    const float length = glm::length(d);
    d = length > 0.00001f ? d / length : engine::Vector3(0.0f);

    // For index 7 of 8: block 1, row 0, column 1, with two in the row. With a summonRadius of 1.5
    // that is 3.0 back and 0.425 to the side.
    const int block = index / 6;
    const int place = index % 6;
    const int row = place / 3;
    const int column = place - 3 * row;
    // Counts who really stands in this row, so that a short last row is centred behind the shaman
    // too.
    const int inRow = std::clamp(total - 6 * block - 3 * row, 1, 3);
    const float back = summonRadius + 1.5f * static_cast<float>(block) + 0.85f * static_cast<float>(row);
    const float side = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * 0.85f;
    engine::Vector3 position = self - d * back + engine::Vector3(d.z, 0.0f, -d.x) * side;

    engine::Bounds bounds;
    // A slot that falls outside the combat bounds is pulled to their closest point; without an
    // arena or bounds it stays as computed.
    if (EnvironmentControl* arena = CombatEnvironment();
        arena != nullptr && arena->TryGetCombatBounds(bounds))
        position = bounds.ClosestPoint(position);
    return position;
}

engine::Quaternion EnemyEliteShaman::GetSummonRotation(engine::Vector3 position) const {
    const engine::Vector3 hero = GetLivePlayerPosition();
    const engine::Vector3 toHero(hero.x - position.x, 0.0f, hero.z - position.z);
    // A direction of almost no length cannot be normalized, so the shaman's own rotation is used.
    if (glm::dot(toHero, toHero) <= 0.0001f) return transform()->rotation();
    return engine::VectorMath::LookRotation(glm::normalize(toHero), engine::VectorMath::Up);
}

engine::Vector3 EnemyEliteShaman::GetLivePlayerPosition() const {
    // The hero's links give the registered hero's position, else the last one
    // known.
    return EnemyHeroLinks::GetPlayerPosition();
}

}  // namespace game
