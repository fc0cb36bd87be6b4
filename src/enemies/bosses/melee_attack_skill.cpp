#include "enemies/bosses/melee_attack_skill.h"

#include <algorithm>

#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/i_boss_skill_host.h"
#include "enemies/enemy_animator.h"
#include "engine/anim/animator.h"

namespace game {
namespace {

constexpr float kMinimumDuration = 0.1f;
// A clip counts as still playing until one and a half play-throughs.
constexpr float kClipPlayingUntil = 1.5f;

}  // namespace

std::shared_ptr<MeleeAttackSkillConfig> MeleeAttackSkillConfig::CreateFallback(std::string animState) {
    auto config = std::make_shared<MeleeAttackSkillConfig>();
    config->animState = std::move(animState);
    return config;
}

void MeleeAttackSkill::OnSetup() {
    const MeleeAttackSkillConfig* config = Config();
    stateHash = config != nullptr ? ToStateHash(config->animState) : 0;
}

void MeleeAttackSkill::Begin(engine::Vector3 playerPosition) {
    const MeleeAttackSkillConfig* config = Config();
    const float duration = config != nullptr ? config->duration : 0.0f;
    timeLeft = duration > 0 ? duration : std::max(kMinimumDuration, host->Stats().RatePunch);
    if (config != nullptr && config->facePlayerOnBegin)
        BossCombatUtility::FacePosition(host->Transform(), playerPosition);
    EnemyAnimator* animator = host->GetEnemyAnimator();
    if (config != nullptr && config->setStill && animator != nullptr) animator->SetFloat("vel", 0);
    if (stateHash != 0) host->PlayAnimation(stateHash);
}

BossSkillStatus MeleeAttackSkill::Tick(float deltaTime, engine::Vector3 /*playerPosition*/) {
    timeLeft -= deltaTime;
    if (timeLeft > 0) return BossSkillStatus::Running;
    return IsClipPlaying() ? BossSkillStatus::Running : BossSkillStatus::Completed;
}

void MeleeAttackSkill::OnAnimationEvent(BossAnimEvent animEvent) {
    if (animEvent != BossAnimEvent::NormalDamage) return;
    const MeleeAttackSkillConfig* config = Config();
    host->ApplyAttackHit(config != nullptr ? config->damageMultiplier : 1.0f);
}

bool MeleeAttackSkill::IsClipPlaying() const {
    const EnemyAnimator* driver = host->GetEnemyAnimator();
    const engine::anim::Animator* animator = driver != nullptr ? driver->Animator() : nullptr;
    if (animator == nullptr || stateHash == 0) return false;
    const engine::anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return state.IsName(stateHash) && state.normalizedTime < kClipPlayingUntil;
}

}  // namespace game
