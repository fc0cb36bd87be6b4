/*
 * Throws kunai that fly to a target, stick to its body, burn a fuse and explode over an area.
 * Activate fixes damage, crit and radius at the throw and adds a record to kunais_; Tick takes
 * each record through flying and stuck with Fly, Stick and Burn, then removes it and calls
 * Explode. A lost target shortens this: a flying kunai heads for the drop point and explodes
 * there, a stuck one goes off on its next step. Stop discards the records and their views without
 * a blast.
 */
#include "skills/heroes/explosive_tag_kunai_skill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/fx/renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/primitive_objects.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {
namespace {

constexpr float kLaunchHeight = 1.0f;
// Lower limit of the arrival distance, for ticks whose step is shorter than this.
constexpr float kArrivalDistance = 0.1f;
constexpr float kMinExplosionVfxLifetime = 0.1f;
constexpr float kBlastMarkerSeconds = 1.0f;
const engine::Vector3 kPlaceholderScale{0.08f, 0.08f, 0.45f};

bool IsAliveEnemy(const BaseEnemyControl* enemy) {
    // The order matters: the state may be asked only of an enemy known to exist.
    return engine::IsAlive(enemy) && enemy->IsActiveState();
}

engine::Quaternion Heading(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 way = to - from;
    // Points no more than 0.01 apart (0.0001 squared) give no usable direction, so the identity
    // stands in.
    return glm::dot(way, way) <= 0.0001f ? engine::IdentityRotation() : engine::VectorMath::LookRotation(way);
}

// The heading's turn about the vertical axis alone.
engine::Quaternion Yaw(engine::Quaternion heading) {
    const engine::Vector3 forward = heading * engine::VectorMath::Forward;
    // A heading straight up or down has no horizontal part to take an angle from.
    if (forward.x == 0.0f && forward.z == 0.0f) return engine::IdentityRotation();
    // The angle runs from +z towards +x: a forward of (0, 0, 1) gives 0 degrees, (1, 0, 0) gives
    // 90.
    return engine::VectorMath::Euler(0.0f, glm::degrees(std::atan2(forward.x, forward.z)), 0.0f);
}

void Place(engine::GameObject* view, engine::Vector3 position, engine::Quaternion rotation) {
    if (!engine::IsAlive(view)) return;
    view->transform()->SetPosition(position);
    view->transform()->SetRotation(rotation);
}

// Keeps the nearest candidate so far in best and nearest, which the caller starts at null and
// infinity. On a tie the earlier candidate stays, as only a strictly smaller distance replaces it.
void AddCandidate(engine::Transform* candidate, engine::Vector3 point, engine::Transform*& best,
                  float& nearest) {
    if (candidate == nullptr) return;
    const float distance = glm::distance(candidate->position(), point);
    if (distance < nearest) {
        nearest = distance;
        best = candidate;
    }
}

// The middle, in x and z, of the model's drawn parts that are on, at the target's height; kept as it was
// when none is.
void UpdateBlastCenter(Kunai& kunai) {
    bool any = false;
    engine::Bounds merged;
    for (const engine::Ref<engine::Renderer>& part : kunai.ModelRenderers) {
        const engine::Renderer* renderer = part.Get();
        if (renderer == nullptr || !renderer->enabled() || !renderer->gameObject()->activeInHierarchy())
            continue;
        const engine::Bounds box = renderer->bounds();
        // The first box is taken whole, so the default-constructed bounds never take part in the
        // result.
        if (!any) {
            merged = box;
            any = true;
        } else {
            // Two opposite corners are enough to take in a whole axis-aligned box.
            merged.Encapsulate(box.min());
            merged.Encapsulate(box.max());
        }
    }
    if (!any) return;
    kunai.BlastCenter = {merged.center.x, kunai.LastTargetPosition.y, merged.center.z};
}

}  // namespace

std::vector<SkillDisplayStat> ExplosiveTagKunaiSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"),
            SkillDisplayStat("Min Enemies", static_cast<float>(minEnemyCount), ""),
            SkillDisplayStat("Fuse", fuseTime, "s"), SkillDisplayStat("Radius", explosionRadius, "m")};
}

float ExplosiveTagKunaiSkill::GetExplosionRadius(const AbilityRuntimeInstance* runtime) const {
    const float radius =
        runtime != nullptr ? runtime->GetSpecialStat(KeyRadius, explosionRadius) : explosionRadius;
    // The floor keeps the radius above zero even when the configured or upgraded value is 0 or
    // negative.
    return std::max(radius, 0.01f);
}

bool ExplosiveTagKunaiSkillLogic::CanSelect() const {
    const ExplosiveTagKunaiSkill* config = Config();
    PlayerControl* player = Player();
    const BaseEnemyControl* target = CurrentTarget();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (config == nullptr || player == nullptr || !IsAliveEnemy(target) || !enemies) return false;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(player->transform()->position(), EffectiveAttackRange(), *found);
    int count = 0;
    for (const BaseEnemyControl* enemy : *found) {
        if (!IsAliveEnemy(enemy)) continue;
        // A boss in range is enough by itself, whatever the minimum count.
        if (enemy->IsBossByName()) return true;
        ++count;
    }
    return count >= config->MinEnemyCount();
}

// Builds an object whose root can be placed freely. The prefab's copy hangs under an empty holder,
// so Place moves the holder while the tuned offset, rotation and scale stay on the child. Without
// a prefab a small box without collider takes its place.
engine::GameObject* ExplosiveTagKunaiSkillLogic::MakeView(engine::GameObject* prefab,
                                                          const SkillVfxTuning& tuning,
                                                          engine::Vector3 position,
                                                          engine::Quaternion rotation) const {
    if (prefab == nullptr) {
        engine::GameObject* box =
            engine::CreatePrimitive(engine::PrimitiveType::Box, std::string(PlaceholderName));
        engine::RemovePrimitiveCollider(box);
        box->transform()->SetLocalScale(kPlaceholderScale);
        Place(box, position, rotation);
        return box;
    }
    engine::GameObject* holder = engine::GameObject::Create(prefab->name() + "_View");
    Place(holder, position, rotation);
    engine::GameObject* visual = engine::Instantiate(*prefab, holder->transform(), false);
    if (visual != nullptr) {
        visual->transform()->SetLocalPosition(tuning.Offset);
        visual->transform()->SetLocalRotation(engine::VectorMath::Euler(tuning.RotationOffset));
        // The tuning multiplies the prefab's own scale and does not replace it.
        visual->transform()->SetLocalScale(prefab->transform()->localScale() * tuning.EffectiveScale());
        if (tuning.RenderOnTop) SkillVfxInstance::SetRenderOnTop(visual);
    }
    return holder;
}

void ExplosiveTagKunaiSkillLogic::Activate() {
    const ExplosiveTagKunaiSkill* config = Config();
    PlayerControl* player = Player();
    BaseEnemyControl* target = CurrentTarget();
    // The target is tested again here, since it may have died after the skill was selected.
    if (config == nullptr || Runtime() == nullptr || player == nullptr || !IsAliveEnemy(target)) return;
    // Rolled once per throw; the same result goes into the damage and into the flag passed on with
    // the hits.
    const bool critical = RollCrit();
    const engine::Vector3 launch =
        player->transform()->position() + engine::Vector3(0.0f, kLaunchHeight, 0.0f);
    const engine::Vector3 targetPosition = target->transform()->position();
    const engine::Vector3 aim = targetPosition + engine::Vector3(0.0f, config->AimHeight(), 0.0f);

    Kunai kunai;
    kunai.Target = target;
    kunai.LastTargetPosition = targetPosition;
    kunai.Radius = config->GetExplosionRadius(Runtime());
    // Damage and radius are fixed at the throw, so upgrades gained during flight or fuse do not
    // change this kunai. The knockback, in contrast, is read when it explodes.
    kunai.Damage = config->GetHitDamage(GetCombatStats(), Runtime()) * CritMultiplier(critical);
    kunai.IsCritical = critical;
    kunai.Rotation = Heading(launch, aim);
    kunai.View = MakeView(config->KunaiPrefab(), config->KunaiVfx(), launch, kunai.Rotation);
    kunais_.push_back(std::move(kunai));
    SoundManager::PlayOnce(config->ThrowSound());
}

void ExplosiveTagKunaiSkillLogic::Tick(float deltaTime) {
    // Walks backwards, so erasing entry i shifts only entries that were already stepped.
    for (size_t i = kunais_.size(); i-- > 0;) {
        Kunai& kunai = kunais_[i];
        engine::Vector3 point{0.0f};
        const StepResult result =
            kunai.State == KunaiState::Flying ? Fly(kunai, deltaTime, point) : Burn(kunai, deltaTime, point);
        if (result != StepResult::Explode) continue;
        // The record is moved out before the erase, which ends the reference, because the blast
        // still needs its values.
        const Kunai exploded = std::move(kunai);
        kunais_.erase(kunais_.begin() + static_cast<std::ptrdiff_t>(i));
        if (engine::GameObject* view = exploded.View.Get()) engine::Destroy(view);
        Explode(exploded, point);
    }
}

void ExplosiveTagKunaiSkillLogic::Stop() {
    for (const Kunai& kunai : kunais_)
        if (engine::GameObject* view = kunai.View.Get()) engine::Destroy(view);
    kunais_.clear();
}

ExplosiveTagKunaiSkillLogic::StepResult ExplosiveTagKunaiSkillLogic::Fly(Kunai& kunai, float deltaTime,
                                                                         engine::Vector3& explosionPoint) {
    const ExplosiveTagKunaiSkill* config = Config();
    if (config == nullptr) return StepResult::Continue;
    BaseEnemyControl* target = kunai.Target.Get();
    // Losing the target is final: the flag is not cleared again, and the drop point stays where it
    // was first set.
    if (!kunai.TargetLost) {
        if (IsAliveEnemy(target)) {
            kunai.LastTargetPosition = target->transform()->position();
        } else {
            kunai.TargetLost = true;
            // A target that still exists but is no longer active gives its present position, a
            // destroyed one the last position seen.
            kunai.DropPoint = target != nullptr ? target->transform()->position() : kunai.LastTargetPosition;
        }
    }
    // The aim height applies only while the target lives; a lost target's kunai comes down to the
    // drop point itself.
    const engine::Vector3 aim =
        kunai.TargetLost ? kunai.DropPoint
                         : kunai.LastTargetPosition + engine::Vector3(0.0f, config->AimHeight(), 0.0f);
    engine::GameObject* view = kunai.View.Get();
    // Without a view the kunai counts as being at its aim already, so it arrives in this step.
    const engine::Vector3 position = view != nullptr ? view->transform()->position() : aim;
    const float step = config->KunaiSpeed() * deltaTime;
    // Everything within one step counts as reached, so the kunai cannot overshoot: at speed 20 and
    // a tick of 0.016 that is 0.32. In slower ticks the fixed arrival distance applies.
    if (glm::distance(position, aim) <= std::max(step, kArrivalDistance)) {
        if (kunai.TargetLost) {
            explosionPoint = kunai.DropPoint;
            return StepResult::Explode;
        }
        Stick(kunai, position);
        return StepResult::Continue;
    }
    // The distance is above kArrivalDistance here, so normalize does not get a zero vector.
    const engine::Vector3 moved = position + glm::normalize(aim - position) * step;
    kunai.Rotation = Heading(moved, aim);
    Place(view, moved, kunai.Rotation);
    // A target gone from the scene has no body left to stick in.
    const float bodyRadius = target != nullptr ? target->BodyRadius() : 0.0f;
    // Height is left out: what counts is the horizontal distance to the target's axis. A body
    // radius of 0.5 with a stick depth of 0.2 makes the kunai stick at 0.3 or closer.
    const engine::Vector2 across(moved.x - kunai.LastTargetPosition.x, moved.z - kunai.LastTargetPosition.z);
    if (bodyRadius > 0.0f && glm::length(across) <= std::max(bodyRadius - config->StickDepth(), 0.0f))
        Stick(kunai, moved);
    return StepResult::Continue;
}

void ExplosiveTagKunaiSkillLogic::Stick(Kunai& kunai, engine::Vector3 hitPoint) {
    const ExplosiveTagKunaiSkill* config = Config();
    // The offset is turned by the yaw alone, so its vertical part stays vertical however steeply
    // the kunai came in.
    kunai.StuckPoint =
        hitPoint + Yaw(kunai.Rotation) * (config != nullptr ? config->StickOffset() : engine::Vector3(0.0f));
    kunai.State = KunaiState::Stuck;
    // The fuse starts to run on the next Tick, when Burn takes over. Without a configuration it is
    // 0, so that step already explodes.
    kunai.FuseRemaining = config != nullptr ? config->FuseTime() : 0.0f;
    if (config != nullptr && config->StuckVfxPrefab() != nullptr) {
        // The flying view must be destroyed before the handle is overwritten, or it would stay in
        // the scene with nothing pointing to it.
        if (engine::GameObject* flying = kunai.View.Get()) engine::Destroy(flying);
        kunai.View = MakeView(config->StuckVfxPrefab(), config->StuckVfx(), kunai.StuckPoint, kunai.Rotation);
    } else {
        Place(kunai.View.Get(), kunai.StuckPoint, kunai.Rotation);
    }

    kunai.ModelRenderers.clear();
    kunai.Anchor = nullptr;
    const BaseEnemyControl* target = kunai.Target.Get();
    if (target != nullptr) {
        engine::Transform* root = target->transform();
        engine::Transform* best = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        // The root is offered first against an infinite distance, so best is set even for a model
        // without renderers and can be used below without a null test.
        AddCandidate(root, kunai.StuckPoint, best, nearest);
        std::vector<engine::Renderer*> found;
        engine::CollectRenderersInChildren(*root, false, found);
        for (engine::Renderer* renderer : found) {
            // The model's body: meshes and sprites; trails are effects.
            if (dynamic_cast<engine::TrailRenderer*>(renderer) != nullptr) continue;
            kunai.ModelRenderers.emplace_back(renderer);
            if (const auto* skin = dynamic_cast<const engine::SkinnedMeshRenderer*>(renderer)) {
                // A skinned mesh deforms with its bones, so the nearest bone, not the renderer's
                // own transform, carries the kunai through the animation.
                for (const engine::Ref<engine::Transform>& bone : skin->bones())
                    AddCandidate(bone.Get(), kunai.StuckPoint, best, nearest);
            } else {
                AddCandidate(renderer->transform(), kunai.StuckPoint, best, nearest);
            }
        }
        kunai.Anchor = best;
        // The pose is stored relative to the anchor; Burn turns it back into world space each
        // tick, so the kunai follows the anchor's movement and rotation.
        kunai.AnchorLocalPosition = best->InverseTransformPoint(kunai.StuckPoint);
        kunai.AnchorLocalRotation = glm::inverse(best->rotation()) * kunai.Rotation;
    }
    // Starting value that remains when no drawn part of the model is found.
    kunai.BlastCenter = kunai.LastTargetPosition;
    UpdateBlastCenter(kunai);
}

ExplosiveTagKunaiSkillLogic::StepResult ExplosiveTagKunaiSkillLogic::Burn(Kunai& kunai, float deltaTime,
                                                                          engine::Vector3& explosionPoint) {
    const BaseEnemyControl* target = kunai.Target.Get();
    // Refreshed before UpdateBlastCenter, which takes the height of the blast from it.
    if (target != nullptr) kunai.LastTargetPosition = target->transform()->position();
    const engine::Transform* anchor = kunai.Anchor.Get();
    // With the anchor gone or inactive the kunai keeps its last pose, while the fuse handling
    // below goes on.
    if (anchor != nullptr && anchor->gameObject()->activeInHierarchy()) {
        kunai.StuckPoint = anchor->TransformPoint(kunai.AnchorLocalPosition);
        kunai.Rotation = anchor->rotation() * kunai.AnchorLocalRotation;
        Place(kunai.View.Get(), kunai.StuckPoint, kunai.Rotation);
    }
    UpdateBlastCenter(kunai);
    // Written before either return, so both ways to explode hand a valid point to Tick.
    explosionPoint = kunai.BlastCenter;
    // The target's death sets the kunai off at once, whatever is left of the fuse.
    if (!IsAliveEnemy(target)) return StepResult::Explode;
    kunai.FuseRemaining -= deltaTime;
    return kunai.FuseRemaining <= 0.0f ? StepResult::Explode : StepResult::Continue;
}

void ExplosiveTagKunaiSkillLogic::Explode(const Kunai& kunai, engine::Vector3 point) {
    const ExplosiveTagKunaiSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    PlayerControl* player = Player();
    if (config == nullptr || stats == nullptr || player == nullptr) return;
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(config->ExplodeSound());
    if (config->DrawDebugArea()) {
        if (SkillAreaGizmo* marker = SkillAreaGizmo::CreateCircle("ExplosiveTagKunaiBlast", point,
                                                                  kunai.Radius, {1.0f, 0.0f, 0.0f, 1.0f}))
            engine::Destroy(marker->gameObject(), kBlastMarkerSeconds);
    }
    if (const engine::GameObject* prefab = config->ExplosionVfxPrefab()) {
        const SkillVfxTuning& tuning = config->ExplosionVfx();
        const engine::Quaternion turn = engine::VectorMath::Euler(tuning.RotationOffset);
        // The offset is turned by the same rotation as the effect, so it is measured along the
        // effect's own axes.
        if (std::shared_ptr<SkillVfxInstance> effect =
                SkillVfxInstance::SpawnAt(prefab, point + turn * tuning.Offset)) {
            const float factor = VfxRadiusScale(kunai.Radius, config->ExplosionVfxBaseRadius());
            if (engine::Transform* placed = effect->Transform()) {
                placed->SetRotation(turn);
                placed->SetLocalScale(prefab->transform()->localScale() * tuning.EffectiveScale() * factor);
            }
            if (tuning.RenderOnTop) effect->SetRenderOnTop();
            // The lower limit keeps the effect visible for a moment even when its lifetime is set
            // to 0.
            effect->DestroyAfter(std::max(config->ExplosionVfxLifetime(), kMinExplosionVfxLifetime));
        }
    }
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    ListPool<BaseEnemyControl*>::Lease found;
    if (enemies) enemies->GetEnemiesInRange(point, kunai.Radius, *found);
    BaseEnemyControl* target = kunai.Target.Get();
    // The blast is centered on the drawn model, which can lie away from the enemy's own position,
    // so the query may miss the target. It is added only when missing, so it does not take the hit
    // twice.
    if (IsAliveEnemy(target) && std::ranges::find(*found, target) == found->end()) found->push_back(target);
    DamageInfo info{};
    info.Damage = kunai.Damage;
    info.KnockbackDistance = stats->KnockBack();
    info.IsCritical = kunai.IsCritical;
    info.Source = DamageSource::HeroSkill;
    const engine::Vector3 heroPosition = player->transform()->position();
    for (size_t i = 0; i < found->size(); ++i) {
        BaseEnemyControl* enemy = (*found)[i];
        // Tested again at its turn, since earlier hits of this loop may have changed the enemy's
        // state.
        if (!IsAliveEnemy(enemy)) continue;
        // The registry lists each enemy once; the target was added only when missing.
        const engine::Vector3 at = enemy->transform()->position();
        const float dx = at.x - point.x;
        const float dz = at.z - point.z;
        // An enemy within 0.01 of the center in x and z has no clear direction away from the
        // blast, so the hero's position serves as the origin of the hit. At an offset of 0.005 the
        // square is 0.000025 and the hero is used; at 1 it is the blast point.
        info.AttackerPosition = dx * dx + dz * dz <= 0.0001f ? heroPosition : point;
        enemy->TakeDamage(info);
    }
}

}  // namespace game
