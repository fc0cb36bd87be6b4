/*
 * Runs one enemy's life on a pooled object: set-up, stats, state machine, damage, healing and
 * animation hits. baseStats holds the configured values, and enemyStats is the working copy that
 * scaling, extras and damage change. Init must succeed before the enemy can register; ResetToBase
 * restores the base values, so scaling and extras have to follow it. Each frame OnUpdate drives
 * the current state, while hits enter through TakeDamage and reach the die state through
 * ChangeState. Enabled enemies also sit as raw pointers in one shared list, which they leave on
 * disable, destroy and destruction.
 */
#include "enemies/base_enemy_control.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/sound/sound_manager.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/enemy_imported_animation_actions.h"
#include "enemies/ranged/i_enemy_ranged_attack_controller.h"
#include "enemies/states/base_enemy_attack_state.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_named_attack_state.h"
#include "enemies/states/enemy_reaction_states.h"
#include "engine/anim/state_name_hash.h"
#include "run/collision/custom_collision_manager.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

constexpr float kAnimationBlend = 0.05f;
constexpr float kNamedAttackBlend = 0.1f;

// An empty string counts as blank, because all_of is true for an empty range. The cast is needed
// since isspace is undefined for negative char values.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// True without a run manager; otherwise in Loop, with no death sequence and a multiplier above 0.
bool IsCombatRunning() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (!manager) return true;
    return manager->CurrentState() == GameplayState::Loop && !manager->IsPlayerDeathSequenceRunning() &&
           manager->TimeMulti() > 0;
}

}  // namespace

BaseEnemyControl::BaseEnemyControl() = default;

// The states hold a reference to their own enemy, so they cannot be shared with a copy; Init
// builds new ones. The links are copied as they stand and wait for OnCloned to remap them.
BaseEnemyControl::BaseEnemyControl(const BaseEnemyControl& other)
    : engine::Behaviour(other),
      IDamageable(other),
      enemyAnimator(other.enemyAnimator),
      customCollider(other.customCollider),
      dropSpawnPoint(other.dropSpawnPoint),
      normalAttackStateName(other.normalAttackStateName),
      hitVfxPrefab(other.hitVfxPrefab),
      deathVisual(other.deathVisual),
      deathVfx(other.deathVfx),
      botAnimatorController(other.botAnimatorController),
      botAnimator(other.botAnimator),
      botVisualRoot(other.botVisualRoot),
      legacyVisualRoot(other.legacyVisualRoot),
      enemyHealthBar(other.enemyHealthBar) {}

// The shared list holds raw pointers, so an entry left here would dangle.
BaseEnemyControl::~BaseEnemyControl() {
    LeaveActiveSet();
}

// botAnimatorController is left out: it is a shared asset held by shared_ptr, not a link into the
// cloned objects.
void BaseEnemyControl::OnCloned(const engine::CloneMap& clones) {
    enemyAnimator.Remap(clones);
    customCollider.Remap(clones);
    dropSpawnPoint.Remap(clones);
    hitVfxPrefab.Remap(clones);
    deathVisual.Remap(clones);
    deathVfx.Remap(clones);
    botAnimator.Remap(clones);
    botVisualRoot.Remap(clones);
    legacyVisualRoot.Remap(clones);
    enemyHealthBar.Remap(clones);
}

void BaseEnemyControl::OnTransformParentChanged() {
    // Zero means unresolved. A resolved value has NameFlagsResolved set and so is at least 1; the
    // next read walks the new parents.
    hierarchyNameFlags = 0;
}

// A caller that walks the copy is not disturbed when an enemy enabled or disabled on the way
// changes activeEnemies.
void BaseEnemyControl::CopyActiveTo(std::vector<BaseEnemyControl*>& destination) {
    destination.clear();
    destination.insert(destination.end(), activeEnemies.begin(), activeEnemies.end());
}

// Erasing an absent pointer does nothing, so OnDisable, OnDestroy and the destructor can all call
// this for the same enemy.
void BaseEnemyControl::LeaveActiveSet() {
    std::erase(activeEnemies, this);
}

EnemyAnimator* BaseEnemyControl::GetEnemyAnimator() const {
    return enemyAnimator.Get();
}

std::string BaseEnemyControl::NormalAttackStateName() const {
    return IsBlank(normalAttackStateName) ? std::string(DefaultAttackStateName) : normalAttackStateName;
}

int32_t BaseEnemyControl::NormalAttackStateHash() const {
    std::string name = NormalAttackStateName();
    // The name is compared on every call because the field can change and the name method can be
    // overridden. The separate flag is needed since 0 could be a real hash.
    if (!attackHashCached || name != cachedAttackStateName) {
        cachedAttackStateHash = engine::StateNameToId(name);
        cachedAttackStateName = std::move(name);
        attackHashCached = true;
    }
    return cachedAttackStateHash;
}

bool BaseEnemyControl::IsAvailableForProjectileTargeting() const {
    return IsActiveState();
}

bool BaseEnemyControl::CanBeTargetedByProjectile() const {
    // Shots already on their way count as dealt: with 50 health and 50 reserved the enemy is
    // refused, with 49 reserved it is still a target.
    return IsAvailableForProjectileTargeting() && enemyStats.Health > reservedProjectileDamage;
}

bool BaseEnemyControl::UsesHeavyEnemyHitRules() const {
    return IsBossByName() || IsEliteByName();
}

void BaseEnemyControl::OnEnable() {
    PetLifetimeVersion += 1;
    // Keeps one entry per enemy, so a walk over the list does not visit it twice.
    if (std::find(activeEnemies.begin(), activeEnemies.end(), this) == activeEnemies.end()) {
        activeEnemies.push_back(this);
    }
    isActiveField = true;
    RestoreDeathVisual();
}

// Drops what belongs to the life that ends, so that a pooled instance does not carry it into the
// next one. A waiting stun is not cleared here; ResetToBase does that.
void BaseEnemyControl::OnDisable() {
    LeaveActiveSet();
    isActiveField = false;
    ClearPendingProjectileDamageReservations();
    activeDotEffects.clear();
    ClearMovementSlow();
    StopHitVfx();
    HideStunVfx();
}

void BaseEnemyControl::OnDestroy() {
    // The engine has run OnDisable already: an enemy destroyed while it fought is one whose object is
    // still active (the die state and the pool switch the object off).
    const bool wasAlive = enabled() && gameObject()->activeInHierarchy() && !IsDying();
    LeaveActiveSet();
    engine::Ref<EnemiesController> registry = EnemiesController::Instance();
    if (!registry) return;
    if (wasAlive) registry->OnEnemyRemovedWithoutDeath();
    registry->UnregisterEnemy(this);
}

void BaseEnemyControl::Init(const EnemyConfigs* config, float stageAttackDistance) {
    ResolveBotVisual();
    if (!isInitialized) {
        const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
        combatEnvironment = manager ? manager->environmentControl : engine::Ref<EnvironmentControl>();
        EnsureAnimationDamageEventReceiver();
        // Room for the shooters that usually aim at one enemy together: reserving allocates nothing then.
        projectileDamageReservations.reserve(kProjectileReservationRoom);
        // Without a collider Init stops here, before stats and states, and isInitialized stays
        // false. The next Init therefore repeats this whole block.
        if (!customCollider) return;
        customCollider->SetCollisionFiltering(CustomCollisionLayer::Enemy,
                                              CustomCollisionLayer::PlayerProjectile);
        customCollider->SetEnemyOwner(this);
        isInitialized = true;
        CacheDeathVfxParticles();
    }

    // A pooled instance may come back for another kind: its configuration is read on every call.
    const float range =
        config != nullptr && config->AttackRange > 0 ? config->AttackRange : stageAttackDistance;
    if (config != nullptr) {
        economyDrops = config->EconomyDrops;
        AttackStatusEffect = config->AttackStatusEffect;
        // The values are positional and must keep the field order of EnemyStats, with the range
        // last. A configured range of 0 has already been replaced by the stage's distance.
        baseStats = {config->Health,    config->Damage,     config->MovementSpeed,
                     config->RatePunch, config->HightForce, range};
    } else {
        economyDrops.clear();
        AttackStatusEffect.reset();
        baseStats = {1, 1, 1, 1, 0, range};
    }
    SetStatsFromBase();

    // The states are made once and kept through every reuse. A later Init only refreshes the
    // stats; putting the enemy back into idle is left to ResetToBase. Registration comes last,
    // when the enemy already has a state to update.
    if (!statesCreated) {
        statesCreated = true;
        InitStates();
        currentState = idleState.get();
        if (currentState != nullptr) currentState->Enter();
        RegisterToSystem();
    }
}

void BaseEnemyControl::SetStatsFromBase() {
    enemyStats = baseStats;
    attackDistance = baseStats.AttackRange;
    SetMaxHealthFromCurrent();
    PushAttackSpeedToAnimator();
}

// Has to follow each deliberate change of the starting health: it makes the present value the full
// one, so calling it on a wounded enemy would lower the cap that Heal uses.
void BaseEnemyControl::SetMaxHealthFromCurrent() {
    maxHealth = enemyStats.Health;
    if (enemyHealthBar) enemyHealthBar->Initialize(enemyStats.Health, enemyStats.Health);
}

void BaseEnemyControl::PushAttackSpeedToAnimator() {
    if (enemyAnimator) enemyAnimator->SetAttackSpeed(enemyStats.AttackSpeedFactor());
}

// An override may leave a state null: ChangeState then ignores the request and IsInState answers
// false for it.
void BaseEnemyControl::InitStates() {
    idleState = std::make_unique<EnemyIdleState>(*this);
    movingState = std::make_unique<EnemyMovingState>(*this);
    attackState = CreateAttackState();
    takeDamageState = std::make_unique<EnemyTakeDamageState>(*this);
    dieState = std::make_unique<EnemyDieState>(*this);
    knockedUpState = std::make_unique<EnemyKnockedUpState>(*this);
    stunnedState = std::make_unique<EnemyStunnedState>(*this);
}

std::unique_ptr<BaseEnemyAttackState> BaseEnemyControl::CreateAttackState() {
    // Chosen once, when the states are made. Changing the name later affects the clip and the hash
    // but not the type of the attack state.
    if (IsBlank(normalAttackStateName)) return std::make_unique<BaseEnemyAttackState>(*this);
    return std::make_unique<EnemyNamedAttackState>(*this);
}

void BaseEnemyControl::ResetToBase() {
    // Cleared before the stats are copied, so whatever this writes to the speed is replaced by the
    // base value below.
    ClearMovementSlow();
    pendingStunDuration = 0;
    enemyStats = baseStats;
    attackDistance = baseStats.AttackRange;
    ClearPendingProjectileDamageReservations();
    activeDotEffects.clear();
    if (knockedUpState) knockedUpState->RestoreVisual();
    HideStunVfx();
    RestoreDeathVisual();
    SetMaxHealthFromCurrent();
    PushAttackSpeedToAnimator();
    RegisterToSystem();
    // No exit of the state that was current: the steps above stand in for the stun's and knock-up's.
    if (idleState) {
        currentState = idleState.get();
        enteringState = nullptr;
        // Enter runs even if idle was already the current state, so each life starts idle afresh.
        currentState->Enter();
    }
}

void BaseEnemyControl::ApplyStatScaling(float healthMultiplier, float attackMultiplier,
                                        float baseHealthOverride, float baseAttackOverride) {
    // With a base health of 100 and a multiplier of 1.5 the enemy gets 150; an override of 200
    // makes it 300. A negative multiplier counts as 0. Speed, punch rate and range are not
    // touched.
    const float baseHealth = baseHealthOverride > 0 ? baseHealthOverride : baseStats.Health;
    const float baseAttack = baseAttackOverride > 0 ? baseAttackOverride : baseStats.Damage;
    enemyStats.Health = std::max(healthMultiplier, 0.0f) * baseHealth;
    enemyStats.Damage = std::max(attackMultiplier, 0.0f) * baseAttack;
    SetMaxHealthFromCurrent();
}

void BaseEnemyControl::ApplyStatsExtra(const EnemyStatsExtra* statsExtra) {
    if (statsExtra == nullptr) return;
    // Health and damage are added to the current, possibly scaled values, while speed and punch
    // rate start again from baseStats. A second call therefore stacks the first two only. Example:
    // health 100 with an extra of -150 gives max(10, 1, -50) = 10, and health 5 with -5 gives 1.
    // The slow goes first because the speed is rewritten below.
    ClearMovementSlow();
    // A negative extra never takes more than 90% off, and health never drops below 1 here.
    enemyStats.Health =
        std::max({0.1f * enemyStats.Health, 1.0f, enemyStats.Health + statsExtra->HealthExtra});
    enemyStats.Damage = std::max(0.1f * enemyStats.Damage, enemyStats.Damage + statsExtra->DamageExtra);
    // A negative speed would walk the enemy away from the hero.
    enemyStats.MovementSpeed = std::max(0.0f, baseStats.MovementSpeed + statsExtra->MovementSpeedExtra);
    enemyStats.RatePunch = baseStats.RatePunch + statsExtra->RatePunchExtra;
    enemyStats.HightForce = baseStats.HightForce;
    enemyStats.AttackRange = baseStats.AttackRange;
    attackDistance = baseStats.AttackRange;
    SetMaxHealthFromCurrent();
    PushAttackSpeedToAnimator();
}

// enteringState is set only while the old state's Exit runs, which lets that exit see what
// follows. currentState is switched before Enter, so IsInState is already true for the new state
// there, and Enter may itself change state.
void BaseEnemyControl::ChangeState(EnemyState* newState) {
    if (newState == nullptr) return;  // a kind without that state keeps what it does
    enteringState = newState;
    if (currentState != nullptr) currentState->Exit();
    currentState = newState;
    enteringState = nullptr;
    newState->Enter();
}

void BaseEnemyControl::ReturnToIdleWithoutMark() {
    if (!idleState) return;
    // enteringState is not set here, so the exit does not see idle as its successor, unlike in
    // ChangeState.
    if (currentState != nullptr) currentState->Exit();
    currentState = idleState.get();
    currentState->Enter();
}

void BaseEnemyControl::FreezeCombatForPlayerDeath() {
    ReturnToIdleWithoutMark();
}

void BaseEnemyControl::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    // The slow counts down first, so the state below already works with this frame's speed.
    UpdateMovementSlow(deltaTime);
    // A stun that could not start earlier is retried each frame until nothing blocks it. The field
    // is zeroed before the call, so whatever ApplyStun leaves in it stands.
    if (pendingStunDuration > 0 && !IsDying() && !IsStunDeferred() && !IsKnockedUp()) {
        const float duration = pendingStunDuration;
        pendingStunDuration = 0;
        ApplyStun(duration);
    }
    if (currentState != nullptr) currentState->OnUpdate(deltaTime, playerPosition);
    // Runs after the state's update, so a tick that kills enters the die state now and that state
    // gets its first update next frame. The state may have changed above, and the effects tick all
    // the same.
    if (!activeDotEffects.empty()) UpdateDotEffects(deltaTime);
}

void BaseEnemyControl::TakeDamage(DamageInfo info) {
    if (!isActiveField) return;  // a pooled or switched-off enemy is out of the fight
    // Health can be 0 without a death, for instance after scaling by 0. The first hit then only
    // starts the death and is not reported as damage.
    if (enemyStats.Health <= 0) {
        if (!IsDying()) ChangeState(dieState.get());
        return;
    }
    if (info.Damage > 0) {
        const float before = enemyStats.Health;
        ApplyImmediateDamage(info.Damage, info.IsCritical);
        // Measured from the health actually lost, so overkill does not count: 30 health hit for 50
        // reports 30. Damage blocked by the debug setting reports 0. On a killing hit the report
        // comes after the die state was entered.
        const float dealt = std::max(0.0f, before - std::max(0.0f, enemyStats.Health));
        const auto& report = EnemyHeroLinks::Get().HeroDamageDealt;
        if (report) report(dealt, info);
    }
    // A hit that killed does not push the body, since the die state is already running.
    if (enemyStats.Health > 0 && info.KnockbackDistance > 0 && CanReceiveKnockbackByRules()) {
        ApplyKnockback(info.AttackerPosition, info.KnockbackDistance);
    }
    // Also after a killing hit: the effect is dropped when the object is switched off.
    if (info.DotDamage > 0 && info.DotDuration > 0) ApplyDotDamage(info.DotDamage, info.DotDuration);
}

void BaseEnemyControl::ApplyImmediateDamage(float amount, bool isCritical) {
    // isActiveField is tested again because damage-over-time ticks come here without passing
    // through TakeDamage.
    if (!isActiveField || PlayModeCombatDebugSettings::BlockEnemyDamage) return;
    if (engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(AudioClipName::sfx_enemy_hit);
    // Not clamped: 30 health minus 50 leaves -20. Code that reads the health has to test for 0 or
    // less, not for exactly 0.
    enemyStats.Health -= amount;
    if (enemyHealthBar) enemyHealthBar->ShowDamage(amount, isCritical);
    PlayHitVfx();
    if (enemyStats.Health <= 0) {
        if (!IsDying()) ChangeState(dieState.get());  // one death per life
        return;
    }
    // Stun and knock-up must not be cut short by a flinch, and bosses and elites do not flinch at
    // all. An enemy already flinching goes through ChangeState again, which restarts the flinch.
    if (CanInterruptOnDamage() && !UsesHeavyEnemyHitRules() && !IsDying() && !IsInState(stunnedState.get()) &&
        !IsKnockedUp()) {
        ChangeState(takeDamageState.get());
    }
}

// Cannot revive: an enemy at 0 health is refused even before the die state begins. At 90 of 100 a
// heal of 30 returns 10, and the combat text shows that gain, not the amount asked for.
float BaseEnemyControl::Heal(float amount) {
    if (!isActiveField || amount <= 0 || IsDying() || enemyStats.Health <= 0) return 0;
    const float before = enemyStats.Health;
    enemyStats.Health = std::min(maxHealth, enemyStats.Health + amount);
    const float gain = std::max(0.0f, enemyStats.Health - before);
    if (gain > 0 && enemyHealthBar) enemyHealthBar->ShowHealing(gain);
    return gain;
}

float BaseEnemyControl::HealthPercent() const {
    return maxHealth > 0 ? enemyStats.Health / maxHealth : 1.0f;
}

float BaseEnemyControl::GetConfiguredAttackRange(float fallbackRange) const {
    return enemyStats.AttackRange > 0 ? enemyStats.AttackRange : fallbackRange;
}

EnvironmentControl* BaseEnemyControl::CombatEnvironment() const {
    return combatEnvironment.Get();
}

// Walks from this object up to the root and collects both words, so a "Boss" below an "Elite"
// parent gives 1 + 2 + 4 = 7 and no match gives 1. The result is kept until the parent changes; a
// rename alone is not noticed.
void BaseEnemyControl::ResolveNameFlags() const {
    uint8_t flags = NameFlagsResolved;
    for (const engine::Transform* node = transform(); node != nullptr; node = node->parent()) {
        const std::string& name = node->gameObject()->name();
        if (ContainsIgnoringCase(name, "Boss")) flags |= NameFlagBoss;
        if (ContainsIgnoringCase(name, "Elite")) flags |= NameFlagElite;
    }
    hierarchyNameFlags = flags;
}

uint8_t BaseEnemyControl::HierarchyNameFlags() const {
    if (hierarchyNameFlags == 0) ResolveNameFlags();
    return hierarchyNameFlags;
}

bool BaseEnemyControl::IsBossByName() const {
    return (HierarchyNameFlags() & NameFlagBoss) != 0;
}

bool BaseEnemyControl::IsEliteByName() const {
    return (HierarchyNameFlags() & NameFlagElite) != 0;
}

bool BaseEnemyControl::CanReceiveKnockbackByRules() const {
    // The name rule comes first, so a boss stays unmovable even if its class allows knockback.
    return !IsBossByName() && CanReceiveKnockback();
}

bool BaseEnemyControl::CanApplyAnimationEventDamage() const {
    // A hit event that arrives after a flinch or stun has ended the attack state is dropped, so an
    // interrupted attack deals no damage.
    return isActiveField && attackState != nullptr && IsInState(attackState.get()) && IsCombatRunning();
}

void BaseEnemyControl::OnNormalAttackDamageAnimationEvent() {
    if (!CanApplyAnimationEventDamage() || EnemyHeroLinks::PlayerUntargetable()) return;
    // A ranged enemy's hit frame fires its armed shot instead of a melee hit.
    if (auto* ranged = dynamic_cast<IEnemyRangedAttackController*>(this)) {
        ranged->OnAnimationAttackHit();
        return;
    }
    PerformAttack();
}

void BaseEnemyControl::OnSkillDamageAnimationEvent() {
    if (!CanApplyAnimationEventDamage() || EnemyHeroLinks::PlayerUntargetable()) return;
    // Unlike the normal attack there is no ranged branch here. By default this ends in
    // PerformAttack, and a kind with a real skill overrides PerformSkillAttack.
    PerformSkillAttack();
}

// Checks the death sequence itself, because a direct call does not pass the test of the animation
// events. No distance is compared here, so a caller that needs the hero in range has to check that
// first.
void BaseEnemyControl::PerformAttack() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    if (manager && manager->IsPlayerDeathSequenceRunning()) return;
    if (!EnemyHeroLinks::HasPlayer()) return;
    DamageInfo info;
    info.Damage = enemyStats.Damage;
    info.AttackerPosition = transform()->position();
    info.Source = DamageSource::EnemyAttack;
    // Applied after the basic fields are set, so the effect adds to a complete hit.
    if (AttackStatusEffect) AttackStatusEffect->ApplyTo(info);
    EnemyHeroLinks::Get().DamagePlayer(info);
}

void BaseEnemyControl::PlayIdleAnimation() {
    if (enemyAnimator) enemyAnimator->PlayIdle(kAnimationBlend);
}

void BaseEnemyControl::PlayMoveAnimation(float speed) {
    if (enemyAnimator) enemyAnimator->PlayMove(speed, kAnimationBlend);
}

void BaseEnemyControl::PlayAttackAnimation() {
    if (!enemyAnimator) return;
    enemyAnimator->StopMovementBlend();
    // Same test as in CreateAttackState, so state and clip agree on whether the attack is named.
    // The field is read directly, so overriding NormalAttackStateName does not change the clip.
    if (IsBlank(normalAttackStateName)) {
        enemyAnimator->PlayAttack(kAnimationBlend);
    } else {
        enemyAnimator->PlayState(normalAttackStateName, kNamedAttackBlend);
    }
}

void BaseEnemyControl::PlayTakeDamageAnimation() {
    if (enemyAnimator) enemyAnimator->PlayTakeDamage(kAnimationBlend);
}

void BaseEnemyControl::PlayDeathAnimation() {
    if (enemyAnimator) enemyAnimator->PlayDead(kAnimationBlend);
}

void BaseEnemyControl::RegisterToSystem() {
    if (!isInitialized) return;  // stateless and unconfigured: the registry would update a broken enemy
    // ResetToBase comes here for pooled enemies that are still registered, so RegisterEnemy has to
    // accept one it already holds.
    if (engine::Ref<EnemiesController> registry = EnemiesController::Instance())
        registry->RegisterEnemy(this);
}

void BaseEnemyControl::EnsureAnimationDamageEventReceiver() {
    if (!enemyAnimator) return;
    engine::GameObject* model = enemyAnimator->gameObject();
    // The relays are looked up on the animator's object, which may differ from the enemy's own.
    // One is added only when none exists, so a repeated call just binds the same relays again.
    std::vector<EnemyImportedAnimationActions*> relays =
        model->GetComponents<EnemyImportedAnimationActions>();
    if (relays.empty()) {
        if (auto* added = model->AddComponent<EnemyImportedAnimationActions>()) relays.push_back(added);
    }
    for (EnemyImportedAnimationActions* relay : relays) relay->Bind(this);
}

float BaseEnemyControl::BodyRadius() const {
    // Without a collider the body counts as a point.
    return customCollider ? customCollider->Radius() : 0.0f;
}

}  // namespace game
