#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/boss_hit_definition.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/boss_skill_vfx.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"

namespace engine {
class AudioClip;
}

namespace game {

// One animation state of a chain; every field comes from content.
struct StateChainStep {
    std::string state;
    // Normalized time of the state at which a standing step advances.
    float advanceAt = 0;
    // Above 0: a moving step, at the boss's MovementSpeed × this.
    float moveSpeedMultiplier = 0;
    // A moving step arrives within this horizontal distance of the hero (at least 0.05).
    float stopDistance = 0;
    // Above 0: the step ends after this time.
    float maxDuration = 0;
    // A standing step lasts at least this long once its state is reached.
    float minDuration = 0;
    // Cross-fade into the state; 0 or less: 0.05.
    float blendDuration = 0;
    // Seconds into the state; 0 or less: from the start.
    float startOffset = 0;

    const std::string& State() const { return state; }
    float AdvanceAt() const { return advanceAt; }
    float MoveSpeedMultiplier() const { return moveSpeedMultiplier; }
    float StopDistance() const { return stopDistance; }
    float MaxDuration() const { return maxDuration; }
    float MinDuration() const { return minDuration; }
    float BlendDuration() const { return blendDuration; }
    float StartOffset() const { return startOffset; }
    bool IsMoving() const { return moveSpeedMultiplier > 0; }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("state", self.state);
        v.Member("advanceAt", self.advanceAt);
        v.Member("moveSpeedMultiplier", self.moveSpeedMultiplier);
        v.Member("stopDistance", self.stopDistance);
        v.Member("maxDuration", self.maxDuration);
        v.Member("minDuration", self.minDuration);
        v.Member("blendDuration", self.blendDuration);
        v.Member("startOffset", self.startOffset);
    }
};

class StateChainSkillConfig : public BossSkillConfigSO {
public:
    std::vector<StateChainStep> steps;
    bool facePlayerOnBegin = true;
    // Of the plain hit on each damage event, without useHitDefinition.
    float damageMultiplier = 1;
    // The ground telegraph shown on indicatorEvent: a template of the boss content, named in content.
    engine::ObjectLink<engine::GameObject> indicatorPrefab;
    BossAnimEvent indicatorEvent = BossAnimEvent::AttackSkillStart;
    float indicatorDuration = 1;
    // One shaped hit through `hit` per use instead of a plain hit on every damage event.
    bool useHitDefinition = false;
    BossHitDefinition hit;
    BossSkillVfx hitVfx;
    std::shared_ptr<engine::AudioClip> hitAudio;
    // No shake while either is 0.
    float hitShakeMagnitude = 0;
    float hitShakeDuration = 0;

    const std::vector<StateChainStep>& Steps() const { return steps; }
    bool FacePlayerOnBegin() const { return facePlayerOnBegin; }
    float DamageMultiplier() const { return damageMultiplier; }
    engine::GameObject* IndicatorPrefab() const { return indicatorPrefab.Get(); }
    BossAnimEvent IndicatorEvent() const { return indicatorEvent; }
    float IndicatorDuration() const { return indicatorDuration; }
    bool UseHitDefinition() const { return useHitDefinition; }
    const BossHitDefinition& HitDefinition() const { return hit; }
    const BossSkillVfx& HitVfx() const { return hitVfx; }
    const std::shared_ptr<engine::AudioClip>& HitAudio() const { return hitAudio; }
    float HitShakeMagnitude() const { return hitShakeMagnitude; }
    float HitShakeDuration() const { return hitShakeDuration; }

    BossSkillType SkillType() const override { return BossSkillType::StateChain; }
    const BossHitDefinition* Hit() const override { return useHitDefinition ? &hit : nullptr; }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BossSkillConfigSO::Describe(v, self);
        v.Member("steps", self.steps);
        v.Member("facePlayerOnBegin", self.facePlayerOnBegin);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("indicatorPrefab", self.indicatorPrefab);
        v.Member("indicatorEvent", self.indicatorEvent);
        v.Member("indicatorDuration", self.indicatorDuration);
        v.Member("useHitDefinition", self.useHitDefinition);
        v.Member("hit", self.hit);
        v.Member("hitVfx", self.hitVfx);
        v.Member("hitShakeMagnitude", self.hitShakeMagnitude);
        v.Member("hitShakeDuration", self.hitShakeDuration);
    }
};

// Runs a chain of animation states, moving steps walking the boss to the hero, with an optional ground
// telegraph and either one shaped hit or a plain hit per damage event. Over after its last step.
class StateChainSkill : public BossSkillLogicOf<StateChainSkillConfig> {
public:
    // A moving step's state plays again from here, unless it loops.
    static constexpr float MovingReplayAt = 0.6f;
    // A step whose state never shows up gives way after this long.
    static constexpr float MissingStateWait = 0.5f;

    StateChainSkill() : BossSkillLogicOf(BossSkillType::StateChain) {}

    void OnSetup() override;
    bool CanBegin(engine::Vector3 playerPosition) override;
    void Begin(engine::Vector3 playerPosition) override;
    BossSkillStatus Tick(float deltaTime, engine::Vector3 playerPosition) override;
    void OnAnimationEvent(BossAnimEvent animEvent) override;
    void Cancel() override;
    void StopEffects() override { RemoveTelegraph(); }
    // Enters the step after the current one; always false.
    bool Advance();

    size_t StepIndex() const { return stepIndex; }
    engine::GameObject* Indicator() const { return indicator.Get(); }

private:
    const StateChainStep& CurrentStep() const { return Config()->steps[stepIndex]; }
    void EnterStep(size_t index);
    // True when the chain is done.
    bool RunStep(float deltaTime);
    // True when the boss is within the step's reach of the hero.
    bool MoveTowardsHero(const StateChainStep& step, float deltaTime);
    void ShowTelegraph(const StateChainSkillConfig& config);
    void RemoveTelegraph();

    std::vector<int32_t> stepHashes;
    size_t stepIndex = 0;
    float stepElapsed = 0;
    bool stepStateReached = false;
    bool hitApplied = false;
    engine::Ref<engine::GameObject> indicator;
};

}  // namespace game
