/*
 * Runs one skill's cooldown and active phase and folds the run's upgrades into its numbers. A
 * trigger activates the logic and starts either the active phase or the cooldown; Update counts
 * the running timer down, and the end of an active phase starts the cooldown. Upgrades accumulate
 * as factors and flat amounts. The preview methods repeat the arithmetic of ApplyUpgrade without
 * keeping the result, so a changed upgrade rule has to be changed in both.
 */
#include "skills/framework/ability_runtime_instance.h"

#include <algorithm>

#include "core/utils/gp_utitlities.h"
#include "engine/platform/log.h"
#include "engine/platform/math.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_logic_factory.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {
namespace {

// The owner's hero: the current one when the owner is his object, else a hero component on the owner.
PlayerControl* FindOwnerPlayer(engine::GameObject* owner) {
    if (owner == nullptr) return nullptr;
    PlayerControl* current = GP_Utitlities::GetPlayerControl();
    if (current != nullptr && current->gameObject() == owner) return current;
    return owner->GetComponent<PlayerControl>();
}

}  // namespace

AbilityRuntimeInstance::AbilityRuntimeInstance(std::shared_ptr<BaseAbilities> config,
                                               engine::GameObject* owner)
    : config_(std::move(config)), owner_(owner), ownerPlayer_(FindOwnerPlayer(owner)) {
    // Done in the body, when every member is initialised, because the logic receives this instance
    // while it is bound. Logic() still answers null during that binding.
    logic_ = CreateLogic(config_, ownerPlayer_.Get(), this);
}

AbilityRuntimeInstance::~AbilityRuntimeInstance() {
    life_->destroyed = true;
}

PlayerControl* AbilityRuntimeInstance::OwnerPlayer() const {
    return ownerPlayer_.Get();
}

float AbilityRuntimeInstance::ConfiguredCooldown() const {
    return config_ ? config_->SkillCoolDown : 0.0f;
}

float AbilityRuntimeInstance::ComputeCooldown(float factor, float reductionSeconds) const {
    const float configured = ConfiguredCooldown();
    // The floor is a tenth of the configured cooldown. With 10 seconds configured and a factor of
    // 0.8, a reduction of 3 gives 5 seconds; a reduction of 9 would give -1 and is held at 1.
    return std::max(kMinCooldownRatio * configured, configured * factor - reductionSeconds);
}

float AbilityRuntimeInstance::CooldownPercent() const {
    if (IsActive) return 0;
    const float cooldown = EffectiveCooldown();
    // The negated comparison also catches NaN, so the division below only sees a positive
    // cooldown.
    if (!(cooldown > 0)) return 0;
    // The clamp is needed at both ends: Update can leave the timer below 0, and an upgrade
    // shortens the effective cooldown but not the timer already running. With 8 seconds left and a
    // cooldown cut to 6, this answers 1.
    return std::clamp(CurrentCooldownTimer / cooldown, 0.0f, 1.0f);
}

float AbilityRuntimeInstance::ActivePercent() const {
    if (!IsActive || !(CurrentActiveDuration > 0)) return 0;
    return std::clamp(CurrentActiveTimer / CurrentActiveDuration, 0.0f, 1.0f);
}

void AbilityRuntimeInstance::Trigger() {
    if (IsActive || CurrentCooldownTimer > 0) return;
    if (config_) {
        engine::Log::Debug("skill triggered: {} t={:.2f}", SkillTypeName(config_->SkillType),
                           GameplayManager::GameplayTime());
    }
    const float activeTime = config_ ? config_->GetActiveTime(this) : 0.0f;
    timerStartFrame_ = engine::Time::frameCount();
    if (activeTime > 0) {
        // The phase is set up before the logic runs, so an Activate that calls EndActivePhase
        // finds a phase to end, and the return below leaves the cooldown started there alone.
        IsActive = true;
        CurrentActiveTimer = CurrentActiveDuration = activeTime;
        if (SkillBaseLogic* logic = Logic()) logic->Activate();
        return;
    }
    if (SkillBaseLogic* logic = Logic()) logic->Activate();
    // Computed after Activate, so a cooldown reduction gained during the activation already counts
    // for this cast.
    CurrentCooldownTimer = EffectiveCooldown();
}

void AbilityRuntimeInstance::Update(float deltaTime) {
    if (!(deltaTime > 0)) return;
    if (IsActive) {
        CurrentActiveTimer -= deltaTime;
        if (CurrentActiveTimer <= 0) {
            IsActive = false;
            // Time beyond the end of the phase is dropped: with 0.1 seconds left and a step of
            // 0.3, the cooldown still starts at its full length.
            CurrentCooldownTimer = EffectiveCooldown();
        }
    } else if (CurrentCooldownTimer > 0) {
        // May end below 0, which IsReady accepts and FillViewData shows as 0.
        CurrentCooldownTimer -= deltaTime;
    }
}

void AbilityRuntimeInstance::EndActivePhase() {
    if (!IsActive) return;
    IsActive = false;
    CurrentActiveTimer = 0;
    CurrentCooldownTimer = EffectiveCooldown();
    // Stamped because this can be called before the manager's update of the same frame. The
    // natural end in Update needs no stamp, as that frame's step is already spent.
    timerStartFrame_ = engine::Time::frameCount();
}

void AbilityRuntimeInstance::ForceReady() {
    // Clears the state directly, since EndActivePhase would start a cooldown. The logic is not
    // told.
    CurrentCooldownTimer = 0;
    CurrentActiveTimer = 0;
    IsActive = false;
}

void AbilityRuntimeInstance::Release() {
    if (released_) return;
    // Set before the logic is released, so Logic() already answers null to whatever that release
    // calls, and a nested Release returns at once.
    released_ = true;
    if (logic_) logic_->Release();
}

float AbilityRuntimeInstance::IncreaseFactor(float percent) {
    // 25 gives 1.25; -150 would give -0.5 and is held at 0.
    return std::max(0.0f, 1.0f + percent / 100.0f);
}

float AbilityRuntimeInstance::DecreaseFactor(float percent) {
    // 20 gives 0.8; 100 or more gives 0, which leaves a cooldown at its floor.
    return std::max(0.0f, 1.0f - percent / 100.0f);
}

std::pair<float, float> AbilityRuntimeInstance::GetSpecialStatState(std::string_view key) const {
    // The maps' transparent comparator takes the view as it is, without building a string for each
    // lookup.
    const auto multiplier = specialStatMultipliers_.find(key);
    const auto bonus = specialStatBonuses_.find(key);
    return {multiplier != specialStatMultipliers_.end() ? multiplier->second : 1.0f,
            bonus != specialStatBonuses_.end() ? bonus->second : 0.0f};
}

float AbilityRuntimeInstance::GetSpecialStat(std::string_view key, float baseValue) const {
    const auto [multiplier, bonus] = GetSpecialStatState(key);
    return multiplier * baseValue + bonus;
}

std::string AbilityRuntimeInstance::ApplyUpgrade(const SkillUpgradeInfor& info) {
    switch (info.SkillStatType) {
        case SkillStatType::Damage:
            // Damage upgrades compound: two of 50 percent give 2.25, not 2.
            damageFactor_ *= IncreaseFactor(info.PercentValue);
            break;
        case SkillStatType::Cooldown:
            // The flat seconds go in first, so the percentage of the same upgrade scales them too:
            // 2 seconds with 50 percent add 1 second to an empty reduction.
            CooldownReductionSeconds += info.Flat();
            AddCooldownReduction(info.PercentValue);
            break;
        case SkillStatType::Special:
            // Same order as for the cooldown: the flat bonus first, then the percentage over both.
            AddSpecialStatBonus(info.SpecialStatKey(), info.Flat());
            MultiplySpecialStat(info.SpecialStatKey(), info.PercentValue);
            break;
    }
    std::string key = GetUpgradeLevelKey(info);
    IncrementUpgradeLevel(key);
    return key;
}

void AbilityRuntimeInstance::AddDamageBonus(float percentBonus) {
    damageFactor_ *= IncreaseFactor(percentBonus);
}

void AbilityRuntimeInstance::AddCooldownReduction(float percentReduction) {
    if (engine::Mathf::Approximately(percentReduction, 0)) return;
    const float d = DecreaseFactor(percentReduction);
    cooldownFactor_ *= d;
    // Scaling both parts makes the percentage apply to the whole cooldown: 10 seconds less 2 flat
    // is 8, and 50 percent off gives 5 - 1 = 4.
    CooldownReductionSeconds *= d;
}

void AbilityRuntimeInstance::AddSpecialStatBonus(std::string_view key, float bonus) {
    // Returns early so that a zero bonus leaves no entry in the map.
    if (engine::Mathf::Approximately(bonus, 0)) return;
    auto [entry, added] = specialStatBonuses_.try_emplace(std::string(key), 0.0f);
    entry->second += bonus;
}

void AbilityRuntimeInstance::MultiplySpecialStat(std::string_view key, float percent) {
    if (engine::Mathf::Approximately(percent, 0)) return;
    const float m = IncreaseFactor(percent);
    auto [multiplier, added] = specialStatMultipliers_.try_emplace(std::string(key), 1.0f);
    multiplier->second *= m;
    // The bonus grows with the factor, so the percentage covers the whole value: base 10 with
    // bonus 5 is 15, and 20 percent more gives 12 + 6 = 18. A bonus added later is not scaled by
    // earlier percentages.
    if (const auto bonus = specialStatBonuses_.find(key); bonus != specialStatBonuses_.end())
        bonus->second *= m;
}

std::string AbilityRuntimeInstance::GetUpgradeLevelKey(const SkillUpgradeInfor& info) {
    switch (info.SkillStatType) {
        case SkillStatType::Cooldown:
            return std::string(UPGRADE_KEY_COOLDOWN);
        case SkillStatType::Damage:
            return std::string(UPGRADE_KEY_DAMAGE);
        case SkillStatType::Special:
            break;
    }
    // Special keys share one level map with the two constants, so they need to differ from both to
    // have a count of their own.
    return std::string(info.SpecialStatKey());
}

int AbilityRuntimeInstance::GetUpgradeLevel(std::string_view key) const {
    const auto found = upgradeLevels_.find(key);
    return found != upgradeLevels_.end() ? found->second : 0;
}

void AbilityRuntimeInstance::IncrementUpgradeLevel(std::string_view key) {
    upgradeLevels_.insert_or_assign(std::string(key), GetUpgradeLevel(key) + 1);
}

// Does not look at the info's stat type, and neither do the other previews; the caller picks the
// one that fits.
float AbilityRuntimeInstance::PreviewDamageMultiplier(const SkillUpgradeInfor& info) const {
    return damageFactor_ * IncreaseFactor(info.PercentValue);
}

float AbilityRuntimeInstance::PreviewHitDamage(const SkillUpgradeInfor& info, const CombatStats* stats) {
    if (!config_) return 0;
    const float saved = damageFactor_;
    // GetHitDamage can read the factor through this instance, so it is raised for the call and put
    // back afterwards. This is why the method is not const.
    damageFactor_ *= IncreaseFactor(info.PercentValue);
    const float damage = config_->GetHitDamage(stats, this);
    damageFactor_ = saved;
    return damage;
}

float AbilityRuntimeInstance::PreviewCooldown(const SkillUpgradeInfor& info) const {
    const float d = DecreaseFactor(info.PercentValue);
    const float configured = ConfiguredCooldown();
    // With 10 seconds configured and nothing gained yet, an upgrade of 1 second and 20 percent
    // gives 8 - 0.8 = 7.2.
    return std::max(kMinCooldownRatio * configured,
                    cooldownFactor_ * d * configured - (CooldownReductionSeconds + info.Flat()) * d);
}

float AbilityRuntimeInstance::PreviewSpecialStat(const SkillUpgradeInfor& info, float baseValue) const {
    const float m = IncreaseFactor(info.PercentValue);
    const auto [multiplier, bonus] = GetSpecialStatState(info.SpecialStatKey());
    return multiplier * baseValue * m + (bonus + info.Flat()) * m;
}

AbilitySlotViewData AbilityRuntimeInstance::BuildViewData() const {
    AbilitySlotViewData view;
    FillViewData(view);
    return view;
}

void AbilityRuntimeInstance::FillViewData(AbilitySlotViewData& view) const {
    if (config_) {
        view.Icon = config_->Icon;
        view.AbilityName = config_->Name;
    } else {
        // Each field is written on both paths, so a reused view keeps nothing of the skill it
        // showed before.
        view.Icon.clear();
        view.AbilityName.clear();
    }
    view.CooldownPercent = CooldownPercent();
    view.CooldownRemaining = CurrentCooldownTimer > 0 ? CurrentCooldownTimer : 0;
    view.ActivePercent = ActivePercent();
    view.IsActive = IsActive;
    view.IsReady = IsReady();
    view.HasAbility = config_ != nullptr;
}

std::shared_ptr<SkillBaseLogic> AbilityRuntimeInstance::CreateLogic(
    const std::shared_ptr<BaseAbilities>& config, PlayerControl* player, AbilityRuntimeInstance* runtime) {
    if (!config || config->SkillType == SkillType::None || !SkillLogicFactory::Has(config->SkillType))
        return nullptr;
    std::shared_ptr<SkillBaseLogic> logic = SkillLogicFactory::Get(config->SkillType);
    if (logic) logic->Bind(config, player, runtime);
    return logic;
}

}  // namespace game
