/*
 * Holds the hero's in-run combat state: it turns hits and effect ticks into health changes, times
 * his status effects, and stages level-ups and the undying revive. Init builds the combat stats,
 * and until then damage, healing and level checks return at once. Hits and ticks both end in
 * ModifyHealth, which chooses between survival, revive and death, and the owner is told through
 * the host interface. Experience events raise the level, level events fill a queue, and Update
 * carries one queued level at a time through a delay and a shockwave while the run is paused.
 * Dead, revive-pending and sequence flags are shared by these paths, so they are set before events
 * or other objects are called.
 */
#include "hero/player_gameplay_stats.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "config/config_holder.h"
#include "config/level_exp_requirement_so.h"
#include "core/game_event_bus.h"
#include "core/sound/sound_manager.h"
#include "devtools/play_mode_combat_debug_settings.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/delegate.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "hero/hero_host.h"
#include "roguelike/roguelike_system.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// Without a level-up offer system, level-ups always interrupt combat.
bool LevelUpOffersInterruptCombat() {
    engine::Ref<RoguelikeSystem> offers = RoguelikeSystem::Instance();
    return !offers || offers->IsLogicEnabled();
}

// The offer system's table, else the defaults.
const StatUpgradeDatabaseSO& LevelUpTimings() {
    static const StatUpgradeDatabaseSO defaults;
    engine::Ref<RoguelikeSystem> offers = RoguelikeSystem::Instance();
    // The local pointer ends with this call, so the returned reference lasts only as long as
    // something else holds the table. Callers copy the numbers they need at once.
    const std::shared_ptr<StatUpgradeDatabaseSO> table = offers ? offers->StatDatabase() : nullptr;
    return table ? *table : defaults;
}

bool SameColor(const engine::Vector4& a, const engine::Vector4& b) {
    const engine::Vector4 d = a - b;
    // Compares the squared distance over all four channels, so colours match within about 0.00001.
    // A single channel off by 0.001 gives 0.000001 and counts as a change.
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
}

// In-run effects and level-up checks run in Loop, and everything runs without a run manager.
bool RunIsInLoop(const GameplayManager* manager) {
    return manager == nullptr || manager->CurrentState() == GameplayState::Loop;
}

}  // namespace

void PlayerGameplayStats::OnEnable() {
    SubscribeLevelEvents(true);
}

// Effects and both protection flags end with the component, while health, the dead flag and queued
// level-ups stay as they are until the next Init.
void PlayerGameplayStats::OnDisable() {
    SubscribeLevelEvents(false);
    ClearStatusEffects();
    IsInvulnerable = false;
    IsUntargetable = false;
}

void PlayerGameplayStats::SubscribeLevelEvents(bool subscribe) {
    // Keeps the two handlers paired: a repeated enable adds nothing, and a disable without an
    // enable removes nothing.
    if (subscribe == levelEventsSubscribed_) return;
    levelEventsSubscribed_ = subscribe;
    const auto check = GameEventBus::Event::Handler::Bind<&PlayerGameplayStats::CheckLevelUp>(this);
    const auto level = GameEventBus::Event::Handler::Bind<&PlayerGameplayStats::HandleLevelChanged>(this);
    if (subscribe) {
        GameEventManager::OnCombatStats_ExperienceChanged += check;
        GameEventManager::OnCombatStats_LevelChanged += level;
    } else {
        GameEventManager::OnCombatStats_ExperienceChanged -= check;
        GameEventManager::OnCombatStats_LevelChanged -= level;
    }
}

void PlayerGameplayStats::Init(const PlayerStats& baseStats) {
    // Replaces the stats object, so pointers taken from the earlier one are invalid from here on.
    combatStats_ = std::make_unique<CombatStats>();
    CombatStats& stats = *combatStats_;
    // RatePunch is used as the time between attacks. The floor of 0.05 also catches a base of 0,
    // which EffectiveAttackInterval would otherwise treat as missing and answer with 1.
    stats.SetStartingValues({
        .Health = baseStats.Health,
        .DamagePunch = baseStats.DamagePunch,
        .RangePunch = baseStats.RangePunch,
        .RatePunch = std::max(0.05f, baseStats.RatePunch),
        .CriticalChange = CombatStats::NormalizeCriticalChancePercent(baseStats.CriticalChange),
        .CriticalDamage = baseStats.CriticalDamage,
        .MaxEnemiesHitLeft = baseStats.MaxEnemiesHitLeft,
        .MaxEnemiesHitRight = baseStats.MaxEnemiesHitRight,
        .KnockBack = baseStats.KnockBack,
        .ExpMul = 0,
        .GoldMul = baseStats.GoldMul,
        .LifeSteal = baseStats.LifeSteal,
        .Level = 1,
        .Experience = 0,
    });
    stats.ResetStatsForNewRun();

    ClearStatusEffects();
    IsInvulnerable = false;
    IsUntargetable = false;
    isDead_ = false;
    CancelUndyingRevive();
    pendingLevelUps_.clear();
    shockwaveLevels_.clear();
    ResetLevelUpSequenceState();
    levelUpEffectInProgress_ = false;
    // Must precede the level event below: HandleLevelChanged listens to it too and queues a
    // level-up for a level above this one.
    lastSeenLevel_ = stats.Level();

    GameEventManager::OnCombatStats_LevelChanged.Invoke();
    GameEventManager::OnCombatStats_ExperienceChanged.Invoke();
    GameEventManager::OnCombatStats_HealthChanged.Invoke();
    GameEventManager::OnCombatStats_DamagePunchChanged.Invoke();
    GameEventManager::OnCombatStats_RangePunchChanged.Invoke();
    GameEventManager::OnCombatStats_RatePunchChanged.Invoke();
    GameEventManager::OnCombatStats_CriticalChangeChanged.Invoke();
    GameEventManager::OnCombatStats_CriticalDamageChanged.Invoke();
    GameEventManager::OnCombatStats_SkillAttachedChanged.Invoke();
}

float PlayerGameplayStats::EffectiveAttackInterval() const {
    const float rate = combatStats_ && combatStats_->RatePunch() > 0 ? combatStats_->RatePunch() : 1.0f;
    // The reduction stretches the interval: a rate of 0.6 at 40 percent gives 0.6 / 0.6 = 1
    // second. ApplyFrozenEffect caps the reduction at 99, so the longest stretch is a hundredfold.
    return rate / std::max(0.01f, 1.0f - attackSpeedReductionPercent_ / 100.0f);
}

float PlayerGameplayStats::EffectiveAttackRange() const {
    // The same factor as PlayerControl::AttackRangeMultiplier; a RangePunch of 4 reaches 6.
    // Without stats the 0 makes the enemy push do nothing.
    return combatStats_ ? combatStats_->RangePunch() * 1.5f : 0.0f;
}

// --- Damage and health ---

void PlayerGameplayStats::TakeDamage(const DamageInfo& info) {
    // Any of these turns away the whole hit, status effect included. During a pending revive the
    // hero is at 0 health without being dead, so he needs his own check.
    if (!combatStats_ || isDead_ || undyingRevivePending_ || IsInvulnerable) return;
    if (info.Damage > 0) ApplyImmediateDamage(info.Damage);
    if (combatStats_->Health() > 0 && info.KnockbackDistance > 0)
        ApplyKnockback(info.AttackerPosition, info.KnockbackDistance);
    // A killing hit leaves no effect; a hero the undying revive saved is not dead and keeps the hit's.
    if (!isDead_) ApplyStatusEffect(info);
}

void PlayerGameplayStats::ApplyImmediateDamage(float amount) {
    // Blocks the health loss and the sound only; TakeDamage still applies the hit's status effect,
    // whose ticks make the same check themselves.
    if (PlayModeCombatDebugSettings::BlockHeroDamage) return;
    // A hit costs at least 1, so 0.2 becomes 1. Ticks do not pass here and keep their fraction.
    amount = std::max(1.0f, amount);
    SoundManager::PlayOnce(AudioClipName::sfx_hero_attacked);
    ModifyHealth(-amount);
}

void PlayerGameplayStats::ApplyKnockback(engine::Vector3 /*attackerPosition*/, float /*knockbackDistance*/) {}

void PlayerGameplayStats::ModifyHealth(float amount) {
    if (!combatStats_ || isDead_ || undyingRevivePending_) return;
    CombatStats& stats = *combatStats_;
    if (amount > 0) amount *= GetHealingMultiplier();
    const float old = stats.Health();
    // The exact fatal case counts too: 30 health and a change of -30 goes to the revive or death
    // branch.
    if (old + amount <= 0) {
        float revivedHealth = 0;
        // Asked before the health drops to 0, so the host still sees the stats as they were before
        // the fatal change.
        const bool revive = host_ != nullptr && host_->TryConsumeUndyingRevive(stats, revivedHealth);
        stats.SetHealth(0);
        if (revive) {
            // Set before anything else is called: CompleteUndyingRevive refuses to work without
            // it, and it keeps further hits and ticks from striking the hero while he lies at 0
            // health.
            undyingRevivePending_ = true;
            undyingReviveHealth_ = revivedHealth;
            if (host_ != nullptr) host_->EnterDieState();
            if (engine::Ref<GameplayManager> manager = GameplayManager::Instance()) {
                manager->BeginUndyingReviveSequence(this);
            } else {
                CompleteUndyingRevive();
            }
        } else {
            // Set before the effects are cleared, because this may run inside a tick of
            // UpdateDotEffects, which checks the flag to leave its loop once the list is emptied.
            isDead_ = true;
            ClearStatusEffects();
            Die();
        }
    } else {
        stats.SetHealth(old + amount);
    }
    // Read back rather than computed, so events report the real change: a hit of 50 on 30 health
    // that kills reports 30 damage.
    const float now = stats.Health();
    if (now > old) {
        GameEventManager::OnPlayerHealed.Invoke(now - old);
    } else if (amount < 0 && now < old) {
        GameEventManager::OnPlayerDamaged.Invoke(old - now);
        GameEventManager::OnPlayerTookDamage.Invoke();
    }
}

void PlayerGameplayStats::Die() {
    SoundManager::PlayOnce(AudioClipName::sfx_hero_death);
    // The check avoids entering the die state twice, since ChangeState exits and enters a state
    // again when it is already current.
    if (host_ != nullptr && !host_->IsInDieState()) host_->EnterDieState();
    const float presentation = host_ != nullptr ? host_->DeathPresentationDuration() : 1.0f;
    if (engine::Ref<GameplayManager> manager = GameplayManager::Instance())
        manager->BeginPlayerDeathSequence(presentation);
}

float PlayerGameplayStats::GetHealingMultiplier() const {
    float reduction = 0;
    // The strongest reduction counts, not the sum: effects of 30 and 50 percent leave half of the
    // healing, and 100 percent leaves none.
    for (const ActiveDotEffect& effect : activeDotEffects_)
        if (effect.DurationLeft > 0) reduction = std::max(reduction, effect.HealReductionPercent);
    return 1.0f - std::min(reduction, 100.0f) / 100.0f;
}

void PlayerGameplayStats::RestoreHealthFromEquipmentSet(float amount) {
    if (!combatStats_ || isDead_ || !(amount > 0) || undyingRevivePending_) return;
    CombatStats& stats = *combatStats_;
    // Without a positive maximum the current health is the cap, so nothing is healed. With 90 of
    // 100 health, an amount of 30 halved by an effect would reach 105; it stops at 100 and reports
    // 10.
    const float cap = stats.MaxHealth() > 0 ? stats.MaxHealth() : stats.Health();
    if (!(cap > 0)) return;
    const float old = stats.Health();
    const float next = std::min(cap, old + GetHealingMultiplier() * amount);
    if (Approximately(old, next)) return;
    stats.SetHealth(next);
    GameEventManager::OnPlayerHealed.Invoke(next - old);
}

// --- Undying revive ---

void PlayerGameplayStats::CompleteUndyingRevive() {
    if (!undyingRevivePending_ || !combatStats_) return;
    const float old = combatStats_->Health();
    combatStats_->SetHealth(undyingReviveHealth_);
    const float now = combatStats_->Health();
    // Clears the stored health, so it comes after SetHealth, and ends the pending state before
    // listeners and the idle state run. A second call then returns at the top.
    CancelUndyingRevive();
    if (now > old) GameEventManager::OnPlayerHealed.Invoke(now - old);
    if (host_ != nullptr) host_->EnterIdleState();
}

void PlayerGameplayStats::CancelUndyingRevive() {
    undyingRevivePending_ = false;
    undyingReviveHealth_ = 0;
}

float PlayerGameplayStats::PushEnemiesForUndyingRevive() {
    const float push = std::max(0.01f, LevelUpTimings().levelUpEnemyPushDuration);
    PushEnemiesOutsideAttackRange(push);
    // Answers the duration even when no enemy was moved, and at least 0.01, so a caller always
    // gets a positive time to wait.
    return push;
}

// --- Status effects ---

void PlayerGameplayStats::ApplyStatusEffect(const DamageInfo& info) {
    const float duration = info.EffectiveStatusDuration();
    switch (info.StatusEffect) {
        case PlayerStatusEffectType::Frozen:
            ApplyFrozenEffect(duration, info.AttackSpeedReductionPercent);
            return;
        case PlayerStatusEffectType::Bleeding:
        case PlayerStatusEffectType::Wilted:
        case PlayerStatusEffectType::Poison:
        case PlayerStatusEffectType::Burning:
            // The named effects need both a duration and damage; an effect that would only reduce
            // healing is not stored. Frozen above needs no damage.
            if (duration > 0 && info.DotDamage > 0)
                ApplyDotDamage({.status = info.StatusEffect,
                                .hasPalette = info.HasPoisonPalette,
                                .dotDamage = info.DotDamage,
                                .duration = duration,
                                .poisonColor = info.PoisonColor,
                                .poisonDeepColor = info.PoisonDeepColor,
                                .healReductionPercent = info.HealReductionPercent});
            return;
        default:
            if (info.DotDamage > 0 && info.DotDuration > 0) ApplyDotDamage(info.DotDamage, info.DotDuration);
            return;
    }
}

void PlayerGameplayStats::ApplyFrozenEffect(float duration, float attackSpeedReductionPercent) {
    if (!(duration > 0)) return;
    const bool wasFrozen = frozenTimeRemaining_ > 0;
    const float oldReduction = attackSpeedReductionPercent_;
    // Time and strength each keep their larger value: 2 seconds left at 30 percent, hit by 1
    // second at 50 percent, becomes 2 seconds at 50 percent.
    frozenTimeRemaining_ = std::max(frozenTimeRemaining_, duration);
    // A NaN would spoil the attack interval, so it leaves the reduction alone while the freeze
    // time still counts.
    if (!std::isnan(attackSpeedReductionPercent))
        attackSpeedReductionPercent_ =
            std::max(attackSpeedReductionPercent_, std::clamp(attackSpeedReductionPercent, 0.0f, 99.0f));
    // Listeners hear of a new freeze or a changed reduction; a mere extension is silent.
    if (!wasFrozen || !Approximately(oldReduction, attackSpeedReductionPercent_))
        GameEventManager::OnPlayerAttackSpeedModifierChanged.Invoke();
}

void PlayerGameplayStats::ApplyDotDamage(float dotDamage, float duration) {
    ApplyDotDamage({.dotDamage = dotDamage, .duration = duration});
}

void PlayerGameplayStats::ApplyDotDamage(const DotEffectRequest& request) {
    // An endless effect would tick without end in one frame once the time step is endless too.
    if (!std::isfinite(request.duration)) return;
    const float healReduction = std::isnan(request.healReductionPercent)
                                    ? 0.0f
                                    : std::clamp(request.healReductionPercent, 0.0f, 100.0f);
    // Named effects exist once per kind and merge by their larger values: 5 damage with 3 seconds
    // left plus 3 damage for 6 seconds becomes 5 damage for 6 seconds. The tick timer runs on, so
    // repeated hits do not delay the next tick. Effects of kind None are not merged and tick side
    // by side.
    if (request.status != PlayerStatusEffectType::None) {
        auto existing =
            std::find_if(activeDotEffects_.begin(), activeDotEffects_.end(),
                         [&](const ActiveDotEffect& e) { return e.StatusEffect == request.status; });
        if (existing != activeDotEffects_.end()) {
            existing->DotDamage = std::max(existing->DotDamage, request.dotDamage);
            existing->DurationLeft = std::max(existing->DurationLeft, request.duration);
            existing->HealReductionPercent = std::max(existing->HealReductionPercent, healReduction);
            // A hit without a palette leaves the stored colours in place and announces nothing.
            if (!request.hasPalette) return;
            const bool unchanged = existing->HasPoisonPalette &&
                                   SameColor(existing->PoisonColor, request.poisonColor) &&
                                   SameColor(existing->PoisonDeepColor, request.poisonDeepColor);
            existing->PoisonColor = request.poisonColor;
            existing->PoisonDeepColor = request.poisonDeepColor;
            existing->HasPoisonPalette = true;
            if (!unchanged) GameEventManager::OnPlayerStatusEffectChanged.Invoke(request.status);
            return;
        }
    }
    activeDotEffects_.push_back({.DotDamage = request.dotDamage,
                                 .DurationLeft = request.duration,
                                 .TickTimer = 1.0f,
                                 .StatusEffect = request.status,
                                 .HealReductionPercent = healReduction,
                                 .HasPoisonPalette = request.hasPalette,
                                 .PoisonColor = request.poisonColor,
                                 .PoisonDeepColor = request.poisonDeepColor});
    if (request.status != PlayerStatusEffectType::None)
        GameEventManager::OnPlayerStatusEffectChanged.Invoke(request.status);
}

void PlayerGameplayStats::UpdateDotEffects(float deltaTime) {
    const float dt = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = activeDotEffects_.size(); i-- > 0;) {
        if (i >= activeDotEffects_.size()) return;
        ActiveDotEffect& effect = activeDotEffects_[i];
        // Time past the effect's end must not cause ticks: with 2.5 seconds left and a frame of 4,
        // the step is 2.5, the timer goes from 1 to -1.5, and two ticks follow before the effect
        // ends.
        const float step = std::min(dt, std::max(effect.DurationLeft, 0.0f));
        effect.DurationLeft = std::max(0.0f, effect.DurationLeft - step);
        effect.TickTimer -= step;
        // The tolerance absorbs rounding, so a one-second effect still gets its tick. The entry is
        // looked up by index after each tick because the damage may empty the list and leave the
        // reference above dangling.
        while (activeDotEffects_[i].TickTimer <= 0.0001f) {
            activeDotEffects_[i].TickTimer += 1.0f;
            ApplyDotTickDamage(activeDotEffects_[i].DotDamage);
            // A death clears every effect.
            if (isDead_ || i >= activeDotEffects_.size()) return;
        }
        if (activeDotEffects_[i].DurationLeft > 0) continue;
        const PlayerStatusEffectType status = activeDotEffects_[i].StatusEffect;
        activeDotEffects_.erase(activeDotEffects_.begin() + static_cast<std::ptrdiff_t>(i));
        // Announced after the erase, and only when no other entry has this kind, so a listener
        // that asks HasActiveStatusEffect gets false.
        if (status != PlayerStatusEffectType::None &&
            !std::any_of(activeDotEffects_.begin(), activeDotEffects_.end(),
                         [&](const ActiveDotEffect& e) { return e.StatusEffect == status; }))
            GameEventManager::OnPlayerStatusEffectChanged.Invoke(status);
    }
}

void PlayerGameplayStats::ApplyDotTickDamage(float damage) {
    // An invulnerable hero skips the tick, but the effect's time runs on.
    if (PlayModeCombatDebugSettings::BlockHeroDamage || IsInvulnerable || !(damage > 0)) return;
    SoundManager::PlayOnce(AudioClipName::sfx_hero_attacked);
    ModifyHealth(-damage);
}

void PlayerGameplayStats::UpdateFrozen(float deltaTime) {
    if (!(frozenTimeRemaining_ > 0)) return;
    frozenTimeRemaining_ = std::max(0.0f, frozenTimeRemaining_ - std::max(deltaTime, 0.0f));
    if (frozenTimeRemaining_ > 0) return;
    const bool hadReduction = attackSpeedReductionPercent_ > 0;
    attackSpeedReductionPercent_ = 0;
    if (hadReduction) GameEventManager::OnPlayerAttackSpeedModifierChanged.Invoke();
}

bool PlayerGameplayStats::HasActiveStatusEffect(PlayerStatusEffectType type) const {
    return std::any_of(activeDotEffects_.begin(), activeDotEffects_.end(), [&](const ActiveDotEffect& e) {
        // The duration matters because an effect in its final ticks is still in the list with 0
        // seconds left; it counts as over already.
        return e.StatusEffect == type && e.DurationLeft > 0;
    });
}

bool PlayerGameplayStats::TryGetStatusPoisonPalette(PlayerStatusEffectType type, engine::Vector4& poisonColor,
                                                    engine::Vector4& poisonDeepColor) const {
    for (const ActiveDotEffect& effect : activeDotEffects_) {
        if (effect.StatusEffect != type || !effect.HasPoisonPalette || !(effect.DurationLeft > 0)) continue;
        poisonColor = effect.PoisonColor;
        poisonDeepColor = effect.PoisonDeepColor;
        return true;
    }
    poisonColor = engine::Vector4(0);
    poisonDeepColor = engine::Vector4(0);
    return false;
}

void PlayerGameplayStats::ClearStatusEffects() {
    // Each status that was active, once, in the order of its kind; a bit set, so clearing allocates nothing.
    constexpr size_t kStatusKinds = static_cast<size_t>(PlayerStatusEffectType::Burning) + 1;
    std::bitset<kStatusKinds> statuses;
    for (const ActiveDotEffect& effect : activeDotEffects_) {
        const auto kind = static_cast<size_t>(effect.StatusEffect);
        // The set is sized by Burning, so a kind numbered above it would be cleared without an
        // event.
        if (effect.StatusEffect != PlayerStatusEffectType::None && kind < kStatusKinds) statuses.set(kind);
    }
    // Everything is emptied before the events, so listeners find no active effect, and the local
    // set stays intact if one of them adds a new effect.
    activeDotEffects_.clear();
    const bool hadReduction = attackSpeedReductionPercent_ > 0;
    frozenTimeRemaining_ = 0;
    attackSpeedReductionPercent_ = 0;
    if (hadReduction) GameEventManager::OnPlayerAttackSpeedModifierChanged.Invoke();
    for (size_t kind = 0; kind < kStatusKinds; ++kind)
        if (statuses.test(kind))
            GameEventManager::OnPlayerStatusEffectChanged.Invoke(static_cast<PlayerStatusEffectType>(kind));
}

// --- Level-up ---

void PlayerGameplayStats::CheckLevelUp() {
    if (!combatStats_ || checkingLevelUp_) return;
    engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
    if (!config || !config->LevelExpRequirement) return;
    const LevelExpRequirementSO& table = *config->LevelExpRequirement;
    // Changing experience below may lead back here through the experience event; the flag leaves
    // all levels to the outer loop.
    checkingLevelUp_ = true;
    CombatStats& stats = *combatStats_;
    for (;;) {
        // The requirement is read anew for each level. With requirements of 10 and then 20, 35
        // experience becomes 25 at level 2 and 5 at level 3. A requirement of 0 or less ends the
        // climb.
        const float required = table.GetRequiredExp(stats.Level());
        const float experience = stats.Experience();
        if (!(required > 0) || !(experience >= required)) break;
        // Experience that a subtraction cannot lower (endless, or too large beside the requirement)
        // would level up without end.
        if (!std::isfinite(experience) || Approximately(experience, experience - required)) break;
        stats.SetExperience(experience - required);
        stats.SetLevel(stats.Level() + 1);
    }
    checkingLevelUp_ = false;
}

void PlayerGameplayStats::HandleLevelChanged() {
    if (!combatStats_ || combatStats_->Level() <= lastSeenLevel_) return;
    // Recorded even when offers are switched off, so levels gained meanwhile are not offered
    // later.
    lastSeenLevel_ = combatStats_->Level();
    if (!LevelUpOffersInterruptCombat()) return;
    pendingLevelUps_.push_back(lastSeenLevel_);
    TryStartNextLevelUp();
}

bool PlayerGameplayStats::CanBeginLevelUpSequence() const {
    if (levelUpEffectInProgress_ || isDead_ || undyingRevivePending_) return false;
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    // A level gained after the run ended, or while the hero's death plays, waits for a Loop that only
    // a new run (which empties the queue) brings.
    return RunIsInLoop(manager.Get()) && !(manager && manager->IsPlayerDeathSequenceRunning());
}

void PlayerGameplayStats::TryStartNextLevelUp() {
    if (pendingLevelUps_.empty() || !CanBeginLevelUpSequence()) return;
    // Offers may have been switched off since the levels were queued; the queue is then dropped
    // rather than kept.
    if (!LevelUpOffersInterruptCombat()) {
        pendingLevelUps_.clear();
        return;
    }
    const int level = pendingLevelUps_.front();
    pendingLevelUps_.pop_front();
    BeginLevelUpSequence(level);
}

void PlayerGameplayStats::BeginLevelUpSequence(int level) {
    // Set before the run is paused and combat interrupted, so a call back into TryStartNextLevelUp
    // cannot start a second sequence.
    levelUpEffectInProgress_ = true;
    if (engine::Ref<GameplayManager> manager = GameplayManager::Instance())
        manager->ChangeState(GameplayState::Pause);
    // A running skill cast is kept, which is why its animation is checked below. This call also
    // plays the idle animation, so the level-up animation has to be started after it.
    if (host_ != nullptr) host_->InterruptCombat(false);
    levelUpLevel_ = level;
    const StatUpgradeDatabaseSO& timings = LevelUpTimings();
    const float animationDelay = timings.levelUpAnimationDelay;
    sequencePushDuration_ = timings.levelUpEnemyPushDuration;
    sequenceVfxDuration_ = timings.levelUpVfxDuration;
    const bool animating =
        host_ != nullptr && !host_->IsSkillAnimationPlaying() && host_->PlayLevelUpAnimation();
    // Without an animation or a delay the shockwave starts within this call; otherwise Update
    // starts it once the unscaled time is reached, whatever the time scale.
    if (animating && animationDelay > 0) {
        waitingForLevelUpAnimation_ = true;
        vfxPhaseStartTime_ = engine::Time::unscaledTime() + animationDelay;
    } else {
        StartShockwavePhase();
    }
}

void PlayerGameplayStats::StartShockwavePhase() {
    waitingForLevelUpAnimation_ = false;
    shockwaveLevels_.push_back(levelUpLevel_);
    SoundManager::PlayOnce(AudioClipName::sfx_level_up);
    GameEventManager::OnPlayerLevelUpShockwaveStarted.Invoke(sequenceVfxDuration_);
    const bool pushed = PushEnemiesOutsideAttackRange(sequencePushDuration_);
    const float pushTime = pushed ? sequencePushDuration_ + engine::Time::unscaledDeltaTime() : 0.0f;
    // Lasts as long as the slower part, with one frame added to the push: an effect of 1.0 and a
    // push of 1.2 at 0.02 per frame end after 1.22 seconds, or after 1.0 when nobody was pushed.
    shockwaveEndTime_ = engine::Time::unscaledTime() + std::max(sequenceVfxDuration_, pushTime);
}

void PlayerGameplayStats::FinishShockwave() {
    shockwaveEndTime_ = 0;
    if (host_ != nullptr) host_->FreezeAnimationIfPaused();
    // Each level is removed before its event, and emptiness is tested anew, so a listener may call
    // CancelPendingLevelUpOfferInterruption. The sequence flag stays set until the loop ends,
    // which keeps the next level-up from starting inside an event.
    while (!shockwaveLevels_.empty()) {
        const int level = shockwaveLevels_.front();
        shockwaveLevels_.pop_front();
        GameEventManager::OnPlayerLevelUpShockwaveFinished.Invoke(level);
    }
    ResetLevelUpSequenceState();
    levelUpEffectInProgress_ = false;
}

void PlayerGameplayStats::ResetLevelUpSequenceState() {
    levelUpLevel_ = 0;
    sequencePushDuration_ = 0;
    sequenceVfxDuration_ = 0;
    vfxPhaseStartTime_ = 0;
    shockwaveEndTime_ = 0;
    waitingForLevelUpAnimation_ = false;
}

void PlayerGameplayStats::CancelPendingLevelUpOfferInterruption() {
    pendingLevelUps_.clear();
    shockwaveLevels_.clear();
    ResetLevelUpSequenceState();
    // The run is resumed only if a sequence of this class was under way; a pause from elsewhere is
    // left alone.
    if (!levelUpEffectInProgress_) return;
    levelUpEffectInProgress_ = false;
    if (engine::Ref<GameplayManager> manager = GameplayManager::Instance())
        manager->ResumeGameplayAfterCombatInterruption();
}

bool PlayerGameplayStats::PushEnemiesOutsideAttackRange(float duration) {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    EnemiesController* enemies = manager ? manager->Enemies() : EnemiesController::Instance().Get();
    const float range = EffectiveAttackRange();
    if (enemies == nullptr || !(range > 0)) return false;
    const engine::Vector3 hero = transform()->position();
    engine::Vector3 forward = transform()->rotation() * engine::Vector3(0, 0, 1);
    forward.y = 0;
    forward = glm::length(forward) > 1e-6f ? glm::normalize(forward) : engine::Vector3(0, 0, 1);
    bool pushed = false;
    for (BaseEnemyControl* enemy : enemies->GetEnemiesInRange(hero, range)) {
        engine::Vector3 offset = enemy->transform()->position() - hero;
        offset.y = 0;
        const float distance = glm::length(offset);
        // An enemy standing on the hero has no direction of his own and would divide by almost
        // zero, so he is pushed along the hero's forward.
        const engine::Vector3 direction = distance > 0.001f ? offset / distance : forward;
        // Moves the enemy to just outside the range: with a range of 6, a padding of 0.5 and a
        // distance of 4 he is pushed 2.5, to 6.5. Height is ignored.
        const float push = range + levelUpKnockbackPadding - distance;
        if (push > 0 && enemies->QueueKnockback(enemy, direction * push, duration)) pushed = true;
    }
    return pushed;
}

// --- Frame ---

void PlayerGameplayStats::Update() {
    engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    // A pause must not end the frame here, because the level-up sequence pauses the run itself and
    // relies on the checks below to finish.
    const bool paused = manager && manager->CurrentState() == GameplayState::Pause;
    if (!paused && !RunIsInLoop(manager.Get())) return;
    if (!paused) TryStartNextLevelUp();

    const double now = engine::Time::unscaledTime();
    if (waitingForLevelUpAnimation_ && now >= vfxPhaseStartTime_) StartShockwavePhase();
    if (shockwaveEndTime_ > 0 && now >= shockwaveEndTime_) FinishShockwave();

    // A level-up begun above has paused the run: the effects wait with it.
    if (!RunIsInLoop(manager.Get())) return;
    // Effects follow the run's speed: a multiplier of 2 ages them twice as fast, and a negative
    // one holds them still.
    const float multi = manager ? std::max(0.0f, manager->TimeMulti()) : 1.0f;
    const float dt = engine::Time::deltaTime() * multi;
    UpdateFrozen(dt);
    UpdateDotEffects(dt);
}

}  // namespace game
