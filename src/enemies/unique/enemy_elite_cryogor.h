#pragma once

#include <vector>

#include "enemies/base_enemy_control.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The shield bearer: each shield charge swallows one whole damaging hit (no damage, no knockback, no
// effect), shown by a frozen shield effect while charges are left. Charges come from the configuration
// and refill on every reset.
class EnemyEliteCryogor : public BaseEnemyControl {
public:
    engine::ObjectLink<engine::GameObject> shieldFullVfx;
    float holdMinLifetime = 2;
    float holdAtLifetimeFraction = 0.75f;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("shieldFullVfx", self.shieldFullVfx);
        v.Member("holdMinLifetime", self.holdMinLifetime);
        v.Member("holdAtLifetimeFraction", self.holdAtLifetimeFraction);
    }

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override;

    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    void ResetToBase() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void TakeDamage(DamageInfo info) override;
    bool CanBeTargetedByProjectile() const override;
    void PlayDeathVfx() override;

    void AbsorbHit();
    int ShieldCharges() const { return shieldCharges; }
    bool HasShield() const { return shieldCharges > 0; }
    // Blocks shown since the last reset (the combat text's block marks).
    int BlockCount() const { return blockCount; }

private:
    void RefreshShieldVfx();
    void UpdateShieldHold();

    int configuredShieldCharges = 3;
    int shieldCharges = 0;
    int blockCount = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> shieldParticles;
    std::vector<float> holdTimes;
    std::vector<bool> heldFlags;
    bool holdingShieldVfx = false;
};

}  // namespace game
