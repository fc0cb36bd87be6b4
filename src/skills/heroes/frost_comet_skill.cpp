/*
 * Runs one comet as two countdowns: a delay during which the impact point follows an active
 * target, then a fixed fall towards a point that no longer moves. OnCastStart can take the point
 * early, Activate arms both countdowns, and Tick runs them down, showing the comet between them
 * and dealing the damage at the end. The effect and the hit share impactPoint_, so they land in
 * the same place. Stop cancels whatever is still pending.
 */
#include "skills/heroes/frost_comet_skill.h"

#include <algorithm>
#include <cmath>

#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

// A target this close to the hero (horizontally) is not led.
constexpr float kNoLeadDistance = 0.01f;

// The order matters: the life check comes first so that a null or destroyed enemy is not
// dereferenced. A target can be alive and still not active, which Activate treats as a separate
// case.
bool IsActive(const BaseEnemyControl* enemy) {
    return engine::IsAlive(enemy) && enemy->IsActiveState();
}

// Heard twice per comet, when it shows and when it hits. Without a sound manager it does nothing.
void PlaySound() {
    if (const engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_skill_frostcomet);
}

// The comet's particles keep their own motion and stop on the ground at the effect's placement.
void LandParticlesOnItsOwnPlane(engine::GameObject& effect) {
    auto* particles = effect.GetComponentInChildren<engine::ParticleSystem>(true);
    if (particles == nullptr) return;
    particles->velocityOverLifetime = {.enabled = false, .x = 0.0f, .y = 0.0f, .z = 0.0f};
    particles->collision.enabled = true;
    particles->collision.type = engine::ParticleCollisionType::Planes;
    // The plane is the effect's own transform, which ShowComet has put at the impact point. Only
    // the one particle system found above is set up this way, although ShowComet starts all of
    // them.
    particles->collision.SetPlane(0, effect.transform());
}

}  // namespace

float FrostCometSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyImpactRadius) return impactRadius;
    if (key == KeyCastDelay) return castDelay;
    return 0;
}

std::vector<SkillDisplayStat> FrostCometSkill::GetBaseDisplayStats() const {
    // Shows base values without upgrades; the default multiplier 1.8 reads as 180 %.
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "%"),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s"), SkillDisplayStat("Radius", impactRadius, "m"),
            SkillDisplayStat("Delay", castDelay, "s")};
}

float FrostCometSkill::GetImpactRadius(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyImpactRadius, impactRadius), 0.01f);
}

float FrostCometSkill::GetCastDelay(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyCastDelay, castDelay), 0.0f);
}

void FrostCometSkillLogic::OnCastStart() {
    const BaseEnemyControl* target = CurrentTarget();
    const PlayerControl* player = Player();
    if (engine::IsAlive(target))
        impactPoint_ = target->transform()->position();
    else if (player != nullptr)
        impactPoint_ = player->transform()->position();
    pointTakenAtCastStart_ = true;
}

void FrostCometSkillLogic::Activate() {
    const BaseEnemyControl* target = CurrentTarget();
    const PlayerControl* player = Player();
    // An active target gives the freshest point. Otherwise a point taken at the cast start stands,
    // so a target that dies during the cast still gets the comet where it stood. The fallbacks
    // below serve an activation without that earlier step.
    if (IsActive(target)) {
        impactPoint_ = target->transform()->position();
    } else if (!pointTakenAtCastStart_) {
        if (engine::IsAlive(target))
            impactPoint_ = target->transform()->position();
        else if (player != nullptr)
            impactPoint_ = player->transform()->position();
    }
    const FrostCometSkill* config = Config();
    const float delay = config != nullptr ? config->GetCastDelay(Runtime()) : 0.0f;
    // Used up here, so that the next activation doesn't rely on a point from this cast.
    pointTakenAtCastStart_ = false;
    impactPending_ = true;
    fallLeft_ = kFallSeconds;
    // The fall is part of the cast delay: a delay of 1 s gives 0.6 s of waiting and 0.4 s of
    // falling. A delay of 0.2 s gives no waiting, but the impact still comes only after the full
    // fall.
    delayLeft_ = std::max(delay - kFallSeconds, 0.0f);
    sequenceRunning_ = true;
    cometShown_ = false;
}

void FrostCometSkillLogic::Tick(float deltaTime) {
    if (!sequenceRunning_) return;
    if (!cometShown_) {
        const BaseEnemyControl* target = CurrentTarget();
        if (IsActive(target)) impactPoint_ = target->transform()->position();
        delayLeft_ -= deltaTime;
        if (delayLeft_ > 0.0f) return;
        // The last change to the point. During the fall the target is no longer followed, and if
        // it isn't active now, the last point followed stays.
        if (IsActive(target)) impactPoint_ = PredictedPosition(*target);
        ShowComet();
    }
    fallLeft_ -= deltaTime;
    if (fallLeft_ > 0.0f) return;
    // Cleared before the impact, so that code reached through the damage already sees the sequence
    // as finished.
    sequenceRunning_ = false;
    cometShown_ = false;
    Impact();
}

void FrostCometSkillLogic::Stop() {
    impactPending_ = false;
    sequenceRunning_ = false;
    cometShown_ = false;
    // Without this, a point from a cancelled cast could be taken for the next one's.
    pointTakenAtCastStart_ = false;
    if (engine::GameObject* effect = cometEffect_.Get()) engine::Destroy(effect);
    cometEffect_ = {};
}

engine::Vector3 FrostCometSkillLogic::PredictedPosition(const BaseEnemyControl& target) const {
    const engine::Vector3 position = target.transform()->position();
    const PlayerControl* player = Player();
    const float speed = target.Stats().MovementSpeed;
    // Only a walking enemy is led. Writing the speed test as a negation also turns away a NaN
    // speed.
    if (player == nullptr || !target.IsInState(target.MovingState()) || !(speed > 0.0f)) return position;
    const engine::Vector3 hero = player->transform()->position();
    const engine::Vector3 toHero{hero.x - position.x, 0.0f, hero.z - position.z};
    const float distance = glm::length(toHero);
    // Also keeps the division below away from a zero length.
    if (distance <= kNoLeadDistance) return position;
    // An enemy stops at its attack distance, so the lead ends there too. At speed 2 it covers 0.8
    // in the fall; with the hero 5 away and an attack distance of 1.5 the lead is 0.8, but with
    // the hero 2 away it is cut to 0.5.
    const float lead = std::min(speed * kFallSeconds, std::max(distance - target.AttackDistance(), 0.0f));
    return position + toHero / distance * lead;
}

void FrostCometSkillLogic::ShowComet() {
    // Set before the early returns, so a missing prefab costs only the visual: the fall goes on
    // and the impact still comes.
    cometShown_ = true;
    PlaySound();
    const FrostCometSkill* config = Config();
    const engine::GameObject* prefab = config != nullptr ? config->ImpactVfxPrefab() : nullptr;
    if (prefab == nullptr) return;
    engine::GameObject* effect = engine::Instantiate(*prefab, impactPoint_, engine::IdentityRotation());
    if (effect == nullptr) return;
    if (config->ImpactVfxRenderOnTop()) SkillVfxInstance::SetRenderOnTop(effect);
    LandParticlesOnItsOwnPlane(*effect);
    // Templates sleep with their emitters stopped: the copy starts them.
    for (engine::ParticleSystem* particles : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->Play(engine::ParticleChildren::Exclude);
    engine::Destroy(effect, std::max(config->ImpactVfxLifetime(), kShortestEffectLifetime));
    cometEffect_ = effect;
}

void FrostCometSkillLogic::Impact() {
    const FrostCometSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    if (!impactPending_ || config == nullptr || stats == nullptr || player == nullptr) return;
    PlaySound();
    DamageInfo info{};
    // Worked out at the impact, so stats and upgrades gained since the cast count.
    info.Damage = config->GetHitDamage(stats, Runtime());
    info.KnockbackDistance = stats->KnockBack();
    // The attacker is the hero, while the area of the hit is centred on the impact point.
    info.AttackerPosition = player->transform()->position();
    info.Source = DamageSource::HeroSkill;
    DamageEnemiesInRange(impactPoint_, config->GetImpactRadius(Runtime()), info, false);
    impactPending_ = false;
}

}  // namespace game
