/*
 * Begin gives each use a launch budget and an estimated timing, then starts the attack animation;
 * from there Tick and OnAnimationEvent drive the skill side by side. A launch comes from a clip
 * event or, while none has happened yet, from the timer in Tick. Both paths go through Launch,
 * which spends the budget before Fire checks the conditions and places the shot. Tick swaps the
 * estimate for the real clip length when it first sees the attack state. An accepted end event
 * only sets endReached, which the next Tick reports as Completed.
 */
#include "enemies/bosses/ranged_projectile_skill.h"

#include <algorithm>

#include "config/enemy_config.h"
#include "core/pool/pool_manager.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/animator.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"

namespace game {
namespace {

constexpr float kMinimumClipDuration = 0.1f;
// The timed launch waits this many seconds of clip past its fraction.
constexpr float kLaunchLag = 0.05f;
// Without the clip in sight, an animated boss gets this much longer before the timed launch and the end.
constexpr float kAnimatorMargin = 0.2f;
constexpr float kEndEventTolerance = 0.025f;

}  // namespace

void RangedProjectileSkill::OnSetup() {
    const RangedProjectileSkillConfig* config = Config();
    // A prewarmCount of 0 or less skips only this step; Fire still asks the pool for its shots.
    if (config == nullptr || !engine::IsAlive(config->ProjectilePrefab()) || config->prewarmCount <= 0)
        return;
    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool) return;
    pool->Prewarm<EnemyBotProjectile>(
        config->ProjectilePrefab(), config->prewarmCount,
        [](EnemyBotProjectile* shot) { shot->PrepareForPool(); }, config->prewarmCount);
}

void RangedProjectileSkill::Begin(engine::Vector3 /*playerPosition*/) {
    const RangedProjectileSkillConfig* config = Config();
    elapsed = 0;
    clipSeen = false;
    endReached = false;
    duration = config != nullptr ? config->fallbackDuration : 1.0f;
    // Provisional until Tick sees the clip: the default 1 s and 0.43333334 put the launch at about
    // 0.43 s.
    launchTime = duration * (config != nullptr ? config->hitNormalizedTime : 0.0f);
    host->SetLastAttackDuration(duration);
    launchesLeft = std::max(config != nullptr ? config->launchCount : 1, 1);
    launchesDone = 0;
    host->PlayAttackAnimation();
}

BossSkillStatus RangedProjectileSkill::Tick(float deltaTime, engine::Vector3 /*playerPosition*/) {
    // Checked before the timer, so no timed launch can follow an accepted end event.
    if (endReached) return BossSkillStatus::Completed;
    elapsed += deltaTime;
    const RangedProjectileSkillConfig* config = Config();
    const float fraction = config != nullptr ? config->hitNormalizedTime : 0.0f;
    const engine::anim::Animator* animator = HostAnimator();
    if (BossCombatUtility::IsInState(host->GetEnemyAnimator(), host->NormalAttackStateHash())) {
        const engine::anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        if (!clipSeen) {
            clipSeen = true;
            // The floor also bounds the lag below: kLaunchLag / duration is at most 0.05 / 0.1 =
            // 0.5 of the clip.
            duration = std::max(kMinimumClipDuration, state.length);
            launchTime = duration * fraction;
            host->SetLastAttackDuration(duration);
        }
        // The lag is in seconds, so it is divided by the clip length: with a 1.5 s clip and
        // fraction 0.4 the launch comes at 0.4 + 0.033 = 0.433, or 0.65 s in. An event that
        // launches before then raises launchesDone and silences the timer.
        if (launchesDone == 0 && state.normalizedTime >= fraction + kLaunchLag / duration) Launch();
        return state.normalizedTime >= 1 ? BossSkillStatus::Completed : BossSkillStatus::Running;
    }
    const float margin = animator != nullptr ? kAnimatorMargin : 0.0f;
    // Runs before the clip shows up and also after the boss has left the state, by time since
    // Begin. With the defaults and an animator, the launch comes at about 0.63 s and the end at
    // 1.2 s. The launch is tested before the end, so one long tick past both still fires.
    if (launchesDone == 0 && elapsed >= margin + launchTime) Launch();
    return elapsed >= margin + duration ? BossSkillStatus::Completed : BossSkillStatus::Running;
}

void RangedProjectileSkill::OnAnimationEvent(BossAnimEvent animEvent) {
    const RangedProjectileSkillConfig* config = Config();
    if (config == nullptr) return;
    // Each launch event fires while the budget lasts, and launching comes first, so an event
    // listed as both launch and end still gets its shot out.
    if (Contains(config->launchEvents, animEvent)) Launch();
    if (Contains(config->endEvents, animEvent) &&
        BossCombatUtility::IsExpectedAnimatorEvent(host->GetEnemyAnimator(), host->NormalAttackStateHash(),
                                                   config->endEventTime, kEndEventTolerance))
        endReached = true;
}

void RangedProjectileSkill::Cancel() {
    BossSkillLogicOf::Cancel();
    // Events after the end launch nothing.
    launchesLeft = 0;
}

void RangedProjectileSkill::Launch() {
    // An inactive host returns before the budget is touched, so this launch can still happen
    // later.
    if (launchesLeft < 1 || !host->IsActiveState()) return;
    // Used up even when nothing can be fired below.
    --launchesLeft;
    // Counting even a launch that fires nothing keeps the timer from trying again on every tick.
    ++launchesDone;
    const RangedProjectileSkillConfig* config = Config();
    if (config != nullptr) Fire(*config);
}

void RangedProjectileSkill::Fire(const RangedProjectileSkillConfig& config) {
    EnemyBotProjectile* prefab = config.ProjectilePrefab();
    const EnemyConfigs* enemy = host->Config();
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (!BossCombatUtility::IsCombatRunning() || !engine::IsAlive(prefab) || enemy == nullptr ||
        !enemy->ProjectileAttackDefinition.Enabled || hero == nullptr)
        return;
    const engine::Transform* boss = host->Transform();
    const engine::Vector3 forward = boss->rotation() * engine::VectorMath::Forward;
    const engine::Transform* socket = host->GetSocket(config.spawnSocketKey);
    // Without a socket, a boss standing at (0, 0, 0) and facing (0, 0, 1) shoots from (0, 0.7,
    // 0.45).
    const engine::Vector3 spawn = socket != nullptr
                                      ? socket->position()
                                      : boss->position() + engine::VectorMath::Up * FallbackSpawnHeight +
                                            forward * FallbackSpawnForward;
    const engine::Vector3 heroPosition = hero->transform()->position();
    engine::Vector3 direction = heroPosition - spawn;
    // Less than 0.01 units from the hero there is no usable direction to normalize, so the shot
    // goes where the boss faces.
    if (glm::dot(direction, direction) < 0.0001f) direction = forward;

    const engine::Ref<PoolManager> pool = PoolManager::Instance();
    EnemyBotProjectile* shot = pool ? pool->Get(prefab) : engine::Instantiate(*prefab);
    if (shot == nullptr) return;
    // A fresh copy keeps the template's switched-off state.
    if (!shot->gameObject()->activeSelf()) shot->gameObject()->SetActive(true);
    // A pooled shot may still hold the pose of its last flight, so position and rotation are both
    // set before Initialize.
    shot->transform()->SetPosition(spawn);
    shot->transform()->SetRotation(
        engine::VectorMath::LookRotation(engine::VectorMath::Normalize(direction), engine::VectorMath::Up));
    // The direction passed here is not normalized and keeps its height difference; only the
    // rotation above uses the unit vector. heroPosition is where the hero stood at launch.
    shot->Initialize(direction, hero, heroPosition, host->Stats().Damage, boss->position(),
                     enemy->ProjectileAttackDefinition);
}

}  // namespace game
