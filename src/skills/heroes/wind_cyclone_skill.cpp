/*
 * Launches moving damage bands from the hero and carries each one forward until its distance is
 * used up. Activate copies the configured and upgraded numbers into a Cyclone, so a later upgrade
 * does not change one already in flight. Tick moves each through Advance, which sweeps the stretch
 * covered in that frame and damages the enemies there that this cyclone has not hit yet. A cyclone
 * leaves in two steps, Dispose for its visuals and then RemoveAt for its entry, whose emptied hit
 * list waits for a later cast. One loop sound serves all cyclones and is released when none is
 * left.
 */
#include "skills/heroes/wind_cyclone_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

// Lets bodies larger than the band be found by the sweep's query.
constexpr float kQueryMargin = 6.0f;
// Starting capacity of a new hit list, not a limit; the vector grows past it.
constexpr size_t kHitListCapacity = 64;

}  // namespace

float WindCycloneSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyKnockUpDuration) return knockUpDuration;
    if (key == KeyMoveSpeed) return moveSpeed;
    if (key == KeyWidth) return width;
    if (key == KeyRangeRatio) return rangeRatio;
    // A caller cannot tell an unknown key from a stat configured as 0.
    return 0;
}

std::vector<SkillDisplayStat> WindCycloneSkill::GetBaseDisplayStats() const {
    // Stored as a fraction and shown as a percentage: 0.8 becomes 80.
    return {SkillDisplayStat("Damage", damagePercent * 100.0f, "%"),
            SkillDisplayStat("Knock-up", knockUpDuration, "s"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float WindCycloneSkill::GetKnockUpDuration(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyKnockUpDuration, knockUpDuration), 0.05f);
}

float WindCycloneSkill::GetMoveSpeed(const AbilityRuntimeInstance* runtime) const {
    // The floor makes every frame with elapsed time use up distance; at zero speed a cyclone would
    // never end.
    return std::max(UpgradedStat(runtime, KeyMoveSpeed, moveSpeed), 0.1f);
}

float WindCycloneSkill::GetWidth(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyWidth, width), 0.1f);
}

float WindCycloneSkill::GetRange(const AbilityRuntimeInstance* runtime, float attackRange) const {
    // The floor applies to the ratio alone: ratio 1.5 with attack range 4 gives 6, while attack
    // range 0 gives 0 and the cyclone ends in its first Tick.
    return std::max(UpgradedStat(runtime, KeyRangeRatio, rangeRatio), 0.1f) * attackRange;
}

engine::Vector3 WindCycloneSkillLogic::CastDirection() const {
    PlayerControl* player = Player();
    engine::Vector3 direction = engine::VectorMath::Flat(player->GetLockedAttackDirection());
    // Without a horizontal aim the hero's facing decides, read from the visual when there is one.
    if (glm::dot(direction, direction) <= 0.0f) {
        const engine::Transform* facing = player->visual ? player->visual.Get() : player->transform();
        direction = engine::VectorMath::Flat(facing->rotation() * engine::VectorMath::Forward);
    }
    // Normalizing a zero vector would put NaN into every later position, hence a fixed last
    // resort.
    if (glm::dot(direction, direction) <= 0.0f) direction = {0.0f, 0.0f, 1.0f};
    return glm::normalize(direction);
}

void WindCycloneSkillLogic::Activate() {
    const WindCycloneSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    PlayerControl* player = Player();
    // CastDirection uses the player unchecked, so this test has to come before it.
    if (config == nullptr || stats == nullptr || player == nullptr) return;
    const engine::Vector3 origin = player->transform()->position();
    const engine::Vector3 direction = CastDirection();
    // Rolled once per cast, so all enemies this cyclone hits share the same critical result.
    const bool critical = RollCrit();
    const float length = config->GetRange(Runtime(), EffectiveAttackRange());
    const float width = config->GetWidth(Runtime());

    Cyclone cyclone;
    cyclone.Position = origin;
    cyclone.Direction = direction;
    cyclone.RemainingDistance = length;
    cyclone.Speed = config->GetMoveSpeed(Runtime());
    cyclone.HalfWidth = width * 0.5f;
    cyclone.KnockUpDuration = config->GetKnockUpDuration(Runtime());
    cyclone.KnockUpHeight = config->KnockUpHeight();
    cyclone.Info.Damage = config->GetHitDamage(stats, Runtime()) * CritMultiplier(critical);
    // Stays at the cast point while the cyclone moves on.
    cyclone.Info.AttackerPosition = origin;
    cyclone.Info.IsCritical = critical;
    cyclone.Info.Source = DamageSource::HeroSkill;
    // RemoveAt has already cleared these lists, so one can be taken over as it is.
    if (!spareHitLists_.empty()) {
        cyclone.HitEnemies = std::move(spareHitLists_.back());
        spareHitLists_.pop_back();
    } else {
        cyclone.HitEnemies.reserve(kHitListCapacity);
    }

    SoundManager::PlayOnce(config->CastSound());
    PlayLoopSound(config->LoopSound());
    loop_.Acquire(config->LoopSound());

    if (const engine::GameObject* prefab = config->CycloneVfxPrefab()) {
        cyclone.Vfx = SkillVfxInstance::SpawnAt(prefab, origin + config->CycloneVfxOffset());
        if (cyclone.Vfx && cyclone.Vfx->Transform() != nullptr) {
            cyclone.Vfx->Transform()->SetRotation(engine::VectorMath::LookRotation(direction));
            // Multiplies the prefab's own scale, so a configured scale of 1 keeps its authored
            // size.
            cyclone.Vfx->Transform()->SetLocalScale(prefab->transform()->localScale() *
                                                    config->CycloneVfxScale());
            if (config->CycloneVfxRenderOnTop()) cyclone.Vfx->SetRenderOnTop();
        }
    }
    if (config->DrawDebugArea()) {
        if (SkillAreaGizmo* gizmo = SkillAreaGizmo::CreateBeam("WindCycloneArea", {0.0f, 1.0f, 1.0f, 1.0f})) {
            // Marks the whole path from the start; Advance does not move it.
            gizmo->SetBeam(origin, direction, length, width);
            cyclone.Gizmo = engine::Ref<SkillAreaGizmo>(gizmo);
        }
    }
    cyclones_.push_back(std::move(cyclone));
    // Room for every list to come back, so a frame that ends cyclones allocates nothing.
    spareHitLists_.reserve(cyclones_.capacity());
}

void WindCycloneSkillLogic::Tick(float deltaTime) {
    // Runs backwards because RemoveAt shifts the later entries down; those have already been
    // advanced, so none is skipped or moved twice.
    for (size_t i = cyclones_.size(); i-- > 0;) {
        if (Advance(cyclones_[i], deltaTime)) {
            Dispose(cyclones_[i], true);
            RemoveAt(i);
        }
    }
    const WindCycloneSkill* config = Config();
    if (loop_.IsHeld() && cyclones_.empty())
        loop_.Release(config != nullptr ? config->LoopSoundFadeOutTime() : 0.0f);
}

void WindCycloneSkillLogic::Stop() {
    // No fade here. The entries then go from the back, which shifts no others, and their hit lists
    // still return to the spares.
    for (Cyclone& cyclone : cyclones_) Dispose(cyclone, false);
    while (!cyclones_.empty()) RemoveAt(cyclones_.size() - 1);
    loop_.Release(0);
}

bool WindCycloneSkillLogic::Advance(Cyclone& cyclone, float deltaTime) {
    // The last step is cut to what is left: speed 8 over 0.1 s would cover 0.8, but with 0.5
    // remaining it covers 0.5 and the remainder becomes exactly 0.
    const float step = std::min(cyclone.Speed * deltaTime, cyclone.RemainingDistance);
    const engine::Vector3 target = cyclone.Position + cyclone.Direction * step;
    // Sweeps the whole stretch between the old and new position, so a long frame cannot jump over
    // an enemy.
    Sweep(cyclone, cyclone.Position, target);
    cyclone.Position = target;
    cyclone.RemainingDistance -= step;
    if (cyclone.Vfx && cyclone.Vfx->Transform() != nullptr) {
        const WindCycloneSkill* config = Config();
        const engine::Vector3 offset = config != nullptr ? config->CycloneVfxOffset() : engine::Vector3(0.0f);
        cyclone.Vfx->Transform()->SetPosition(target + offset);
    }
    return cyclone.RemainingDistance <= 0.0f;
}

void WindCycloneSkillLogic::Sweep(Cyclone& cyclone, engine::Vector3 from, engine::Vector3 to) const {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!enemies) return;
    const engine::Vector3 segment = engine::VectorMath::Flat(to - from);
    const float lengthSquared = glm::dot(segment, segment);
    ListPool<BaseEnemyControl*>::Lease found;
    // A circle around the middle of the step that only gathers candidates: step 0.8 and half width
    // 0.75 give 0.4 + 0.75 + 6 = 7.15. The exact test follows below.
    enemies->GetEnemiesInRange((from + to) * 0.5f,
                               glm::length(to - from) * 0.5f + cyclone.HalfWidth + kQueryMargin, *found);
    for (BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        if (std::ranges::find(cyclone.HitEnemies, enemy) != cyclone.HitEnemies.end()) continue;
        const engine::Vector3 offset = engine::VectorMath::Flat(enemy->transform()->position() - from);
        // Share of the segment at which it comes closest to the enemy, clamped to its ends. For a
        // step of 0.8 and an enemy 1.0 ahead and 0.5 aside, 0.8 / 0.64 = 1.25 becomes 1, leaving a
        // distance of about 0.54. A zero-length step takes 0 instead of dividing by zero.
        const float t =
            lengthSquared > 0.0f ? std::clamp(glm::dot(offset, segment) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        // Bosses and elites are hit at the edge of their body, others only when their centre lies
        // within the band.
        const float reach = cyclone.HalfWidth +
                            (enemy->IsBossByName() || enemy->IsEliteByName() ? enemy->BodyRadius() : 0.0f);
        if (glm::length(offset - segment * t) > reach) continue;
        // Kept until the cyclone ends, so overlapping sweeps in later frames do not hit this enemy
        // again.
        cyclone.HitEnemies.push_back(enemy);
        enemy->TakeDamage(cyclone.Info);
        // The hit stands when the enemy refuses the knock-up.
        if (engine::IsAlive(enemy)) enemy->TryApplyKnockUp(cyclone.KnockUpDuration, cyclone.KnockUpHeight);
    }
}

void WindCycloneSkillLogic::Dispose(Cyclone& cyclone, bool fade) {
    if (cyclone.Vfx) {
        const WindCycloneSkill* config = Config();
        if (fade)
            cyclone.Vfx->StopEmittingAndDestroy(config != nullptr ? config->CycloneVfxFadeOutTime() : 0.0f);
        else
            cyclone.Vfx->Destroy();
    }
    if (SkillAreaGizmo* gizmo = cyclone.Gizmo.Get()) engine::Destroy(gizmo->gameObject());
    // Clearing both handles makes a repeated Dispose do nothing.
    cyclone.Vfx.reset();
    cyclone.Gizmo = {};
}

void WindCycloneSkillLogic::RemoveAt(size_t index) {
    // Moved out first, since the erase would free the list's storage along with the entry; clear
    // then drops the pointers but keeps the capacity.
    std::vector<const BaseEnemyControl*> hits = std::move(cyclones_[index].HitEnemies);
    hits.clear();
    spareHitLists_.push_back(std::move(hits));
    cyclones_.erase(cyclones_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace game
