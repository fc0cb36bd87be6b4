/*
 * Moves a damage area over the ground after one enemy at a time, hitting everything in its radius
 * at a fixed interval. Activate places it on the current target; each Tick then picks the prey,
 * moves, and deals the hits that are due, in that order, so damage falls at the new position.
 * center_ is the shared truth that the effect, the debug circle and the damage follow. Clear ends
 * it all, whether the time runs out, no prey is left or a new cast replaces it.
 */
#include "skills/heroes/hunting_tornado_skill.h"

#include <algorithm>
#include <limits>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

constexpr float kHuntRange = 1000.0f;
// Closer than this on the ground the tornado stands still.
constexpr float kTornadoArrivalDistance = 0.05f;
// Once the time is used up, a tick due within this much still falls in the last frame.
constexpr float kLastFrameTickSlack = 0.001f;

// Squared distances sort the same way as real ones, so the square root can be spared. Height is
// left out.
float GroundDistanceSquared(engine::Vector3 a, engine::Vector3 b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

}  // namespace

// Adds the move speed to the stats of the ticking area, which answers for the other keys.
float HuntingTornadoSkill::GetBaseStatValue(std::string_view key) const {
    return key == KeyMoveSpeed ? moveSpeed : TickingAreaSkill::GetBaseStatValue(key);
}

float HuntingTornadoSkill::GetMoveSpeed(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyMoveSpeed, moveSpeed), 0.1f);
}

void HuntingTornadoSkillLogic::Activate() {
    const HuntingTornadoSkill* config = Config();
    BaseEnemyControl* target = CurrentTarget();
    if (config == nullptr || GetCombatStats() == nullptr || target == nullptr) return;
    // A running tornado goes without a fade. This has to come before the setup below, because
    // Clear resets the same fields.
    if (alive_) Clear(false);

    hunted_ = engine::Ref<BaseEnemyControl>(target);
    center_ = target->transform()->position();
    // The centre takes the hero's height and keeps it, since MoveTowards changes only x and z.
    center_.y = Player()->transform()->position().y;
    timeLeft_ = config->GetDuration(Runtime());
    // The first hit comes one full interval after the cast.
    timeToNextTick_ = config->GetTickInterval(Runtime());
    alive_ = true;
    // Rolled once per cast, so the hits of one tornado are all critical or all normal.
    critical_ = RollCrit();

    SoundManager::PlayOnce(config->CastSound());
    PlayLoopSound(config->LoopSound());
    loop_.Acquire(config->LoopSound());

    if (const engine::GameObject* prefab = config->TornadoVfxPrefab()) {
        vfx_ = SkillVfxInstance::SpawnAt(prefab, center_ + config->TornadoVfxOffset());
        if (vfx_) {
            // Multiplies the prefab's own scale, so its authored proportions are kept.
            vfx_->SetLocalScale(prefab->transform()->localScale() * config->TornadoVfxScale());
            if (config->TornadoVfxRenderOnTop()) vfx_->SetRenderOnTop();
        }
    }
    if (config->DrawDebugArea()) {
        gizmo_ = engine::Ref<SkillAreaGizmo>(SkillAreaGizmo::CreateCircle(
            "HuntingTornadoArea", center_, config->GetRadius(Runtime()), {0.0f, 1.0f, 1.0f, 1.0f}));
    }
}

void HuntingTornadoSkillLogic::Tick(float deltaTime) {
    const HuntingTornadoSkill* config = Config();
    if (!alive_ || config == nullptr) return;
    timeLeft_ -= deltaTime;

    const BaseEnemyControl* enemy = Hunt();
    if (enemy == nullptr) {
        Clear(true);
        // With no prey the tornado ends while time may be left, so the active phase is closed here
        // explicitly.
        if (AbilityRuntimeInstance* runtime = Runtime()) runtime->EndActivePhase();
        return;
    }
    MoveTowards(*enemy, deltaTime);

    timeToNextTick_ -= deltaTime;
    // Rounding can leave the last hit a hair short of due. If 0.0004 s remain when the time is up,
    // the slack still lets it land.
    const float threshold = timeLeft_ > 0.0f ? 0.0f : kLastFrameTickSlack;
    const float interval = config->GetTickInterval(Runtime());
    // A long frame may owe several hits, and adding the interval keeps the remainder. With an
    // interval of 0.5 s, a timer at 0.1 s and a frame of 0.7 s, the timer goes to -0.6, then -0.1,
    // then 0.4: two hits. The loop relies on a positive interval.
    while (timeToNextTick_ <= threshold) {
        timeToNextTick_ += interval;
        DamageTick();
    }
    if (timeLeft_ <= 0.0f) Clear(true);
}

BaseEnemyControl* HuntingTornadoSkillLogic::Hunt() {
    BaseEnemyControl* hunted = hunted_.Get();
    // Prey is kept as long as it is active, even if another enemy comes closer.
    if (hunted != nullptr && hunted->IsActiveState()) return hunted;
    hunted_ = {};
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!enemies) return nullptr;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center_, kHuntRange, *found);
    BaseEnemyControl* nearestEnemy = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (BaseEnemyControl* candidate : *found) {
        if (!engine::IsAlive(candidate) || !candidate->IsActiveState()) continue;
        // Measured from the tornado, not from the hero. On equal distances the first one found
        // wins.
        const float distance = GroundDistanceSquared(center_, candidate->transform()->position());
        if (distance < nearest) {
            nearest = distance;
            nearestEnemy = candidate;
        }
    }
    hunted_ = engine::Ref<BaseEnemyControl>(nearestEnemy);
    return nearestEnemy;
}

void HuntingTornadoSkillLogic::MoveTowards(const BaseEnemyControl& enemy, float deltaTime) {
    const HuntingTornadoSkill* config = Config();
    const engine::Vector3 at = enemy.transform()->position();
    const engine::Vector3 offset{at.x - center_.x, 0.0f, at.z - center_.z};
    const float length = glm::length(offset);
    if (length > kTornadoArrivalDistance) {
        // Capped at the distance left, so the tornado can't overshoot: a step of 0.2 towards an
        // enemy 0.12 away becomes 0.12.
        const float step = std::min(config->GetMoveSpeed(Runtime()) * deltaTime, length);
        center_ += offset * (step / length);
    }
    if (vfx_ && vfx_->Transform() != nullptr)
        vfx_->Transform()->SetPosition(center_ + config->TornadoVfxOffset());
    if (SkillAreaGizmo* gizmo = gizmo_.Get()) gizmo->transform()->SetPosition(center_);
}

// Relies on Tick having checked the configuration. Damage and radius are read anew for each hit,
// while the critical roll stays that of the cast.
void HuntingTornadoSkillLogic::DamageTick() const {
    const HuntingTornadoSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    if (!EnemiesController::Instance() || stats == nullptr) return;
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime()) * CritMultiplier(critical_);
    // The tornado's centre counts as the attacker's position, not the hero's.
    info.AttackerPosition = center_;
    info.IsCritical = critical_;
    info.Source = DamageSource::HeroSkill;
    DamageEnemiesInRange(center_, config->GetRadius(Runtime()), info, true);
}

// With a fade the effect stops emitting and the loop sound dies away over their configured times;
// otherwise both end at once. The debug circle goes immediately either way.
void HuntingTornadoSkillLogic::Clear(bool fade) {
    const HuntingTornadoSkill* config = Config();
    alive_ = false;
    timeLeft_ = 0;
    timeToNextTick_ = 0;
    hunted_ = {};
    if (vfx_) {
        if (fade)
            vfx_->StopEmittingAndDestroy(config != nullptr ? config->TornadoVfxFadeOutTime() : 0.0f);
        else
            vfx_->Destroy();
        vfx_.reset();
    }
    if (SkillAreaGizmo* gizmo = gizmo_.Get()) engine::Destroy(gizmo->gameObject());
    gizmo_ = {};
    loop_.Release(fade && config != nullptr ? config->LoopSoundFadeOutTime() : 0.0f);
}

}  // namespace game
