/*
 * Runs a stationary damage area: a cast fixes the centre at the target's position, and Tick counts
 * down two timers, one for the area's life and one for the next hit. A due hit damages the enemies
 * in range and, from inside the damage callback, queues a pull for the survivors. Clear is shared
 * by expiry, Stop and a recast, so the effect, the gizmo and the timers end together. The crit is
 * rolled once per cast, while radius, damage and pull distance are read again for each hit.
 */
#include "skills/heroes/qi_trap_skill.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {
namespace {

// A pull never carries an enemy closer than this to the centre.
constexpr float kPullStopDistance = 0.2f;

}  // namespace

float QiTrapSkill::GetBaseStatValue(std::string_view key) const {
    return key == KeyPullDistance ? pullDistance : TickingAreaSkill::GetBaseStatValue(key);
}

float QiTrapSkill::GetPullDistance(const AbilityRuntimeInstance* runtime) const {
    // The floor keeps a negative upgraded value from turning the pull into a push; at 0, Pull
    // queues nothing.
    return std::max(UpgradedStat(runtime, KeyPullDistance, pullDistance), 0.0f);
}

void QiTrapSkillLogic::Activate() {
    const QiTrapSkill* config = Config();
    const BaseEnemyControl* target = CurrentTarget();
    if (config == nullptr || GetCombatStats() == nullptr || target == nullptr) return;
    // Must run before the fields below are filled, because Clear resets the timers and the active
    // flag and drops the handles to the old effect and gizmo.
    if (active_) Clear(false);

    center_ = target->transform()->position();
    timeLeft_ = config->GetDuration(Runtime());
    // The first hit lands one full interval after the cast, not on placement.
    timeToNextTick_ = config->GetTickInterval(Runtime());
    active_ = true;
    critical_ = RollCrit();

    SoundManager::PlayOnce(config->PlaceSound());
    PlaceVfx(*config);
    if (config->DrawDebugArea()) {
        gizmo_ = engine::Ref<SkillAreaGizmo>(SkillAreaGizmo::CreateCircle(
            "QiTrapArea", center_, config->GetRadius(Runtime()), {0.0f, 1.0f, 1.0f, 1.0f}));
    }
}

void QiTrapSkillLogic::PlaceVfx(const QiTrapSkill& config) {
    const engine::GameObject* prefab = config.TrapVfxPrefab();
    if (prefab == nullptr) return;
    vfx_ = SkillVfxInstance::SpawnAt(prefab, center_ + config.TrapVfxOffset());
    engine::Transform* root = vfx_ ? vfx_->Transform() : nullptr;
    if (root == nullptr) return;
    if (config.TrapVfxRenderOnTop()) vfx_->SetRenderOnTop();
    if (config.TrapVfxAuthoredRadius() > 0.0f) {
        // Scales from the prefab's own scale, so a prefab authored at a scale other than 1 keeps
        // its proportions.
        vfx_->SetLocalScale(prefab->transform()->localScale() *
                            VfxRadiusScale(config.GetRadius(Runtime()), config.TrapVfxAuthoredRadius()));
    }
    // The ground marker stays at the centre however the effect is offset, never below the centre.
    if (config.TrapVfxGroundedChild().empty()) return;
    if (engine::Transform* grounded = root->FindDescendant(config.TrapVfxGroundedChild())) {
        // Read after the scaling above, which can move the child. With the root 1 above the centre
        // and the child 0.1 above the root, the child ends 0.1 above the centre.
        const float lift = std::max(grounded->position().y - root->position().y, 0.0f);
        grounded->SetPosition({center_.x, center_.y + lift, center_.z});
    }
}

void QiTrapSkillLogic::Tick(float deltaTime) {
    const QiTrapSkill* config = Config();
    if (!active_ || config == nullptr) return;
    timeLeft_ -= deltaTime;
    timeToNextTick_ -= deltaTime;
    if (timeToNextTick_ <= 0.0f) {
        // Adding the interval instead of assigning it keeps the rhythm: 0.02 left and a 0.05 frame
        // give -0.03, so with an interval of 1 the next wait is 0.97.
        timeToNextTick_ += config->GetTickInterval(Runtime());
        DealTick();
    }
    if (timeLeft_ <= 0.0f) Clear(true);
}

void QiTrapSkillLogic::DealTick() {
    const QiTrapSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    if (!EnemiesController::Instance() || stats == nullptr) return;
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime()) * CritMultiplier(critical_);
    info.AttackerPosition = Player()->transform()->position();
    info.IsCritical = critical_;
    info.Source = DamageSource::HeroSkill;
    // Set before the damage call, whose callback reaches Pull, which reads this value.
    tickPull_ = config->GetPullDistance(Runtime());
    DamageEnemiesInRange(center_, config->GetRadius(Runtime()), info, true, [this](BaseEnemyControl* enemy) {
        // A killed enemy is no longer active and stays where it fell.
        if (engine::IsAlive(enemy) && enemy->IsActiveState()) Pull(*enemy);
    });
}

void QiTrapSkillLogic::Pull(BaseEnemyControl& enemy) const {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    const QiTrapSkill* config = Config();
    if (!enemies || config == nullptr || tickPull_ <= 0.0f) return;
    const engine::Vector3 at = enemy.transform()->position();
    const engine::Vector3 toCenter{center_.x - at.x, 0.0f, center_.z - at.z};
    const float distance = glm::length(toCenter);
    if (distance <= kPullStopDistance) return;
    // Limits the step to the room left: from 1.0 away a pull of 1.5 becomes 0.8 and ends 0.2 from
    // the centre, while from 3.0 away the full 1.5 applies.
    const float step = std::min(tickPull_, distance - kPullStopDistance);
    enemies->QueueKnockback(&enemy, toCenter * (step / distance), config->PullDuration());
}

void QiTrapSkillLogic::Clear(bool fade) {
    const QiTrapSkill* config = Config();
    active_ = false;
    timeLeft_ = 0;
    timeToNextTick_ = 0;
    if (vfx_) {
        if (fade)
            vfx_->StopEmittingAndDestroy(config != nullptr ? config->TrapVfxFadeOutTime() : 0.0f);
        else
            vfx_->Destroy();
        vfx_.reset();
    }
    if (SkillAreaGizmo* gizmo = gizmo_.Get()) engine::Destroy(gizmo->gameObject());
    gizmo_ = {};
}

}  // namespace game
