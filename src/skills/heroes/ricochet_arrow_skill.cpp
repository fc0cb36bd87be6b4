/*
 * Plays out a chain of single arrows, each aimed at one allowed enemy. Activate fixes the damage
 * and the target limit in a RicochetCast and launches the first arrow; when it hits, OnHit records
 * the enemy, picks the nearest one not yet hit and launches again from the hit point. The
 * callbacks of the arrow hold the cast by shared pointer, while the cast and the skill logic refer
 * to each other weakly, so the chain ends once no arrow carries it on.
 */
#include "skills/heroes/ricochet_arrow_skill.h"

#include <algorithm>
#include <limits>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {

std::vector<SkillDisplayStat> RicochetArrowSkill::GetBaseDisplayStats() const {
    // Shows the configured base values without upgrades; the multiplier becomes a percentage, so
    // 1.1 reads as 110%.
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"), SkillDisplayStat("Targets", bounceCount, "x")};
}

int RicochetArrowSkill::GetBounceCount(const AbilityRuntimeInstance* runtime) const {
    return UpgradedCount(runtime, KeyBounceCount, bounceCount);
}

RicochetCast::RicochetCast(std::weak_ptr<RicochetArrowSkillLogic> logic, float damage, int targetLimit,
                           BaseEnemyControl* firstTarget)
    : logic_(std::move(logic)), damage_(damage), targetLimit_(targetLimit), allowed_(firstTarget) {}

bool RicochetCast::WasHit(const BaseEnemyControl* enemy) const {
    return std::ranges::find(hit_, enemy) != hit_.end();
}

bool RicochetCast::LaunchArrow(engine::Vector3 position, engine::Vector3 direction,
                               std::optional<float> maxRange) {
    const std::shared_ptr<RicochetArrowSkillLogic> logic = logic_.lock();
    if (!logic || logic->IsReleased()) return false;
    // Needs the cast to be owned by a shared_ptr already, as Activate does with make_shared. The
    // two callbacks below copy this pointer and so keep the cast alive after Activate has
    // returned.
    std::shared_ptr<RicochetCast> self = shared_from_this();
    logic->Launch(
        position, direction, damage_, 1,
        [self](BaseEnemyControl* enemy, engine::Vector3 point) { self->OnHit(enemy, point); },
        [self](BaseEnemyControl* enemy) { return self->CanHit(enemy); }, false, maxRange);
    return true;
}

bool RicochetCast::OnHit(BaseEnemyControl* enemy, engine::Vector3 point) {
    if (enemy != nullptr) {
        // Recorded before the limit is tested, so the current hit counts: with a limit of 4, the
        // fourth distinct enemy ends the chain after three bounces. A repeated enemy is not
        // counted twice.
        if (!WasHit(enemy)) hit_.push_back(enemy);
        if (engine::Ref<SoundManager> sound = SoundManager::Instance())
            sound->PlayOneShot(AudioClipName::sfx_skill_ricochet);
    }
    const std::shared_ptr<RicochetArrowSkillLogic> logic = logic_.lock();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!logic || logic->IsReleased() || logic->Player() == nullptr || !enemies ||
        hit_.size() >= static_cast<size_t>(targetLimit_))
        return false;
    ListPool<BaseEnemyControl*>::Lease found;
    // The infinite radius puts no distance limit on a bounce.
    enemies->GetEnemiesInRange(point, std::numeric_limits<float>::infinity(), *found);
    BaseEnemyControl* next = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (BaseEnemyControl* candidate : *found) {
        if (!engine::IsAlive(candidate) || WasHit(candidate) || !candidate->CanBeTargetedByProjectile())
            continue;
        const float distance = glm::distance(candidate->transform()->position(), point);
        // The strict comparison keeps the first enemy found when two are equally near.
        if (distance < nearest) {
            nearest = distance;
            next = candidate;
        }
    }
    if (next == nullptr) return false;
    engine::Vector3 ground = next->transform()->position() - point;
    ground.y = 0.0f;
    const float groundDistance = glm::length(ground);
    // An enemy exactly above or below the hit point gives no ground direction, and dividing by
    // zero below would spoil the vector. The negated form also stops on NaN.
    if (!(groundDistance > 0.0f)) return false;
    // Must change before the launch, since CanHit admits just this enemy and would otherwise still
    // name the previous one.
    allowed_ = engine::Ref<BaseEnemyControl>(next);
    // The attack range is added to the gap, so the arrow can fly on past the spot where the enemy
    // stood: a gap of 6 with a range of 8 allows 14.
    return LaunchArrow(point, ground / groundDistance, groundDistance + logic->EffectiveAttackRange());
}

void RicochetArrowSkillLogic::Activate() {
    const RicochetArrowSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    PlayerControl* player = Player();
    BaseEnemyControl* target = CurrentTarget();
    if (config == nullptr || stats == nullptr || player == nullptr || target == nullptr) return;
    auto self = std::static_pointer_cast<RicochetArrowSkillLogic>(shared_from_this());
    auto cast = std::make_shared<RicochetCast>(self, config->GetHitDamage(stats, Runtime()),
                                               config->GetBounceCount(Runtime()), target);
    // Held weakly, so LastCast turns null when the last callback of the chain is gone.
    lastCast_ = cast;
    cast->LaunchArrow(player->ProjectileSpawnPosition(), player->GetLockedAttackDirection(), std::nullopt);
}

}  // namespace game
