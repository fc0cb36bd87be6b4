/*
 * Keeps a timed ring of clones around the hero, each throwing at the enemy nearest its own place.
 * Activate builds the ring and fixes the base damage and the lifetime; Tick then moves the clones
 * with the hero and runs their timers. A throw by an animated clone has two steps: TryThrow starts
 * the clip, and ReleaseShuriken launches when the clip's event or a fallback timer comes,
 * whichever is first. The launch goes through the hero's logic as basic attack damage. ClearClones
 * takes down views, connections, ghost materials and the range circle together.
 */
#include "skills/heroes/shadow_clone_jutsu_skill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/anim/animator.h"
#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/platform/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/primitive_objects.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/crowd_in_range.h"
#include "skills/heroes/shadow_clone_animation_actions.h"
#include "skills/heroes/upgraded_stat.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {

namespace {

constexpr engine::Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr engine::Vector3 kPlaceholderScale{0.5f, 0.45f, 0.5f};
constexpr engine::Vector4 kPlaceholderColor{0.1f, 0.1f, 0.15f, 1.0f};
// The see-through copy's blend: source alpha over one minus source alpha, no depth writes.
constexpr float kGhostPreset = 1;
constexpr float kGhostZWrite = 0;
constexpr float kBlendSourceAlpha = 5;
constexpr float kBlendOneMinusSourceAlpha = 10;
constexpr int kTransparentQueue = 3000;

bool IsActive(const BaseEnemyControl* enemy) {
    // The liveness test comes first so that the state of a destroyed enemy is not asked for.
    return engine::IsAlive(enemy) && enemy->IsActiveState();
}

// Turns the view on the ground plane toward target; a zero ground distance or a missing view keeps it.
void Face(const engine::GameObject* view, const BaseEnemyControl* target) {
    if (view == nullptr || target == nullptr) return;
    engine::Transform* placed = view->transform();
    const engine::Vector3 toward =
        engine::VectorMath::Flat(target->transform()->position() - placed->position());
    // Checked before normalizing, since a zero vector has no direction and would give an invalid
    // rotation.
    if (glm::dot(toward, toward) <= 0.0f) return;
    placed->SetRotation(engine::VectorMath::LookRotation(glm::normalize(toward)));
}

}  // namespace

float ShadowCloneJutsuSkill::GetCloneDuration(const AbilityRuntimeInstance* runtime) const {
    // The floor keeps the lifetime above zero when the upgraded value is zero or less; at 60
    // frames a second 0.01 seconds has passed by the first Tick.
    return std::max(UpgradedStat(runtime, KeyDuration, cloneDuration), 0.01f);
}

int ShadowCloneJutsuSkill::GetCloneCount(const AbilityRuntimeInstance* runtime) const {
    return UpgradedCount(runtime, KeyCloneCount, static_cast<float>(cloneCount));
}

float ShadowCloneJutsuSkill::GetFormationRotation(int count) const {
    // The first entry for a count wins when there are duplicates, and a count without an entry
    // uses the common rotation. Activate passes the upgraded count, so the layout can change as
    // clones are added.
    for (const FormationRotationOverride& entry : formationRotationOverrides)
        if (entry.CloneCount == count) return entry.Rotation;
    return formationRotation;
}

float ShadowCloneJutsuSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyDuration) return cloneDuration;
    if (key == KeyCloneCount) return static_cast<float>(cloneCount);
    return 0;
}

std::vector<SkillDisplayStat> ShadowCloneJutsuSkill::GetBaseDisplayStats() const {
    // Base values without upgrades; the attack share is a fraction, so 0.3 would be shown as 30%.
    return {SkillDisplayStat("Clone ATK", cloneAtkPercent * 100.0f, "%"),
            SkillDisplayStat("Clones", static_cast<float>(cloneCount), ""),
            SkillDisplayStat("Min Enemies", static_cast<float>(minEnemyCount), ""),
            SkillDisplayStat("Duration", cloneDuration, "s"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

engine::GameObject* ShadowCloneJutsuSkillLogic::ConfiguredProjectilePrefab() const {
    const ShadowCloneJutsuSkill* config = Config();
    return config != nullptr ? config->ShurikenPrefab() : nullptr;
}

float ShadowCloneJutsuSkillLogic::CastWindupDuration() const {
    const ShadowCloneJutsuSkill* config = Config();
    return config != nullptr ? config->WindupDuration() : 0.0f;
}

float ShadowCloneJutsuSkillLogic::CastChannelHoldNormalizedTime() const {
    // Without a configuration the wind-up counts as 0, so this then gives -1 as well.
    return CastWindupDuration() > 0 ? 1.0f : -1.0f;
}

bool ShadowCloneJutsuSkillLogic::CanSelect() const {
    const ShadowCloneJutsuSkill* config = Config();
    const PlayerControl* player = Player();
    // Standing clones block selection, so a new cast does not cut a running ring short. Activate
    // does not repeat this test and replaces the ring if it is called anyway.
    if (config == nullptr || player == nullptr || !clones_.empty() || !IsActive(CurrentTarget()))
        return false;
    // The crowd is counted around the hero, not around the target, matching the range from which
    // the clones choose their enemies.
    return HasBossOrCrowdInRange(player->transform()->position(), EffectiveAttackRange(),
                                 config->MinEnemyCount());
}

void ShadowCloneJutsuSkillLogic::OnCastStart() {
    if (const ShadowCloneJutsuSkill* config = Config()) SoundManager::PlayOnce(config->ChargeSound());
}

void ShadowCloneJutsuSkillLogic::Activate() {
    const ShadowCloneJutsuSkill* config = Config();
    const PlayerControl* player = Player();
    if (config == nullptr || Runtime() == nullptr || player == nullptr || GetCombatStats() == nullptr) return;
    // Comes before the lifetime is set, because ClearClones zeroes it. The quiet form is used
    // since this method plays the same sound and spawns smoke itself.
    ClearClones(false);
    // Fixed for the whole life of the ring; the crit is applied on top of it at each throw.
    shurikenDamage_ = config->GetHitDamage(GetCombatStats(), Runtime());
    timeLeft_ = config->GetCloneDuration(Runtime());
    const int count = config->GetCloneCount(Runtime());
    const engine::Quaternion ring = engine::VectorMath::AngleAxis(config->GetFormationRotation(count), kUp);
    const engine::Vector3 center = player->transform()->position();
    for (int i = 0; i < count; ++i) {
        // Spreads the clones evenly: four of them stand at 0, 90, 180 and 270 degrees, the first
        // on the positive x side and the second on the positive z side, before the formation
        // rotation turns the whole ring.
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(count));
        const engine::Vector3 offset = ring * engine::Vector3(std::cos(angle) * config->CloneOffset(), 0.0f,
                                                              std::sin(angle) * config->CloneOffset());
        // The offset is passed besides the position because Tick places the clone again from the
        // hero's current position plus this offset.
        MakeClone(center + offset, offset);
        SpawnSmoke(center + offset);
    }
    SoundManager::PlayOnce(config->BunshinSound());
    if (config->DrawDebugArea())
        debugCircle_ =
            SkillAreaGizmo::CreateCircle(kRangeGizmoName, center, EffectiveAttackRange(), {0, 1, 1, 1});
}

void ShadowCloneJutsuSkillLogic::MakeClone(engine::Vector3 position, engine::Vector3 offset) {
    const ShadowCloneJutsuSkill* config = Config();
    const PlayerControl* player = Player();
    Clone clone;
    clone.Offset = offset;
    // Names the clone for the event relay. A pointer or reference would not do, since the clone is
    // moved into the list at the end and may move again when the list grows.
    clone.Serial = ++nextSerial_;
    if (const engine::GameObject* prefab = config->ClonePrefab()) {
        // Clones start out facing away from the hero; with a zero offset there is no outward
        // direction, so the hero's rotation is taken.
        const engine::Vector3 outward = engine::VectorMath::Flat(offset);
        const engine::Quaternion facing = glm::dot(outward, outward) > 0.0f
                                              ? engine::VectorMath::LookRotation(glm::normalize(outward))
                                              : player->transform()->rotation();
        engine::GameObject* view = engine::Instantiate(*prefab, position, facing);
        if (view != nullptr) {
            ApplyGhostLook(*view, config->CloneAlpha());
            if (engine::anim::Animator* animator = engine::anim::FindAnimatorInChildren(*view)) {
                // Tick sets the position each frame, and motion from the clip would work against
                // it.
                animator->SetApplyRootMotion(false);
                animator->SetFloat(AnimationLibHash::AttackSpeed, 1.0f);
                // A random start keeps the clones out of step.
                animator->PlayFromNormalizedTime(AnimationLibHash::HeroNinjaIdle, 0, engine::Random::Value());
                clone.Animator = animator;
            }
            // A model without this component still throws, because the fallback timer in Tick
            // releases the shuriken.
            if (auto* actions = view->GetComponentInChildren<ShadowCloneAnimationActions>(true)) {
                // The closure holds the logic weakly, so a connection left on a view neither keeps
                // the logic alive nor calls into one that is gone or released.
                const std::weak_ptr<SkillBaseLogic> weak = weak_from_this();
                const int serial = clone.Serial;
                clone.Relay = actions->HitRelease.Connect(engine::Delegate<>::Closure([weak, serial] {
                    const std::shared_ptr<SkillBaseLogic> self = weak.lock();
                    if (self && !self->IsReleased())
                        static_cast<ShadowCloneJutsuSkillLogic&>(*self).OnHitRelease(serial);
                }));
            }
        }
        clone.View = view;
    } else {
        // Without a prefab a plain capsule stands in. It gets no animator, so TryThrow releases
        // its shuriken at once.
        engine::GameObject* view =
            engine::CreatePrimitive(engine::PrimitiveType::Capsule, std::string(kPlaceholderName));
        engine::RemovePrimitiveCollider(view);
        engine::SetPrimitiveColor(view, kPlaceholderColor);
        view->transform()->SetLocalScale(kPlaceholderScale);
        view->transform()->SetPosition(position + kUp * kPlaceholderHeight);
        view->transform()->SetRotation(engine::IdentityRotation());
        clone.View = view;
        // Remembered because the capsule is raised above the ground: Tick adds the height on each
        // move, and ClearClones takes it off again to put the smoke at ground level.
        clone.Height = kPlaceholderHeight;
    }
    clones_.push_back(std::move(clone));
}

void ShadowCloneJutsuSkillLogic::ApplyGhostLook(engine::GameObject& model, float alpha) {
    // An opaque setting leaves the model's own materials and shadows as they are.
    if (alpha >= kOpaqueAlpha) return;
    std::vector<engine::Renderer*> parts;
    engine::CollectRenderersInChildren(*model.transform(), true, parts);
    for (engine::Renderer* part : parts) {
        std::vector<std::shared_ptr<engine::Material>> materials = part->sharedMaterials();
        // Swaps in copies slot by slot, so the source materials, which other objects may share,
        // are not changed. An empty slot stays empty and the order of the slots is kept.
        for (std::shared_ptr<engine::Material>& material : materials)
            material = GhostMaterial(material, alpha);
        part->SetSharedMaterials(std::move(materials));
        part->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    }
}

std::shared_ptr<engine::Material> ShadowCloneJutsuSkillLogic::GhostMaterial(
    const std::shared_ptr<engine::Material>& source, float alpha) {
    if (!source) return nullptr;
    // One copy serves all clones of a cast: four clones of a model with two materials need two
    // ghosts, not eight. The alpha is not part of the lookup, so a changed alpha takes effect
    // after ClearClones has emptied the list.
    for (const auto& [cachedSource, ghost] : ghostMaterials_)
        if (cachedSource == source) return ghost;
    auto ghost = std::make_shared<engine::Material>(*source);
    ghost->SetName(std::string(source->name()).append("_Ghost"));
    ghost->SetFloat("_Preset", kGhostPreset);
    ghost->SetFloat("_ZWrite", kGhostZWrite);
    ghost->SetFloat("_SourceBlend", kBlendSourceAlpha);
    ghost->SetFloat("_DestBlend", kBlendOneMinusSourceAlpha);
    // Raises the queue without lowering it: 2000 becomes 3000, while 3100 stays.
    if (ghost->renderQueue() <= kTransparentQueue) ghost->SetRenderQueue(kTransparentQueue);
    if (ghost->HasProperty("_Color")) {
        engine::Vector4 color = ghost->GetColor("_Color");
        // Replaces the alpha of the source colour instead of multiplying it, so parts with
        // different alphas end up equally see-through.
        color.w = alpha;
        ghost->SetColor("_Color", color);
    }
    ghostMaterials_.emplace_back(source, ghost);
    return ghost;
}

void ShadowCloneJutsuSkillLogic::OnHitRelease(int serial) {
    for (Clone& clone : clones_) {
        if (clone.Serial != serial) continue;
        // An event that comes after the fallback timer has released, or with no throw under way,
        // is ignored, so one throw does not launch twice. No target is passed, so it is chosen at
        // the moment of release.
        if (clone.ReleasePending) ReleaseShuriken(clone, nullptr);
        // Leaves straight after the release, which may have changed the list this loop walks.
        return;
    }
}

void ShadowCloneJutsuSkillLogic::Tick(float deltaTime) {
    if (clones_.empty()) return;
    const PlayerControl* player = Player();
    timeLeft_ -= deltaTime;
    // A lost or dying hero ends the ring early, with the same smoke and sound as running out of
    // time.
    if (player == nullptr || player->IsInDieState() || timeLeft_ <= 0) {
        ClearClones(true);
        return;
    }
    const engine::Vector3 heroPosition = player->transform()->position();
    if (SkillAreaGizmo* circle = debugCircle_.Get()) circle->transform()->SetPosition(heroPosition);
    // Read from the hero each frame, so a change in attack speed reaches the clones at their next
    // throw. The lower bound limits how fast they can throw.
    const float interval = std::max(player->EffectiveAttackInterval(), kMinAttackInterval);
    const float timeMulti = GameplayManager::CurrentTimeMulti();
    // By index, and the list checked after each release: a release reaches into the hero and the enemies,
    // and whatever clears the clones there must not leave this loop on a freed clone.
    for (size_t i = 0; i < clones_.size(); ++i) {
        Clone& clone = clones_[i];
        if (engine::GameObject* view = clone.View.Get())
            view->transform()->SetPosition(heroPosition + clone.Offset + kUp * clone.Height);
        if (engine::anim::Animator* animator = clone.Animator.Get()) animator->SetSpeed(timeMulti);
        // Handled before the attack timer, so a release that is due goes out before the same clone
        // can start its next throw.
        if (clone.ReleasePending) {
            clone.ReleaseTimer -= deltaTime;
            if (clone.ReleaseTimer <= 0) ReleaseShuriken(clone, nullptr);
            if (i >= clones_.size()) return;
        }
        clones_[i].AttackTimer -= deltaTime;
        if (clones_[i].AttackTimer > 0) continue;
        const bool thrown = TryThrow(clones_[i], heroPosition);
        if (i >= clones_.size()) return;
        // A throw carries the overshoot; a failed one tries again next frame.
        clones_[i].AttackTimer = thrown ? clones_[i].AttackTimer + interval : 0.0f;
    }
}

bool ShadowCloneJutsuSkillLogic::TryThrow(Clone& clone, engine::Vector3 heroPosition) {
    // Finding no enemy leaves the clip and the pending flag untouched, and the false result makes
    // Tick try again.
    BaseEnemyControl* target = NearestEnemy(heroPosition + clone.Offset, heroPosition);
    if (target == nullptr) return false;
    Face(clone.View.Get(), target);
    engine::anim::Animator* animator = clone.Animator.Get();
    // No clip means no release event to wait for, so the shuriken leaves now, at the target just
    // found.
    if (animator == nullptr) {
        ReleaseShuriken(clone, target);
        return true;
    }
    animator->PlayFromNormalizedTime(AnimationLibHash::HeroNinjaAttack, 0, 0.0f);
    clone.ReleasePending = true;
    // Covers a clip whose event does not arrive; Tick counts this down and releases when it
    // reaches zero.
    clone.ReleaseTimer = kReleaseFallback;
    return true;
}

void ShadowCloneJutsuSkillLogic::ReleaseShuriken(Clone& clone, BaseEnemyControl* preferred) {
    // Cleared before any return below, so a release that finds no target is used up and not tried
    // again by the event or the timer.
    clone.ReleasePending = false;
    PlayerControl* player = Player();
    const CombatStats* stats = GetCombatStats();
    HeroBaseLogic* hero = Hero();
    if (clones_.empty() || player == nullptr || stats == nullptr) return;
    const engine::Vector3 heroPosition = player->transform()->position();
    BaseEnemyControl* target =
        IsActive(preferred) ? preferred : NearestEnemy(heroPosition + clone.Offset, heroPosition);
    if (target == nullptr) return;
    Face(clone.View.Get(), target);
    // The clones' crit follows the hero's chance whatever the configuration says.
    const bool critical =
        engine::Random::Shared().NextDouble() < static_cast<double>(stats->CriticalChange()) / 100.0;
    const float damage = shurikenDamage_ * (critical ? stats->CriticalDamage() : 1.0f);
    // Shifts the hero's own spawn point by the clone's place in the ring, so the shuriken starts
    // at the hero's throwing height whatever the clone's model looks like.
    const engine::Vector3 from = player->ProjectileSpawnPosition() + clone.Offset;
    engine::Vector3 direction = engine::VectorMath::Flat(target->transform()->position() - from);
    // With the target straight above or below there is no flat direction, so the hero's facing is
    // used, and the world's forward axis if that is vertical too. The projectile thus gets a
    // direction of length one.
    if (glm::dot(direction, direction) <= 0.0f) {
        const engine::Transform* body = player->VisualTransform();
        if (body == nullptr) body = player->transform();
        direction = engine::VectorMath::Flat(body->rotation() * engine::Vector3(0, 0, 1));
    }
    direction = glm::dot(direction, direction) > 0.0f ? glm::normalize(direction) : engine::Vector3(0, 0, 1);
    if (hero != nullptr) {
        // The damage already includes the crit multiplier when the critical flag is passed along.
        hero->LaunchProjectile({.prefab = ProjectilePrefab(),
                                .poolKey = PoolKey(),
                                .position = from,
                                .direction = direction,
                                .damage = damage,
                                .maxTargets = 1,
                                .maxRange = EffectiveAttackRange(),
                                .isCritical = critical,
                                .hitCallback = {},
                                .assignedTarget = target,
                                .canHitTarget = {},
                                .returnOnRejectedEnemy = false,
                                .damageSource = DamageSource::HeroBasicAttack,
                                .visualScale = 1});
        hero->PlayBasicAttackSound();
    } else {
        SoundManager::PlayOnce(AudioClipName::sfx_player_attack);
    }
}

BaseEnemyControl* ShadowCloneJutsuSkillLogic::NearestEnemy(engine::Vector3 place,
                                                           engine::Vector3 heroPosition) const {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!enemies) return nullptr;
    ListPool<BaseEnemyControl*>::Lease found;
    // Range is measured from the hero but nearness from the clone's place, so clones on opposite
    // sides can pick different enemies while none reaches beyond the hero's range.
    enemies->GetEnemiesInRange(heroPosition, EffectiveAttackRange(), *found);
    BaseEnemyControl* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (BaseEnemyControl* enemy : *found) {
        if (!IsActive(enemy)) continue;
        const engine::Vector3 apart = engine::VectorMath::Flat(enemy->transform()->position() - place);
        // The squared ground distance is enough to compare, and height differences do not count.
        const float distance = glm::dot(apart, apart);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

void ShadowCloneJutsuSkillLogic::ClearClones(bool withEffects) {
    const ShadowCloneJutsuSkill* config = Config();
    // Tested before the list is emptied, so clearing without any clones makes no sound.
    if (withEffects && !clones_.empty() && config != nullptr) SoundManager::PlayOnce(config->BunshinSound());
    // Taken out first: nothing a destroy reaches back into finds a clone, and no relay calls in again.
    std::vector<Clone> cleared = std::exchange(clones_, {});
    for (Clone& clone : cleared) {
        // Done before the view is checked, so the connection is dropped even when the view is
        // already gone.
        clone.Relay.Disconnect();
        engine::GameObject* view = clone.View.Get();
        if (view == nullptr) continue;
        if (withEffects) SpawnSmoke(view->transform()->position() - kUp * clone.Height);
        engine::Destroy(view);
    }
    timeLeft_ = 0;
    // The views draw with the ghost copies until the end of this frame, when both go.
    for (const auto& [source, ghost] : ghostMaterials_) ghost->Destroy();
    ghostMaterials_.clear();
    if (SkillAreaGizmo* circle = debugCircle_.Get()) engine::Destroy(circle->gameObject());
    debugCircle_ = {};
}

void ShadowCloneJutsuSkillLogic::SpawnSmoke(engine::Vector3 position) const {
    const ShadowCloneJutsuSkill* config = Config();
    // Tolerates a missing configuration because ClearClones can run without one.
    if (config == nullptr || config->SmokeVfxPrefab() == nullptr) return;
    SpawnTimedVfx(config->SmokeVfxPrefab(), position, config->SmokeVfxLifetime(), config->SmokeVfxScale(),
                  config->SmokeVfxRenderOnTop());
}

}  // namespace game
