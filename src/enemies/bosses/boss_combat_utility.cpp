/*
 * Gives boss attacks their common steps: finding the hero, turning towards a point, testing a
 * point against ground shapes, dealing the hit, and spawning effects and telegraphs. The turning
 * methods share one wanted-rotation helper, and the box and wedge tests share one split of the
 * offset into along and across. Nothing is stored here; run state, hero links and the animator are
 * read afresh on each call. Spawned copies are either given a timed destruction or left to the
 * caller.
 */
#include "enemies/bosses/boss_combat_utility.h"

#include <algorithm>
#include <cmath>

#include "core/combat/damage_info.h"
#include "core/sound/sound_manager.h"
#include "core/utils/gp_utitlities.h"
#include "enemies/bosses/enemy_attack_indicator_object.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "hero/player_control.h"
#include "run/camera/camera_control.h"
#include "run/gameplay_manager.h"
#include "run/gameplay_particle_speed.h"

namespace game {
namespace {

// Compared with squared lengths, so 0.0001 means a distance of 0.01.
constexpr float kDegenerate = 0.0001f;
constexpr float kMinimumOneShotLifetime = 0.1f;

// The look rotation towards position on the ground plane; false when position is on the node.
bool WantedRotation(const engine::Transform* node, engine::Vector3 position, engine::Quaternion& wanted) {
    if (node == nullptr) return false;
    const engine::Vector3 direction = engine::VectorMath::Flat(position - node->position());
    // A near-zero direction can't be normalised; leaving here keeps the node's present rotation.
    if (glm::dot(direction, direction) <= kDegenerate) return false;
    wanted = engine::VectorMath::LookRotation(glm::normalize(direction), engine::VectorMath::Up);
    return true;
}

// Along and across the forward f of the offset from origin to point (both horizontal).
void Decompose(engine::Vector3 origin, engine::Vector3 forward, engine::Vector3 point, float& along,
               float& across) {
    const engine::Vector3 d = engine::VectorMath::Flat(point - origin);
    along = d.x * forward.x + d.z * forward.z;
    // The flat cross product with forward, which is the sideways distance only while forward has
    // unit length. With forward (0, 0, 1) and an offset of (3, 0, 4), along is 4 and across is 3.
    across = std::fabs(d.x * forward.z - d.z * forward.x);
}

}  // namespace

engine::Vector3 BossCombatUtility::LivePlayerPosition() {
    if (const PlayerControl* hero = GP_Utitlities::GetPlayerControl()) return hero->transform()->position();
    return EnemyHeroLinks::GetPlayerPosition();
}

float BossCombatUtility::PlayerAttackRange(float fallback) {
    const PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    const float range = hero != nullptr ? hero->EffectiveAttackRange() : 0.0f;
    return range > 0.01f ? range : fallback;
}

float BossCombatUtility::HorizontalDistance(engine::Vector3 first, engine::Vector3 second) {
    return std::hypot(first.x - second.x, first.z - second.z);
}

bool BossCombatUtility::IsCombatRunning() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return true;
    return manager->CurrentState() == GameplayState::Loop && !manager->IsPlayerDeathSequenceRunning() &&
           manager->TimeMulti() > 0;
}

bool BossCombatUtility::IsPlayerDeathSequenceRunning() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    return manager && manager->IsPlayerDeathSequenceRunning();
}

void BossCombatUtility::FacePosition(engine::Transform* node, engine::Vector3 position) {
    engine::Quaternion wanted;
    if (WantedRotation(node, position, wanted)) node->SetRotation(wanted);
}

void BossCombatUtility::FacePositionSmooth(engine::Transform* node, engine::Vector3 position, float deltaTime,
                                           float rate) {
    engine::Quaternion wanted;
    if (!WantedRotation(node, position, wanted)) return;
    // A share of the angle still left, so the turn slows as it closes in: 0.02 s at rate 5 covers
    // a tenth of it. A share of 1 lands exactly on the target.
    const float t = std::clamp(std::max(deltaTime, 0.0f) * rate, 0.0f, 1.0f);
    node->SetRotation(engine::VectorMath::Slerp(node->rotation(), wanted, t));
}

void BossCombatUtility::RotateTowards(engine::Transform* node, engine::Vector3 position, float deltaTime,
                                      float degreesPerSecond) {
    engine::Quaternion wanted;
    if (!WantedRotation(node, position, wanted)) return;
    const engine::Quaternion current = node->rotation();
    // A quaternion and its negation are the same rotation, so the absolute value picks the shorter
    // way round. The cap at 1 below keeps rounding from pushing acos outside its domain.
    const float dot = std::fabs(glm::dot(current, wanted));
    const float angle = 2.0f * std::acos(std::min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
    // Rotations within about 0.16 degrees snap together, whatever the time step, and the division
    // by angle below never sees zero.
    if (dot > 0.999999f || angle == 0.0f) {
        node->SetRotation(wanted);
        return;
    }
    // The allowed step as a share of the whole angle: 90 degrees to go at 180 degrees per second
    // for 0.1 s gives 18 / 90 = 0.2. The cap at 1 prevents overshoot.
    const float t = std::min(std::max(deltaTime, 0.0f) * std::max(degreesPerSecond, 0.0f) / angle, 1.0f);
    node->SetRotation(engine::VectorMath::Slerp(current, wanted, t));
}

engine::Vector3 BossCombatUtility::FlatForward(const engine::Transform* node) {
    // Callers get a unit horizontal vector even without a node, which the box and cone tests rely
    // on.
    if (node == nullptr) return engine::VectorMath::Forward;
    const engine::Vector3 forward = engine::VectorMath::Flat(node->rotation() * engine::VectorMath::Forward);
    if (glm::dot(forward, forward) <= kDegenerate) return engine::VectorMath::Forward;
    return glm::normalize(forward);
}

bool BossCombatUtility::IsInsideForwardBox(const engine::Transform* origin, engine::Vector3 point,
                                           float minRange, float maxRange, float size) {
    if (origin == nullptr) return false;
    float along = 0;
    float across = 0;
    Decompose(origin->position(), FlatForward(origin), point, along, across);
    // The floor of 0.1 leaves a size of 0 with a strip 0.2 wide.
    const float halfWidth = std::max(size * 0.5f, 0.1f);
    // Without a positive minRange the box reaches slightly behind the origin, so a hero pressed
    // against the boss still counts. A size of 4 gives a half-width of 2 and a back edge at -0.5.
    const float back = minRange > 0 ? minRange : -0.25f * halfWidth;
    return along >= back && along <= std::max(maxRange, 0.1f) && across <= halfWidth;
}

bool BossCombatUtility::IsInsideForwardWedge(engine::Vector3 originPosition, engine::Vector3 forwardSource,
                                             engine::Vector3 point, float maxRange, float size) {
    engine::Vector3 forward = engine::VectorMath::Flat(forwardSource);
    // The source may have any length or tilt; it must be flat and of unit length before the offset
    // is split.
    forward =
        glm::dot(forward, forward) <= kDegenerate ? engine::VectorMath::Forward : glm::normalize(forward);
    float along = 0;
    float across = 0;
    Decompose(originPosition, forward, point, along, across);
    const float reach = std::max(maxRange, 0.1f);
    // Unlike the box, the wedge takes in nothing behind its origin.
    if (along < 0 || along > reach) return false;
    const float t = std::clamp(along / reach, 0.0f, 1.0f);
    const float halfWidth = std::max(size * 0.5f, 0.1f);
    // The near end is a quarter as wide as the far end, not a sharp point. With size 4 and reach
    // 10 the half-width is 0.5 at the origin, 1.25 at 5 and 2 at 10.
    const float apex = 0.25f * halfWidth;
    return across <= apex + (halfWidth - apex) * t;
}

bool BossCombatUtility::IsInsideCone(const engine::Transform* origin, engine::Vector3 point, float maxRange,
                                     float halfAngle) {
    if (origin == nullptr) return false;
    const engine::Vector3 d = engine::VectorMath::Flat(point - origin->position());
    const float squared = glm::dot(d, d);
    // A point on the origin has no direction to measure, so it counts as inside. This comes before
    // the range check and therefore holds for a reach of 0 as well.
    if (squared <= kDegenerate) return true;
    if (squared > maxRange * maxRange) return false;
    const engine::Vector3 forward = FlatForward(origin);
    const float lengths = std::sqrt(squared) * glm::length(forward);
    // Clamped because rounding can carry the cosine past 1, where acos yields NaN and the
    // comparison would fail. The half-angle is measured to each side, so 35 covers 70 degrees in
    // total.
    const float cosine = lengths > 0 ? std::clamp(glm::dot(d, forward) / lengths, -1.0f, 1.0f) : 1.0f;
    return std::acos(cosine) * engine::Mathf::Rad2Deg <= std::max(halfAngle, 0.0f);
}

bool BossCombatUtility::IsInsideRadius(engine::Vector3 center, engine::Vector3 point, float radius) {
    const engine::Vector3 d = engine::VectorMath::Flat(point - center);
    return glm::dot(d, d) <= radius * radius;
}

void BossCombatUtility::DamagePlayer(const IBossSkillHost& host, float damageMultiplier,
                                     float knockbackDistance, engine::Vector3 attackerPosition) {
    const auto& damagePlayer = EnemyHeroLinks::Get().DamagePlayer;
    if (!damagePlayer) return;
    DamageInfo info;
    // A negative multiplier gives 0 damage, yet the hit is still sent with its knockback.
    info.Damage = std::max(std::max(damageMultiplier, 0.0f) * host.Stats().Damage, 0.0f);
    info.KnockbackDistance = std::max(knockbackDistance, 0.0f);
    info.AttackerPosition = attackerPosition;
    info.Source = DamageSource::EnemyAttack;
    damagePlayer(info);
}

void BossCombatUtility::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayOneShot(clip, 1.0f);
}

void BossCombatUtility::Shake(float magnitude, float duration) {
    if (magnitude > 0 && duration > 0) CameraControl::ShakeCam(magnitude, duration);
}

engine::GameObject* BossCombatUtility::InstantiateVfx(const engine::GameObject* original,
                                                      engine::Vector3 position, engine::Quaternion rotation) {
    // The copy has no timed end here; whoever receives it must arrange its destruction.
    return original != nullptr ? engine::Instantiate(*original, position, rotation) : nullptr;
}

void BossCombatUtility::SpawnOneShot(const engine::GameObject* original, engine::Vector3 position,
                                     engine::Quaternion rotation, float lifetime) {
    engine::GameObject* copy = InstantiateVfx(original, position, rotation);
    if (copy == nullptr) return;
    RestartParticles(copy);
    // Nothing is returned to the caller, so this timer is what ends the copy; the floor gives a
    // lifetime of 0 or less a brief showing.
    engine::Destroy(copy, std::max(lifetime, kMinimumOneShotLifetime));
}

void BossCombatUtility::RestartParticles(engine::GameObject* object) {
    if (object == nullptr) return;
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        GameplayParticleSpeed::Register(system);
        // Clearing drops particles still alive from an earlier run, so that Play starts from an
        // empty effect.
        system->Clear(engine::ParticleChildren::Include);
        system->Play(engine::ParticleChildren::Include);
    }
}

engine::GameObject* BossCombatUtility::SpawnIndicator(const engine::GameObject* original,
                                                      engine::Vector3 position, engine::Quaternion rotation,
                                                      float duration, engine::Vector3 scale,
                                                      float autoDestroyAfter) {
    engine::GameObject* copy = InstantiateVfx(original, position, rotation);
    if (copy == nullptr) return nullptr;
    // An indicator component takes duration and scale through SetUp, which comes before Play. A
    // plain effect has its transform scaled directly and its particles restarted, and duration
    // plays no part.
    if (auto* indicator = copy->GetComponentInChildren<EnemyAttackIndicatorObject>(true)) {
        indicator->SetUp(std::max(duration, 0.0f), scale);
        indicator->Play();
    } else {
        copy->transform()->SetLocalScale(scale);
        RestartParticles(copy);
    }
    // With 0 or less the copy stays until the caller ends it, for example through
    // DestroyIndicator.
    if (autoDestroyAfter > 0) engine::Destroy(copy, autoDestroyAfter);
    return copy;
}

void BossCombatUtility::DestroyIndicator(engine::GameObject*& indicator) {
    if (indicator == nullptr) return;
    if (auto* marker = indicator->GetComponent<EnemyAttackIndicatorObject>()) marker->Stop(true);
    engine::Destroy(indicator);
    // The caller's own pointer is emptied, so a repeated call returns at the null check.
    indicator = nullptr;
}

bool BossCombatUtility::IsInState(const EnemyAnimator* animator, int32_t stateHash) {
    const engine::anim::Animator* engineAnimator = animator != nullptr ? animator->Animator() : nullptr;
    // During a blend on layer 0 no state matches, not even the one being left.
    if (engineAnimator == nullptr || engineAnimator->IsInTransition(0)) return false;
    return engineAnimator->GetCurrentAnimatorStateInfo(0).shortNameHash == stateHash;
}

bool BossCombatUtility::IsStateAtOrPastEvent(const engine::anim::AnimatorStateInfo& stateInfo,
                                             int32_t stateHash, float eventTime, float tolerance) {
    // Normalised time multiplied by length gives seconds into the clip. Halfway through a 2 s clip
    // is 1.0, so an event at 1.05 passes with a tolerance of 0.1.
    return stateInfo.shortNameHash == stateHash &&
           eventTime <= stateInfo.normalizedTime * std::max(stateInfo.length, 0.0001f) + tolerance;
}

bool BossCombatUtility::IsExpectedAnimatorEvent(const EnemyAnimator* animator, int32_t stateHash,
                                                float eventTime, float tolerance) {
    const engine::anim::Animator* engineAnimator = animator != nullptr ? animator->Animator() : nullptr;
    // With no animator there is nothing to check against, so the event is accepted, whereas
    // IsInState answers false.
    if (engineAnimator == nullptr) return true;
    if (IsStateAtOrPastEvent(engineAnimator->GetCurrentAnimatorStateInfo(0), stateHash, eventTime, tolerance))
        return true;
    // In a blend the event may belong to the incoming state, so that one is tested as well.
    return engineAnimator->IsInTransition(0) &&
           IsStateAtOrPastEvent(engineAnimator->GetNextAnimatorStateInfo(0), stateHash, eventTime, tolerance);
}

}  // namespace game
