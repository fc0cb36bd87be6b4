/*
 * Runs a channelled beam skill: charge, channel, end. The cast callbacks place the charge effect
 * and remember where the target stood; Activate picks a target and opens the channel; Tick then
 * turns the beam, redraws it and deals damage until the time is up. Beam direction, last target
 * point and the critical roll are shared by these steps, so the drawn beam and the damaged strip
 * come from the same values. EndChannel is the one place where the channel closes, whether it runs
 * out in Tick or is cut off through OnCastEnd or Stop.
 */
#include "skills/heroes/qi_blast_skill.h"

#include <algorithm>
#include <cmath>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_refs.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/attack_range_ratio.h"
#include "skills/heroes/upgraded_stat.h"

namespace game {
namespace {

// A horizontal length at or below this has no direction.
constexpr float kMinFlatLength = 0.00001f;

// The unit horizontal part of v; zero when it has none.
engine::Vector3 FlatUnit(engine::Vector3 v) {
    const engine::Vector3 flat = engine::VectorMath::Flat(v);
    const float length = glm::length(flat);
    // Dividing by a near-zero length would give NaN or a meaningless direction, so callers get an
    // exact zero vector to test for and supply their own fallback.
    return length > kMinFlatLength ? flat / length : engine::Vector3(0.0f);
}

// The exact comparison is enough because FlatUnit returns either a unit vector or a literal zero.
bool IsZero(engine::Vector3 v) {
    return glm::dot(v, v) == 0.0f;
}

void FadeOutLoop(AudioClipName clip, float seconds) {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->FadeOutLoop(clip, seconds);
}

}  // namespace

int32_t QiBlastSkill::LoopAnimationStateHash() const {
    return engine::StateNameToId(loopAnimationState);
}

int32_t QiBlastSkill::EndAnimationStateHash() const {
    return engine::StateNameToId(endAnimationState);
}

engine::Quaternion QiBlastSkill::BeamVfxRotationOffset() const {
    return engine::VectorMath::Euler(beamVfxRotationOffset);
}

float QiBlastSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    // GetActiveTime returns this same value, so the beam's channel and the active phase have equal
    // length.
    return std::max(UpgradedStat(runtime, KeyDuration, duration), 0.01f);
}

float QiBlastSkill::GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const {
    return damagePercentPerTick * UpgradeMultiplier(runtime);
}

float QiBlastSkill::GetWidth(const AbilityRuntimeInstance* runtime) const {
    return std::max(UpgradedStat(runtime, KeyWidth, width), 0.01f);
}

float QiBlastSkill::GetLength(const AbilityRuntimeInstance* runtime, float attackRange) const {
    return UpgradedRangeFromRatio(runtime, KeyLengthRatio, lengthRatio, attackRange);
}

// The unupgraded values, the same fields that the getters above pass to the upgrade helpers as
// their base; an unknown key gives 0.
float QiBlastSkill::GetBaseStatValue(std::string_view key) const {
    if (key == KeyDuration) return duration;
    if (key == KeyWidth) return width;
    if (key == KeyLengthRatio) return lengthRatio;
    return 0;
}

std::vector<SkillDisplayStat> QiBlastSkill::GetBaseDisplayStats() const {
    // Base values without upgrades. The damage fraction is shown as a percentage: 0.3 per tick
    // reads as 30 "% / hit".
    return {SkillDisplayStat("Damage", damagePercentPerTick * 100.0f, "% / hit"),
            SkillDisplayStat("Duration", duration, "s"), SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

float QiBlastSkill::GetSpecialStatDisplayValue(std::string_view key, float value,
                                               const AbilityRuntimeInstance* runtime) const {
    return key == KeyLengthRatio ? AttackRangeRatioInMetres(runtime, value) : value;
}

std::string QiBlastSkill::GetSpecialStatDisplayUnit(std::string_view key) const {
    return key == KeyLengthRatio ? "m" : "";
}

int32_t QiBlastSkillLogic::LoopEndAnimationStateHash() const {
    const QiBlastSkill* config = Config();
    return config != nullptr ? config->EndAnimationStateHash() : 0;
}

void QiBlastSkillLogic::OnBind() {
    const QiBlastSkill* config = Config();
    const PlayerControl* player = Player();
    if (config == nullptr || player == nullptr) return;
    // Hero refs of another type leave both hands null, and PlaceChargeEffect then falls back to
    // the projectile spawn position.
    if (const auto* hands = dynamic_cast<const DualHandHeroRefs*>(player->HeroRefs())) {
        leftHand_ = hands->LeftHandSocket();
        rightHand_ = hands->RightHandSocket();
    }
    if (SkillVfxInstance* charge = SpawnVfx(config->WindupVfx())) {
        charge->SetActive(false);
        chargeEffect_ = charge->weak_from_this();
    }
    if (SkillVfxInstance* beam = SpawnVfx(config->BeamVfx())) {
        beam->SetActive(false);
        // Taken before PlaceBeam ever writes the scale. PlaceBeam multiplies this stored value and
        // not the current one, so repeated calls don't compound.
        if (beam->Transform() != nullptr) authoredBeamScale_ = beam->Transform()->localScale();
        beamEffect_ = beam->weak_from_this();
    }
}

void QiBlastSkillLogic::OnCastStart() {
    const QiBlastSkill* config = Config();
    loopEndRequested_ = false;
    // Kept so that Activate can look for a replacement near this spot if the target is gone by the
    // release. Without a target the previous point stays.
    if (const BaseEnemyControl* target = CurrentTarget()) lastTargetPoint_ = target->transform()->position();
    if (config == nullptr) return;
    PlayLoopSound(config->ChargeSound());
    chargeSoundOn_ = true;
}

void QiBlastSkillLogic::OnCastCharge(float timeToRelease) {
    const std::shared_ptr<SkillVfxInstance> charge = chargeEffect_.lock();
    if (!charge) return;
    // From here Tick moves the effect each frame until StopChargeEffect clears the flag.
    followingHands_ = true;
    // Placed before it is shown, so that it doesn't appear where the last cast left it.
    PlaceChargeEffect();
    if (timeToRelease > 0) {
        charge->PlayForDuration(timeToRelease);
    } else {
        charge->SetActive(true);
        charge->StopAndClear();
        charge->Play();
    }
}

engine::Vector3 QiBlastSkillLogic::VisualForward() const {
    const PlayerControl* player = Player();
    const engine::Transform* visual = player->VisualTransform();
    if (visual == nullptr) visual = player->transform();
    return visual->rotation() * engine::VectorMath::Forward;
}

// With both hands the effect sits at their midpoint, with one hand at that hand, with none at the
// projectile spawn position. It faces the hero's flattened forward, so a leaning visual doesn't
// tilt it.
void QiBlastSkillLogic::PlaceChargeEffect() const {
    const std::shared_ptr<SkillVfxInstance> charge = chargeEffect_.lock();
    const QiBlastSkill* config = Config();
    const PlayerControl* player = Player();
    if (!charge || charge->Transform() == nullptr || config == nullptr || player == nullptr) return;
    const engine::Transform* left = leftHand_.Get();
    const engine::Transform* right = rightHand_.Get();
    engine::Vector3 point = player->ProjectileSpawnPosition();
    if (left != nullptr && right != nullptr)
        point = (left->position() + right->position()) * 0.5f;
    else if (left != nullptr || right != nullptr)
        point = (left != nullptr ? left : right)->position();
    engine::Vector3 forward = FlatUnit(VisualForward());
    if (IsZero(forward)) forward = engine::VectorMath::Forward;
    const engine::Quaternion rotation = engine::VectorMath::LookRotation(forward);
    // The offset is turned with the hero: its z runs along his facing, not along the world axis.
    charge->Transform()->SetPosition(point + rotation * config->WindupVfx().Offset);
    charge->Transform()->SetRotation(rotation);
}

void QiBlastSkillLogic::StopChargeEffect() {
    followingHands_ = false;
    if (const std::shared_ptr<SkillVfxInstance> charge = chargeEffect_.lock()) {
        charge->StopAndClear();
        charge->SetActive(false);
    }
}

void QiBlastSkillLogic::FadeOutChargeSound() {
    const QiBlastSkill* config = Config();
    // The flag makes this run once per cast: Activate fades the loop at the release, and the later
    // call from OnCastEnd does nothing.
    if (!chargeSoundOn_ || config == nullptr) return;
    chargeSoundOn_ = false;
    FadeOutLoop(config->ChargeSound(), kChargeSoundFadeOut);
}

void QiBlastSkillLogic::Activate() {
    StopChargeEffect();
    BaseEnemyControl* target = CurrentTarget();
    if (target == nullptr || !target->IsActiveState()) target = NextTargetNear(lastTargetPoint_);
    // Done before the check below, so the charge loop also ends when there is no target to fire
    // at.
    FadeOutChargeSound();
    const QiBlastSkill* config = Config();
    if (config == nullptr || GetCombatStats() == nullptr || target == nullptr) {
        // No channel starts, but the hero still has to leave his loop, so the end state is played
        // and the request raised.
        RequestLoopEnd();
        return;
    }
    beamTarget_ = target;
    lastTargetPoint_ = target->transform()->position();
    // The beam starts pointing straight at the target; the turn limit applies only from Tick on.
    // The hero's facing is used when the target is directly above or below him.
    beamDirection_ = FlatDirectionTo(lastTargetPoint_, VisualForward());
    // Fixed for the whole channel, while length and width are read again on every placement and
    // damage tick.
    timeLeft_ = config->GetDuration(Runtime());
    // Zero makes the first Tick with a positive delta deal damage at once instead of waiting for
    // one interval.
    timeToNextTick_ = 0;
    channeling_ = true;
    // Rolled once per channel: either every tick of this beam is critical or none is.
    critical_ = RollCrit();
    if (config->DrawDebugArea())
        beamGizmo_ =
            engine::Ref<SkillAreaGizmo>(SkillAreaGizmo::CreateBeam(kAreaGizmoName, {0.0f, 1.0f, 1.0f, 1.0f}));
    PlayHeroState(config->LoopAnimationStateHash());
    PlayLoopSound(config->BeamLoopSound());
    beamSoundOn_ = true;
    // Needs the direction and the gizmo set above, and comes before playback so the effect starts
    // already in place and scaled.
    PlaceBeam();
    if (const std::shared_ptr<SkillVfxInstance> beam = beamEffect_.lock()) {
        if (config->BeamVfxStretchToDuration()) {
            beam->PlayForDuration(timeLeft_);
        } else {
            beam->SetActive(true);
            beam->StopAndClear();
            beam->Play();
        }
    }
}

// The search circle is centred on the hero, but the choice is by distance to the given point. The
// beam thus passes to an enemy beside the lost target, even if another stands closer to the hero.
// On equal distances the first one found wins.
BaseEnemyControl* QiBlastSkillLogic::NextTargetNear(engine::Vector3 point) const {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    const PlayerControl* player = Player();
    if (!enemies || player == nullptr) return nullptr;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(player->transform()->position(), EffectiveAttackRange(), *found);
    BaseEnemyControl* nearest = nullptr;
    float nearestDistance = 0;
    for (BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState() || !enemy->CanBeTargetedByProjectile())
            continue;
        const float distance = glm::distance(enemy->transform()->position(), point);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Always returns a unit vector on the ground plane: toward the point, else along the fallback,
// else world forward. Needs a player.
engine::Vector3 QiBlastSkillLogic::FlatDirectionTo(engine::Vector3 point, engine::Vector3 fallback) const {
    engine::Vector3 direction = FlatUnit(point - Player()->transform()->position());
    if (IsZero(direction)) direction = FlatUnit(fallback);
    return IsZero(direction) ? engine::VectorMath::Forward : direction;
}

// Turns the beam and the hero's visual together. Needs config and player, which Tick checks before
// calling.
void QiBlastSkillLogic::TurnToward(engine::Vector3 point, float deltaTime) {
    const QiBlastSkill* config = Config();
    PlayerControl* player = Player();
    const engine::Vector3 wanted = FlatDirectionTo(point, beamDirection_);
    if (config->TurnSpeed() > 0) {
        // The turn about up that carries the current direction onto the wanted one, at most a step.
        const float angle =
            std::atan2(glm::cross(beamDirection_, wanted).y, glm::dot(beamDirection_, wanted));
        // At 360 degrees per second and a frame of 0.05 s the step is 18 degrees, so a target 90
        // degrees away is reached in five frames.
        const float step = glm::radians(config->TurnSpeed() * deltaTime);
        const float turn = std::clamp(angle, -step, step);
        // Normalised again so that rounding over many frames doesn't change the length; the
        // projections in DamageTick rely on a unit vector.
        beamDirection_ = FlatUnit(engine::VectorMath::AngleAxis(glm::degrees(turn), engine::VectorMath::Up) *
                                  beamDirection_);
        if (IsZero(beamDirection_)) beamDirection_ = wanted;
    } else {
        beamDirection_ = wanted;
    }
    // The attack direction is locked to the beam's and the visual is set to it as well, so the
    // hero faces where the beam points.
    player->LockAttackDirection(beamDirection_);
    engine::Transform* visual = player->VisualTransform();
    if (visual == nullptr) visual = player->transform();
    visual->SetRotation(engine::VectorMath::LookRotation(beamDirection_));
}

void QiBlastSkillLogic::Tick(float deltaTime) {
    if (followingHands_) PlaceChargeEffect();
    const QiBlastSkill* config = Config();
    if (!channeling_ || config == nullptr || Player() == nullptr) return;
    timeLeft_ -= deltaTime;
    BaseEnemyControl* target = beamTarget_.Get();
    // With no replacement the beam keeps its last direction and goes on damaging what lies in it;
    // the search is repeated each frame.
    if (target == nullptr || !target->IsActiveState()) {
        target = NextTargetNear(lastTargetPoint_);
        beamTarget_ = target;
    }
    if (target != nullptr) {
        lastTargetPoint_ = target->transform()->position();
        TurnToward(lastTargetPoint_, deltaTime);
    }
    // After the turn and before the damage, so the beam is drawn along the direction the hits use.
    PlaceBeam();
    timeToNextTick_ -= deltaTime;
    if (timeToNextTick_ <= 0) {
        // Adding the interval keeps the remainder, so the average rate holds at uneven frame
        // times. With 0.2 s and a 0.5 s frame the timer goes 0, -0.5, -0.3: one hit now, and
        // another on the next frame.
        timeToNextTick_ += config->TickInterval();
        DamageTick();
    }
    // Checked after the damage, so a tick due on the last frame still lands.
    if (timeLeft_ <= 0) {
        EndChannel();
        RequestLoopEnd();
    }
}

void QiBlastSkillLogic::PlaceBeam() const {
    const QiBlastSkill* config = Config();
    const PlayerControl* player = Player();
    if (config == nullptr || player == nullptr) return;
    const engine::Vector3 origin = player->transform()->position();
    const float length = config->GetLength(Runtime(), EffectiveAttackRange());
    const float width = config->GetWidth(Runtime());
    const std::shared_ptr<SkillVfxInstance> beam = beamEffect_.lock();
    if (engine::Transform* transform = beam ? beam->Transform() : nullptr) {
        const engine::Quaternion rotation = engine::VectorMath::LookRotation(beamDirection_);
        const engine::Vector3 offset = config->BeamVfx().Offset;
        engine::Vector3 position = origin + rotation * offset;
        // The offset's z moves the start forward, so that much is taken off to keep the far end in
        // place: length 5 with z 1 and no length offset leaves 4.
        const float visible = std::max(length - offset.z + config->BeamVfxLengthOffset(), 0.01f);
        // An effect whose pivot is at its far end is moved forward by the visible length, so that
        // its body reaches back to the start.
        if (config->VfxAnchor() == BeamVfxAnchor::End) position += beamDirection_ * visible;
        transform->SetPosition(position);
        // The rotation offset is applied in the effect's own space and corrects only how the asset
        // is oriented; position and beam direction are unaffected.
        transform->SetRotation(rotation * config->BeamVfxRotationOffset());
        const float lengthFactor =
            config->BeamVfxAuthoredLength() > 0 ? visible / config->BeamVfxAuthoredLength() : 1.0f;
        const float widthFactor =
            config->BeamVfxAuthoredWidth() > 0
                ? std::max(width + config->BeamVfxWidthOffset(), 0.0f) / config->BeamVfxAuthoredWidth()
                : 1.0f;
        // The width factor goes on all three axes first, then the length axis is overwritten with
        // its own factor. With a visible length of 4 authored as 2, and a width of 1 authored as
        // 0.5, both factors are 2.
        engine::Vector3 scale = authoredBeamScale_ * widthFactor;
        const auto axis = static_cast<glm::length_t>(config->BeamVfxLengthAxis());
        if (axis >= 0 && axis < 3) scale[axis] = authoredBeamScale_[axis] * lengthFactor;
        transform->SetLocalScale(scale);
    }
    if (SkillAreaGizmo* gizmo = beamGizmo_.Get()) gizmo->SetBeam(origin, beamDirection_, length, width);
}

void QiBlastSkillLogic::DamageTick() const {
    const QiBlastSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    const PlayerControl* player = Player();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (config == nullptr || stats == nullptr || player == nullptr || !enemies) return;
    const engine::Vector3 origin = player->transform()->position();
    const float length = config->GetLength(Runtime(), EffectiveAttackRange());
    const float halfWidth = config->GetWidth(Runtime()) * 0.5f;
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime()) * CritMultiplier(critical_);
    info.AttackerPosition = origin;
    info.IsCritical = critical_;
    info.Source = DamageSource::HeroSkill;
    ListPool<BaseEnemyControl*>::Lease found;
    // The range is widened by half the width so the circle covers the strip's far corners. For
    // length 4 and width 1 a corner lies about 4.03 away, within 4.5.
    enemies->GetEnemiesInRange(origin, length + halfWidth, *found);
    for (BaseEnemyControl* enemy : *found) {
        // Unlike the target search, this doesn't ask whether projectiles can target the enemy, so
        // the beam can hit enemies it would never aim at.
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        const engine::Vector3 offset = engine::VectorMath::Flat(enemy->transform()->position() - origin);
        const float along = glm::dot(offset, beamDirection_);
        // Splits the offset into a part along the beam and the rest across it. For length 4 and
        // width 1 an enemy 3 ahead and 0.4 aside is hit; one 0.6 aside, or behind the hero, is
        // not. Only the enemy's position counts, not its size.
        if (along < 0 || along > length || glm::length(offset - beamDirection_ * along) > halfWidth) continue;
        enemy->TakeDamage(info);
    }
}

void QiBlastSkillLogic::PlayHeroState(int32_t stateHash) const {
    const PlayerControl* player = Player();
    PlayerAnimator* animator = player != nullptr ? player->GetPlayerAnimator() : nullptr;
    if (engine::anim::Animator* engineAnimator = animator != nullptr ? animator->Animator() : nullptr)
        engineAnimator->CrossFade(stateHash, kStateTransition);
}

void QiBlastSkillLogic::RequestLoopEnd() {
    const QiBlastSkill* config = Config();
    // The end state is cross-faded in only once; repeating it would restart the animation.
    // OnCastStart and OnCastEnd clear the flag.
    if (loopEndRequested_ || config == nullptr) return;
    loopEndRequested_ = true;
    PlayHeroState(config->EndAnimationStateHash());
}

void QiBlastSkillLogic::EndChannel() {
    // Makes the call harmless when no channel is open, such as from OnCastEnd after Tick has
    // already closed it.
    if (!channeling_) return;
    channeling_ = false;
    beamTarget_ = {};
    const QiBlastSkill* config = Config();
    if (beamSoundOn_ && config != nullptr) {
        beamSoundOn_ = false;
        FadeOutLoop(config->BeamLoopSound(), config->BeamSoundFadeOutTime());
    }
    if (AbilityRuntimeInstance* runtime = Runtime()) runtime->EndActivePhase();
    // The effect is only hidden, since OnBind makes it once for all casts, while the gizmo is
    // created per channel and so destroyed.
    if (const std::shared_ptr<SkillVfxInstance> beam = beamEffect_.lock()) {
        beam->StopAndClear();
        beam->SetActive(false);
    }
    if (SkillAreaGizmo* gizmo = beamGizmo_.Get()) engine::Destroy(gizmo->gameObject());
    beamGizmo_ = {};
}

void QiBlastSkillLogic::OnCastEnd() {
    StopChargeEffect();
    FadeOutChargeSound();
    EndChannel();
    // Cleared last, so a cast that was cut off doesn't leave a request behind for the next one.
    loopEndRequested_ = false;
}

void QiBlastSkillLogic::Stop() {
    OnCastEnd();
}

}  // namespace game
