/*
 * Chooses what a hero does next and provides the default basic attack, sound, damage roll and
 * projectile launch that concrete weapon logics build on. Bind stores the hero, InitStates then
 * creates the attack and cast states, and SelectAndExecuteNextAction switches the hero between
 * those and idle. Skills are tried before the basic attack, in the order of ExclusiveSkills, which
 * is refreshed from the hero configuration when the skill database changes version. Animation
 * events of a skill pass through here to the cast state, but only while a matching skill is being
 * cast. Most methods cope with a missing hero, stats or manager by returning a neutral result.
 */
#include "hero/logic/hero_base_logic.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "config/config_holder.h"
#include "config/hero_database.h"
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
#include "hero/states/player_skill_cast_state.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_logic_factory.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// The member's name, as pool keys spell it; "" for a value outside the enumeration.
std::string_view LogicTypeName(HeroLogicType type) {
    // These strings become part of pool keys, so changing one changes the keys built from it. A
    // new enumerator needs its own case, or its prefix is empty.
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
// Defined here because the header only forward-declares the two state classes, and unique_ptr
// needs the complete types to delete them.
HeroBaseLogic::~HeroBaseLogic() = default;

engine::Task<void> HeroBaseLogic::PrewarmProjectilesAsync(engine::CancellationToken /*cancellationToken*/) {
    co_return;
}

void HeroBaseLogic::Bind(PlayerControl* player) {
    Player = player;
    // Runs after Player is set, so overrides can already use the hero.
    OnBind();
}

// The states take the hero by reference, so Bind has to come first; without a hero nothing is
// created and the state getters return null. Assigning new states destroys the old ones, so
// pointers to those must not be used afterwards. OnInitStates comes last and can reach the new
// states.
void HeroBaseLogic::InitStates() {
    if (Player == nullptr) return;
    basicAttackState_ = std::make_unique<PlayerBasicAttackState>(*Player);
    skillCastState_ = std::make_unique<PlayerSkillCastState>(*Player);
    OnInitStates();
}

// --- Skill choice ---

bool HeroBaseLogic::SupportsAbility(const BaseAbilities* ability) const {
    return ability != nullptr && ability->SkillType != SkillType::None &&
           SkillLogicFactory::Has(ability->SkillType);
}

void HeroBaseLogic::SyncExclusiveSkills() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const HeroConfig* config = Player != nullptr ? Player->GetHeroConfig() : nullptr;
    if (!holder || !holder->SkillDatabase || config == nullptr) return;
    const int version = holder->SkillDatabase->Version();
    // The remembered version starts at 0, so nothing is copied while the database reports 0. It is
    // updated only after the holder, database and configuration were all found, so a call that
    // came too early is simply repeated by the next one.
    if (version == exclusiveSkillsVersion_) return;
    exclusiveSkillsVersion_ = version;
    ExclusiveSkills = config->ExclusiveSkills();
}

// List order is priority: the first skill to pass every check wins, even if a later one is ready
// too. It reads ExclusiveSkills as last synchronised and changes nothing.
AbilityRuntimeInstance* HeroBaseLogic::GetReadySkill(float targetDistance) const {
    const engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance();
    const CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    if (!manager || stats == nullptr) return nullptr;
    for (const std::shared_ptr<BaseAbilities>& ability : ExclusiveSkills) {
        if (!ability || ability->CastMode == SkillCastMode::Passive || !SupportsAbility(ability.get()))
            continue;
        if (std::find(stats->SkillAttached().begin(), stats->SkillAttached().end(), ability) ==
            stats->SkillAttached().end())
            continue;
        AbilityRuntimeInstance* instance = manager->GetRuntimeInstance(ability.get(), Player->gameObject());
        if (instance == nullptr || !instance->IsReady()) continue;
        const SkillBaseLogic* logic = instance->Logic();
        if (logic == nullptr || !logic->CanSelect()) continue;
        // A skill out of range does not end the search. At distance 6, a first skill with range 5
        // is passed over and a second with range 8 is returned.
        if (targetDistance > logic->GetCastRange(Player->EffectiveAttackRange())) continue;
        return instance;
    }
    return nullptr;
}

// Does not synchronise the skills itself, so it answers from the list of the last
// SyncExclusiveSkills.
bool HeroBaseLogic::IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown) {
    if (Player == nullptr || Player->IsChannelingSkill()) return false;
    if (GetReadySkill(targetDistance) != nullptr) return true;
    return basicAttackOffCooldown && targetDistance <= Player->EffectiveAttackRange();
}

void HeroBaseLogic::SelectAndExecuteNextAction() {
    if (Player == nullptr) return;
    // Must precede GetReadySkill, so the choice below uses the current configuration.
    SyncExclusiveSkills();
    const BaseEnemyControl* target = Player->CurrentTarget();
    // A ready skill is not cast without a target, because its range check needs a distance.
    if (target == nullptr || Player->IsChannelingSkill()) {
        Player->ChangeState(Player->IdleState());
        return;
    }
    // The straight-line distance between the two positions, height included.
    const float distance = glm::distance(target->transform()->position(), Player->transform()->position());
    AbilityRuntimeInstance* skill = GetReadySkill(distance);
    if (skill == nullptr) {
        if (distance <= Player->EffectiveAttackRange() && Player->IsBasicAttackReady() && basicAttackState_)
            Player->ChangeState(basicAttackState_.get());
        else
            Player->ChangeState(Player->IdleState());
        return;
    }
    // Skills with a cast go through the state, which must know its instance before the hero tries
    // to enter it. Passive skills never get this far, as GetReadySkill filters them out.
    if (skill->Config()->CastMode != SkillCastMode::Instant) {
        if (skillCastState_) {
            skillCastState_->SetSkillInstance(skill);
            Player->TryStartSkillState(skillCastState_.get());
        }
        return;
    }
    // An instant skill has no state of its own, so the hero goes to idle after it. If the trigger
    // is refused, his state is left as it was.
    if (Player->TryTriggerSkill(skill)) Player->ChangeState(Player->IdleState());
}

bool HeroBaseLogic::IsCastingSkill() const {
    return skillCastState_ && Player != nullptr && Player->CurrentState() == skillCastState_.get();
}

bool HeroBaseLogic::IsCastingSkillOfType(SkillType skillType) const {
    if (!IsCastingSkill()) return false;
    // None acts as a wildcard here and matches whatever is being cast.
    if (skillType == SkillType::None) return true;
    const AbilityRuntimeInstance* instance = skillCastState_->SkillInstance();
    return instance != nullptr && instance->Config() && instance->Config()->SkillType == skillType;
}

// An event that arrives after the cast has ended, or while a skill of another type is being cast,
// is dropped. This also guarantees that skillCastState_ exists when it is used; the two methods
// below work the same way.
void HeroBaseLogic::OnSkillAnimationHit(SkillType expected) {
    if (IsCastingSkillOfType(expected)) skillCastState_->OnAnimationHit();
}

void HeroBaseLogic::OnSkillChargeAnimation(SkillType expected) {
    if (IsCastingSkillOfType(expected)) skillCastState_->OnChargeAnimationHit();
}

void HeroBaseLogic::OnSkillLoopEndAnimation(SkillType expected) {
    if (IsCastingSkillOfType(expected)) skillCastState_->OnLoopEndAnimationHit();
}

// A hash of 0 means the skill has no cast animation of its own.
int32_t HeroBaseLogic::GetSkillAnimationStateHash(const BaseAbilities* skill) const {
    if (skill != nullptr && skill->CastAnimationStateHash() != 0) return skill->CastAnimationStateHash();
    return DefaultSkillAnimationStateHash();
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
    // Cleared so that the caller does not read a leftover hash after a false result.
    stateHash = 0;
    return false;
}

void HeroBaseLogic::PlayBasicAttackSound() {
    const engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound) return;
    if (Player != nullptr) {
        const BasicAttackModifier modifier = Player->GetBasicAttackModifier();
        // The flag decides, not the clip, so an override is played whatever its value and the
        // configured sound is skipped.
        if (modifier.HasSoundOverride) {
            sound->PlayOneShot(modifier.SoundOverride);
            return;
        }
    }
    const HeroConfig* config = Player != nullptr ? Player->GetHeroConfig() : nullptr;
    sound->PlayOneShot(config != nullptr && config->BasicAttackSound() != AudioClipName::None
                           ? config->BasicAttackSound()
                           : AudioClipName::sfx_player_attack);
}

std::string HeroBaseLogic::ProjectilePoolPrefix() const {
    return std::string(LogicTypeName(type));
}

float HeroBaseLogic::RollBasicAttackDamage(const BasicAttackModifier& modifier, bool& isCritical) const {
    // Set before the early return, so the caller's flag is defined even without stats.
    isCritical = false;
    const CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    if (stats == nullptr) return 0;
    // The draw excludes 1, so a chance of 100 percent crits on every roll.
    isCritical = engine::Random::Shared().NextDouble() < static_cast<double>(stats->CriticalChange()) / 100.0;
    // CriticalDamage is a factor, not a bonus. With punch 20, chance 25, critical factor 1.5 and
    // modifier 1.2, a draw of 0.10 is below 0.25 and gives 20 × 1.5 × 1.2 = 36; a draw of 0.60
    // gives 24.
    return stats->DamagePunch() * (isCritical ? stats->CriticalDamage() : 1.0f) * modifier.DamageMultiplier;
}

PoolHolder* HeroBaseLogic::ProjectilePool() {
    return PoolHolder::Instance().Get();
}

float HeroBaseLogic::ProjectileSpeed() const {
    const HeroConfig* config = Player != nullptr ? Player->GetHeroConfig() : nullptr;
    // The floor keeps a configured speed of 0 or less from producing a projectile that stands
    // still or flies backwards.
    return config != nullptr ? std::max(config->ProjectileSpeed(), 0.01f) : 24.0f;
}

// Takes the launch by value so that its callbacks can be moved into the projectile. Callers have
// to accept a null result.
KazekiriProjectile* HeroBaseLogic::LaunchProjectile(ProjectileLaunch launch) {
    const CombatStats* stats = Player != nullptr ? Player->GetCombatStats() : nullptr;
    PoolHolder* pool = ProjectilePool();
    // Checked before the pool is asked, so no projectile is taken out and then left without a
    // flight.
    if (stats == nullptr || pool == nullptr) return nullptr;
    KazekiriProjectile* projectile =
        pool->Get(launch.prefab, nullptr, launch.position, engine::IdentityRotation(), launch.poolKey);
    if (projectile == nullptr) return nullptr;
    // The attacker position is the hero's own, which can differ from launch.position, for example
    // when the shot leaves from a hand. Speed and knockback are read now, at launch. The pool key
    // is passed on because the projectile returns to the pool it came from.
    projectile->Init({.direction = launch.direction,
                      .speed = ProjectileSpeed(),
                      .damage = launch.damage,
                      .knockbackDistance = stats->KnockBack(),
                      .attackerPosition = Player->transform()->position(),
                      .maxRange = launch.maxRange,
                      .maxTargets = launch.maxTargets,
                      .poolKey = launch.poolKey,
                      .assignedTarget = launch.assignedTarget,
                      .isCritical = launch.isCritical,
                      .hitCallback = std::move(launch.hitCallback),
                      .canHitTarget = std::move(launch.canHitTarget),
                      .returnOnRejectedEnemy = launch.returnOnRejectedEnemy,
                      .feedbackConfig = Player->GetHeroConfig(),
                      .damageSource = launch.damageSource,
                      .visualScale = launch.visualScale});
    return projectile;
}

}  // namespace game
