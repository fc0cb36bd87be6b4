// Sections:
// - copy and clone: the copy constructor, OnCloned
// - lifecycle: Awake, Start, Update, OnEnable, OnDisable, OnDestroy, Subscribe, Unsubscribe,
//   EnsureStatusScreens, CancelAnimations
// - number texts: AppendChars, AppendCompactNumber, SetCompactNumberText
// - stage, level and experience, health: UpdateStageUI, GetRequiredExp, UpdateLevelAndExpUI, UpdateHealthUI
// - attack values: AnimateText, StepCount, the five value handlers, UpdateRateTextColor
// - boss bar and upgrade effects: UpdateBossHealthUI, PlayStatUpgradeVfx
// - damage flash: DamageFlashAlphaAt, PlayHeroTakeDamageVfx, CompleteDamageFlash
// - full refresh and the other handlers: RefreshAllUI, On...
#include "screens/run/ui_combat_stats_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "config/config_holder.h"
#include "config/level_exp_requirement_so.h"
#include "config/presentation/game_feel_config_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "engine/tween/tweener.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle.h"
#include "equipment/stats_type.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "screens/run/status_screens/status_screen_factory.h"
#include "ui/widgets/bars/image_slider.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {

namespace {

// The digits of a whole number, most significant first, into out; the count written.
std::size_t CombatStatsDigitsOf(uint64_t number, char (&out)[24]) {
    // The digits come off the low end first, so they are gathered backwards here and mirrored into
    // out below. The largest uint64_t has 20 digits, so 24 places are enough.
    char reversed[24];
    std::size_t count = 0;
    // The body runs once before the test, so 0 gives the single digit "0" and not an empty text.
    do {
        reversed[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0 && count < sizeof(reversed));
    // For 507, reversed holds 7, 0, 5 and out receives 5, 0, 7. No terminator is written, so the
    // caller has to go by the returned count.
    for (std::size_t i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    return count;
}

// Skips a missing label, and a label that already shows the value, so callers may run this on
// every refresh.
void SetCombatStatsText(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->text() != value) text->SetText(value);
}

}  // namespace

// Copies the links and settings and nothing of the running state. The members left out of this
// list start from their defaults, so the copy is not started, has no status screens and no running
// counts. That matters because a ValueCount holds a pointer to the field it counts, which in a
// copied count would still lie in the source object. A new link or setting has to be added to this
// list, and a link to OnCloned as well.
UICombatStatsController::UICombatStatsController(const UICombatStatsController& other)
    : engine::Behaviour(other),
      healthImageSlide(other.healthImageSlide),
      healthText(other.healthText),
      heroTakeDamageVfxImage(other.heroTakeDamageVfxImage),
      heroTakeDamageVfxConfig(other.heroTakeDamageVfxConfig),
      expImageSlide(other.expImageSlide),
      levelText(other.levelText),
      expText(other.expText),
      stageText(other.stageText),
      stageProgressImageSlide(other.stageProgressImageSlide),
      topInfor(other.topInfor),
      bossHealthBar(other.bossHealthBar),
      bossHealthImageSlide(other.bossHealthImageSlide),
      bossHealthSmoothDuration(other.bossHealthSmoothDuration),
      baseExpRequired(other.baseExpRequired),
      expMultiplierPerLevel(other.expMultiplierPerLevel),
      damageText(other.damageText),
      rangeText(other.rangeText),
      rateText(other.rateText),
      critChanceText(other.critChanceText),
      critDamageText(other.critDamageText),
      rateIcon(other.rateIcon),
      rateBackground(other.rateBackground),
      damageUpgradeVfx(other.damageUpgradeVfx),
      rangeUpgradeVfx(other.rangeUpgradeVfx),
      rateUpgradeVfx(other.rateUpgradeVfx),
      critChanceUpgradeVfx(other.critChanceUpgradeVfx),
      critDamageUpgradeVfx(other.critDamageUpgradeVfx) {}

void UICombatStatsController::OnCloned(const engine::CloneMap& clones) {
    // A braced list in a range-for needs one element type, so the links are grouped by type. A new
    // link belongs in the group of its own type, or in a loop of its own.
    for (auto* link : {&healthImageSlide, &expImageSlide, &stageProgressImageSlide, &bossHealthImageSlide})
        link->Remap(clones);
    for (auto* link : {&healthText, &levelText, &expText, &stageText, &damageText, &rangeText, &rateText,
                       &critChanceText, &critDamageText})
        link->Remap(clones);
    for (auto* link : {&heroTakeDamageVfxImage, &rateIcon, &rateBackground}) link->Remap(clones);
    for (auto* link : {&topInfor, &bossHealthBar}) link->Remap(clones);
    for (auto* link :
         {&damageUpgradeVfx, &rangeUpgradeVfx, &rateUpgradeVfx, &critChanceUpgradeVfx, &critDamageUpgradeVfx})
        link->Remap(clones);
}

// --- Lifecycle ---

void UICombatStatsController::Awake() {
    // Keeps the upgrade effects still until PlayStatUpgradeVfx asks for one. A link may be empty,
    // hence the test.
    for (auto* effect : {&damageUpgradeVfx, &rangeUpgradeVfx, &rateUpgradeVfx, &critChanceUpgradeVfx,
                         &critDamageUpgradeVfx}) {
        if (engine::UIParticle* particle = effect->Get()) particle->Stop();
    }
    SetFlashAlpha(0);
}

// Subscribe has to come before RefreshAllUI, because it creates the status screens that
// RefreshAllUI then refreshes.
void UICombatStatsController::Start() {
    started_ = true;
    ForgetShownValues();
    Subscribe();
    RefreshAllUI();
}

// Damage is missing from this list because OnDamageChanged writes its number directly, without
// counting.
void UICombatStatsController::Update() {
    for (ValueCount* count : {&rangeCount_, &rateCount_, &critChanceCount_, &critDamageCount_})
        StepCount(*count);
}

void UICombatStatsController::OnEnable() {
    // Before Start has run there is nothing to resume; Start does the same three steps itself.
    if (!started_) return;
    // Events were not received while disabled, so the remembered numbers may be stale. Forgetting
    // them makes the refresh write the current values at once and not count up from old ones.
    ForgetShownValues();
    Subscribe();
    RefreshAllUI();
}

void UICombatStatsController::OnDisable() {
    Unsubscribe();
    CancelAnimations();
}

// Repeating the work of OnDisable does no harm: the ramps are stopped again, and
// CompleteDamageFlash raises its event only while a flash is marked active.
void UICombatStatsController::OnDestroy() {
    Unsubscribe();
    CancelAnimations();
}

void UICombatStatsController::Subscribe() {
    // Removing the handlers first keeps a repeated call from registering them twice, which would
    // run every handler twice per event.
    Unsubscribe();
    GameEventManager::OnCombatStats_HealthChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnHealthChanged>(this);
    GameEventManager::OnPlayerTookDamage +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnPlayerTookDamage>(this);
    GameEventManager::OnCombatStats_DamagePunchChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnDamageChanged>(this);
    GameEventManager::OnCombatStats_RangePunchChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnRangeChanged>(this);
    GameEventManager::OnCombatStats_RatePunchChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnRateChanged>(this);
    // Shares OnRateChanged with the event above, because the interval shown depends on both the
    // base rate and the attack speed modifier.
    GameEventManager::OnPlayerAttackSpeedModifierChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnRateChanged>(this);
    GameEventManager::OnCombatStats_CriticalChangeChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnCriticalChanceChanged>(this);
    GameEventManager::OnCombatStats_CriticalDamageChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnCriticalDamageChanged>(this);
    GameEventManager::OnCombatStats_StatUpgradeApplied +=
        engine::Delegate<StatsType>::Bind<&UICombatStatsController::OnStatUpgradeApplied>(this);
    GameEventManager::OnCombatStats_LevelChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnLevelOrExperienceChanged>(this);
    GameEventManager::OnCombatStats_ExperienceChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnLevelOrExperienceChanged>(this);
    GameEventManager::OnPlayerCombatStatsInitialized +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnCombatStatsInitialized>(this);
    GameEventManager::OnEnemyKillProgressChanged +=
        engine::Delegate<>::Bind<&UICombatStatsController::OnKillProgressChanged>(this);
    GameEventManager::OnBossHealthChanged +=
        engine::Delegate<float, float, bool>::Bind<&UICombatStatsController::OnBossHealthChanged>(this);
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UICombatStatsController::OnLanguageChanged>(this));
    // The screens are made on the first subscription that finds the flash image, and later
    // subscriptions reuse them.
    EnsureStatusScreens();
    for (const auto& screen : statusScreens_) screen->Subscribe();
}

// Has to mirror Subscribe line for line. The delegates are bound to this object, so one left
// registered could still be called after the controller is destroyed.
void UICombatStatsController::Unsubscribe() {
    GameEventManager::OnCombatStats_HealthChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnHealthChanged>(this);
    GameEventManager::OnPlayerTookDamage -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnPlayerTookDamage>(this);
    GameEventManager::OnCombatStats_DamagePunchChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnDamageChanged>(this);
    GameEventManager::OnCombatStats_RangePunchChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnRangeChanged>(this);
    GameEventManager::OnCombatStats_RatePunchChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnRateChanged>(this);
    GameEventManager::OnPlayerAttackSpeedModifierChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnRateChanged>(this);
    GameEventManager::OnCombatStats_CriticalChangeChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnCriticalChanceChanged>(this);
    GameEventManager::OnCombatStats_CriticalDamageChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnCriticalDamageChanged>(this);
    GameEventManager::OnCombatStats_StatUpgradeApplied -=
        engine::Delegate<StatsType>::Bind<&UICombatStatsController::OnStatUpgradeApplied>(this);
    GameEventManager::OnCombatStats_LevelChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnLevelOrExperienceChanged>(this);
    GameEventManager::OnCombatStats_ExperienceChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnLevelOrExperienceChanged>(this);
    GameEventManager::OnPlayerCombatStatsInitialized -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnCombatStatsInitialized>(this);
    GameEventManager::OnEnemyKillProgressChanged -=
        engine::Delegate<>::Bind<&UICombatStatsController::OnKillProgressChanged>(this);
    GameEventManager::OnBossHealthChanged -=
        engine::Delegate<float, float, bool>::Bind<&UICombatStatsController::OnBossHealthChanged>(this);
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UICombatStatsController::OnLanguageChanged>(this));
    // The screens are detached but kept in statusScreens_, ready for the next Subscribe.
    for (const auto& screen : statusScreens_) screen->Unsubscribe();
}

void UICombatStatsController::EnsureStatusScreens() {
    // The flash image is needed because its game object is what the screens are bound to. Without
    // it the list stays empty and the next Subscribe tries again.
    if (!statusScreens_.empty() || !heroTakeDamageVfxImage) return;
    // Looks the player up on each call and captures nothing, so a screen gets the current player's
    // stats, or null when there is no player.
    const auto heroStats = []() -> PlayerGameplayStats* {
        PlayerControl* hero = GP_Utitlities::GetPlayerControl();
        return hero != nullptr ? hero->GameplayStats() : nullptr;
    };
    for (const PlayerStatusEffectType type : StatusScreenFactory::Keys()) {
        std::unique_ptr<StatusScreenBaseLogic> screen = StatusScreenFactory::Get(type);
        // A status type for which the factory returns no screen is passed over.
        if (!screen) continue;
        screen->Bind(heroTakeDamageVfxImage->gameObject(), heroStats);
        statusScreens_.push_back(std::move(screen));
    }
}

// A negative value means that nothing has been shown yet. AnimateText tests for it and writes the
// next number without counting.
void UICombatStatsController::ForgetShownValues() {
    lastDamage_ = lastRange_ = lastRate_ = lastCritChance_ = lastCritDamage_ = -1;
}

void UICombatStatsController::CancelAnimations() {
    // A stopped count leaves its number where it was. The last... fields hold that same number, so
    // a later count can go on from it.
    for (ValueCount* count : {&rangeCount_, &rateCount_, &critChanceCount_, &critDamageCount_})
        count->ramp.Stop();
    // The tween has to end before the flash is completed, or it could write a new alpha over the
    // cleared one.
    flashTween_.Kill();
    // Completing the flash, and not just hiding the image, lets listeners that were told of its
    // start also hear of its end.
    CompleteDamageFlash();
    for (const auto& screen : statusScreens_) screen->Hide();
    // Until the original look has been stored, nothing has been changed and there is nothing to
    // put back.
    if (hasOriginalRateLook_) UpdateRateTextColor(false);
}

// --- Number texts ---

void UICombatStatsController::AppendChars(const char* chars) {
    // A null pointer adds nothing, and text that no longer fits in the buffer is cut off. The
    // buffer gets no terminator; charLength_ marks its end.
    for (; chars != nullptr && *chars != '\0' && charLength_ < kCharBufferSize; ++chars)
        charBuffer[charLength_++] = *chars;
}

// Works on a scaled whole number so that rounding happens once, before the split at the decimal
// point. With 2 decimals, 12.5 becomes 1250, which splits into 12 and 50; the trailing zero is
// dropped and "12.5" is appended.
void UICombatStatsController::AppendCompactNumber(float value, int decimals) {
    // Comparisons with NaN are false, so the clamp below would not catch it.
    if (std::isnan(value)) value = 0;
    value = std::clamp(value, -MaxDisplayValue, MaxDisplayValue);
    decimals = std::clamp(decimals, 0, 2);
    int64_t scaled = CompactNumberFormatter::RoundToScaledInteger(value, decimals);
    const int64_t scale = decimals == 0 ? 1 : decimals == 1 ? 10 : 100;
    char digits[24];
    char fraction[3] = {};
    // The sign is written apart because the digit helper takes an unsigned number. Testing after
    // rounding avoids a "-0": with one decimal, -0.04 rounds to 0 and gets no minus.
    if (scaled < 0) {
        AppendChars("-");
        scaled = -scaled;
    }
    int64_t part = scaled % scale;
    // Drops trailing zeros together with their decimal places. For 5.00 both places go, decimals
    // reaches 0 and the method returns before writing a point.
    while (decimals > 0 && part % 10 == 0) {
        part /= 10;
        --decimals;
    }
    const std::size_t count = CombatStatsDigitsOf(static_cast<uint64_t>(scaled / scale), digits);
    for (std::size_t i = 0; i < count && charLength_ < kCharBufferSize; ++i)
        charBuffer[charLength_++] = digits[i];
    if (decimals == 0) return;
    // Filled from the back so that a zero right after the point survives: for 3.05, part is 5,
    // which gives '5' in the second place and '0' in the first.
    for (int i = decimals - 1; i >= 0; --i) {
        fraction[i] = static_cast<char>('0' + part % 10);
        part /= 10;
    }
    AppendChars(".");
    for (int i = 0; i < decimals && charLength_ < kCharBufferSize; ++i)
        charBuffer[charLength_++] = fraction[i];
}

// The numbers share the one charBuffer, so a text has to be built in reading order and handed over
// before the next one is begun. A value of 1.25 with two decimals and the suffix "s" gives
// "1.25s".
void UICombatStatsController::SetCompactNumberText(engine::Text* text, const char* prefix, float value,
                                                   int decimals, const char* suffix) {
    if (text == nullptr) return;
    charLength_ = 0;
    AppendChars(prefix);
    AppendCompactNumber(value, decimals);
    AppendChars(suffix);
    text->SetCharacters(std::string_view(charBuffer, charLength_));
}

// --- Stage, level and experience, health ---

CombatStats* UICombatStatsController::HeroStats() {
    // Looked up afresh on each call, so no pointer to an earlier player is kept. The result is
    // null without a player, and callers have to test for it.
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    return hero != nullptr ? hero->GetCombatStats() : nullptr;
}

void UICombatStatsController::UpdateStageUI() {
    // The stage shown is at least 1, also when there is no player data.
    const int stage = DataManager::PlayerData ? std::max(1, DataManager::PlayerData->LevelDisplay) : 1;
    SetCombatStatsText(stageText.Get(), TextUtility::GetI2Format("ui_ingame_stage", stage));
    ImageSlider* bar = stageProgressImageSlide.Get();
    if (bar == nullptr) return;
    const EnemiesController* enemies = EnemiesController::Instance().Get();
    // Without an enemies controller both the maximum and the value are 0.
    bar->SetMaxValue(enemies != nullptr ? static_cast<float>(enemies->TotalStageEnemies) : 0.0f);
    bar->SetValueSmooth(enemies != nullptr ? static_cast<float>(enemies->TotalKill) : 0.0f,
                        kBarSmoothSeconds);
}

float UICombatStatsController::GetRequiredExp(int level) const {
    // The configured table wins; the formula below is the fallback when there is no holder or no
    // table.
    const ConfigHolder* holder = ConfigHolder::Instance().Get();
    if (holder != nullptr && holder->LevelExpRequirement)
        return holder->LevelExpRequirement->GetRequiredExp(level);
    // Grows by a fixed factor per level. With a base of 100 and a factor of 1.5, level 3 needs 100
    // * 1.5^2 = 225. Level 1 and anything below it give the base itself.
    return baseExpRequired * std::pow(expMultiplierPerLevel, static_cast<float>(std::max(0, level - 1)));
}

void UICombatStatsController::UpdateLevelAndExpUI() {
    const CombatStats* stats = HeroStats();
    if (stats == nullptr) return;
    const int level = stats->Level();
    const float exp = stats->Experience();
    const float required = GetRequiredExp(level);
    // Level 1 without experience is the starting state. Forgetting the shown values here lets the
    // attack numbers that follow in RefreshAllUI appear at once, without counting from earlier
    // ones.
    if (level == 1 && exp == 0) ForgetShownValues();
    // The localised text is fetched again only for a new level or an empty cache.
    // OnLanguageChanged empties the cache to force this.
    if (level != cachedLevel_ || cachedLevelText_.empty()) {
        cachedLevel_ = level;
        cachedLevelText_ = TextUtility::GetI2Format("ui_mm_upgrade_level", level);
    }
    SetCombatStatsText(levelText.Get(), cachedLevelText_);
    if (ImageSlider* bar = expImageSlide.Get()) {
        bar->SetMaxValue(required);
        bar->SetValueSmooth(exp, kBarSmoothSeconds);
    }
    // Experience is rounded down and the requirement up, so the label does not show the goal as
    // reached too early: 99.6 of 99.8 reads "99/100".
    const int shown = static_cast<int>(std::floor(exp));
    const int needed = static_cast<int>(std::ceil(required));
    if (shown != cachedExpShown_ || needed != cachedExpRequired_ || cachedExpText_.empty()) {
        cachedExpShown_ = shown;
        cachedExpRequired_ = needed;
        cachedExpText_ = std::to_string(shown);
        cachedExpText_ += '/';
        cachedExpText_ += std::to_string(needed);
    }
    SetCombatStatsText(expText.Get(), cachedExpText_);
}

void UICombatStatsController::UpdateHealthUI() {
    const CombatStats* stats = HeroStats();
    if (stats == nullptr) return;
    const float current = stats->Health();
    // When the maximum is not positive, the current health stands in for it.
    const float maxHealth = stats->MaxHealth() > 0 ? stats->MaxHealth() : stats->Health();
    // Health above the maximum raises the shown maximum with it: 120 with a maximum of 100 reads
    // "120/120" with a full bar.
    const float maxShown = std::max(current, maxHealth);
    if (ImageSlider* bar = healthImageSlide.Get()) {
        bar->SetMaxValue(maxShown);
        bar->SetValueSmooth(current, kBarSmoothSeconds);
    }
    engine::Text* text = healthText.Get();
    if (text == nullptr) return;
    // Put together by hand because SetCompactNumberText takes a single number. Health of 87.5 out
    // of 100 gives "87.5/100".
    charLength_ = 0;
    AppendCompactNumber(current, 1);
    AppendChars("/");
    AppendCompactNumber(maxShown, 1);
    text->SetCharacters(std::string_view(charBuffer, charLength_));
}

// --- Attack values ---

void UICombatStatsController::AnimateText(engine::Text* text, float& last, float value, ValueCount& count,
                                          int decimals, const char* prefix, const char* suffix) {
    // The first value after ForgetShownValues is written directly. The ramp is stopped first, or a
    // count still running would overwrite the number in the next frame.
    if (last < 0) {
        count.ramp.Stop();
        last = value;
        SetCompactNumberText(text, prefix, value, decimals, suffix);
        return;
    }
    count.text = text;
    // StepCount writes through this pointer, so last has to be a field that outlives the count,
    // never a local variable.
    count.last = &last;
    count.decimals = decimals;
    count.prefix = prefix;
    count.suffix = suffix;
    // Starts from the number now on screen, not from the previous target. If a count from 10 to 20
    // has reached 14 when 30 arrives, it goes on from 14 to 30 without a jump.
    count.ramp.Start(last, value, kValueCountSeconds);
}

void UICombatStatsController::StepCount(ValueCount& count) {
    if (!count.ramp.running()) return;
    const std::optional<float> shown = count.ramp.Step(engine::Time::deltaTime());
    // Without a value from the ramp, both the text and the remembered number stay as they are.
    if (!shown) return;
    *count.last = *shown;
    SetCompactNumberText(count.text.Get(), count.prefix, *shown, count.decimals, count.suffix);
}

void UICombatStatsController::OnDamageChanged() {
    const CombatStats* stats = HeroStats();
    if (stats == nullptr) return;
    lastDamage_ = stats->DamagePunch();
    SetCompactNumberText(damageText.Get(), "", lastDamage_, 1, "");
}

void UICombatStatsController::OnRangeChanged() {
    if (const CombatStats* stats = HeroStats())
        AnimateText(rangeText.Get(), lastRange_, stats->RangePunch(), rangeCount_, 1, "", "m");
}

void UICombatStatsController::OnRateChanged() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    if (hero == nullptr || hero->GetCombatStats() == nullptr) return;
    const PlayerGameplayStats* gameplay = hero->GameplayStats();
    // The effective interval is preferred because it comes from the gameplay stats, which also
    // supply the slowdown tested below. The base rate is used when there are none.
    const float interval =
        gameplay != nullptr ? gameplay->EffectiveAttackInterval() : hero->GetCombatStats()->RatePunch();
    AnimateText(rateText.Get(), lastRate_, interval, rateCount_, 2, "", "s");
    UpdateRateTextColor(gameplay != nullptr && gameplay->AttackSpeedReductionPercent() > 0);
}

void UICombatStatsController::OnCriticalChanceChanged() {
    // The stat is shown as it stands, not multiplied by 100: 12.5 reads "12.5%".
    if (const CombatStats* stats = HeroStats())
        AnimateText(critChanceText.Get(), lastCritChance_, stats->CriticalChange(), critChanceCount_, 1, "",
                    "%");
}

void UICombatStatsController::OnCriticalDamageChanged() {
    if (const CombatStats* stats = HeroStats())
        AnimateText(critDamageText.Get(), lastCritDamage_, stats->CriticalDamage(), critDamageCount_, 1, "x",
                    "");
}

void UICombatStatsController::UpdateRateTextColor(bool slowed) {
    engine::Text* text = rateText.Get();
    engine::Image* icon = rateIcon.Get();
    engine::Image* background = rateBackground.Get();
    // The original look is stored on the first call, before anything below changes it. Stored
    // later, it could be the frosted look, and the normal one could not be restored.
    if (!hasOriginalRateLook_) {
        hasOriginalRateLook_ = true;
        if (text != nullptr) originalRateColor_ = text->color();
        if (icon != nullptr) originalRateIcon_ = icon->sprite();
        if (background != nullptr) originalRateBackground_ = background->sprite();
    }
    const ConfigHolder* holder = ConfigHolder::Instance().Get();
    const GameFeelConfigSO* feel = holder != nullptr ? holder->GameFeelConfig.get() : nullptr;
    // Without a config there are no frosted values to use, so even a slowed player keeps the
    // original look.
    const bool frosted = slowed && feel != nullptr;
    if (text != nullptr) text->SetColor(frosted ? feel->FrostedAttackIntervalTextColor : originalRateColor_);
    if (icon != nullptr) {
        // An empty frosted sprite falls back to the original one. Icon and background decide this
        // separately, so one may change without the other.
        icon->SetSprite(frosted && !feel->FrostedAttackIntervalIcon.empty() ? feel->FrostedAttackIntervalIcon
                                                                            : originalRateIcon_);
    }
    if (background != nullptr) {
        background->SetSprite(frosted && !feel->FrostedAttackIntervalBackground.empty()
                                  ? feel->FrostedAttackIntervalBackground
                                  : originalRateBackground_);
    }
}

// --- Boss bar and upgrade effects ---

void UICombatStatsController::UpdateBossHealthUI(float current, float max, bool visible) {
    // The top info and the boss bar take turns: showing one hides the other.
    if (engine::GameObject* top = topInfor.Get()) top->SetActive(!visible);
    if (engine::GameObject* boss = bossHealthBar.Get()) boss->SetActive(visible);
    ImageSlider* bar = bossHealthImageSlide.Get();
    if (!visible || bar == nullptr) return;
    // Keeps the bar's range at 1 or more when the given maximum is zero or negative.
    const float maximum = std::max(max, 1.0f);
    // A NaN health counts as 0, and the rest is held between 0 and the maximum.
    const float value = std::clamp(std::isnan(current) ? 0.0f : current, 0.0f, maximum);
    bar->SetMaxValue(maximum);
    // A full bar is set at once, so it does not creep up from the value it showed before. Any
    // slide still running is stopped first, or it could pull the bar away again.
    if (engine::Mathf::Approximately(value, maximum)) {
        bar->StopSmooth();
        bar->SetValue(value, maximum);
    } else {
        bar->SetValueSmooth(value, bossHealthSmoothDuration);
    }
}

void UICombatStatsController::PlayStatUpgradeVfx(StatsType stat) {
    engine::UIParticle* effect = nullptr;
    switch (stat) {
        case StatsType::DamagePunch:
            effect = damageUpgradeVfx.Get();
            break;
        case StatsType::RangePunch:
            effect = rangeUpgradeVfx.Get();
            break;
        case StatsType::RatePunch:
            effect = rateUpgradeVfx.Get();
            break;
        case StatsType::CriticalChange:
            effect = critChanceUpgradeVfx.Get();
            break;
        case StatsType::CriticalDamage:
            effect = critDamageUpgradeVfx.Get();
            break;
        // Stats without an effect of their own end here and play nothing.
        default:
            break;
    }
    if (effect == nullptr) return;
    // An effect still running from an earlier upgrade is stopped first, so that it can be played
    // anew.
    effect->Stop();
    effect->Play();
}

// --- Damage flash ---

const HeroTakeDamageVfxConfigSO& UICombatStatsController::FlashConfig() const {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid without a linked config.
    static const HeroTakeDamageVfxConfigSO kDefaults;
    return heroTakeDamageVfxConfig ? *heroTakeDamageVfxConfig : kDefaults;
}

// Gives the alpha at t seconds into the flash: a rise, a hold and a fall. With a fade-in of 0.1, a
// hold of 0.2, a fade-out of 0.4 and a maximum of 0.5, t = 0.05 gives 0.25, t = 0.2 gives 0.5, and
// t = 0.5 is halfway through the fall and gives 0.25 again. A fade-out of zero drops straight to 0
// after the hold.
float UICombatStatsController::DamageFlashAlphaAt(float t) const {
    const HeroTakeDamageVfxConfigSO& config = FlashConfig();
    const float f = config.FadeInDuration(), h = config.HoldDuration(), o = config.FadeOutDuration();
    const float m = config.MaxVfxAlpha();
    float alpha = 0;
    if (t < f && f > 0)
        alpha = m * t / f;
    else if (t < f + h)
        alpha = m;
    else
        alpha = o > 0 ? m * (1 - std::min(1.0f, (t - f - h) / o)) : 0.0f;
    // Caps a configured maximum above 1 and lifts a negative result to 0.
    return std::clamp(alpha, 0.0f, 1.0f);
}

// Changes the alpha alone and keeps the image's tint.
void UICombatStatsController::SetFlashAlpha(float alpha) {
    engine::Image* image = heroTakeDamageVfxImage.Get();
    if (image == nullptr) return;
    engine::Vector4 color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

void UICombatStatsController::CompleteDamageFlash() {
    SetFlashAlpha(0);
    // The image is cleared in any case, but the finish event is meant for a flash that was
    // started. The flag falls before the event goes out, so a listener that leads back here does
    // not raise it a second time.
    if (!isDamageFlashActive_) return;
    isDamageFlashActive_ = false;
    GameEventManager::OnHeroTakeDamageVfxFinished.Invoke();
}

void UICombatStatsController::PlayHeroTakeDamageVfx() {
    if (!heroTakeDamageVfxImage) return;
    // A new hit replaces the running flash, so that two tweens never write the same alpha.
    flashTween_.Kill();
    SetFlashAlpha(0);
    const HeroTakeDamageVfxConfigSO& config = FlashConfig();
    const float total = config.FadeInDuration() + config.HoldDuration() + config.FadeOutDuration();
    isDamageFlashActive_ = true;
    GameEventManager::OnHeroTakeDamageVfxStarted.Invoke(config.PlayerDamageFlashColor());
    // A flash of no length still reports its start and its end, and no tween is created.
    if (total <= 0) {
        CompleteDamageFlash();
        return;
    }
    // The tween moves a number from 0 to total over total seconds, and DamageFlashAlphaAt reads it
    // as the time within the flash. The callbacks capture this object, so the tween is linked to
    // its game object, and CancelAnimations kills it when the controller is disabled.
    flashTween_ = engine::Tweener::To([] { return 0.0f; },
                                      [this](float t) { SetFlashAlpha(DamageFlashAlphaAt(t)); }, total, total)
                      .SetLink(gameObject())
                      .OnComplete([this] { CompleteDamageFlash(); });
}

// --- Full refresh and handlers ---

void UICombatStatsController::RefreshAllUI() {
    // Without a player nothing is touched; OnCombatStatsInitialized brings the refresh later.
    if (HeroStats() == nullptr) return;
    UpdateStageUI();
    UpdateHealthUI();
    // Has to run before the attack handlers below, because it may forget the shown values and so
    // decide whether they count or appear at once.
    UpdateLevelAndExpUI();
    OnDamageChanged();
    OnRangeChanged();
    OnRateChanged();
    for (const auto& screen : statusScreens_) screen->Refresh();
    OnCriticalChanceChanged();
    OnCriticalDamageChanged();
}

void UICombatStatsController::OnHealthChanged() {
    UpdateHealthUI();
}

void UICombatStatsController::OnStatUpgradeApplied(StatsType stat) {
    if (HeroStats() != nullptr) PlayStatUpgradeVfx(stat);
}

void UICombatStatsController::OnLevelOrExperienceChanged() {
    UpdateLevelAndExpUI();
}

void UICombatStatsController::OnCombatStatsInitialized() {
    // Running counts and the flash are ended before the values are forgotten, so the refresh
    // starts from a clean state and shows the new stats without counting.
    CancelAnimations();
    ForgetShownValues();
    RefreshAllUI();
}

void UICombatStatsController::OnKillProgressChanged() {
    if (HeroStats() != nullptr) UpdateStageUI();
}

void UICombatStatsController::OnBossHealthChanged(float current, float max, bool visible) {
    // Boss events that arrive while there is no player are dropped, and the top info and boss bar
    // stay as they were.
    if (HeroStats() != nullptr) UpdateBossHealthUI(current, max, visible);
}

void UICombatStatsController::OnPlayerTookDamage() {
    if (HeroStats() != nullptr) PlayHeroTakeDamageVfx();
}

void UICombatStatsController::OnLanguageChanged(std::string) {
    // The level itself has not changed, so without clearing the cache the text in the old language
    // would be kept.
    cachedLevelText_.clear();
    UpdateLevelAndExpUI();
}

}  // namespace game
