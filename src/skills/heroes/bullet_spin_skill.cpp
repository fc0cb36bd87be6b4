/*
 * Runs a looping area attack around the hero: the configuration half turns base values and
 * upgrades into duration, radius and damage factor, while the logic half holds the timers of one
 * spin. OnBind makes a hidden effect, Activate arms the timers and shows it, and Tick counts down,
 * rescales the effect and strikes. When the time is up Tick only raises the loop-end request, and
 * hits go on until the closing animation, the cast's end or Stop leads to StopSpin, where the
 * spin's state is reset.
 */
#include "skills/heroes/bullet_spin_skill.h"

#include <algorithm>

#include "engine/anim/state_name_hash.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {

int32_t BulletSpinSkill::LoopAnimatorBoolHash() const {
    return engine::StateNameToId(loopAnimatorBool);
}

int32_t BulletSpinSkill::EndAnimationStateHash() const {
    return engine::StateNameToId(endAnimationState);
}

float BulletSpinSkill::GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const {
    return damageMultiplier * UpgradeMultiplier(runtime);
}

float BulletSpinSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyDuration) return duration;
    if (key == KeyRadius) return radiusOverride;
    // A key without a base value here gives 0.
    return 0;
}

std::vector<SkillDisplayStat> BulletSpinSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "% / hit"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float BulletSpinSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyDuration, duration), 0.01f);
}

float BulletSpinSkill::GetRadius(const AbilityRuntimeInstance* runtime, float attackRange) const {
    // With the default override of 0 the attack range is taken as it is and Radius upgrades are
    // not consulted; with an override of 4 the upgraded value of 4 is used.
    const float radius = radiusOverride > 0 ? UpgradedStat(runtime, KeyRadius, radiusOverride) : attackRange;
    return std::max(radius, 0.0f);
}

int32_t BulletSpinSkillLogic::LoopEndAnimationStateHash() const {
    const BulletSpinSkill* config = Config();
    return config != nullptr ? config->EndAnimationStateHash() : 0;
}

void BulletSpinSkillLogic::OnBind() {
    const BulletSpinSkill* config = Config();
    if (config == nullptr) return;
    if (SkillVfxInstance* effect = SpawnVfx(config->SpinVfx())) {
        // Hidden until Activate. Only a weak reference is kept, so each later use locks it and
        // copes with an effect that is gone.
        effect->SetActive(false);
        spinEffect_ = effect->weak_from_this();
    }
}

void BulletSpinSkillLogic::OnCastStart() {
    SetLoop(false);
}

void BulletSpinSkillLogic::OnCastEnd() {
    if (spinning_) StopSpin(true);
}

void BulletSpinSkillLogic::Stop() {
    StopSpin(false);
}

void BulletSpinSkillLogic::Activate() {
    const BulletSpinSkill* config = Config();
    PlayerControl* player = Player();
    if (config == nullptr || player == nullptr || GetCombatStats() == nullptr) return;
    // Ending the old spin first also puts the effect back to its authored scale and ends the
    // running loop sound before a new one starts.
    if (spinning_) StopSpin(false);
    spinning_ = true;
    timeLeft_ = config->GetDuration(Runtime());
    // Zero lets the first Tick strike at once.
    timeToNextHit_ = 0;
    loopEndRequested_ = false;
    endedWithFadeOut_ = false;
    SetLoop(true);
    // Has to follow the setting of spinning_, because the scale update returns early while no spin
    // runs.
    UpdateEffectScale();
    if (const std::shared_ptr<SkillVfxInstance> effect = spinEffect_.lock();
        effect && effect->Transform() != nullptr) {
        effect->Transform()->SetPosition(player->transform()->position());
        effect->Transform()->SetRotation(player->transform()->rotation());
        effect->SetActive(true);
        effect->Play();
    }
    PlayLoopSound(AudioClipName::sfx_skill_bulletspin);
}

void BulletSpinSkillLogic::Tick(float deltaTime) {
    if (!spinning_) {
        // While idle this runs at most once: StopSpin(true) sets endedWithFadeOut_, so the
        // following idle ticks do nothing.
        if (!endedWithFadeOut_) StopSpin(true);
        return;
    }
    UpdateEffectScale();
    if (!loopEndRequested_) {
        timeLeft_ = std::max(0.0f, timeLeft_ - deltaTime);
        if (timeLeft_ <= 0) {
            loopEndRequested_ = true;
            SetLoop(false);
        }
    }
    // One Tick strikes at most once, and the overshoot is not carried over: with an interval of
    // 0.5 and ticks of 0.2 the timer goes 0.3, 0.1, -0.1, so hits land 0.6 apart.
    timeToNextHit_ -= deltaTime;
    if (timeToNextHit_ <= 0) {
        DamagePass();
        const PlayerControl* player = Player();
        timeToNextHit_ = std::max(player != nullptr ? player->EffectiveAttackInterval() : 1.0f, 0.01f);
    }
}

void BulletSpinSkillLogic::SetLoop(bool loop) const {
    const PlayerControl* player = Player();
    const BulletSpinSkill* config = Config();
    PlayerAnimator* animator = player != nullptr ? player->GetPlayerAnimator() : nullptr;
    if (config == nullptr || animator == nullptr || animator->Animator() == nullptr ||
        !animator->Animator()->controller())
        return;
    animator->SetBool(config->loopAnimatorBool, loop);
}

void BulletSpinSkillLogic::UpdateEffectScale() {
    const std::shared_ptr<SkillVfxInstance> effect = spinEffect_.lock();
    const BulletSpinSkill* config = Config();
    engine::Transform* transform = effect ? effect->Transform() : nullptr;
    if (!spinning_ || transform == nullptr || config == nullptr) return;
    // Captured once, before the first change made here; every target is derived from this value,
    // so repeated scaling does not compound.
    if (!authoredScaleCaptured_) {
        authoredScale_ = transform->localScale();
        authoredScaleCaptured_ = true;
    }
    // A radius of 9 gives 9 / 6 = 1.5 times the authored size, a radius of 3 half of it.
    const engine::Vector3 target =
        authoredScale_ * (config->GetRadius(Runtime(), EffectiveAttackRange()) / kVfxAuthoredRadius);
    const engine::Vector3 difference = target - transform->localScale();
    // Compares squared lengths, so a change shorter than 0.00001 leaves the transform untouched.
    if (glm::dot(difference, difference) >= 1e-10f) transform->SetLocalScale(target);
}

void BulletSpinSkillLogic::DamagePass() const {
    const BulletSpinSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    if (config == nullptr || stats == nullptr || player == nullptr) return;
    const engine::Vector3 center = player->transform()->position();
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime());
    info.KnockbackDistance = stats->KnockBack();
    info.AttackerPosition = center;
    info.Source = DamageSource::HeroSkill;
    // The same radius scales the effect, so the visible size follows the area that is hit.
    DamageEnemiesInRange(center, config->GetRadius(Runtime(), EffectiveAttackRange()), info, true);
}

void BulletSpinSkillLogic::StopSpin(bool fadeOut) {
    spinning_ = false;
    timeLeft_ = 0;
    timeToNextHit_ = 0;
    loopEndRequested_ = false;
    SetLoop(false);
    if (const std::shared_ptr<SkillVfxInstance> effect = spinEffect_.lock()) {
        effect->StopAndClear();
        effect->SetActive(false);
        // Before the first capture authoredScale_ holds only its default, which must not overwrite
        // the effect's real scale.
        if (authoredScaleCaptured_) effect->SetLocalScale(authoredScale_);
    }
    endedWithFadeOut_ = fadeOut;
    EndLoopSound(AudioClipName::sfx_skill_bulletspin, fadeOut ? kLoopSoundFadeOut : 0.0f);
}

}  // namespace game
