/*
 * Channels a series of lightning bolts, each aimed at the densest group of enemies at the moment
 * it is called. Activate sets the bolt budget and calls the first bolt; Tick then lands strikes
 * whose warning has run out and calls further bolts at the strike delay. CallBolt picks a point
 * and either lands at once or queues a pending strike with a marker. EndChannel closes the channel
 * when nothing is left to call or land, or earlier when the cast ends, and tells the runtime that
 * the active phase is over. The animator's loop flag follows the cast.
 */
#include "skills/heroes/thunders_wrath_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/thunder_strike.h"
#include "skills/heroes/upgraded_stat.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {

int32_t ThundersWrathSkill::LoopAnimatorBoolHash() const {
    return engine::StateNameToId(loopAnimatorBool);
}

int32_t ThundersWrathSkill::EndAnimationStateHash() const {
    return engine::StateNameToId(endAnimationState);
}

int ThundersWrathSkill::GetLightningCount(const AbilityRuntimeInstance* runtime) const {
    return UpgradedCount(runtime, KeyStrikeCount, static_cast<float>(lightningCount));
}

float ThundersWrathSkill::TotalStrikeDuration(int count) const {
    // Delays lie between bolts, so 5 bolts at 0.3 s take 4 × 0.3 = 1.2 s; a count of 1 or less
    // takes none.
    return strikeDelay * static_cast<float>(std::max(0, count - 1));
}

float ThundersWrathSkill::SkillActiveTime() const {
    // Uses the base bolt count, while GetActiveTime uses the upgraded one. With a 0.5 s warning
    // and 1.2 s of delays, the last bolt lands at 1.7 s, and the margin comes on top.
    return warningDuration + TotalStrikeDuration(lightningCount) + ActiveTimeMargin;
}

float ThundersWrathSkill::GetActiveTime(const AbilityRuntimeInstance* runtime) const {
    return warningDuration + TotalStrikeDuration(GetLightningCount(runtime)) + ActiveTimeMargin;
}

float ThundersWrathSkill::GetStrikeRadius(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyRadius, strikeRadius), 0.01f);
}

float ThundersWrathSkill::GetStunDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyStunDuration, stunDuration), 0.0f);
}

float ThundersWrathSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyStrikeCount) return static_cast<float>(lightningCount);
    if (key == KeyRadius) return strikeRadius;
    if (key == KeyStunDuration) return stunDuration;
    return 0;
}

std::vector<SkillDisplayStat> ThundersWrathSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "% / bolt"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"),
            SkillDisplayStat("Bolts", static_cast<float>(lightningCount), ""),
            SkillDisplayStat("Radius", strikeRadius, "m"),
            SkillDisplayStat("Delay", strikeDelay, "s"),
            SkillDisplayStat("Stun", stunDuration, "s")};
}

int32_t ThundersWrathSkillLogic::LoopEndAnimationStateHash() const {
    const ThundersWrathSkill* config = Config();
    return config != nullptr ? config->EndAnimationStateHash() : 0;
}

void ThundersWrathSkillLogic::SetLoopFlag(bool on) const {
    const ThundersWrathSkill* config = Config();
    const PlayerControl* player = Player();
    const PlayerAnimator* playerAnimator = player != nullptr ? player->GetPlayerAnimator() : nullptr;
    engine::anim::Animator* animator = playerAnimator != nullptr ? playerAnimator->Animator() : nullptr;
    // A missing player, animator or configuration makes this a silent no-op.
    if (config != nullptr && animator != nullptr) animator->SetBool(config->LoopAnimatorBool(), on);
}

void ThundersWrathSkillLogic::OnCastStart() {
    loopEndRequested_ = false;
    SetLoopFlag(true);
}

void ThundersWrathSkillLogic::OnCastEnd() {
    // EndChannel raises loopEndRequested_ when a channel was running, so the reset must follow it.
    // It also returns early when none was running, so the flag is lowered here for casts that end
    // before Activate.
    EndChannel();
    loopEndRequested_ = false;
    SetLoopFlag(false);
}

void ThundersWrathSkillLogic::Activate() {
    const ThundersWrathSkill* config = Config();
    if (config == nullptr || Runtime() == nullptr) return;
    boltsLeft_ = config->GetLightningCount(Runtime());
    channeling_ = true;
    loopEndRequested_ = false;
    // Raised again so that the loop also holds when Activate is reached without OnCastStart.
    SetLoopFlag(true);
    // Must be 0 before CallBolt, which adds the strike delay to whatever the timer holds.
    boltTimer_ = 0;
    CallBolt();
}

void ThundersWrathSkillLogic::Tick(float deltaTime) {
    if (!channeling_) return;
    // From the last, so a landing removed in place leaves the earlier ones where they are.
    for (size_t i = pending_.size(); i-- > 0;) {
        PendingStrike& strike = pending_[i];
        // A warning of 0.5 s with ticks of 0.2 s goes to 0.3, then 0.1, and lands on the third
        // tick.
        if (strike.Timer - deltaTime > 0) {
            strike.Timer -= deltaTime;
            continue;
        }
        // Copied out because the erase below invalidates the strike reference.
        const engine::Vector3 point = strike.Point;
        const float radius = strike.Radius;
        if (strike.Warning) strike.Warning->Destroy();
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        Land(point, radius);
    }
    if (!channeling_) return;
    if (boltsLeft_ > 0) {
        // Overshoot is carried over: with 0.05 s left, a 0.1 s tick leaves -0.05, and a 0.3 s
        // delay then gives 0.25. At most one bolt is called per tick, so after a long frame the
        // timer can stay negative and the next ticks catch up.
        boltTimer_ -= deltaTime;
        if (boltTimer_ > 0) return;
        CallBolt();
        if (boltsLeft_ > 0) return;
    }
    // The last bolt may still be in its warning, so the channel stays open until that strike has
    // landed.
    if (pending_.empty()) EndChannel();
}

void ThundersWrathSkillLogic::CallBolt() {
    const ThundersWrathSkill* config = Config();
    engine::Vector3 point(0.0f);
    if (config == nullptr || !FindLandingPoint(point)) {
        // Finding no target gives up all remaining bolts, not just this one; strikes already
        // pending still land.
        boltsLeft_ = 0;
        return;
    }
    const float radius = config->GetStrikeRadius(Runtime());
    --boltsLeft_;
    boltTimer_ += config->StrikeDelay();
    if (config->WarningDuration() <= 0) {
        Land(point, radius);
        return;
    }
    // The marker outlives the warning by a margin, so Tick normally removes it at the landing
    // before its own lifetime runs out.
    std::shared_ptr<SkillVfxInstance> marker = SpawnTimedVfx(
        config->WarningVfxPrefab(), point, config->WarningDuration() + kWarningLifetimeMargin,
        VfxRadiusScale(radius, config->WarningVfxBaseRadius()), config->WarningVfxRenderOnTop());
    // Point and radius are fixed here, so the strike lands where the marker was shown and enemies
    // can walk out of it.
    pending_.push_back({point, radius, config->WarningDuration(), std::move(marker)});
}

// Picks the targetable enemy in attack range with the most active enemies within the strike
// radius; ties go to the one nearer the hero. A group of 3 at 6 m beats 2 at 1 m, but loses to 3
// at 4 m. On false, point is left untouched.
bool ThundersWrathSkillLogic::FindLandingPoint(engine::Vector3& point) const {
    const ThundersWrathSkill* config = Config();
    const PlayerControl* player = Player();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (config == nullptr || player == nullptr || !enemies) return false;
    const float radius = config->GetStrikeRadius(Runtime());
    const engine::Vector3 hero = player->transform()->position();
    ListPool<BaseEnemyControl*>::Lease candidates;
    ListPool<BaseEnemyControl*>::Lease group;
    enemies->GetEnemiesInRange(hero, EffectiveAttackRange(), *candidates);
    const BaseEnemyControl* best = nullptr;
    int bestGroup = 0;
    float bestDistance = 0;
    for (const BaseEnemyControl* candidate : *candidates) {
        if (!IsActiveEnemy(candidate) || !candidate->CanBeTargetedByProjectile()) continue;
        const engine::Vector3 at = candidate->transform()->position();
        enemies->GetEnemiesInRange(at, radius, *group);
        // Neighbours count even if they are outside the attack range or cannot be targeted by
        // projectiles.
        const int size = static_cast<int>(std::count_if(group->begin(), group->end(), IsActiveEnemy));
        const float distance = glm::distance(at, hero);
        if (best == nullptr || size > bestGroup || (size == bestGroup && distance < bestDistance)) {
            best = candidate;
            bestGroup = size;
            bestDistance = distance;
        }
    }
    if (best == nullptr) return false;
    point = best->transform()->position();
    return true;
}

void ThundersWrathSkillLogic::Land(engine::Vector3 point, float radius) const {
    const ThundersWrathSkill* config = Config();
    if (config == nullptr) return;
    ShowThunderStrike(*config, point, radius);
    // Rolled once per bolt, so enemies struck together share the result while separate bolts may
    // differ.
    const bool critical = RollCrit();
    DamageInfo info{};
    info.Damage = config->GetHitDamage(GetCombatStats(), Runtime()) * CritMultiplier(critical);
    info.IsCritical = critical;
    info.Source = DamageSource::HeroSkill;
    if (const PlayerControl* player = Player()) info.AttackerPosition = player->transform()->position();
    if (config->DrawDebugArea()) {
        if (SkillAreaGizmo* circle =
                SkillAreaGizmo::CreateCircle(kStrikeGizmoName, point, radius, {0, 1, 1, 1}))
            engine::Destroy(circle->gameObject(), kStrikeGizmoSeconds);
    }
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!enemies) return;
    ListPool<BaseEnemyControl*>::Lease struck;
    // Queried at the landing, so it strikes whoever stands there now, not the group counted when
    // the bolt was called.
    enemies->GetEnemiesInRange(point, radius, *struck);
    HitAndStunActive(*struck, info, config->GetStunDuration(Runtime()), config->StunTarget());
}

void ThundersWrathSkillLogic::EndChannel() {
    // Done before the channel check so that leftover markers go in either case; strikes dropped
    // here deal no damage.
    for (PendingStrike& strike : pending_)
        if (strike.Warning) strike.Warning->Destroy();
    pending_.clear();
    if (!channeling_) return;
    channeling_ = false;
    loopEndRequested_ = true;
    boltsLeft_ = 0;
    SetLoopFlag(false);
    // Comes last, with channeling_ already false, so a call back into this method from here would
    // stop at the check above.
    if (AbilityRuntimeInstance* runtime = Runtime()) runtime->EndActivePhase();
}

}  // namespace game
