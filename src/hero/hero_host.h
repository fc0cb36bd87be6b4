#pragma once

#include <cstdint>

#include "ui/widgets/animation_lib_hash.h"

namespace game {

class CombatStats;

// What the hero's components (in-run stats, animator) ask of the hero that owns them. The hero controller
// implements it; the defaults are those of a hero with no states, animator, weapon, configuration or
// equipment.
class HeroHost {
public:
    virtual ~HeroHost() = default;

    virtual void EnterDieState() {}
    // The die state is the current one.
    virtual bool IsInDieState() const { return false; }
    virtual void EnterIdleState() {}
    // Stops the attack; a skill cast in progress is kept unless forced.
    virtual void InterruptCombat(bool /*forced*/) {}
    // True when the level-up animation started.
    virtual bool PlayLevelUpAnimation() { return false; }
    virtual bool IsSkillAnimationPlaying() const { return false; }
    // Called when the level-up shockwave ends, while the run may still be paused.
    virtual void FreezeAnimationIfPaused() {}
    // Seconds the death is shown before the run ends.
    virtual float DeathPresentationDuration() const { return 1.0f; }
    // The idle state of the hero's weapon.
    virtual int32_t IdleAnimationStateHash() const { return AnimationLibHash::Idle; }
    // Seconds between basic attacks; 0 or less leaves the attack speed alone.
    virtual float EffectiveAttackInterval() const { return 0; }
    // The run paused or resumed: skill effects follow.
    virtual void SetSkillPresentationPaused(bool /*paused*/) {}
    // The equipment set's undying revive: true, with the health to restore, when one was consumed.
    virtual bool TryConsumeUndyingRevive(CombatStats& /*stats*/, float& /*revivedHealth*/) { return false; }
};

}  // namespace game
