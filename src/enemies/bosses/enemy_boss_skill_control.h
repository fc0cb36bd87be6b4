#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/bosses/boss_presentation_bindings.h"
#include "enemies/bosses/boss_skill_pattern.h"
#include "enemies/bosses/enemy_boss_bot.h"
#include "enemies/bosses/i_boss_skill_host.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace game {

class BossSkillAttackState;
class BossSkillLogic;
enum class BossAnimEvent : int32_t;

// The heart of a boss: builds its skills from its configuration (always with at least a basic attack),
// picks the next by its pattern, keeps its engagement range at the reach of its usable skills, routes
// animation events to the running skill, hits the hero for its skills, plays its spawn and death
// presentations and keeps its keyed effects and sockets. Every named boss derives from it. Main thread.
class EnemyBossSkillControl : public EnemyBossBot, public IBossSkillHost {
public:
    static constexpr const char* SpawnVfxKey = "spawn";
    static constexpr const char* DieVfxKey = "die";
    static constexpr const char* EffectOriginSocketKey = "effect_origin";

    // Hidden during the presentations; the animator's object when not set.
    engine::ObjectLink<engine::GameObject> visualObject;
    std::vector<BossVfxBinding> presentationVfx;
    std::vector<BossSocketBinding> presentationSockets;
    // Gameplay seconds between the start of the spawn effect and showing the boss.
    float spawnVisualDelay = 0.5f;
    float spawnShakeValue = 0.25f;
    // Played and shaken on every Step event (no shake while either value is 0).
    std::shared_ptr<engine::AudioClip> stepAudio;
    float stepShakeMagnitude = 0;
    float stepShakeDuration = 0;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        EnemyBossBot::Describe(v, self);
        v.Member("visualObject", self.visualObject);
        v.Member("presentationVfx", self.presentationVfx);
        v.Member("presentationSockets", self.presentationSockets);
        v.Member("spawnVisualDelay", self.spawnVisualDelay);
        v.Member("spawnShakeValue", self.spawnShakeValue);
        v.Member("stepShakeMagnitude", self.stepShakeMagnitude);
        v.Member("stepShakeDuration", self.stepShakeDuration);
    }

    EnemyBossSkillControl();
    // A clone copies the template fields only.
    EnemyBossSkillControl(const EnemyBossSkillControl& other);
    ~EnemyBossSkillControl() override;

    void OnCloned(const engine::CloneMap& clones) override;
    void Awake() override;

    // --- The enemy contract ---
    bool IsAvailableForProjectileTargeting() const override;
    bool CanEnterAttackFromMovement() const override { return targetable; }
    bool CanMove() const override { return movementEnabled; }
    void OnEnable() override;
    void OnDisable() override;
    // The stats on every call; the skills are rebuilt when the configuration object differs.
    void Init(const EnemyConfigs* config, float stageAttackDistance) override;
    std::unique_ptr<BaseEnemyAttackState> CreateAttackState() override;
    void ResetToBase() override;
    void ChangeState(EnemyState* newState) override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    bool IsStunDeferred() const override;
    void FreezeCombatForPlayerDeath() override;
    void OnNormalAttackDamageAnimationEvent() override;
    void OnSkillDamageAnimationEvent() override;
    void HideDeathVisual() override;
    void RestoreDeathVisual() override;
    void PlayDeathVfx() override;
    bool HasCustomSpawnCameraShake() const override { return HasSpawnPresentation(); }
    virtual bool DefaultMovementEnabled() const { return true; }

    // --- IBossSkillHost ---
    engine::Transform* Transform() const override;
    EnemyStats Stats() const override { return BaseEnemyControl::Stats(); }
    const EnemyConfigs* Config() const override { return config; }
    EnemyAnimator* GetEnemyAnimator() const override { return BaseEnemyControl::GetEnemyAnimator(); }
    float AttackDistance() const override { return BaseEnemyControl::AttackDistance(); }
    bool IsDying() const override { return isDying; }
    bool IsActiveState() const override { return BaseEnemyControl::IsActiveState(); }
    float LastAttackDuration() const override { return BaseEnemyControl::LastAttackDuration(); }
    void SetLastAttackDuration(float seconds) override { BaseEnemyControl::SetLastAttackDuration(seconds); }
    std::string NormalAttackStateName() const override { return BaseEnemyControl::NormalAttackStateName(); }
    int32_t NormalAttackStateHash() const override { return BaseEnemyControl::NormalAttackStateHash(); }
    bool CanResolveAttack() const override { return CanApplyAnimationEventDamage(); }
    float ConfiguredAttackRange(float fallback) const override { return GetConfiguredAttackRange(fallback); }
    engine::Vector3 EffectPosition() const override;
    engine::Transform* GetSocket(std::string_view key) const override;
    const std::vector<BossSocket>& GetSockets(std::string_view key) const override;
    void PlayAnimation(int32_t stateHash) override;
    void PlayAnimation(int32_t stateHash, float blendSeconds, float startOffsetSeconds) override;
    void PlayIdleAnimation() override { BaseEnemyControl::PlayIdleAnimation(); }
    void PlayMoveAnimation(float speed) override { BaseEnemyControl::PlayMoveAnimation(speed); }
    void PlayAttackAnimation() override { BaseEnemyControl::PlayAttackAnimation(); }
    void PlayVfx(std::string_view key, float lifetime) override;
    void PlayVfxAt(std::string_view key, engine::Vector3 position, engine::Quaternion rotation,
                   float lifetime) override;
    void StopVfx(std::string_view key) override;
    bool IsVfxPlaying(std::string_view key) const override;
    engine::GameObject* GetVfx(std::string_view key) const override;
    void SetVisualActive(bool active) override;
    void SetTargetable(bool value) override { targetable = value; }
    void SetMovementEnabled(bool value) override { movementEnabled = value; }
    bool TryGetCombatBounds(engine::Bounds& bounds) const override;
    engine::Vector3 ClampToCombatBounds(engine::Vector3 position) const override;
    void SetPosition(engine::Vector3 position) override;
    void CompletePendingMovementJob() override;
    engine::Task<bool> WaitGameplaySecondsAsync(float seconds,
                                                engine::CancellationToken cancellation) override;
    void ApplyAttackHit() override;
    void ApplyAttackHit(float damageMultiplier) override;

    // --- Skills ---
    // The skill to begin, or none; books the choice in the streak.
    BossSkillLogic* SelectNextSkill(engine::Vector3 playerPosition);
    // Cooldown and rest of a skill that ended Completed.
    void OnSkillCompleted(BossSkillLogic& skill);
    void OnBossAnimationEvent(BossAnimEvent animEvent);
    void RefreshEngagementRange();
    const std::vector<std::unique_ptr<BossSkillLogic>>& Skills() const { return skills; }
    const BossSkillPattern& Pattern() const { return pattern; }
    BossSkillAttackState* SkillAttackState() const { return skillAttackState; }
    bool IsSpawnPresentationDone() const { return spawnPresentationDone; }
    bool IsTargetable() const { return targetable; }

    // --- Keyed effects ---
    void ResolvePresentation();
    void StopAllVfx();
    bool HasSpawnPresentation() const { return vfxByKey.contains(SpawnVfxKey); }
    bool HasDiePresentation() const { return vfxByKey.contains(DieVfxKey); }
    // The first node whose object has one of the names, tried in order; none when none matches.
    static engine::Transform* FindFirst(const std::vector<engine::Transform*>& nodes,
                                        const std::vector<std::string>& names);

private:
    struct VfxEntry {
        engine::Ref<engine::GameObject> object;
        std::vector<engine::Ref<engine::ParticleSystem>> systems;
    };

    void BuildSkills();
    // The animator's object gets a boss relay when it has none, bound to this boss.
    void EnsureAnimationRelay();
    bool IsSpecialDue(const BossSkillLogic& skill) const;
    bool CanUse(BossSkillLogic& skill, engine::Vector3 playerPosition);
    BossSkillLogic* PriorityChoice(engine::Vector3 playerPosition);
    BossSkillLogic* WeightedChoice(engine::Vector3 playerPosition);
    BossSkillLogic* BasicSearch(size_t start, engine::Vector3 playerPosition);
    void StopSkillRuntime(bool resetCooldowns);
    void BeginSpawnPresentation();
    void StopSpawnPresentation();
    engine::Task<> ShowAfterSpawnDelay(std::shared_ptr<engine::CancellationTokenSource> source);
    void TickVfxLifetimes(float deltaTime);

    std::vector<std::unique_ptr<BossSkillLogic>> skills;
    BossSkillPattern pattern;
    BossSkillAttackState* skillAttackState = nullptr;
    // The database's entry, which outlives the run; compared to tell a new configuration.
    const EnemyConfigs* config = nullptr;
    bool skillsBuilt = false;
    int basicAttackStreak = 0;
    size_t nextBasicIndex = 0;
    bool hasUsedBasicAttack = false;
    bool isDying = false;
    bool spawnPresentationDone = true;
    bool targetable = true;
    bool movementEnabled = true;
    bool presentationResolved = false;
    std::shared_ptr<engine::CancellationTokenSource> spawnPresentationCancel;
    std::map<std::string, std::vector<VfxEntry>, std::less<>> vfxByKey;
    std::map<std::string, float, std::less<>> vfxTimeLeft;
    std::map<std::string, std::vector<BossSocket>, std::less<>> socketsByKey;
    std::vector<std::string> timedKeys;
};

}  // namespace game
