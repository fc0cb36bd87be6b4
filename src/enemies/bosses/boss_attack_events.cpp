/*
 * Turns named animation events into effects, sounds and camera shakes for individual bosses.
 * Constructors bind event names to handler methods; a handler then either copies an effect
 * template, which is destroyed after its lifetime, or plays a particle system that is already on
 * the model. The shared base offers the spawning helpers, and the classes above it differ mainly
 * in event names, placement and default values. Links to objects are remapped when a boss is
 * cloned, so a copy works with its own objects.
 */
#include "enemies/bosses/boss_attack_events.h"

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/enemy_boss_skill_control.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

// The shake of both Tree Sentinel smashes.
constexpr float kTreeSentinelShakeMagnitude = 0.35f;
constexpr float kTreeSentinelShakeDuration = 0.22f;

}  // namespace

// --- Shared behaviours ---

void BossAttackEvents::SpawnLocal(const engine::GameObject* vfx, engine::Vector3 offset,
                                  engine::Vector3 euler, float lifetime) const {
    if (vfx == nullptr) return;
    const engine::Transform* top = transform()->root();
    // The offset passes through the root's full transform, so its scale stretches the distance.
    // The euler turn is applied within the root's rotation and therefore follows the boss's
    // facing.
    engine::GameObject* copy = BossCombatUtility::InstantiateVfx(
        vfx, top->TransformPoint(offset), top->rotation() * engine::VectorMath::Euler(euler));
    if (copy == nullptr) return;
    BossCombatUtility::RestartParticles(copy);
    engine::Destroy(copy, lifetime);
}

void BossAttackEvents::SpawnChild(const engine::GameObject* vfx, engine::Vector3 localPosition,
                                  engine::Quaternion localRotation, engine::Vector3 localScale,
                                  float lifetime) const {
    if (vfx == nullptr) return;
    // The parent is this component's node, so the copy moves with it. The local pose is written
    // afterwards and replaces the one that came with the template.
    engine::GameObject* copy = engine::Instantiate(*vfx, transform(), false);
    if (copy == nullptr) return;
    copy->transform()->SetLocalPosition(localPosition);
    copy->transform()->SetLocalRotation(localRotation);
    copy->transform()->SetLocalScale(localScale);
    BossCombatUtility::RestartParticles(copy);
    engine::Destroy(copy, lifetime);
}

void BossAttackEvents::SpawnChild(const engine::GameObject* vfx, float lifetime) const {
    if (vfx == nullptr) return;
    // Reads the template's local values, not its world pose, so the copy sits under this node as
    // the template sits under its own parent.
    const engine::Transform* pose = vfx->transform();
    SpawnChild(vfx, pose->localPosition(), pose->localRotation(), pose->localScale(), lifetime);
}

void BossAttackEvents::PlayEffect(engine::ParticleSystem* system) {
    if (system == nullptr) return;
    // Registered before playing, so the speed control knows the system from its first frame.
    GameplayParticleSpeed::Register(system);
    system->Play(engine::ParticleChildren::Include);
}

// --- Local strikes ---

LocalStrikeAttackEvents::LocalStrikeAttackEvents(const char* eventName) {
    // The derived class supplies the name, so one handler serves bosses whose clips raise
    // different events.
    RegisterAnimationEvent(eventName, &LocalStrikeAttackEvents::Strike);
}

// The three parts are independent: a missing effect stops neither the sound nor the shake.
void LocalStrikeAttackEvents::Strike() {
    SpawnLocal(vfx.Get(), vfxLocalOffset, vfxLocalEuler, vfxLifetime);
    BossCombatUtility::PlayAudio(clip);
    BossCombatUtility::Shake(shakeMagnitude, shakeDuration);
}

// The base constructor runs first, so these values replace its defaults; the lifetime stays at 3.
RocketAttackEvents::RocketAttackEvents() : LocalStrikeAttackEvents("OnSmashDown") {
    vfxLocalOffset = {0.0f, 0.0f, 5.69f};
    shakeMagnitude = 0.25f;
    shakeDuration = 0.15f;
}

// Leaves both shake values at 0, so this strike does not shake the camera.
SkarnfrostAttackEvents::SkarnfrostAttackEvents() : LocalStrikeAttackEvents("OnNormalAttackStart") {
    vfxLocalOffset = {0.0f, 0.41f, 0.0f};
    vfxLocalEuler = {0.0f, 0.0f, 160.0f};
    vfxLifetime = 2;
}

WarBoomAttackEvents::WarBoomAttackEvents() : LocalStrikeAttackEvents("OnFirstNormalAttackHit") {
    vfxLocalOffset = {0.24f, 0.1f, 1.23f};
    // A quarter turn about the x axis, which points the effect's forward axis along the root's up.
    vfxLocalEuler = {-90.0f, 0.0f, 0.0f};
}

AegorAttackEvents::AegorAttackEvents() : LocalStrikeAttackEvents("OnNormalSmashHit") {
    vfxLocalOffset = {0.0f, 0.15f, 1.522f};
    // Equal to the Tree Sentinel constants but stored separately; changing one does not change the
    // other.
    shakeMagnitude = 0.35f;
    shakeDuration = 0.22f;
}

// --- Gaygor ---

GaygorAttackEvents::GaygorAttackEvents() {
    using Self = GaygorAttackEvents;
    RegisterAnimationEvent("OnNormalAttackStart", &Self::OnNormalAttackStart);
    RegisterAnimationEvent("OnNormalAttackHit", &Self::OnNormalAttackHit);
    RegisterAnimationEvent("OnDashAttackStart", &Self::OnDashAttackStart);
    RegisterAnimationEvent("OnBeginDashForward", &Self::OnBeginDashForward);
    RegisterAnimationEvent("OnDashAttackSwipe", &Self::OnDashAttackSwipe);
}

void GaygorAttackEvents::OnCloned(const engine::CloneMap& clones) {
    normalHitVfx.Remap(clones);
    dashTrailVfx.Remap(clones);
    swipeVfx.Remap(clones);
    // The cached node could still be the source's, so it is dropped and Root() searches again from
    // the clone.
    root = nullptr;
}

// Looks the node up on first use and again if the reference becomes empty. Callers can rely on a
// result, since this component's own node is the fallback.
engine::Transform* GaygorAttackEvents::Root() {
    if (!root) {
        const auto* boss = gameObject()->GetComponentInParent<EnemyBossSkillControl>(true);
        root = boss != nullptr ? boss->transform() : transform();
    }
    return root.Get();
}

void GaygorAttackEvents::OnNormalAttackStart() {
    BossCombatUtility::PlayAudio(normalStartClip);
}

void GaygorAttackEvents::OnNormalAttackHit() {
    BossCombatUtility::Shake(shakeMagnitude, shakeDuration);
    BossCombatUtility::PlayAudio(normalHitClip);
    const engine::Transform* node = Root();
    const engine::Quaternion rotation = node->rotation();
    // Placed ahead of the boss and turned to face back at it. At the origin facing +z, the default
    // 5.4 puts it at (0, 0, 5.4) looking along -z.
    BossCombatUtility::SpawnOneShot(
        normalHitVfx.Get(), node->position() + rotation * engine::VectorMath::Forward * normalVfxForward,
        rotation * engine::VectorMath::AngleAxis(180.0f, engine::VectorMath::Up), normalVfxLifetime);
}

void GaygorAttackEvents::OnDashAttackStart() {
    BossCombatUtility::PlayAudio(dashStartClip);
}

void GaygorAttackEvents::OnBeginDashForward() {
    BossCombatUtility::PlayAudio(dashBeginClip);
    engine::Transform* node = Root();
    engine::GameObject* trail =
        BossCombatUtility::InstantiateVfx(dashTrailVfx.Get(), node->position(), node->rotation());
    if (trail == nullptr) return;
    // Attached with its world pose kept, so the trail starts where it was created and then travels
    // with the dash.
    trail->transform()->SetParent(node, true);
    BossCombatUtility::RestartParticles(trail);
    engine::Destroy(trail, dashTrailLifetime);
}

void GaygorAttackEvents::OnDashAttackSwipe() {
    BossCombatUtility::Shake(shakeMagnitude, shakeDuration);
    const engine::Transform* node = Root();
    // The height is added along the world's up, whatever the boss's tilt. Unlike the dash trail,
    // the swipe is not attached to the node here.
    engine::GameObject* swipe = BossCombatUtility::InstantiateVfx(
        swipeVfx.Get(), node->position() + engine::VectorMath::Up * swipeVfxHeight, node->rotation());
    if (swipe == nullptr) return;
    swipe->transform()->SetLocalScale(engine::Vector3(swipeVfxScale));
    BossCombatUtility::RestartParticles(swipe);
    engine::Destroy(swipe, swipeVfxLifetime);
}

// --- Slashes: Paladin, Archangel ---

SlashAttackEvents::SlashAttackEvents(SlashPlacement placement,
                                     std::initializer_list<const char*> laterSlashEvents)
    : placement_(placement) {
    RegisterAnimationEvent("OnFirstSlashStart", &SlashAttackEvents::OnFirstSlashStart);
    // Every later event shares one handler, so a third slash repeats the second effect. An extra
    // slash needs only another name in the list.
    for (const char* name : laterSlashEvents)
        RegisterAnimationEvent(name, &SlashAttackEvents::OnLaterSlashStart);
}

void SlashAttackEvents::OnCloned(const engine::CloneMap& clones) {
    firstSlashVfx.Remap(clones);
    secondSlashVfx.Remap(clones);
}

// The sound follows the switch, so a slash without an effect is still heard.
void SlashAttackEvents::Slash(const engine::GameObject* vfx) {
    switch (placement_) {
        case SlashPlacement::TemplatePose:
            SpawnChild(vfx, vfxLifetime);
            break;
        case SlashPlacement::AtBossOffset:
            SpawnLocal(vfx, vfxLocalOffset, engine::Vector3(0.0f), vfxLifetime);
            break;
    }
    BossCombatUtility::PlayAudio(slashClip);
}

PaladinAttackEvents::PaladinAttackEvents()
    : SlashAttackEvents(SlashPlacement::TemplatePose, {"OnSecondSlashStart", "OnThirdSlashStart"}) {}

ArchangelAttackEvents::ArchangelAttackEvents()
    : SlashAttackEvents(SlashPlacement::AtBossOffset, {"OnSecondSlashStart"}) {
    // One up and one forward in the root's local space; Paladin needs no offset because it uses
    // the template's pose.
    vfxLocalOffset = {0.0f, 1.0f, 1.0f};
}

// --- Tree Sentinel ---

TreeSentinelAttackEvents::TreeSentinelAttackEvents() {
    using Self = TreeSentinelAttackEvents;
    RegisterAnimationEvent("OnFirstSmashHit", &Self::OnFirstSmashHit);
    RegisterAnimationEvent("OnSecondSmashHit", &Self::OnSecondSmashHit);
}

void TreeSentinelAttackEvents::OnFirstSmashHit() {
    // Uses a neutral rotation and a scale of 1, so the template's own pose has no influence on the
    // first smash.
    SpawnChild(smashVfxPrefab.Get(), firstLocalPosition, engine::IdentityRotation(), engine::Vector3(1.0f),
               vfxLifetime);
    Landed();
}

void TreeSentinelAttackEvents::OnSecondSmashHit() {
    // The second smash has its own place, turn and size: by default 0.7 of full scale and rotated
    // by -90 degrees about x.
    SpawnChild(smashVfxPrefab.Get(), secondLocalPosition, engine::VectorMath::Euler(secondLocalEuler),
               engine::Vector3(secondLocalScale), vfxLifetime);
    Landed();
}

// The common end of both smashes. It runs even when no effect could be spawned, so each hit keeps
// its sound and shake.
void TreeSentinelAttackEvents::Landed() {
    BossCombatUtility::PlayAudio(smashClip);
    BossCombatUtility::Shake(kTreeSentinelShakeMagnitude, kTreeSentinelShakeDuration);
}

// --- Sounds and played effects ---

NormalAttackSoundEvents::NormalAttackSoundEvents() {
    using Self = NormalAttackSoundEvents;
    // Bound in the base constructor, so the derived bosses get both events without code of their
    // own.
    RegisterAnimationEvent("OnNormalAttackStart", &Self::OnNormalAttackStart);
    RegisterAnimationEvent("OnNormalAttackHit", &Self::OnNormalAttackHit);
}

void NormalAttackSoundEvents::OnNormalAttackStart() {
    BossCombatUtility::PlayAudio(normalStartClip);
}

void NormalAttackSoundEvents::OnNormalAttackHit() {
    BossCombatUtility::PlayAudio(normalHitClip);
}

LanternbackAttackEvents::LanternbackAttackEvents() {
    RegisterAnimationEvent("OnNormalAttackStart", &LanternbackAttackEvents::OnNormalAttackStart);
}

void LanternbackAttackEvents::OnNormalAttackStart() {
    // Plays the system in place rather than copying it, so nothing has to be destroyed and a new
    // attack uses the same object.
    PlayEffect(chargeVfx.Get());
}

// The names decide which effect answers which event; swapping the arguments swaps effect and sound
// together.
PlayedEffectPairAttackEvents::PlayedEffectPairAttackEvents(const char* firstEvent, const char* secondEvent) {
    RegisterAnimationEvent(firstEvent, &PlayedEffectPairAttackEvents::OnFirstEffect);
    RegisterAnimationEvent(secondEvent, &PlayedEffectPairAttackEvents::OnSecondEffect);
}

// Both links must be remapped, or a clone would play the effects of the boss it was copied from.
void PlayedEffectPairAttackEvents::OnCloned(const engine::CloneMap& clones) {
    firstVfx.Remap(clones);
    secondVfx.Remap(clones);
}

void PlayedEffectPairAttackEvents::OnFirstEffect() {
    // An empty link is skipped inside PlayEffect, so the sound still plays.
    PlayEffect(firstVfx.Get());
    BossCombatUtility::PlayAudio(firstClip);
}

void PlayedEffectPairAttackEvents::OnSecondEffect() {
    PlayEffect(secondVfx.Get());
    BossCombatUtility::PlayAudio(secondClip);
}

}  // namespace game
