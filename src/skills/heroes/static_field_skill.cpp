/*
 * Turns a run of basic attacks into an area explosion. OnBind zeroes the attack counter and starts
 * the auras; OnBasicAttackFired then counts shots and, once the threshold is reached, hands back a
 * one-shot hit callback instead of an empty one. That callback leads to Explode, which shows the
 * effects at the struck enemy, then damages and stuns the active enemies around it. Radius, stun
 * and damage are worked out when the hit lands, not when the shot is fired.
 */
#include "skills/heroes/static_field_skill.h"

#include <algorithm>
#include <memory>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {
namespace {

constexpr float kAreaIndicatorLift = 0.05f;
constexpr float kDebugCircleSeconds = 1.0f;
// Channels run from 0 to 1: the byte values 235 and 4 become about 0.92 and 0.016, an opaque
// yellow.
constexpr engine::Vector4 kDebugCircleColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

// Base values before upgrades; an unknown key gives 0, which a caller cannot tell from a stat that
// is 0.
float StaticFieldSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyTriggerCount) return static_cast<float>(triggerCount);
    if (key == KeyRadius) return radius;
    if (key == KeyStunDuration) return stunDuration;
    return 0;
}

std::vector<SkillDisplayStat> StaticFieldSkill::GetBaseDisplayStats() const {
    // Built from the unupgraded fields; a multiplier of 1.5 reads as 150%.
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"), SkillDisplayStat("Cooldown", 0, "s"),
            SkillDisplayStat("Trigger", static_cast<float>(triggerCount), " hits"),
            SkillDisplayStat("Radius", radius, "m"), SkillDisplayStat("Stun", stunDuration, "s")};
}

int StaticFieldSkill::GetTriggerCount(const AbilityRuntimeInstance* runtime) const {
    return UpgradedCount(runtime, KeyTriggerCount, static_cast<float>(triggerCount));
}

float StaticFieldSkill::GetRadius(const AbilityRuntimeInstance* runtime) const {
    // The floor keeps the radius positive for the range query and the effect scaling, even when
    // the stat comes out at 0 or less.
    return std::max(UpgradedStat(runtime, KeyRadius, radius), 0.01f);
}

float StaticFieldSkill::GetStunDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyStunDuration, stunDuration), 0.0f);
}

void StaticFieldSkillLogic::OnBind() {
    attackCount_ = 0;
    const StaticFieldSkill* config = Config();
    if (config == nullptr) return;
    for (const SkillVfxConfig* aura : {&config->AuraVfx(), &config->WeaponAuraVfx()}) {
        if (SkillVfxInstance* effect = SpawnVfx(*aura)) effect->Play(true);
    }
}

SkillBaseLogic::BasicAttackHitCallback StaticFieldSkillLogic::OnBasicAttackFired() {
    const StaticFieldSkill* config = Config();
    if (config == nullptr || Runtime() == nullptr) return {};
    // With a trigger count of 3, the first two attacks stop here at 1 and 2; the third passes and
    // resets the counter. The less-than test also copes with a threshold that drops below the
    // current count: the next attack fires.
    if (++attackCount_ < config->GetTriggerCount(Runtime())) return {};
    attackCount_ = 0;
    // The projectile may land after this logic was released (hero replaced, run reset).
    return [weak = std::weak_ptr<SkillBaseLogic>(weak_from_this()), exploded = false](
               BaseEnemyControl* enemy, engine::Vector3 /*hitPoint*/) mutable {
        // The flag lives in the closure and is set before the owner is checked, so later hits
        // through the same callback do nothing even if the first found no owner.
        if (exploded) return;
        exploded = true;
        const std::shared_ptr<SkillBaseLogic> owner = weak.lock();
        if (owner && !owner->IsReleased()) static_cast<StaticFieldSkillLogic&>(*owner).Explode(enemy);
    };
}

void StaticFieldSkillLogic::Explode(BaseEnemyControl* enemy) {
    const StaticFieldSkill* config = Config();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (config == nullptr || !engine::IsAlive(enemy) || !enemies) return;
    // Copied before any damage is dealt, so the effects and the range query share one fixed
    // centre.
    const engine::Vector3 center = enemy->transform()->position();
    const float radius = config->GetRadius(Runtime());
    const float stunDuration = config->GetStunDuration(Runtime());

    SpawnTimedVfx(config->ExplosionVfxPrefab(), center, config->ExplosionVfxLifetime(),
                  VfxRadiusScale(radius, config->ExplosionVfxBaseRadius()),
                  config->ExplosionVfxRenderOnTop());
    if (const engine::GameObject* ring = config->AreaIndicatorPrefab()) {
        if (std::shared_ptr<SkillVfxInstance> indicator =
                SkillVfxInstance::SpawnAt(ring, center + engine::Vector3(0.0f, kAreaIndicatorLift, 0.0f))) {
            // Multiplies the template's own scale instead of replacing it, which keeps its
            // proportions per axis.
            indicator->SetLocalScale(ring->transform()->localScale() *
                                     VfxRadiusScale(radius, config->AreaIndicatorBaseRadius()));
            if (config->AreaIndicatorRenderOnTop()) indicator->SetRenderOnTop();
            indicator->StopEmittingAndDestroy(config->AreaIndicatorLifetime());
        }
    }
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(config->ExplosionSound());
    if (config->DrawDebugArea()) {
        if (SkillAreaGizmo* gizmo =
                SkillAreaGizmo::CreateCircle("StaticFieldExplosion", center, radius, kDebugCircleColor))
            engine::Destroy(gizmo->gameObject(), kDebugCircleSeconds);
    }

    DamageInfo info{};
    info.Damage = config->GetHitDamage(GetCombatStats(), Runtime());
    info.AttackerPosition = Player() != nullptr ? Player()->transform()->position() : center;
    info.Source = DamageSource::HeroSkill;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center, radius, *found);
    int caught = 0;
    for (BaseEnemyControl* caughtEnemy : *found) {
        if (!engine::IsAlive(caughtEnemy) || !caughtEnemy->IsActiveState()) continue;
        ++caught;
        // Zero damage skips the hit but not the stun.
        if (info.Damage > 0.0f) caughtEnemy->TakeDamage(info);
        // A killed enemy is no longer active and is not stunned.
        if (engine::IsAlive(caughtEnemy) && caughtEnemy->IsActiveState())
            TryStun(caughtEnemy, stunDuration, config->StunTarget());
    }
    engine::Log::Debug("static field discharged: {} enemies caught", caught);
}

}  // namespace game
