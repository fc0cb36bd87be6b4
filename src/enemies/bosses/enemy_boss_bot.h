#pragma once

#include "enemies/base_enemy_control.h"

namespace game {

// What every boss adds to the enemy contract: it publishes its health to the boss health display, shakes
// the camera when it arrives and shrugs off knockback and damage interrupts. Main thread only.
class EnemyBossBot : public BaseEnemyControl {
public:
    // The shake of a boss without a spawn presentation.
    float defaultBossSpawnShakeMagnitude = 0.25f;
    float defaultBossSpawnShakeDuration = 0.5f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("defaultBossSpawnShakeMagnitude", self.defaultBossSpawnShakeMagnitude);
        v.Member("defaultBossSpawnShakeDuration", self.defaultBossSpawnShakeDuration);
    }

    bool CanReceiveKnockback() const override { return false; }
    bool CanInterruptOnDamage() const override { return false; }
    bool CanBeStunned() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    // The stats are taken on every call (a pooled boss may come back for another kind).
    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    void ResetToBase() override;
    void ApplyStatsExtra(const EnemyStatsExtra* statsExtra) override;
    void ApplyImmediateDamage(float amount, bool isCritical) override;
    // A boss with a presentation of its own shakes through it.
    virtual bool HasCustomSpawnCameraShake() const { return false; }

    // The maximum sent to the health display.
    float PublishedMaxHealth() const { return publishedMaxHealth; }

protected:
    // Only once initialised and while the display listens.
    void PublishHealth(bool visible);
    void SpawnCameraShake();

    float publishedMaxHealth = 0;
};

}  // namespace game
