/*
 * Runs a boss as a set of skills under one attack state. Init builds the skills from the
 * configuration; each update then ticks cooldowns and resets the attack distance, and the
 * selection methods pick a skill by the boss's pattern and book it in the basic-attack streak.
 * Animation events go to the skill that the attack state holds as active, and a completed skill
 * comes back to start its cooldown and set the rest that follows. Disabling, resetting, dying and
 * rebuilding all go through one stop routine, which has to run while the skills still exist.
 */
#include "enemies/bosses/enemy_boss_skill_control.h"

#include <algorithm>
#include <cmath>

#include "config/enemy_config.h"
#include "core/combat/damage_info.h"
#include "enemies/bosses/boss_combat_utility.h"
#include "enemies/bosses/boss_hit_definition.h"
#include "enemies/bosses/boss_skill_animation_relay.h"
#include "enemies/bosses/boss_skill_attack_state.h"
#include "enemies/bosses/boss_skill_catalog.h"
#include "enemies/bosses/boss_skill_factory.h"
#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/bosses/melee_attack_skill.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

constexpr float kDefaultBlend = 0.05f;
constexpr float kMinimumEngagementRange = 0.1f;
// ApplyAttackHit with a multiplier this close to 1 is the enemy's normal hit.
constexpr float kUnitMultiplierTolerance = 1e-6f;

}  // namespace

EnemyBossSkillControl::EnemyBossSkillControl() {
    skills.reserve(4);
}

// The skills, the attack state pointer and the keyed effect maps are left at their defaults
// because they refer to the source boss's own objects. The clone fills them again through
// ResolvePresentation, Init and CreateAttackState.
EnemyBossSkillControl::EnemyBossSkillControl(const EnemyBossSkillControl& other)
    : EnemyBossBot(other),
      IBossSkillHost(other),
      visualObject(other.visualObject),
      presentationVfx(other.presentationVfx),
      presentationSockets(other.presentationSockets),
      spawnVisualDelay(other.spawnVisualDelay),
      spawnShakeValue(other.spawnShakeValue),
      stepAudio(other.stepAudio),
      stepShakeMagnitude(other.stepShakeMagnitude),
      stepShakeDuration(other.stepShakeDuration) {
    skills.reserve(4);
}

// The delayed spawn coroutine works on a bare `this`, so its token has to be cancelled before the
// members are destroyed.
EnemyBossSkillControl::~EnemyBossSkillControl() {
    StopSpawnPresentation();
}

// The copied links are remapped through the clone map. This has to precede ResolvePresentation,
// which reads the links once and then keeps its results.
void EnemyBossSkillControl::OnCloned(const engine::CloneMap& clones) {
    EnemyBossBot::OnCloned(clones);
    visualObject.Remap(clones);
    for (BossVfxBinding& binding : presentationVfx) binding.vfx.Remap(clones);
    for (BossSocketBinding& binding : presentationSockets) binding.socket.Remap(clones);
}

void EnemyBossSkillControl::Awake() {
    ResolvePresentation();
    EnemyBossBot::Awake();
    EnsureAnimationRelay();
}

// --- The enemy contract ---

bool EnemyBossSkillControl::IsAvailableForProjectileTargeting() const {
    return BaseEnemyControl::IsAvailableForProjectileTargeting() && !isDying && targetable;
}

void EnemyBossSkillControl::OnEnable() {
    EnemyBossBot::OnEnable();
    isDying = false;
    // Before the first Init there is nothing to present; Init starts the presentation itself when
    // the object is already active.
    if (isInitialized) BeginSpawnPresentation();
}

void EnemyBossSkillControl::OnDisable() {
    StopSpawnPresentation();
    StopSkillRuntime(true);
    EnemyBossBot::OnDisable();
}

void EnemyBossSkillControl::Init(const EnemyConfigs* enemyConfig, float stageAttackDistance) {
    ResolvePresentation();
    // Configurations are compared by address, so changing values inside the same object does not
    // rebuild the skills. The skillsBuilt flag forces the first build even for a null
    // configuration, which would otherwise equal the initial null pointer.
    if (!skillsBuilt || enemyConfig != config) {
        config = enemyConfig;
        const BossSkillPattern* configured =
            config != nullptr ? BossSkillCatalog::FindPattern(config->BossPattern) : nullptr;
        // A missing configuration or an unknown pattern name falls back to a default-constructed
        // pattern.
        pattern = configured != nullptr ? *configured : BossSkillPattern{};
        BuildSkills();
    }
    movementEnabled = DefaultMovementEnabled();
    EnemyBossBot::Init(enemyConfig, stageAttackDistance);
    EnsureAnimationRelay();
    RefreshEngagementRange();
    // An inactive boss skips this, and OnEnable begins the presentation later.
    if (gameObject()->activeInHierarchy()) BeginSpawnPresentation();
}

void EnemyBossSkillControl::BuildSkills() {
    // Has to come before the clear: the attack state may still point at a skill owned by this
    // list, and cancelling it needs the object alive.
    StopSkillRuntime(true);
    skills.clear();
    skillsBuilt = true;
    const std::string bossName = config != nullptr ? config->name : gameObject()->name();
    if (config != nullptr) {
        // The configured order is kept, and it matters later: PriorityChoice treats it as rank and
        // BasicSearch walks it in a circle. A name without a catalog entry or without a logic
        // class is skipped, so positions in this list can differ from positions in the
        // configuration.
        for (const std::string& name : config->BossSkills) {
            std::shared_ptr<const BossSkillConfigSO> entry = BossSkillCatalog::FindSkill(name);
            if (!entry) continue;
            std::unique_ptr<BossSkillLogic> logic = BossSkillFactory::Get(entry->SkillType());
            if (!logic) continue;
            logic->Setup(this, std::move(entry));
            const BossHitDefinition* hit = logic->BaseConfig()->Hit();
            // Checked after Setup, because the hit and the range are read through the logic. The
            // skill is still added after the error is logged.
            if (hit != nullptr && hit->HasZeroReachCone(logic->Range())) {
                engine::Log::Error(
                    "Boss '{}' skill '{}': its cone hit has no reach (range and skill range 0) and only hits "
                    "a hero standing on the boss",
                    bossName, name);
            }
            skills.push_back(std::move(logic));
        }
    }
    const bool hasBasic = std::any_of(skills.begin(), skills.end(),
                                      [](const auto& skill) { return skill->BaseConfig()->IsBasicAttack(); });
    // Without a basic attack the boss could stand with nothing to do while its specials cool down.
    // The fallback is appended last, so under the Priority pattern a usable special is found
    // first.
    if (!hasBasic) {
        auto fallback = std::make_unique<MeleeAttackSkill>();
        fallback->Setup(this,
                        MeleeAttackSkillConfig::CreateFallback(BaseEnemyControl::NormalAttackStateName()));
        skills.push_back(std::move(fallback));
    }
}

void EnemyBossSkillControl::EnsureAnimationRelay() {
    EnemyAnimator* animator = GetEnemyAnimator();
    if (animator == nullptr) return;
    engine::GameObject* model = animator->gameObject();
    auto* relay = model->GetComponent<BossSkillAnimationRelay>();
    if (relay == nullptr) relay = model->AddComponent<BossSkillAnimationRelay>();
    if (relay != nullptr) relay->Bind(this);
}

std::unique_ptr<BaseEnemyAttackState> EnemyBossSkillControl::CreateAttackState() {
    auto state = std::make_unique<BossSkillAttackState>(*this);
    // The caller owns the state; this raw pointer is valid as long as the caller keeps it. Event
    // routing, stun deferral and StopSkillRuntime all reach the active skill through it.
    skillAttackState = state.get();
    return state;
}

void EnemyBossSkillControl::ResetToBase() {
    StopSkillRuntime(true);
    EnemyBossBot::ResetToBase();
    isDying = false;
    targetable = true;
    movementEnabled = DefaultMovementEnabled();
    basicAttackStreak = 0;
    nextBasicIndex = 0;
    hasUsedBasicAttack = false;
    // The boss stays hidden with its states paused until BeginSpawnPresentation has run and marked
    // the presentation done.
    if (HasSpawnPresentation()) {
        spawnPresentationDone = false;
        SetVisualActive(false);
    }
    if (IdleState() != nullptr) {
        // Idle is left and entered again even when it is already the current state, so its Enter
        // sets up a fresh wait. The state is assigned directly here and does not pass through
        // ChangeState.
        if (CurrentState() != nullptr) CurrentState()->Exit();
        currentState = IdleState();
        currentState->Enter();
    }
    // The streak and cooldowns have just been reset, which can change the specials that count
    // towards the range.
    RefreshEngagementRange();
}

void EnemyBossSkillControl::ChangeState(EnemyState* newState) {
    // The isDying flag lets this block run once per life; a repeated request for the die state
    // goes straight to the base class. It is set before the base call, so the exit of the running
    // state already sees a dying boss.
    if (newState != nullptr && newState == DieState() && !isDying) {
        isDying = true;
        StopSpawnPresentation();
        // Runs before the die effect starts. Cooldowns are left alone here, as ResetToBase clears
        // them for the next life.
        StopSkillRuntime(false);
        if (HasDiePresentation()) {
            PlayVfx(DieVfxKey, 0);
            SetVisualActive(false);
        }
    }
    EnemyBossBot::ChangeState(newState);
}

void EnemyBossSkillControl::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    for (const auto& skill : skills) {
        skill->TickCooldown(deltaTime);
        skill->TickAlways(deltaTime);
    }
    TickVfxLifetimes(deltaTime);
    // Repeated on each update because a cooldown that has just ended can bring a long-range
    // special back into the count.
    RefreshEngagementRange();
    // While the spawn presentation hides the boss, cooldowns run but the states stand still.
    if (spawnPresentationDone || isDying) EnemyBossBot::OnUpdate(deltaTime, playerPosition);
}

bool EnemyBossSkillControl::IsStunDeferred() const {
    const BossSkillLogic* active = skillAttackState != nullptr ? skillAttackState->ActiveSkill() : nullptr;
    // The state check matters because a skill can only defer a stun while the attack state is the
    // current one.
    return active != nullptr && IsInState(skillAttackState) && active->IsStunDeferred();
}

void EnemyBossSkillControl::FreezeCombatForPlayerDeath() {
    StopSkillRuntime(false);
    EnemyBossBot::FreezeCombatForPlayerDeath();
}

void EnemyBossSkillControl::OnNormalAttackDamageAnimationEvent() {
    BossSkillLogic* active = skillAttackState != nullptr ? skillAttackState->ActiveSkill() : nullptr;
    // Damage events pass the base class's damage check, while the other events in
    // OnBossAnimationEvent need just the attack state to be current.
    if (CanApplyAnimationEventDamage() && active != nullptr)
        active->OnAnimationEvent(BossAnimEvent::NormalDamage);
}

void EnemyBossSkillControl::OnSkillDamageAnimationEvent() {
    BossSkillLogic* active = skillAttackState != nullptr ? skillAttackState->ActiveSkill() : nullptr;
    if (CanApplyAnimationEventDamage() && active != nullptr)
        active->OnAnimationEvent(BossAnimEvent::SkillDamage);
}

void EnemyBossSkillControl::HideDeathVisual() {
    // With a die effect, ChangeState has already hidden the visual at the moment of death.
    if (!HasDiePresentation()) EnemyBossBot::HideDeathVisual();
}

void EnemyBossSkillControl::RestoreDeathVisual() {
    // With a spawn effect, the spawn presentation decides when the visual comes back, so restoring
    // it here would show the boss too early.
    if (!HasSpawnPresentation()) EnemyBossBot::RestoreDeathVisual();
}

void EnemyBossSkillControl::PlayDeathVfx() {
    if (!HasDiePresentation()) EnemyBossBot::PlayDeathVfx();
}

// --- Skills ---

void EnemyBossSkillControl::RefreshEngagementRange() {
    // Takes the longest reach among the basic attacks and the specials that are due. With a basic
    // attack of range 2 and a special of range 6, the boss engages from 6 while the special is due
    // and from 2 once it is cooling down, so it then has to walk closer. Basic attacks count even
    // on cooldown, which keeps the range from collapsing between hits.
    float largest = 0;
    for (const auto& skill : skills) {
        if (skill->BaseConfig()->IsBasicAttack() || IsSpecialDue(*skill))
            largest = std::max(largest, skill->Range());
    }
    // Reached when no counted skill has a positive range. The floor on the next line keeps the
    // distance above zero even if the configured range is zero.
    if (!(largest > 0)) largest = GetConfiguredAttackRange(attackDistance);
    attackDistance = std::max(largest, kMinimumEngagementRange);
}

bool EnemyBossSkillControl::IsSpecialDue(const BossSkillLogic& skill) const {
    if (pattern.openWithBasicAttack && !hasUsedBasicAttack) return false;
    // With a trigger of 3, the special is refused at streaks 0, 1 and 2 and is due from 3 on. A
    // special resets the shared streak, so two such specials do not both fire from the same three
    // basic attacks. Under WeightedRandom the streak is ignored.
    if (pattern.selection == BossSkillSelection::Priority &&
        basicAttackStreak < skill.BaseConfig()->TriggerEveryNormalAttacks())
        return false;
    return skill.IsReady();
}

bool EnemyBossSkillControl::CanUse(BossSkillLogic& skill, engine::Vector3 playerPosition) {
    return skill.IsReady() && skill.IsInRange(playerPosition) && skill.CanBegin(playerPosition);
}

// The streak and rotation are booked when a skill is chosen, not when it ends, so call this once
// per attack and begin the skill it returns. A null result books nothing.
BossSkillLogic* EnemyBossSkillControl::SelectNextSkill(engine::Vector3 playerPosition) {
    BossSkillLogic* choice = pattern.selection == BossSkillSelection::WeightedRandom
                                 ? WeightedChoice(playerPosition)
                                 : PriorityChoice(playerPosition);
    if (choice == nullptr) return nullptr;
    if (choice->BaseConfig()->IsBasicAttack()) {
        hasUsedBasicAttack = true;
        basicAttackStreak += 1;
        const auto index = std::find_if(skills.begin(), skills.end(),
                                        [choice](const auto& skill) { return skill.get() == choice; }) -
                           skills.begin();
        // This may equal the list size after the last entry; BasicSearch wraps it. With 4 skills,
        // choosing index 3 stores 4, and the next search starts at 0.
        nextBasicIndex = static_cast<size_t>(index) + 1;
    } else {
        basicAttackStreak = 0;
    }
    return choice;
}

BossSkillLogic* EnemyBossSkillControl::PriorityChoice(engine::Vector3 playerPosition) {
    bool basicSearched = false;
    for (const auto& skill : skills) {
        if (!skill->BaseConfig()->IsBasicAttack()) {
            // A special is tested at its own place in the list, so one listed before the basic
            // attacks outranks them and one listed after them is reached only when no earlier
            // entry was usable.
            if (IsSpecialDue(*skill) && CanUse(*skill, playerPosition)) return skill.get();
            continue;
        }
        if (pattern.basicOrder == BossBasicAttackOrder::InOrder) {
            if (CanUse(*skill, playerPosition)) return skill.get();
            continue;
        }
        // When basics rotate, the first basic entry stands for all of them: a single search covers
        // the whole list, and repeating it at later basic entries would give the same answer.
        if (basicSearched) continue;
        basicSearched = true;
        if (BossSkillLogic* found = BasicSearch(nextBasicIndex, playerPosition)) return found;
    }
    return nullptr;
}

BossSkillLogic* EnemyBossSkillControl::BasicSearch(size_t start, engine::Vector3 playerPosition) {
    const size_t count = skills.size();
    // Tries each skill once, starting at the given index and wrapping. For a list of special, A, B
    // with A used last, the start is 2: B is tried first, the special is passed over, then A. An
    // empty list skips the loop, so the modulo never divides by zero.
    for (size_t i = 0; i < count; ++i) {
        BossSkillLogic& skill = *skills[(start + i) % count];
        if (skill.BaseConfig()->IsBasicAttack() && CanUse(skill, playerPosition)) return &skill;
    }
    return nullptr;
}

BossSkillLogic* EnemyBossSkillControl::WeightedChoice(engine::Vector3 playerPosition) {
    if (pattern.openWithBasicAttack && !hasUsedBasicAttack)
        return BasicSearch(engine::Random::Value() < 0.5f ? 0 : 1, playerPosition);
    float total = 0;
    for (const auto& skill : skills) total += std::max(skill->BaseConfig()->Weight(), 0.0f);
    // With weights 1 and 3 the total is 4; a roll of 0.5 gives 2, the first skill lowers it to 1
    // and the second to -2, so the second is drawn. Negative weights count as 0. If every weight
    // is 0, the first skill is drawn.
    float remaining = total * engine::Random::Value();
    for (const auto& skill : skills) {
        remaining -= std::max(skill->BaseConfig()->Weight(), 0.0f);
        if (remaining > 0) continue;
        if (CanUse(*skill, playerPosition)) return skill.get();
        break;
    }
    // The drawn skill was not usable, so the first usable one in list order is taken instead,
    // whatever its weight, and the boss does not idle because of an unlucky roll.
    for (const auto& skill : skills) {
        if (CanUse(*skill, playerPosition)) return skill.get();
    }
    return nullptr;
}

void EnemyBossSkillControl::OnSkillCompleted(BossSkillLogic& skill) {
    skill.StartCooldown();
    const float restAfter = skill.BaseConfig()->RestAfter();
    // A negative value means the skill sets no rest of its own, and the recorded attack duration
    // stays as it is.
    if (restAfter < 0) return;
    const float interval = enemyStats.RatePunch > 0 ? enemyStats.RatePunch : 1.0f;
    // The rest is expressed as an attack duration, since idle waits for the interval minus that
    // duration. With an interval of 3 and a rest of 1, it records 2 and idle waits 1. A rest
    // longer than the interval records 0, so the wait is capped at the interval.
    SetLastAttackDuration(std::max(0.0f, interval - restAfter));
}

void EnemyBossSkillControl::OnBossAnimationEvent(BossAnimEvent animEvent) {
    // Steps are handled in any state, as the boss also walks outside its attacks.
    if (animEvent == BossAnimEvent::Step) {
        BossCombatUtility::PlayAudio(stepAudio);
        BossCombatUtility::Shake(stepShakeMagnitude, stepShakeDuration);
        return;
    }
    BossSkillLogic* active = skillAttackState != nullptr ? skillAttackState->ActiveSkill() : nullptr;
    if (active != nullptr && IsInState(skillAttackState)) active->OnAnimationEvent(animEvent);
}

void EnemyBossSkillControl::StopSkillRuntime(bool resetCooldowns) {
    if (skillAttackState != nullptr) {
        // The active skill is cancelled first, while its effects are still in place; then the
        // effects of all skills are stopped, and finally the keyed ones. StopAllVfx spares the
        // spawn and die effects.
        if (BossSkillLogic* active = skillAttackState->ActiveSkill()) active->Cancel();
    }
    for (const auto& skill : skills) {
        skill->StopEffects();
        if (resetCooldowns) skill->ResetCooldown();
    }
    StopAllVfx();
}

// --- The host ---

engine::Transform* EnemyBossSkillControl::Transform() const {
    return transform();
}

void EnemyBossSkillControl::PlayAnimation(int32_t stateHash) {
    if (EnemyAnimator* animator = GetEnemyAnimator()) animator->PlayState(stateHash, kDefaultBlend);
}

void EnemyBossSkillControl::PlayAnimation(int32_t stateHash, float blendSeconds, float startOffsetSeconds) {
    EnemyAnimator* animator = GetEnemyAnimator();
    if (animator == nullptr) return;
    // A blend of zero or less selects the default blend, so an instant cut cannot be requested
    // this way.
    const float blend = blendSeconds > 0 ? blendSeconds : kDefaultBlend;
    if (startOffsetSeconds > 0) {
        animator->PlayStateAt(stateHash, blend, startOffsetSeconds);
    } else {
        animator->PlayState(stateHash, blend);
    }
}

bool EnemyBossSkillControl::TryGetCombatBounds(engine::Bounds& bounds) const {
    const EnvironmentControl* arena = CombatEnvironment();
    if (arena != nullptr && arena->TryGetCombatBounds(bounds)) return true;
    // On failure the caller gets default bounds instead of whatever its variable or the arena call
    // left there.
    bounds = engine::Bounds();
    return false;
}

engine::Vector3 EnemyBossSkillControl::ClampToCombatBounds(engine::Vector3 position) const {
    engine::Bounds bounds;
    if (!TryGetCombatBounds(bounds)) return position;
    // Each axis is clamped separately, height included: with a center of 0 and extents of 5, an x
    // of 7 becomes 5. Without bounds the position is returned unchanged.
    return glm::clamp(position, bounds.center - bounds.extents, bounds.center + bounds.extents);
}

void EnemyBossSkillControl::SetPosition(engine::Vector3 position) {
    EnemiesController::PlaceEnemy(*this, position);
}

void EnemyBossSkillControl::CompletePendingMovementJob() {
    if (engine::Ref<EnemiesController> registry = EnemiesController::Instance())
        registry->CompletePendingMovementJob();
}

engine::Task<bool> EnemyBossSkillControl::WaitGameplaySecondsAsync(float seconds,
                                                                   engine::CancellationToken cancellation) {
    // Zero, negative and NaN durations finish at once, without looking at the token or at the
    // boss.
    if (!(seconds > 0)) co_return true;
    // The boss may go while the wait is parked: it is read only through a checked reference.
    const engine::Ref<EnemyBossSkillControl> self(this);
    float remaining = seconds;
    while (true) {
        const bool waited = co_await engine::NextFrame(cancellation).SuppressCancellation();
        // The reference is tested before isDying is read, because the boss may have been destroyed
        // during the frame. False tells the skill to stop its sequence.
        if (!waited || cancellation.IsCancellationRequested() || !self || self->isDying) co_return false;
        remaining -= GameplayManager::GameplayDeltaTime();
        if (!(remaining > 0)) co_return true;
    }
}

void EnemyBossSkillControl::ApplyAttackHit() {
    PerformAttack();
}

void EnemyBossSkillControl::ApplyAttackHit(float damageMultiplier) {
    if (std::fabs(damageMultiplier - 1.0f) <= kUnitMultiplierTolerance) {
        PerformAttack();
        return;
    }
    // This path does not go through PerformAttack, so it checks for itself that there is a living
    // hero to hit.
    if (BossCombatUtility::IsPlayerDeathSequenceRunning() || !EnemyHeroLinks::HasPlayer()) return;
    DamageInfo info;
    info.Damage = enemyStats.Damage * damageMultiplier;
    info.AttackerPosition = transform()->position();
    info.Source = DamageSource::EnemyAttack;
    EnemyHeroLinks::Get().DamagePlayer(info);
}

}  // namespace game
