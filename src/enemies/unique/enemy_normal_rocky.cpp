/*
 * Spawns smaller copies when the death effect plays. TrySplit places them through the run manager,
 * and BecomeSplitChild then overrides the scale and stats of each fresh copy. The two flags keep a
 * child from splitting and a parent from splitting twice, and the drop rules read them too;
 * ResetToBase clears both for the next life.
 */
#include "enemies/unique/enemy_normal_rocky.h"

#include "enemies/unique/unique_enemy_effects.h"
#include "run/gameplay_manager.h"

namespace game {

void EnemyNormalRocky::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    splitVfxPrefab.Remap(clones);
}

void EnemyNormalRocky::Awake() {
    // Kept as the one reference for size: children scale from it and ResetToBase returns to it, so
    // reuse never shrinks a copy step by step.
    baseLocalScale = transform()->localScale();
    BaseEnemyControl::Awake();
}

void EnemyNormalRocky::ResetToBase() {
    isSplitChild = false;
    hasSplit = false;
    transform()->SetLocalScale(baseLocalScale);
    BaseEnemyControl::ResetToBase();
}

void EnemyNormalRocky::PlayDeathVfx() {
    BaseEnemyControl::PlayDeathVfx();
    TrySplit();
}

void EnemyNormalRocky::TrySplit() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (isSplitChild || hasSplit || !manager || splitCount < 1) return;
    const engine::Vector3 origin = transform()->position();
    const engine::Quaternion rotation = transform()->rotation();
    const engine::Vector3 right = rotation * engine::Vector3(1, 0, 0);
    bool anySpawned = false;
    for (int i = 0; i < splitCount; ++i) {
        // Spreads the copies evenly from -splitSpread to +splitSpread: three at 0.8 stand at -0.8,
        // 0 and 0.8. A single copy stays in the centre, which also avoids dividing by zero.
        const float offset =
            splitCount < 2
                ? 0.0f
                : (static_cast<float>(i) / static_cast<float>(splitCount - 1) * 2.0f - 1.0f) * splitSpread;
        BaseEnemyControl* spawned = nullptr;
        if (!manager->TrySpawnSummonedEnemy(SplitChildEnemyId, origin + right * offset, rotation, spawned))
            continue;
        anySpawned = true;
        if (auto* child = dynamic_cast<EnemyNormalRocky*>(spawned))
            child->BecomeSplitChild(maxHealth, enemyStats.Damage);
    }
    // If no copy came, hasSplit stays false and the parent keeps its drops.
    if (!anySpawned) return;
    hasSplit = true;
    UniqueEnemyEffects::Spawn(splitVfxPrefab.Get(), origin, rotation, splitVfxLifetime);
}

void EnemyNormalRocky::BecomeSplitChild(float parentMaxHealth, float parentDamage) {
    isSplitChild = true;
    transform()->SetLocalScale(baseLocalScale * splitScaleMultiplier);
    enemyStats.Health = splitStatMultiplier * parentMaxHealth;
    enemyStats.Damage = splitStatMultiplier * parentDamage;
    // Runs after the health is set, since the maximum is taken from it: a parent maximum of 100 at
    // 0.5 gives a child 50 of 50.
    SetMaxHealthFromCurrent();
}

}  // namespace game
