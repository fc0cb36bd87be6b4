/*
 * Runs the bullet rain from numbers the config supplies and the runtime upgrades. Activate fixes
 * the centre and starts the timers, Tick counts them down and triggers DamagePass, and StopRain is
 * the one way out, whether the time ran out, the skill was stopped or it was started again. The
 * effect is made once in OnBind and then shown and hidden for each rain.
 */
#include "skills/heroes/bullet_rain_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

// Keeps the hit timer above zero after a pass, even for an attack interval of 0.
constexpr float kShortestInterval = 0.01f;
constexpr float kSmallestValue = 0.01f;

float AttackInterval(const PlayerControl& player) {
    return std::max(player.EffectiveAttackInterval(), kShortestInterval);
}

}  // namespace

// Gives values before upgrades; an unknown key gives 0.
float BulletRainSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyDuration) return duration;
    if (key == KeyRadius) return radius;
    if (key == KeySlowPercent) return slowPercent;
    return 0;
}

std::vector<SkillDisplayStat> BulletRainSkill::GetBaseDisplayStats() const {
    // The multiplier is shown in percent, so 0.4 reads as 40.
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "% / hit"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Radius", radius, "m"),
            SkillDisplayStat("Slow", slowPercent, "%"), SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float BulletRainSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    // The floor keeps the duration above zero, otherwise Tick would end the rain before its first
    // hit.
    return std::max(UpgradedStat(runtime, KeyDuration, duration), kSmallestValue);
}

float BulletRainSkill::GetRadius(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyRadius, radius), kSmallestValue);
}

float BulletRainSkill::GetSlowPercent(const AbilityRuntimeInstance* runtime) const {
    return std::clamp(UpgradedStat(runtime, KeySlowPercent, slowPercent), 0.0f, 100.0f);
}

void BulletRainSkillLogic::OnBind() {
    const BulletRainSkill* config = Config();
    if (config == nullptr) return;
    if (SkillVfxInstance* effect = SpawnVfx(config->RainVfx())) {
        // Held weakly, so each use has to lock it and cope with the effect being gone or never
        // made.
        rainEffect_ = effect->weak_from_this();
        effect->SetActive(false);
    }
}

// Needs a player, which Activate has checked. Without an active target the centre lies one attack
// range ahead: a hero at x 1 with range 6 and a unit direction along x gives x 7. The height is
// the hero's, so the circle lies level with the hero whatever the target's height.
engine::Vector3 BulletRainSkillLogic::RainCenter() const {
    PlayerControl* player = Player();
    const engine::Vector3 hero = player->transform()->position();
    const BaseEnemyControl* target = CurrentTarget();
    engine::Vector3 center = target != nullptr && target->IsActiveState()
                                 ? target->transform()->position()
                                 : hero + player->GetLockedAttackDirection() * EffectiveAttackRange();
    center.y = hero.y;
    return center;
}

void BulletRainSkillLogic::Activate() {
    if (Config() == nullptr || GetCombatStats() == nullptr || Player() == nullptr) return;
    // Has to come before the new state is set, since StopRain zeroes both timers and ends the loop
    // sound.
    if (raining_) StopRain(false);
    raining_ = true;
    timeLeft_ = Config()->GetDuration(Runtime());
    // Zero makes the first Tick hit at once instead of after one attack interval.
    timeToHit_ = 0;
    endedWithFadeOut_ = false;
    center_ = RainCenter();
    if (const std::shared_ptr<SkillVfxInstance> effect = rainEffect_.lock()) {
        if (engine::Transform* placement = effect->Transform()) {
            placement->SetPosition(center_);
            placement->SetRotation(engine::IdentityRotation());
        }
        effect->SetActive(true);
        effect->Play();
    }
    PlayLoopSound(AudioClipName::sfx_skill_bulletrain);
}

void BulletRainSkillLogic::Tick(float deltaTime) {
    if (!raining_ || timeLeft_ <= 0.0f) {
        // StopRain(true) sets the flag, so idle ticks do this at most once after a rain that ended
        // without fade.
        if (!endedWithFadeOut_) StopRain(true);
        return;
    }
    timeLeft_ = std::max(timeLeft_ - deltaTime, 0.0f);
    timeToHit_ -= deltaTime;
    if (timeToHit_ <= 0.0f) {
        DamagePass();
        // The timer restarts from the full interval and does not carry over the overshoot, so a
        // long tick gives one pass, not several.
        if (const PlayerControl* player = Player()) timeToHit_ = AttackInterval(*player);
    }
    // Checked after the pass, so the tick that uses up the time can still hit.
    if (timeLeft_ <= 0.0f) StopRain(true);
}

void BulletRainSkillLogic::Stop() {
    StopRain(false);
}

void BulletRainSkillLogic::DamagePass() const {
    const BulletRainSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (config == nullptr || stats == nullptr || player == nullptr || !enemies) return;
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime());
    info.AttackerPosition = player->transform()->position();
    info.Source = DamageSource::HeroSkill;
    const float slow = config->GetSlowPercent(Runtime());
    // An attack interval of 0.5 gives a slow of 0.55 seconds, which the next pass renews.
    const float slowSeconds = AttackInterval(*player) + kSlowMarginSeconds;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center_, config->GetRadius(Runtime()), *found);
    for (BaseEnemyControl* enemy : *found) {
        // The list was taken before the first hit, so each enemy is checked again when its turn
        // comes. The slow goes before the damage, while the enemy is still known to be active.
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        enemy->ApplyMovementSlow(slow, slowSeconds);
        enemy->TakeDamage(info);
    }
}

// The visual effect is cleared at once in both cases; fadeOut affects the loop sound, which fades
// over 0.4 seconds or is cut. Also works when no rain is running.
void BulletRainSkillLogic::StopRain(bool fadeOut) {
    raining_ = false;
    timeLeft_ = 0;
    timeToHit_ = 0;
    if (const std::shared_ptr<SkillVfxInstance> effect = rainEffect_.lock()) {
        effect->StopAndClear();
        effect->SetActive(false);
    }
    endedWithFadeOut_ = fadeOut;
    EndLoopSound(AudioClipName::sfx_skill_bulletrain, fadeOut ? kLoopFadeOutSeconds : 0.0f);
}

}  // namespace game
