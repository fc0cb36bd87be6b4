#pragma once

#include <functional>
#include <memory>

#include "core/combat/damage_info.h"
#include "core/data_with_option.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "skills/basic_attack_modifier.h"
#include "skills/skill_type.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class BaseEnemyControl;
class PlayerControl;

// The behaviour of one skill of one hero. Concrete logics fix their SkillType and are made by
// SkillLogicFactory; AbilityRuntimeInstance::CreateLogic binds them. The base answers what a skill without
// behaviour of its own would: selectable, cast at the attack range, no wind-up, no channelling. Main thread.
class SkillBaseLogic : public DataWithOption<SkillType> {
public:
    // Called for an enemy hit by a basic-attack projectile, with the hit point.
    using BasicAttackHitCallback = std::function<void(BaseEnemyControl*, engine::Vector3)>;

    ~SkillBaseLogic() override;

    std::shared_ptr<BaseAbilities> Config;
    // The hero casting it; may be null (an owner that is no hero).
    PlayerControl* Player = nullptr;
    // The instance that owns this logic; null for a logic made only to prewarm.
    AbilityRuntimeInstance* Runtime = nullptr;

    // Stores the three, then OnBind.
    void Bind(std::shared_ptr<BaseAbilities> config, PlayerControl* player, AbilityRuntimeInstance* runtime);

    virtual void OnBind() {}
    // The instance was triggered.
    virtual void Activate() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Stop() {}
    virtual bool CanSelect() const { return true; }
    // The distance up to which the skill may be cast.
    virtual float GetCastRange(float attackRange) const { return attackRange; }
    virtual bool IsChanneling() const { return false; }
    // Seconds from the cast's start to its trigger; 0: the cast animation times it.
    virtual float CastWindupDuration() const { return 0; }
    // Normalised time at which a channelled cast holds its animation; negative: never.
    virtual float CastChannelHoldNormalizedTime() const { return -1; }
    virtual void OnCastCharge(float /*timeToRelease*/) {}
    virtual void OnCastStart() {}
    virtual void OnCastEnd() {}
    // The run paused or resumed: effects and loop sounds follow.
    virtual void OnPresentationPaused(bool paused) { presentationPaused_ = paused; }
    bool IsPresentationPaused() const { return presentationPaused_; }
    virtual void ModifyBasicAttack(BasicAttackModifier& /*modifier*/) {}
    // Empty: nothing to attach to the basic attack's projectile.
    virtual BasicAttackHitCallback OnBasicAttackFired() { return {}; }
    virtual DamageInfo ModifyIncomingDamage(DamageInfo info) { return info; }
    // Completes at once.
    virtual engine::Task<void> PrewarmAsync(engine::CancellationToken cancellation);

protected:
    explicit SkillBaseLogic(SkillType skillType);

private:
    bool presentationPaused_ = false;
};

}  // namespace game
