/*
 * Runs the hero as a state machine around a replaceable logic object. Init() builds the states and
 * enters the spawn state; from then on OnUpdate() counts down the attack cooldown and updates the
 * current state, then the logic, then the abilities. Actions and interrupts switch through
 * ChangeState(), and TakeDamage() can lead to the die state. The current state is a raw pointer
 * into states owned here or by the logic, so a state has to be left before its owner goes.
 * Enabling registers the hero for enemies and for the damage flash; disabling undoes both.
 */
#include "hero/player_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "core/game_event_bus.h"
#include "data/records/player_default_config.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_hero_links.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/time.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_logic_factory.h"
#include "hero/player_animator.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_basic_attack_state.h"
#include "hero/states/player_flow_states.h"
#include "hero/states/player_skill_cast_state.h"
#include "hero/states/player_turn_state.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/equipment/equipment_set_runtime.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_base_logic.h"

namespace game {
namespace {

// Compared with squared lengths below, to tell a usable direction from a zero one.
constexpr float kSmallestPositive = std::numeric_limits<float>::min();

// Both names are written by the damage flash, so a material that uses either one is tinted.
constexpr const char* kColorProperty = "_Color";
constexpr const char* kBaseColorProperty = "_BaseColor";

// The visual's facing at rest: turned half round, towards the camera.
engine::Quaternion DefaultVisualRotation() {
    return engine::VectorMath::AngleAxis(180.0f, engine::Vector3(0, 1, 0));
}

// Slerps the visual's local rotation to the default over duration seconds of engine frame time; stops
// without a last step when cancelled or when the visual is gone.
engine::Task<void> RotateToDefaultAsync(engine::Ref<engine::Transform> visual, float duration,
                                        engine::CancellationToken token) {
    const engine::Quaternion from = visual->localRotation();
    const engine::Quaternion to = DefaultVisualRotation();
    float elapsed = 0;
    // A duration of 0 or less skips the loop and lands on the default at once.
    while (elapsed < duration) {
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        // The visual can be destroyed during the wait, so it is tested again before each use.
        if (!waited || !visual) co_return;
        elapsed += engine::Time::deltaTime();
        // The frame that reaches the end skips the slerp and falls out to the exact final
        // rotation. With a duration of 0.25 and frames of 0.1, the steps are 0.4 and 0.8, and the
        // third frame lands.
        if (elapsed < duration)
            visual->SetLocalRotation(engine::VectorMath::Slerp(from, to, elapsed / duration));
    }
    visual->SetLocalRotation(to);
}

}  // namespace

bool HeroTraits<PlayerControl>::IsUntargetable(const PlayerControl& hero) {
    // A hero without stats counts as targetable.
    const PlayerGameplayStats* stats = hero.GameplayStats();
    return stats != nullptr && stats->IsUntargetable;
}

PlayerControl::PlayerControl() = default;

// Takes over the set-up references and values only. States, logic, cooldown, registration and a
// running rotation are left out, because they belong to the other hero; Awake and Init give the
// copy its own.
PlayerControl::PlayerControl(const PlayerControl& other)
    : engine::Behaviour(other),
      IDamageable(other),
      HeroHost(other),
      heroId(other.heroId),
      playerStats(other.playerStats),
      playerAnimator(other.playerAnimator),
      visual(other.visual),
      projectileSpawnPoint(other.projectileSpawnPoint),
      customCollider(other.customCollider),
      characterRenderer(other.characterRenderer),
      defaultColor(other.defaultColor),
      equipmentVisualResolver(other.equipmentVisualResolver),
      heroRefs(other.heroRefs) {}
PlayerControl::~PlayerControl() = default;

void PlayerControl::Awake() {
    if (!playerStats) playerStats = gameObject()->GetComponent<PlayerGameplayStats>();
    if (playerStats) playerStats->SetHost(this);
    if (playerAnimator) playerAnimator->SetOwner(this);
    // May leave the logic empty when the hero's config cannot be found yet; Init and the prewarm
    // try again.
    EnsureLogic();
    CacheDefaultColorFromMaterial();
    ResetDamageFlash();
}

// After the copy constructor these references still name the original's components. They have to
// be remapped, or the copy would animate, colour and move the original.
void PlayerControl::OnCloned(const engine::CloneMap& clones) {
    playerStats.Remap(clones);
    playerAnimator.Remap(clones);
    visual.Remap(clones);
    projectileSpawnPoint.Remap(clones);
    customCollider.Remap(clones);
    characterRenderer.Remap(clones);
    equipmentVisualResolver.Remap(clones);
    heroRefs.Remap(clones);
}

void PlayerControl::OnEnable() {
    RegisterAsRunHero();
    SubscribeDamageFlash(true);
}

void PlayerControl::OnDisable() {
    if (logic_) logic_->OnDisable();
    StopSkills();
    UnregisterAsRunHero();
    SubscribeDamageFlash(false);
    // Once unsubscribed, the hero no longer hears the event that ends a flash, so the colour is
    // put back here or it would stay tinted.
    ResetDamageFlash();
}

void PlayerControl::OnDestroy() {
    // Does nothing if OnDisable has already unsubscribed. The handlers are bound to this object
    // and must not outlast it.
    SubscribeDamageFlash(false);
    ResetDamageFlash();
    // Comes after the reset, which itself writes a property block.
    if (characterRenderer) characterRenderer->ClearPropertyBlocks();
    CancelRotation();
}

void PlayerControl::SetLogic(std::unique_ptr<HeroBaseLogic> newLogic) {
    // The old logic owns the attack and cast states: leave them before they go.
    if (logic_ && currentState_ != nullptr &&
        (currentState_ == static_cast<PlayerState*>(logic_->BasicAttackState()) ||
         currentState_ == static_cast<PlayerState*>(logic_->SkillCastState()))) {
        // The idle state exists from Init() on. Before that the state is left by hand, and a null
        // current state is something OnUpdate and ChangeState accept.
        if (idleState_) {
            ChangeState(idleState_.get());
        } else {
            currentState_->Exit();
            currentState_ = nullptr;
        }
    }
    // The old logic is destroyed here together with its states, so currentState_ must not point
    // into it any more.
    logic_ = std::move(newLogic);
    if (logic_) logic_->Bind(this);
}

// Creates the logic on first use. The result is null when the config is missing or the factory has
// nothing for its type; neither is remembered, so a later call tries again.
HeroBaseLogic* PlayerControl::EnsureLogic() {
    if (logic_) return logic_.get();
    const HeroConfig* config = GetHeroConfig();
    if (config == nullptr) return nullptr;
    if (std::unique_ptr<HeroBaseLogic> made = HeroLogicFactory::Get(config->LogicType()))
        SetLogic(std::move(made));
    return logic_.get();
}

engine::Task<void> PlayerControl::PrewarmProjectilesAsync(engine::CancellationToken cancellationToken) {
    // The hero may be destroyed while a prewarm waits for its next frame: reached through a checked ref.
    const engine::Ref<PlayerControl> self(this);
    HeroBaseLogic* logic = EnsureLogic();
    if (logic == nullptr) co_return;
    engine::Task<void> projectiles = logic->PrewarmProjectilesAsync(cancellationToken);
    co_await std::move(projectiles);
    // The logic is fetched again through the checked ref, as it may have been replaced during the
    // wait.
    if (!self || self->Logic() == nullptr) co_return;
    self->Logic()->SyncExclusiveSkills();
    // Works on a copy of the list, because the logic's own list may change while a prewarm is
    // waiting.
    const std::vector<std::shared_ptr<BaseAbilities>> skills = self->Logic()->ExclusiveSkills;
    for (const std::shared_ptr<BaseAbilities>& skill : skills) {
        // This logic object exists just to run its prewarm and is let go at the end of the round.
        const std::shared_ptr<SkillBaseLogic> prewarm =
            AbilityRuntimeInstance::CreateLogic(skill, self.Get(), nullptr);
        if (!prewarm) continue;
        engine::Task<void> warmed = prewarm->PrewarmAsync(cancellationToken);
        co_await std::move(warmed);
        if (!self) co_return;
    }
}

// Keeps the first config found, so a heroId changed afterwards has no effect on it. A failed
// lookup is not cached: the config holder may turn up later.
const HeroConfig* PlayerControl::GetHeroConfig() const {
    if (heroConfig_ != nullptr) return heroConfig_;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->HeroDatabase) return nullptr;
    heroConfig_ = holder->HeroDatabase->GetHeroConfig(heroId);
    if (heroConfig_ != nullptr) heroDatabase_ = holder->HeroDatabase;
    return heroConfig_;
}

float PlayerControl::DeathPresentationDuration() const {
    const HeroConfig* config = GetHeroConfig();
    // A negative configured time counts as 0; without a config the time is 1 second.
    return config != nullptr ? std::max(0.0f, config->DeathPresentationDuration()) : 1.0f;
}

bool PlayerControl::TryConsumeUndyingRevive(CombatStats& stats, float& revivedHealth) {
    return EquipmentSetRuntime::TryConsumeUndyingRevive(stats, revivedHealth);
}

// Fills the slots through which enemy code reaches the hero, replacing those of a hero registered
// earlier. Position and targetability are looked up at call time, so they follow whichever hero is
// registered then.
void PlayerControl::RegisterAsRunHero() {
    GP_Utitlities::RegisterPlayer(engine::Ref<PlayerControl>(this));
    engine::Ref<PlayerControl> self(this);
    EnemyHeroLinks& links = EnemyHeroLinks::Get();
    links.PlayerPosition = [] { return GP_Utitlities::GetPlayerPosition(); };
    links.IsPlayerUntargetable = [] { return GP_Utitlities::IsPlayerUntargetable(); };
    // Holds a checked ref instead of this, so a hit that arrives after the hero was destroyed does
    // nothing.
    links.DamagePlayer = [self](const DamageInfo& hit) {
        if (self) self->TakeDamage(hit);
    };
    links.HeroDamageDealt = [](float dealt, const DamageInfo& hit) {
        EquipmentSetRuntime::OnHeroDamageDealt(hit, dealt);
    };
    registered_ = true;
}

void PlayerControl::UnregisterAsRunHero() {
    // Makes a second call harmless, and keeps a hero that was never registered from clearing the
    // links.
    if (!registered_) return;
    registered_ = false;
    GP_Utitlities::UnregisterPlayer(engine::Ref<PlayerControl>(this));
    // Another hero may have taken the slots since.
    if (GP_Utitlities::GetPlayerControl() == nullptr) {
        EnemyHeroLinks& links = EnemyHeroLinks::Get();
        links.PlayerPosition = nullptr;
        links.IsPlayerUntargetable = nullptr;
        links.DamagePlayer = nullptr;
        links.HeroDamageDealt = nullptr;
    }
}

// Prepares the hero for a run and may be called again. References and stats come first, then the
// states, then the logic's own states, and last the entry into the spawn state, whose Enter() may
// rely on all of it.
void PlayerControl::Init(const PlayerStats& baseStats) {
    roguelikeSelectedSkills_.clear();
    CancelRotation();
    BasicAttackCooldownRemaining = 0;
    if (playerStats) {
        playerStats->SetHost(this);
        playerStats->Init(baseStats);
    }
    if (playerAnimator) {
        playerAnimator->SetOwner(this);
        // A visual set beforehand is kept. Otherwise the animated object is turned, or the hero's
        // own transform when the animator component is missing.
        if (!visual) {
            engine::anim::Animator* animated = playerAnimator->Animator();
            visual = animated != nullptr ? animated->transform() : transform();
        }
    }
    if (equipmentVisualResolver) equipmentVisualResolver->SetPlayerContext(this);
    CacheDefaultColorFromMaterial();
    ResetDamageFlash();
    if (customCollider) {
        // The hero sits on the player layer and collides with enemy projectiles and pickups.
        customCollider->SetCollisionFiltering(
            CustomCollisionLayer::Player,
            CustomCollisionLayer::EnemyProjectile | CustomCollisionLayer::Pickup);
        customCollider->SetPlayerOwner(engine::Ref<PlayerControl>(this));
    }
    if (visual) visual->SetLocalRotation(DefaultVisualRotation());
    if (engine::Ref<ConfigHolder> config = ConfigHolder::Instance(); config && config->PlayerDefaultConfig)
        AttackSearchInterval = config->PlayerDefaultConfig->AttackSearchInterval;

    // The states exist whatever was missing above: the update, interrupts and death use them.
    spawnState_ = std::make_unique<PlayerSpawnState>(*this);
    idleState_ = std::make_unique<PlayerIdleState>(*this);
    turnState_ = std::make_unique<PlayerTurnState>(*this);
    recoveryState_ = std::make_unique<PlayerRecoveryState>(*this);
    dieState_ = std::make_unique<PlayerDieState>(*this);
    // Ends skills still running from before, ahead of the logic setting up its own states.
    StopSkills();
    if (HeroBaseLogic* logic = EnsureLogic()) {
        logic->SyncExclusiveSkills();
        logic->InitStates();
    }
    currentTarget_ = {};
    // Assigned directly and not through ChangeState(): on a repeated Init the former state may
    // just have been destroyed above, so its Exit() must not be called.
    currentState_ = spawnState_.get();
    currentState_->Enter();
}

void PlayerControl::OnUpdate(float deltaTime) {
    const auto* attack = dynamic_cast<const PlayerBasicAttackState*>(currentState_);
    // With the debug block on, a running basic attack is dropped for idle, except while its
    // follow-up animation plays. In that frame neither the cooldown nor the state is updated.
    if (attack != nullptr && !attack->IsFollowUpAnimationPlaying() &&
        PlayModeCombatDebugSettings::BlockHeroBasicAttackState) {
        EnterIdleState();
    } else {
        // Counted down before the state's update, so the state sees this frame's value. With 0.01
        // s left and a frame of 0.016 s it stops at 0 instead of going negative.
        if (BasicAttackCooldownRemaining > 0)
            BasicAttackCooldownRemaining = std::max(0.0f, BasicAttackCooldownRemaining - deltaTime);
        if (currentState_ != nullptr) currentState_->OnUpdate(deltaTime);
    }
    if (logic_) logic_->OnUpdate(deltaTime);
    engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance();
    // The abilities have a clock of their own: when skill time stands still they get no tick,
    // although the state and the logic were updated.
    if (manager && AbilitiesManager::SkillTimeRuns())
        manager->ForEachLogic(gameObject(), [deltaTime](SkillBaseLogic& logic) { logic.Tick(deltaTime); });
}

bool PlayerControl::IsBasicAttackInProgress() const {
    return dynamic_cast<const PlayerBasicAttackState*>(currentState_) != nullptr;
}

BaseEnemyControl* PlayerControl::CurrentTarget() const {
    return currentTarget_.Get();
}

void PlayerControl::SetCurrentTarget(BaseEnemyControl* target) {
    currentTarget_ = target;
}

PlayerGameplayStats* PlayerControl::GameplayStats() const {
    return playerStats.Get();
}

CombatStats* PlayerControl::GetCombatStats() const {
    return playerStats ? playerStats->GetCombatStats() : nullptr;
}

float PlayerControl::EffectiveAttackInterval() const {
    // Without stats the interval is 1 second, which keeps it positive for callers that divide by
    // it.
    return playerStats ? playerStats->EffectiveAttackInterval() : 1.0f;
}

float PlayerControl::EffectiveAttackRange() const {
    const CombatStats* stats = GetCombatStats();
    // Without stats the range is 0.
    return stats != nullptr ? stats->RangePunch() * AttackRangeMultiplier : 0.0f;
}

int PlayerControl::MaxEnemiesPerBasicAttack() const {
    const CombatStats* stats = GetCombatStats();
    if (stats == nullptr) return 1;
    // Added in 64 bits: a stat at INT_MAX must not wrap to a negative count.
    const int64_t targets = int64_t{std::max(stats->MaxEnemiesHitLeft(), stats->MaxEnemiesHitRight())} + 1;
    return static_cast<int>(std::clamp<int64_t>(targets, 1, kMaxEnemiesPerBasicAttack));
}

bool PlayerControl::HeroAttacksAllowed() {
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    // Attacks are allowed when there is no gameplay manager; otherwise the run mode decides.
    return !manager || manager->RunMode().HeroAttacks();
}

// --- States ---

void PlayerControl::ChangeState(PlayerState* newState) {
    // The blocked attack is swapped for idle before anything is left or entered, so its Enter()
    // does not run. Before Init there is no idle state and the request goes through.
    if (dynamic_cast<PlayerBasicAttackState*>(newState) != nullptr &&
        PlayModeCombatDebugSettings::BlockHeroBasicAttackState && idleState_)
        newState = idleState_.get();
    // There is no test for the same state: passing the current one leaves and enters it again,
    // which restarts it. newState must not be null.
    if (currentState_ != nullptr) currentState_->Exit();
    // Set before Enter(), so that code called from there, IsInDieState() for example, already sees
    // the new state.
    currentState_ = newState;
    currentState_->Enter();
}

void PlayerControl::GoToRecovery(float duration) {
    if (!recoveryState_) return;
    // The duration has to be in place before ChangeState() runs the state's Enter().
    recoveryState_->SetDuration(duration);
    ChangeState(recoveryState_.get());
}

bool PlayerControl::IsAnyActionReady(float targetDistance, bool basicAttackOffCooldown) const {
    return logic_ && HeroAttacksAllowed() && logic_->IsAnyActionReady(targetDistance, basicAttackOffCooldown);
}

void PlayerControl::SelectAndExecuteNextAction() {
    // When attacks are not allowed the hero goes to idle, so it does not remain in the state that
    // asked for the next action.
    if (logic_ && HeroAttacksAllowed())
        logic_->SelectAndExecuteNextAction();
    else
        EnterIdleState();
}

void PlayerControl::StopCombat() {
    // The logic stops first, then the abilities; the interrupt comes last and, with true, ends a
    // skill cast as well.
    if (logic_) logic_->StopCombat();
    StopSkills();
    InterruptCombat(true);
}

// --- Skills ---

bool PlayerControl::TryStartSkillState(PlayerState* skillState) {
    // A basic attack is not broken off for a skill. The caller gets false and may ask again later.
    if (skillState == nullptr || IsBasicAttackInProgress()) return false;
    ChangeState(skillState);
    return true;
}

bool PlayerControl::TryTriggerSkill(AbilityRuntimeInstance* skillInstance) {
    // Refused during a basic attack like TryStartSkillState(), but the trigger itself changes no
    // state here.
    if (skillInstance == nullptr || IsBasicAttackInProgress()) return false;
    skillInstance->Trigger();
    return true;
}

bool PlayerControl::IsChannelingSkill() const {
    bool channeling = false;
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance()) {
        manager->ForEachLogic(gameObject(), [&channeling](SkillBaseLogic& logic) {
            // One channeling ability is enough; later ones cannot reset the result.
            channeling = channeling || logic.IsChanneling();
        });
    }
    return channeling;
}

int32_t PlayerControl::GetSkillAnimationStateHash(const BaseAbilities* skill) const {
    // Without logic the plain attack's animation stands in.
    return logic_ ? logic_->GetSkillAnimationStateHash(skill) : AnimationLibHash::DefaultShoot_execute;
}

void PlayerControl::StopSkills() {
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance())
        manager->ForEachLogic(gameObject(), [](SkillBaseLogic& logic) { logic.Stop(); });
}

// PlayerAnimator::SetGameplayPaused() calls this, so skill effects stop and resume together with
// the hero's animation.
void PlayerControl::SetSkillPresentationPaused(bool paused) {
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance())
        manager->ForEachLogic(gameObject(),
                              [paused](SkillBaseLogic& logic) { logic.OnPresentationPaused(paused); });
}

BasicAttackModifier PlayerControl::GetBasicAttackModifier() const {
    BasicAttackModifier modifier = BasicAttackModifier::Default();
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance())
        manager->ForEachLogic(gameObject(),
                              [&modifier](SkillBaseLogic& logic) { logic.ModifyBasicAttack(modifier); });
    return modifier;
}

// Asks the hero's abilities, at the moment of firing, what should happen when this attack hits,
// and joins their answers into one function. The result is empty when no ability wants to react,
// so test it before calling.
std::function<void(BaseEnemyControl*, engine::Vector3)> PlayerControl::NotifyBasicAttackFired() const {
    std::vector<SkillBaseLogic::BasicAttackHitCallback> callbacks;
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance()) {
        manager->ForEachLogic(gameObject(), [&callbacks](SkillBaseLogic& logic) {
            SkillBaseLogic::BasicAttackHitCallback callback = logic.OnBasicAttackFired();
            if (!callback) return;
            // The projectile may land after the ability was released: the callback then calls nothing.
            callbacks.push_back([weak = logic.weak_from_this(), callback = std::move(callback)](
                                    BaseEnemyControl* enemy, engine::Vector3 hitPoint) {
                const std::shared_ptr<SkillBaseLogic> owner = weak.lock();
                if (owner && !owner->IsReleased()) callback(enemy, hitPoint);
            });
        });
    }
    if (callbacks.empty()) return {};
    // A single callback is handed out as it is, without the loop around it.
    if (callbacks.size() == 1) return std::move(callbacks.front());
    // The list moves into the returned function, which therefore does not need this hero to exist
    // when the projectile lands.
    return [callbacks = std::move(callbacks)](BaseEnemyControl* enemy, engine::Vector3 hitPoint) {
        for (const SkillBaseLogic::BasicAttackHitCallback& callback : callbacks) callback(enemy, hitPoint);
    };
}

void PlayerControl::MarkSkillSelectedThroughRoguelike(const BaseAbilities* skill) {
    const CombatStats* stats = GetCombatStats();
    // An ability is recorded only if the logic supports it and it is among the attached skills, so
    // it has to be attached before this call. Init() clears the record.
    if (skill == nullptr || !logic_ || !logic_->SupportsAbility(skill) || stats == nullptr) return;
    const bool attached =
        std::any_of(stats->SkillAttached().begin(), stats->SkillAttached().end(),
                    [skill](const std::shared_ptr<BaseAbilities>& a) { return a.get() == skill; });
    if (attached) roguelikeSelectedSkills_.insert(skill);
}

bool PlayerControl::WasSkillSelectedThroughRoguelike(const BaseAbilities* skill) const {
    return skill != nullptr && roguelikeSelectedSkills_.contains(skill);
}

void PlayerControl::TriggerBasicAttackHit(int hitIndex) {
    // A hit event can arrive after the attack was left; it is then dropped, because the current
    // state is no longer an attack.
    if (auto* attack = dynamic_cast<PlayerBasicAttackState*>(currentState_)) attack->OnAnimationHit(hitIndex);
}

void PlayerControl::TriggerBasicAttackFollowUpHit() {
    if (auto* attack = dynamic_cast<PlayerBasicAttackState*>(currentState_)) attack->OnFollowUpAnimationHit();
}

// Breaks off the current action and returns to idle. With leaveSkillCast false, a running cast
// protects everything: target, cooldown and state stay as they are.
void PlayerControl::InterruptCombat(bool leaveSkillCast) {
    if (!leaveSkillCast && logic_ && logic_->IsCastingSkill()) return;
    // Target and cooldown are cleared before the state changes, so the idle state starts without
    // the old values.
    currentTarget_ = {};
    BasicAttackCooldownRemaining = 0;
    // Idle is not entered twice, and a dying hero is not pulled out of the die state.
    if (idleState_ && currentState_ != idleState_.get() && currentState_ != dieState_.get())
        ChangeState(idleState_.get());
    if (playerAnimator) playerAnimator->PlayIdle(0.2f);
}

void PlayerControl::BeginBasicAttackCooldown(float duration) {
    // Replaces whatever was left, even a longer cooldown.
    BasicAttackCooldownRemaining = std::max(0.0f, duration);
}

void PlayerControl::EnsureBasicAttackCooldownAtLeast(float duration) {
    // Can only lengthen the cooldown: with 0.4 s left, a request for 0.3 changes nothing and one
    // for 0.6 sets 0.6.
    BasicAttackCooldownRemaining = std::max(BasicAttackCooldownRemaining, std::max(0.0f, duration));
}

void PlayerControl::MatchBasicAttackCooldownToAnimation(float remainingDuration) {
    // Sets the cooldown to the animation's remaining time, whether that is longer or shorter than
    // before.
    BasicAttackCooldownRemaining = std::max(0.0f, remainingDuration);
}

// --- Targets and aiming ---

void PlayerControl::GetBasicAttackTargets(std::vector<BaseEnemyControl*>& targets) const {
    GetBasicAttackTargets(targets, MaxEnemiesPerBasicAttack());
}

// Collects the enemies in range, drops those that cannot be targeted, ranks the rest and returns
// the best ones first. The scratch lists are members, reused between calls, so two calls on one
// hero must not overlap.
void PlayerControl::GetBasicAttackTargets(std::vector<BaseEnemyControl*>& targets, int maxTargetCount) const {
    targets.clear();
    const engine::Ref<GameplayManager>& manager = GameplayManager::Instance();
    // Without a gameplay manager the global enemies controller is used; with neither, the list
    // stays empty.
    EnemiesController* enemies = manager ? manager->Enemies() : EnemiesController::Instance().Get();
    if (enemies == nullptr) return;
    const engine::Vector3 hero = transform()->position();
    // Fills two lists that run in parallel: entry i of the distances belongs to entry i of the
    // targets.
    enemies->GetEnemiesInRange(hero, EffectiveAttackRange(), targets, targetDistancesSq_);
    // The same order as comparing enemy by enemy, with each key read once (the distance as the range test
    // measured it, RankOf's own); equal ranks keep the registry's order.
    rankedTargets_.clear();
    uint32_t order = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        BaseEnemyControl* enemy = targets[i];
        if (enemy == nullptr || !enemy->CanBeTargetedByProjectile()) continue;
        // order numbers the accepted enemies as they were found and breaks ties, which the sort
        // alone would leave in no fixed order.
        rankedTargets_.push_back({SortKeyOf(RankOf(*enemy, targetDistancesSq_[i])), order++, enemy});
    }
    // Only the kept few are ordered: the same ones, in the same order, as a full sort would give.
    const size_t kept = std::min(rankedTargets_.size(), static_cast<size_t>(std::max(0, maxTargetCount)));
    std::partial_sort(rankedTargets_.begin(), rankedTargets_.begin() + static_cast<std::ptrdiff_t>(kept),
                      rankedTargets_.end(), [](const RankedTarget& a, const RankedTarget& b) {
                          return a.key != b.key ? a.key < b.key : a.order < b.order;
                      });
    targets.resize(kept);
    for (size_t i = 0; i < kept; ++i) targets[i] = rankedTargets_[i].enemy;
}

// Ranks two enemies directly from their current positions. Both pointers must be valid, as they
// are not tested.
bool PlayerControl::CompareAttackTargetPriority(const BaseEnemyControl* a, const BaseEnemyControl* b) const {
    const engine::Vector3 hero = transform()->position();
    return RanksBefore(RankOf(*a, hero), RankOf(*b, hero));
}

AttackTargetRank PlayerControl::RankOf(const BaseEnemyControl& enemy, engine::Vector3 hero) {
    // The height difference counts too. The distance stays squared, which is enough for comparing
    // and saves the root.
    const engine::Vector3 toEnemy = enemy.transform()->position() - hero;
    return RankOf(enemy, glm::dot(toEnemy, toEnemy));
}

AttackTargetRank PlayerControl::RankOf(const BaseEnemyControl& enemy, float distanceSq) {
    return {enemy.HealthPercent(), distanceSq};
}

engine::Transform* PlayerControl::GetSocket(std::string_view socketId) const {
    engine::Transform* socket = heroRefs ? heroRefs->GetSocket(socketId) : nullptr;
    // An unknown socket or missing references give the hero's own transform, so callers get a
    // usable one.
    return socket != nullptr ? socket : transform();
}

engine::Transform* PlayerControl::VisualTransform() const {
    return visual.Get();
}

engine::Vector3 PlayerControl::ProjectileSpawnPosition() const {
    const engine::Vector3 up(0, 1, 0);
    if (projectileSpawnPoint) {
        // A spawn point directly under the hero does not turn with the visual, so its offset is
        // turned here. With the visual at a yaw of 90 degrees, an offset of (0, 1, 0.5) becomes
        // (0.5, 1, 0).
        if (visual && projectileSpawnPoint->parent() == transform())
            return transform()->position() + visual->rotation() * projectileSpawnPoint->localPosition();
        return projectileSpawnPoint->position();
    }
    // Without a spawn point, shots start 0.45 ahead of the visual and 1 up; without a visual, 1
    // above the hero.
    if (visual) return visual->position() + 0.45f * (visual->rotation() * engine::Vector3(0, 0, 1)) + up;
    return transform()->position() + up;
}

// Fixes the direction an attack will use, flattened to the ground plane. If the given one has no
// horizontal part, the visual's facing is used, and if that fails too, world forward.
engine::Vector3 PlayerControl::LockAttackDirection(engine::Vector3 direction) {
    engine::Vector3 flat = engine::VectorMath::Flat(direction);
    // Written as a negated comparison so that a direction with NaN in it also takes the fallback.
    if (!(glm::dot(flat, flat) > kSmallestPositive)) {
        const engine::Transform* facing = visual ? visual.Get() : transform();
        flat = engine::VectorMath::Flat(facing->rotation() * engine::Vector3(0, 0, 1));
    }
    if (glm::dot(flat, flat) > kSmallestPositive) {
        const float length = glm::length(flat);
        LockedAttackDirection = length > 1e-5f ? flat / length : engine::Vector3(0.0f);
    } else {
        LockedAttackDirection = engine::Vector3(0, 0, 1);
    }
    return LockedAttackDirection;
}

engine::Vector3 PlayerControl::GetLockedAttackDirection() {
    // A zero vector means that nothing is locked yet. The hero's own forward is then locked and
    // stored, so later calls return the same direction.
    if (glm::dot(LockedAttackDirection, LockedAttackDirection) > kSmallestPositive)
        return LockedAttackDirection;
    return LockAttackDirection(transform()->rotation() * engine::Vector3(0, 0, 1));
}

// --- Presentation ---

void PlayerControl::CancelRotation() {
    if (!rotationCancellation_) return;
    // The running task notices this at its wait and ends without the last step, leaving the visual
    // where it was turned to.
    rotationCancellation_->Cancel();
    rotationCancellation_.reset();
}

void PlayerControl::RotatePreviewYaw(float degrees) {
    if (!visual || Approximately(degrees, 0.0f)) return;
    // A smooth turn still under way would overwrite the manual one on its next frame.
    CancelRotation();
    const float yaw = engine::VectorMath::EulerAngles(visual->localRotation()).y;
    // The rotation is rebuilt from the yaw alone, so any tilt of the visual is dropped.
    visual->SetLocalRotation(engine::VectorMath::AngleAxis(yaw + degrees, engine::Vector3(0, 1, 0)));
}

void PlayerControl::RotateToDefaultSmooth(float duration) {
    if (!visual) return;
    // The previous turn is ended first, or two tasks would write to the same visual.
    CancelRotation();
    rotationCancellation_ = std::make_unique<engine::CancellationTokenSource>();
    // The task runs on its own and holds a ref to the visual, not to the hero. The token source is
    // the one way to stop it early, which OnDestroy uses.
    RotateToDefaultAsync(engine::Ref<engine::Transform>(visual.Get()), duration,
                         rotationCancellation_->Token())
        .Forget();
}

void PlayerControl::SubscribeDamageFlash(bool subscribe) {
    // Keeps the handlers from being added twice, as OnDisable and OnDestroy both unsubscribe.
    if (subscribe == damageFlashSubscribed_) return;
    damageFlashSubscribed_ = subscribe;
    const auto flash =
        MulticastDelegate<engine::Vector4>::Handler::Bind<&PlayerControl::PlayDamageFlash>(this);
    const auto reset = GameEventBus::Event::Handler::Bind<&PlayerControl::ResetDamageFlash>(this);
    if (subscribe) {
        GameEventManager::OnHeroTakeDamageVfxStarted += flash;
        GameEventManager::OnHeroTakeDamageVfxFinished += reset;
    } else {
        GameEventManager::OnHeroTakeDamageVfxStarted -= flash;
        GameEventManager::OnHeroTakeDamageVfxFinished -= reset;
    }
}

void PlayerControl::CacheDefaultColorFromMaterial() {
    // A colour with all four channels near 0 counts as not set; otherwise it is kept. Opaque black
    // has an alpha of 1 and so counts as set.
    if (glm::dot(defaultColor, defaultColor) >= 1e-10f) return;
    if (!characterRenderer || characterRenderer->sharedMaterials().empty()) return;
    const engine::Material* material = characterRenderer->sharedMaterials().front().get();
    if (material == nullptr) return;
    if (material->HasProperty(kBaseColorProperty)) {
        defaultColor = material->GetColor(kBaseColorProperty);
    } else if (material->HasProperty(kColorProperty)) {
        defaultColor = material->GetColor(kColorProperty);
    }
}

void PlayerControl::WriteDamageFlashColor(engine::Vector4 color) {
    if (!characterRenderer || characterRenderer->sharedMaterials().empty()) return;
    engine::MaterialPropertyBlock block;
    // The existing block is read first, so that other overrides on the first material survive the
    // write.
    characterRenderer->GetPropertyBlock(block, 0);
    block.SetColor(kColorProperty, color);
    block.SetColor(kBaseColorProperty, color);
    // The colour goes into this renderer's override and not into the shared material, which would
    // tint everything that uses it.
    characterRenderer->SetPropertyBlock(block, 0);
}

void PlayerControl::PlayDamageFlash(engine::Vector4 color) {
    WriteDamageFlashColor(color);
}

void PlayerControl::ResetDamageFlash() {
    WriteDamageFlashColor(defaultColor);
}

// --- Damage ---

void PlayerControl::TakeDamage(DamageInfo info) {
    // A dead or invulnerable hero takes nothing, and neither the logic nor the abilities are
    // asked.
    if (!playerStats || playerStats->IsDead() || playerStats->IsInvulnerable) return;
    // The logic changes the hit first, then the abilities one after another, and the stats receive
    // the result. info is a copy, so the caller's hit stays unchanged.
    if (logic_) info = logic_->ModifyIncomingDamage(info);
    if (engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance())
        manager->ForEachLogic(gameObject(),
                              [&info](SkillBaseLogic& logic) { info = logic.ModifyIncomingDamage(info); });
    playerStats->TakeDamage(info);
    // The second test keeps the die state from being entered again if it is already current.
    if (playerStats->IsDead() && !IsInDieState()) EnterDieState();
}

void PlayerControl::EnterDieState() {
    if (dieState_) ChangeState(dieState_.get());
}

bool PlayerControl::IsInDieState() const {
    return dieState_ && currentState_ == dieState_.get();
}

void PlayerControl::EnterIdleState() {
    if (idleState_) ChangeState(idleState_.get());
}

void PlayerControl::FreezeAnimationIfPaused() {
    // Ends what PlayLevelUpAnimation() starts during a pause: the controller goes back from speed
    // 1 to 0.
    if (playerAnimator) playerAnimator->FreezeGameplayAnimationIfPaused();
}

int32_t PlayerControl::IdleAnimationStateHash() const {
    return logic_ ? logic_->IdleAnimationStateHash() : AnimationLibHash::Idle;
}

int32_t PlayerControl::LevelUpAnimationStateHash() const {
    // 0 stands for no level-up animation.
    return logic_ ? logic_->LevelUpAnimationStateHash() : 0;
}

bool PlayerControl::PlayLevelUpAnimation() {
    const int32_t hash = LevelUpAnimationStateHash();
    // Works while the run is paused. The result is false, and nothing plays, when there is no such
    // animation or the controller lacks the state.
    return hash != 0 && playerAnimator && playerAnimator->PlayStateDuringGameplayPause(hash, 0.05f);
}

bool PlayerControl::IsSkillAnimationPlaying() const {
    return logic_ && logic_->IsSkillAnimationPlaying();
}

}  // namespace game
