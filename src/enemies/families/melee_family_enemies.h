#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/combat/damage_info.h"
#include "enemies/base_enemy_control.h"
#include "enemies/states/base_enemy_attack_state.h"

namespace game {

// A melee enemy that ignores part of the hero's basic attacks.
class EnemyNormalGoblin final : public BaseEnemyControl {
public:
    // Percent of the hero's basic attacks dodged.
    float basicAttackDodgeChance = 10;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BaseEnemyControl::Describe(v, self);
        v.Member("basicAttackDodgeChance", self.basicAttackDodgeChance);
    }

    // One roll of the dodge chance.
    bool ShouldDodgeBasicAttack() const;
    // A dodged basic attack is dropped whole: no damage, damage over time, status, knockback or flinch.
    void TakeDamage(DamageInfo info) override;
};

// Treated as elite or boss for hit rules whatever its name: never flinches.
class EnemyNormalHammerHead final : public BaseEnemyControl {
public:
    bool UsesHeavyEnemyHitRules() const override { return true; }
};

// The melee elite with two attack clips, one picked at random per attack.
class EnemyEliteBrock final : public BaseEnemyControl {
public:
    static constexpr const char* Attack1Name = "Attack1";
    static constexpr const char* Attack2Name = "Attack2";

    // Times an attack from its chosen clip, or from RatePunch (1 s when not above 0) while the clip does
    // not show; returns to idle at whichever end comes first.
    class EliteBrockAttackState : public BaseEnemyAttackState {
    public:
        static constexpr float MinimumClipLength = 0.1f;
        static constexpr float ClipBlend = 0.05f;

        explicit EliteBrockAttackState(EnemyEliteBrock& owner);

        void Enter() override;
        void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
        void Exit() override;

        const std::string& AttackStateName() const { return attackStateName; }
        float AttackDuration() const { return attackDuration; }

    private:
        EnemyEliteBrock& brock;
        std::string attackStateName;
        float elapsed = 0;
        float attackDuration = 1;
    };

    static int32_t Attack1Hash();
    static int32_t Attack2Hash();
    // "Attack1" on a draw below 0.5, else "Attack2".
    static const char* PickAttackName();

    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;
    // Plays a clip picked at random.
    void PlayAttackAnimation() override;
    // Stops the walk blend, cross-fades to the clip and sets its trigger; nothing without an animator.
    void PlayAttackAnimation(const std::string& attackName);
};

}  // namespace game
