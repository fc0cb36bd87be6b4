#pragma once

namespace game {

class CombatStats;

// What the hero's in-run stats ask of the hero that owns them. The hero controller implements it; the
// defaults are those of a hero with no states, animator, configuration or equipment.
class HeroStatsHost {
public:
    virtual ~HeroStatsHost() = default;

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
    // The equipment set's undying revive: true, with the health to restore, when one was consumed.
    virtual bool TryConsumeUndyingRevive(CombatStats& /*stats*/, float& /*revivedHealth*/) { return false; }
};

}  // namespace game
