#include "hero/logic/hero_base_logic.h"

#include <string_view>
#include <utility>

#include "core/pool/pool_holder.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "engine/platform/random.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// The member's name, as pool keys spell it; "" for a value outside the enumeration.
std::string_view LogicTypeName(HeroLogicType type) {
    switch (type) {
        case HeroLogicType::None:
            return "None";
        case HeroLogicType::Samurai:
            return "Samurai";
        case HeroLogicType::Bow:
            return "Bow";
        case HeroLogicType::Scarf:
            return "Scarf";
        case HeroLogicType::Mage:
            return "Mage";
        case HeroLogicType::Gunner:
            return "Gunner";
        case HeroLogicType::QiMaster:
            return "QiMaster";
        case HeroLogicType::Windy:
            return "Windy";
        case HeroLogicType::Thundercaller:
            return "Thundercaller";
        case HeroLogicType::Ninja:
            return "Ninja";
    }
    return "";
}

}  // namespace

HeroBaseLogic::HeroBaseLogic(HeroLogicType logicType) : DataWithOption<HeroLogicType>(logicType) {}
HeroBaseLogic::~HeroBaseLogic() = default;

void HeroBaseLogic::Bind(PlayerControl* player) {
    Player = player;
    OnBind();
}

void HeroBaseLogic::InitStates() {
    if (Player == nullptr) return;
    basicAttackState_ = std::make_unique<PlayerBasicAttackState>(*Player);
    OnInitStates();
}

bool HeroBaseLogic::IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown) {
    return basicAttackOffCooldown && Player != nullptr && targetDistance <= Player->EffectiveAttackRange();
}

void HeroBaseLogic::SelectAndExecuteNextAction() {
    if (Player == nullptr) return;
    const BaseEnemyControl* target = Player->CurrentTarget();
    if (target == nullptr) {
        Player->ChangeState(Player->IdleState());
        return;
    }
    const float distance = glm::distance(target->transform()->position(), Player->transform()->position());
    if (distance <= Player->EffectiveAttackRange() && Player->IsBasicAttackReady() && basicAttackState_)
        Player->ChangeState(basicAttackState_.get());
    else
        Player->ChangeState(Player->IdleState());
}

int32_t HeroBaseLogic::IdleAnimationStateHash() const {
    return AnimationLibHash::Idle;
}

int32_t HeroBaseLogic::GetBasicAttackAnimationStateHash() const {
    return AnimationLibHash::DefaultShoot_execute;
}

float HeroBaseLogic::BasicAttackFallbackAnimationDuration() const {
    return Player != nullptr ? Player->EffectiveAttackInterval() : 1.0f;
}

void HeroBaseLogic::PerformBasicAttackHit(const std::vector<BaseEnemyControl*>& targets, int hitIndex) {
    if (hitIndex == 0) PerformBasicAttack(targets);
}

bool HeroBaseLogic::TryBeginBasicAttackFollowUpAnimation(int32_t& stateHash) {
    stateHash = 0;
    return false;
}

void HeroBaseLogic::PlayBasicAttackSound() {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_player_attack);
}

std::string HeroBaseLogic::ProjectilePoolPrefix() const {
    return std::string(LogicTypeName(type));
}

float HeroBaseLogic::RollBasicAttackDamage(const BasicAttackModifier& modifier, bool& isCritical) const {
    isCritical = false;
    const CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    if (stats == nullptr) return 0;
    // The draw excludes 1, so a chance of 100 percent crits on every roll.
    isCritical = engine::Random::Shared().NextDouble() < static_cast<double>(stats->CriticalChange) / 100.0;
    return stats->DamagePunch * (isCritical ? stats->CriticalDamage : 1.0f) * modifier.DamageMultiplier;
}

PoolHolder* HeroBaseLogic::ProjectilePool() {
    return PoolHolder::Instance().Get();
}

float HeroBaseLogic::ProjectileSpeed() const {
    return 24.0f;
}

KazekiriProjectile* HeroBaseLogic::LaunchProjectile(ProjectileLaunch launch) {
    const CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    PoolHolder* pool = ProjectilePool();
    if (stats == nullptr || pool == nullptr) return nullptr;
    KazekiriProjectile* projectile =
        pool->Get(launch.prefab, nullptr, launch.position, engine::IdentityRotation(), launch.poolKey);
    if (projectile == nullptr) return nullptr;
    projectile->Init({.direction = launch.direction,
                      .speed = ProjectileSpeed(),
                      .damage = launch.damage,
                      .knockbackDistance = stats->KnockBack,
                      .attackerPosition = Player->transform()->position(),
                      .maxRange = launch.maxRange,
                      .maxTargets = launch.maxTargets,
                      .poolKey = launch.poolKey,
                      .assignedTarget = launch.assignedTarget,
                      .isCritical = launch.isCritical,
                      .hitCallback = std::move(launch.hitCallback),
                      .canHitTarget = std::move(launch.canHitTarget),
                      .returnOnRejectedEnemy = launch.returnOnRejectedEnemy,
                      .damageSource = launch.damageSource,
                      .visualScale = launch.visualScale});
    return projectile;
}

}  // namespace game
