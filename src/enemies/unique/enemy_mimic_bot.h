#pragma once

#include <vector>

#include "enemies/base_enemy_control.h"

namespace game {

// Looks like loot; the first damaging hit of a life reveals it as a random enemy of the current stage's
// enemy and elite waves (never another mimic nor a boss), which takes its place and its count; that hit is
// consumed. Without an eligible enemy or a spawn it takes hits as any enemy.
class EnemyMimicBot : public BaseEnemyControl {
public:
    engine::ObjectLink<engine::GameObject> transformVfxPrefab;
    float transformVfxLifetime = 3;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("transformVfxPrefab", self.transformVfxPrefab);
        v.Member("transformVfxLifetime", self.transformVfxLifetime);
    }

    void OnCloned(const engine::CloneMap& clones) override;

    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    void ResetToBase() override;
    void TakeDamage(DamageInfo info) override;

    static bool IsDamagingHit(const DamageInfo& info);
    bool TryTransformIntoStageEnemy();
    bool TryGetReplacementId(int& id);
    bool TrySpawnFallback(int id, engine::Vector3 position, engine::Quaternion rotation,
                          BaseEnemyControl*& enemy);
    static void EnterReplacementCombatState(BaseEnemyControl* enemy);
    static bool IsBossPrefab(const engine::GameObject* enemyTemplate);

    bool TransformAttempted() const { return transformAttempted; }

private:
    void PlayTransformVfx(engine::Vector3 position, engine::Quaternion rotation);

    std::vector<int> replacementCandidates;
    int configuredEnemyId = -1;
    bool transformAttempted = false;
};

// The chest-shaped mimic.
class EnemyNormalMimicChest : public EnemyMimicBot {};

}  // namespace game
