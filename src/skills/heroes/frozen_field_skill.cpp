/*
 * Runs a timed damage field centred on the hero. Activate sets the timers and starts the arena
 * effect and the loop sound, Tick spends the time and deals the hits, and both the natural and the
 * forced end go through StopField, which ends effect and sound together. Range and hit interval
 * come from the hero's current values, so changes to them take effect while the field runs.
 */
#include "skills/heroes/frozen_field_skill.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

constexpr float kShortestInterval = 0.01f;
// Keeps an activated field from starting with no time left, which Tick would take as already over.
constexpr float kShortestDuration = 0.01f;

}  // namespace

std::vector<SkillDisplayStat> FrozenFieldSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float FrozenFieldSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyDuration, duration), kShortestDuration);
}

float FrozenFieldSkill::GetDamageInterval(const AbilityRuntimeInstance* runtime, float attackInterval) const {
    return std::max(UpgradedStat(runtime, KeyDamageInterval, attackInterval), kShortestInterval);
}

float FrozenFieldSkill::GetRadius(const AbilityRuntimeInstance* runtime, float attackRange) const {
    return std::max(UpgradedStat(runtime, KeyRadius, attackRange), 0.0f);
}

void FrozenFieldSkillLogic::Activate() {
    const FrozenFieldSkill* config = Config();
    if (config == nullptr || GetCombatStats() == nullptr) return;
    running_ = true;
    timeLeft_ = config->GetDuration(Runtime());
    // Makes the first hit due on the next tick instead of one interval later.
    timeToTick_ = 0;
    endedNaturally_ = false;
    if (!arenaLookedUp_) {
        if (const engine::Ref<GameplayManager> run = GameplayManager::Instance()) {
            arena_ = run->environmentControl;
            // Set only once the run manager was found, so a failed lookup is tried again at the
            // next activation.
            arenaLookedUp_ = true;
        }
    }
    if (EnvironmentControl* arena = arena_.Get()) arena->PlayFrozenFieldVfx(timeLeft_);
    PlayLoopSound(AudioClipName::sfx_skill_frozenfield);
}

void FrozenFieldSkillLogic::Tick(float deltaTime) {
    if (!running_ || timeLeft_ <= 0.0f) {
        if (!endedNaturally_) StopField(true);
        return;
    }
    timeLeft_ = std::max(timeLeft_ - deltaTime, 0.0f);
    // The tick that uses up the time ends the field before any hit, even one that is due.
    if (timeLeft_ <= 0.0f) {
        StopField(true);
        return;
    }
    timeToTick_ -= deltaTime;
    if (timeToTick_ > 0.0f) return;
    DamageTick();
    const FrozenFieldSkill* config = Config();
    const PlayerControl* player = Player();
    // The timer is set anew, not added to, so a tick deals one hit at most and overshoot is
    // dropped. With an interval of 0.5 s and ticks of 0.2 s the hits come 0.6 s apart.
    if (config != nullptr && player != nullptr)
        timeToTick_ = config->GetDamageInterval(Runtime(), player->EffectiveAttackInterval());
}

void FrozenFieldSkillLogic::Stop() {
    StopField(false);
}

void FrozenFieldSkillLogic::DamageTick() const {
    const FrozenFieldSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    if (config == nullptr || stats == nullptr || player == nullptr) return;
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime());
    // Read at each hit, so the field moves with the hero.
    info.AttackerPosition = player->transform()->position();
    info.Source = DamageSource::HeroSkill;
    DamageEnemiesInRange(info.AttackerPosition, config->GetRadius(Runtime(), EffectiveAttackRange()), info,
                         false);
}

void FrozenFieldSkillLogic::StopField(bool natural) {
    running_ = false;
    timeLeft_ = 0;
    timeToTick_ = 0;
    if (EnvironmentControl* arena = arena_.Get()) arena->StopFrozenFieldVfx();
    // Tells Tick that the end has been handled. After a forced end it is false, so the next Tick
    // makes one natural end and then stays quiet.
    endedNaturally_ = natural;
    EndLoopSound(AudioClipName::sfx_skill_frozenfield, natural ? kLoopFadeOutSeconds : 0.0f);
}

}  // namespace game
