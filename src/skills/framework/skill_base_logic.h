#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/combat/damage_info.h"
#include "core/data_with_option.h"
#include "core/sound/audio_clip_name.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "skills/framework/basic_attack_modifier.h"
#include "skills/framework/skill_type.h"

namespace engine {
class GameObject;
}

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class BaseEnemyControl;
class CombatStats;
class HeroBaseLogic;
class PlayerControl;
class SkillVfxInstance;
struct SkillVfxConfig;

// Which enemies TryStun may stun, by their boss flag.
enum class StunTarget : int32_t { All = 0, EnemyOnly = 1, BossOnly = 2 };

// The behaviour of one skill of one hero. Concrete logics fix their SkillType and are made by
// SkillLogicFactory; AbilityRuntimeInstance::CreateLogic binds them. Shared by its runtime instance and
// the callbacks it hands out, so it may outlive the instance: hero, runtime and effects are reached
// through checked references and read as missing once gone. Main thread only.
class SkillBaseLogic : public DataWithOption<SkillType>, public std::enable_shared_from_this<SkillBaseLogic> {
public:
    // Called for an enemy hit by a basic-attack projectile, with the hit point.
    using BasicAttackHitCallback = std::function<void(BaseEnemyControl*, engine::Vector3)>;
    using EnemyHitCallback = std::function<void(BaseEnemyControl*)>;

    ~SkillBaseLogic() override;

    const std::shared_ptr<BaseAbilities>& BaseConfig() const { return baseConfig_; }
    // The instance that owns this logic; null for a logic made only to prewarm, or once it is gone.
    AbilityRuntimeInstance* Runtime() const { return runtime_.Get(); }
    // The hero that owns the ability; null without one or once he is destroyed.
    PlayerControl* Player() const { return player_.Get(); }
    HeroBaseLogic* Hero() const;
    CombatStats* GetCombatStats() const;
    float EffectiveAttackRange() const;
    BaseEnemyControl* CurrentTarget() const;

    // Stores the three; OnBind only with both a player and a runtime.
    void Bind(std::shared_ptr<BaseAbilities> config, PlayerControl* player, AbilityRuntimeInstance* runtime);
    // Stop, then destroys the effects this logic spawned (pooled ones go back to their pool). From then on
    // the callbacks it handed out call nothing.
    void Release();
    bool IsReleased() const { return released_; }

    // The virtual operations, in slot order.
    virtual void OnBind() {}
    // The moment the skill takes effect.
    virtual void Activate() = 0;
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Stop() {}
    virtual bool IsChanneling() const { return false; }
    virtual bool CanSelect() const { return true; }
    // The distance up to which the skill may be cast.
    virtual float GetCastRange(float attackRange) const { return attackRange; }
    // Seconds from the cast's start to its trigger; 0: the cast animation times it.
    virtual float CastWindupDuration() const { return 0; }
    // Normalised time at which a channelled cast holds its animation; negative: never.
    virtual float CastChannelHoldNormalizedTime() const { return -1; }
    virtual void OnCastCharge(float /*timeToRelease*/) {}
    virtual void OnCastStart() {}
    virtual void OnCastEnd() {}
    // Pauses or resumes the loop sounds and the effects this logic spawned.
    virtual void OnPresentationPaused(bool paused);
    virtual void ModifyBasicAttack(BasicAttackModifier& /*modifier*/) {}
    // Empty: nothing to attach to the basic attack's projectile.
    virtual BasicAttackHitCallback OnBasicAttackFired() { return {}; }
    virtual DamageInfo ModifyIncomingDamage(DamageInfo info) { return info; }
    // Completes at once.
    virtual engine::Task<void> PrewarmAsync(engine::CancellationToken cancellation);

    // False without configuration, when it cannot crit or without combat stats; else a draw in [0, 1) from
    // the shared seeded source below CriticalChange / 100.
    bool RollCrit() const;
    // CriticalDamage for a crit with combat stats; else 1.
    float CritMultiplier(bool isCrit) const;
    // Remembers the clip and starts it looping from its start.
    void PlayLoopSound(AudioClipName clipName);
    // Ends a loop sound: faded out over fadeOutSeconds when positive, else stopped at once; nothing without
    // a sound manager.
    static void EndLoopSound(AudioClipName clipName, float fadeOutSeconds);
    // Stuns the enemy when the target filter lets its boss flag through; the enemy's answer.
    static bool TryStun(BaseEnemyControl* enemy, float duration, StunTarget target);
    // Hits each enemy in an active state within radius of center once with a copy of info, then calls
    // onEnemyHit with it: with requireActiveState it must be in an active state, without it it must accept
    // projectiles. The number hit; 0 without the enemy registry. The query's pooled list goes back also
    // when a hit throws (the error is passed on).
    int DamageEnemiesInRange(engine::Vector3 center, float radius, const DamageInfo& info,
                             bool requireActiveState, const EnemyHitCallback& onEnemyHit = {}) const;

    // The effect of config on the hero's socket, kept in this logic's list; none without template or hero.
    SkillVfxInstance* SpawnVfx(const SkillVfxConfig& config);
    // The shortest lifetime SpawnTimedVfx gives an effect, so that every timed effect goes back to its pool.
    static constexpr float kMinTimedVfxLifetime = 0.1f;

    // A pooled effect at position, not kept by any logic and never released by time (its caller releases
    // it): scaled by scale (× the template's scale) when it is not 1, on top when asked.
    static std::shared_ptr<SkillVfxInstance> SpawnPooledVfx(const engine::GameObject* prefab,
                                                            engine::Vector3 position, float scale,
                                                            bool renderOnTop);
    // As SpawnPooledVfx, released after lifetime seconds of engine time, at least kMinTimedVfxLifetime.
    static std::shared_ptr<SkillVfxInstance> SpawnTimedVfx(const engine::GameObject* prefab,
                                                           engine::Vector3 position, float lifetime,
                                                           float scale, bool renderOnTop);
    size_t SpawnedVfxCount() const { return vfx_.size(); }

protected:
    explicit SkillBaseLogic(SkillType skillType);

private:
    std::set<AudioClipName> loopSounds_;
    std::shared_ptr<BaseAbilities> baseConfig_;
    engine::Ref<AbilityRuntimeInstance> runtime_;
    engine::Ref<PlayerControl> player_;
    std::vector<std::shared_ptr<SkillVfxInstance>> vfx_;
    bool released_ = false;
};

// A logic of configuration class T.
template <class T>
class SkillBaseLogicOf : public SkillBaseLogic {
public:
    // The bound configuration when it is a T; else null.
    const T* Config() const { return dynamic_cast<const T*>(BaseConfig().get()); }

protected:
    using SkillBaseLogic::SkillBaseLogic;
};

}  // namespace game
