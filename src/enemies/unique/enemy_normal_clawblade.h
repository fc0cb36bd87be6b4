#pragma once

#include "enemies/base_enemy_control.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The life stealer: its melee hit heals it by damageToHealingPercent of the health the hero actually
// lost, never above the health it spawned with; its hits carry no status effect.
class EnemyNormalClawblade : public BaseEnemyControl {
public:
    static constexpr float HealingVfxDuration = 2;

    float damageToHealingPercent = 10;
    engine::ObjectLink<engine::ParticleSystem> healingVfx;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("damageToHealingPercent", self.damageToHealingPercent);
        v.Member("healingVfx", self.healingVfx);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    void ResetToBase() override;
    void ApplyStatsExtra(const EnemyStatsExtra* statsExtra) override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void PlayDeathAnimation() override;
    void PlayIdleAnimation() override;
    void PerformAttack() override;

    void RestoreHealth(float amount);
    float CachedMaxHealth() const { return cachedMaxHealth; }
    bool IsHealingVfxShown() const { return healingVfxTimer > 0; }

private:
    void PlayHealingVfx();
    void StopHealingVfx();
    void CacheMaximumHealth() { cachedMaxHealth = std::max(enemyStats.Health, 0.0f); }

    float healingVfxTimer = 0;
    float cachedMaxHealth = 0;
};

}  // namespace game
