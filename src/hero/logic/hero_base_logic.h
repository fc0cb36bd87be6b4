#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/hero_logic_type.h"
#include "core/combat/damage_info.h"
#include "core/data_with_option.h"

namespace game {

class BaseEnemyControl;
class PlayerBasicAttackState;
class PlayerControl;

// A hero's weapon logic: decides whether the hero, free to act, makes a basic attack, and describes how
// that attack plays (animation states, hit timing and count, follow-up) and what it fires. Bound once
// to one hero, which outlives it; InitStates runs at every Init of the hero and replaces the states.
class HeroBaseLogic : public DataWithOption<HeroLogicType> {
public:
    ~HeroBaseLogic() override;

    PlayerControl* Player = nullptr;

    // Stores the hero, then OnBind.
    void Bind(PlayerControl* player);
    // A new basic-attack state for Player, then OnInitStates.
    void InitStates();
    PlayerBasicAttackState* BasicAttackState() const { return basicAttackState_.get(); }

    virtual void OnBind() {}
    virtual void OnInitStates() = 0;
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void StopCombat() {}
    virtual void OnDisable() {}
    // The basic attack's off cooldown and the target within the attack range.
    virtual bool IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown);
    // Attacks the current target when in range and ready; otherwise idles.
    virtual void SelectAndExecuteNextAction();
    virtual int32_t IdleAnimationStateHash() const;
    // 0: no level-up animation.
    virtual int32_t LevelUpAnimationStateHash() const { return 0; }
    virtual bool IsSkillAnimationPlaying() const { return false; }
    virtual int32_t GetBasicAttackAnimationStateHash() const;
    virtual int32_t GetNextBasicAttackAnimationStateHash() { return GetBasicAttackAnimationStateHash(); }
    virtual int32_t GetBasicAttackAnimationStateHashForHit(int /*hitIndex*/) {
        return GetNextBasicAttackAnimationStateHash();
    }
    // Negative: no hit by time.
    virtual float BasicAttackFallbackHitNormalizedTime() const { return -1; }
    virtual int BasicAttackHitCount() const { return 1; }
    virtual bool BasicAttackHitsShareAnimation() const { return false; }
    virtual bool BasicAttackRequiresAnimationEvents() const { return false; }
    // The hero's attack interval.
    virtual float BasicAttackFallbackAnimationDuration() const;
    virtual bool RefreshBasicAttackTargetsPerHit() const { return false; }
    virtual bool CanPerformBasicAttackWithoutTarget() const { return false; }
    virtual void PerformBasicAttack(const std::vector<BaseEnemyControl*>& /*targets*/) {}
    // Hit 0 is PerformBasicAttack; the others do nothing.
    virtual void PerformBasicAttackHit(const std::vector<BaseEnemyControl*>& targets, int hitIndex);
    virtual void OnBasicAttackSequenceCompleted() {}
    // A non-zero state to play after the last hit.
    virtual bool TryBeginBasicAttackFollowUpAnimation(int32_t& stateHash);
    virtual void PerformBasicAttackFollowUpHit() {}
    // "sfx_player_attack".
    virtual void PlayBasicAttackSound();
    virtual DamageInfo ModifyIncomingDamage(DamageInfo info) { return info; }

protected:
    explicit HeroBaseLogic(HeroLogicType logicType);

private:
    std::unique_ptr<PlayerBasicAttackState> basicAttackState_;
};

}  // namespace game
