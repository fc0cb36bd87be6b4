/*
 * Drives the shop's gem and energy rows from a click to the granted reward. An ad click passes the
 * quota check, raises adInFlight_ and requests a video; the rewarded callback lowers the flag,
 * claims or counts the grant and redraws, while the close callback only lowers the flag and
 * redraws. Gem claims and the gem quota live in the shared save record, so the row itself keeps
 * just the flag and its next refresh time. The gem paths restart a due quota before reading it,
 * and write the record before handing out the reward.
 */
#include "screens/shop/shop_free_reward_packs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/clock_rules.h"
#include "core/time/energy_system_rules.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/text/string_format.h"
#include "engine/time.h"
#include "offers/energy/heart_system.h"
#include "offers/rewarded_ad_quota.h"
#include "services/ad_event_records.h"
#include "services/ad_mediation_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr int kDefaultGemAdsCooldownHours = 24;

// The delegate is static and outlives any single row, so its handlers are dropped through this
// registered reset.
const engine::StaticResetRegistration kShopFreeRewardPacksReset{
    "ShopFreeRewardPacks::OnGemRewardAvailabilityChanged",
    [] { ShopFreeRewardPacks::OnGemRewardAvailabilityChanged.Clear(); }};

// Null while there is no configuration holder; callers test for that before reading a field.
std::shared_ptr<FreeGemConfigSO> FreeGemConfig() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->FreeGemConfigSO : nullptr;
}

// Built afresh from the record's three fields at each use, so no row keeps quota state of its own.
RewardedAdQuota GemAdQuota(PlayerData& record) {
    return {record.GemRewardedAdCount, record.GemRewardedAdDateString,
            record.GemRewardedAdCooldownStartTimeString};
}

// Never below one hour: a configured 0 gives 1, a configured 6 stays 6, and a missing
// configuration gives 24.
int GemAdsCooldownHours() {
    const std::shared_ptr<FreeGemConfigSO> config = FreeGemConfig();
    return std::max(1, config ? config->AdsCooldownHours : kDefaultGemAdsCooldownHours);
}

void SetShown(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

// The stored date was written by OnClaimClicked through GetLocalDateKey, so both sides of the
// comparison have the same form. Passing this check also means PlayerData is present, which
// OnClaimClicked relies on.
bool ShopFreeRewardPacks::CanClaimFreeGem() {
    if (!DataManager::PlayerData || !FreeGemConfig()) return false;
    const std::string claimed = DataManager::PlayerData->GemFreeClaimDateString.value_or("");
    return ClockRules::IsDailyResetDue(claimed, GetLocalDateKey());
}

// Saves only when the quota did restart, which lets the once-a-second refresh call it freely. The
// save is started and not waited for.
void ShopFreeRewardPacks::ResetGemAdsQuotaIfNeeded(PlayerData& record) {
    if (GemAdQuota(record).RestartIfDue(GemAdsCooldownHours(), engine::DateTime::UtcNow(),
                                        TimeService::LocalNow()))
        DataManager::SavePlayerData().Forget();
}

int ShopFreeRewardPacks::GetRemainingGemAds() {
    const std::shared_ptr<FreeGemConfigSO> config = FreeGemConfig();
    if (!DataManager::PlayerData || !config) return 0;
    // Must come before the count is read, or a quota whose cool-down has just ended would still
    // show as used up. It makes this getter able to change and save the record.
    ResetGemAdsQuotaIfNeeded(*DataManager::PlayerData);
    return GemAdQuota(*DataManager::PlayerData).Remaining(config->AdsLimitPerDay);
}

// Only computes the time and leaves the record alone, so callers restart a due quota first.
engine::TimeSpan ShopFreeRewardPacks::GetTimeUntilGemAdsReset(const PlayerData& record,
                                                              const FreeGemConfigSO& config) {
    return RewardedAdQuota::TimeUntilRestart(
        record.GemRewardedAdCount, record.GemRewardedAdCooldownStartTimeString, config.AdsLimitPerDay,
        config.AdsCooldownHours, engine::DateTime::UtcNow(), TimeService::LocalNow());
}

std::string ShopFreeRewardPacks::FormatDuration(engine::TimeSpan span) {
    // A reset time already passed gives a negative span, which is shown as 00:00:00.
    span = std::max(span, engine::TimeSpan());
    // Hours come from the whole span, minutes and seconds from what is left over: 1 day, 2 hours,
    // 3 minutes and 4 seconds gives 26:03:04, where the hours part alone would lose the day.
    const auto hours = static_cast<int64_t>(std::floor(span.TotalHours()));
    return engine::Format("{0:00}:{1:00}:{2:00}", hours, span.Minutes(), span.Seconds());
}

std::string ShopFreeRewardPacks::GetAdsCooldownText(engine::TimeSpan span) {
    return TextUtility::GetI2Format("ui_shop_ads_refresh_in", FormatDuration(span));
}

std::string ShopFreeRewardPacks::GetLocalDateKey() {
    return EnergySystemRules::GetDateKey(TimeService::LocalNow());
}

void ShopFreeRewardPacks::ShowAdsCooldownFeedback(engine::TimeSpan span) {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(GetAdsCooldownText(span), "");
}

void ShopFreeRewardPacks::Refresh() {
    if (IsEnergyPack()) {
        RefreshEnergy();
    } else {
        RefreshGem();
    }
}

void ShopFreeRewardPacks::RefreshGem() {
    const bool claimable = CanClaimFreeGem();
    // Set before the early return, so that the badge goes out when the record or configuration is
    // absent.
    if (freeClaimNotify) freeClaimNotify->SetActive(claimable);
    const std::shared_ptr<FreeGemConfigSO> config = FreeGemConfig();
    if (!DataManager::PlayerData || !config) return;
    // Read before the reset time below, because this call may restart the quota that the time is
    // worked out from.
    const int remaining = GetRemainingGemAds();
    // The two buttons share the row: the ads button appears only once today's free gem is taken,
    // and the amount text follows whichever is shown.
    SetShown(claimButton, claimable);
    SetShown(adsButton, !claimable);
    if (amountText)
        amountText->SetText(
            engine::Format("+{0:N0}", claimable ? config->FreeGemAmount : config->AdsGemAmount));
    UpdateAdsRemain(!claimable, remaining);
    UpdateHeadline(remaining, GetTimeUntilGemAdsReset(*DataManager::PlayerData, *config));
    SetAdsButtonInteractable(remaining >= 1 && !adInFlight_);
}

void ShopFreeRewardPacks::RefreshEnergy() {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (!hearts) return;
    const bool locked = HeartSystem::IsLockHeartSystem();
    // Equal values mean the row is in the wrong state: active while locked, or hidden while
    // unlocked. A hidden row comes back through the energy data event, which stays subscribed
    // while the row is disabled.
    if (gameObject()->activeSelf() == locked) gameObject()->SetActive(!locked);
    if (locked) return;
    SetShown(claimButton, false);
    SetShown(adsButton, true);
    const int remaining = hearts->GetRemainingRewardedEnergyAds();
    if (amountText) amountText->SetText(engine::Format("+{0:N0}", hearts->RewardedEnergyAmount()));
    UpdateAdsRemain(true, remaining);
    UpdateHeadline(remaining, hearts->GetTimeUntilRewardedEnergyReset());
    SetAdsButtonInteractable(remaining >= 1 && !adInFlight_);
}

void ShopFreeRewardPacks::UpdateAdsRemain(bool show, int remaining) {
    // At 0 the counter disappears and the headline shows the countdown instead.
    if (adsRemainGroup) adsRemainGroup->SetActive(show && remaining > 0);
    if (adsRemainText) adsRemainText->SetText(std::to_string(remaining));
}

void ShopFreeRewardPacks::UpdateHeadline(int remaining, engine::TimeSpan span) {
    if (!headlineText) return;
    if (remaining < 1) {
        headlineText->SetText(GetAdsCooldownText(span));
    } else {
        headlineText->SetText(
            TextUtility::GetI2(IsEnergyPack() ? "ui_shop_free_energy_des" : "ui_shop_free_gem_des"));
    }
}

void ShopFreeRewardPacks::SetAdsButtonInteractable(bool interactable) {
    if (!adsButton) return;
    adsButton->SetDisabledColor(DisabledAdsButtonColor);
    adsButton->SetInteractable(interactable);
}

void ShopFreeRewardPacks::OnClaimClicked() {
    const std::shared_ptr<FreeGemConfigSO> config = FreeGemConfig();
    if (rewardType != RewardType::Gem || !config || !CanClaimFreeGem()) return;
    // Today's date is stored before the gems are granted, so a second click finds CanClaimFreeGem
    // false and grants nothing.
    DataManager::PlayerData->GemFreeClaimDateString = GetLocalDateKey();
    DataManager::SavePlayerData().Forget();
    RefreshGem();
    OnGemRewardAvailabilityChanged.Invoke();
    const RewardList rewards{std::make_shared<RewardItem>(
        RewardItem{.RewardType = RewardType::Gem, .Quantity = config->FreeGemAmount})};
    DataManager::ClaimReward(rewards, {}, "reward", RewardItemType::Other, "shop_free_gem");
}

void ShopFreeRewardPacks::OnAdsClicked() {
    // The flag is lowered by a callback or a refused request; until then further clicks are
    // dropped.
    if (adInFlight_) return;
    const char* placement = nullptr;
    engine::Action onRewarded;
    if (IsEnergyPack()) {
        const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
        if (!hearts) return;
        if (!hearts->CanClaimRewardedEnergy()) {
            ShowAdsCooldownFeedback(hearts->GetTimeUntilRewardedEnergyReset());
            return;
        }
        // Raised before the request, since the rewarded handlers do nothing while the flag is
        // down. The refresh after it greys the button out.
        adInFlight_ = true;
        RefreshEnergy();
        placement = AdsRewardedType::ADS_FREE_ENERGY;
        onRewarded = engine::Action::Bind<&ShopFreeRewardPacks::OnEnergyVideoRewarded>(this);
    } else {
        const std::shared_ptr<FreeGemConfigSO> config = FreeGemConfig();
        if (!DataManager::PlayerData || !config) return;
        PlayerData& record = *DataManager::PlayerData;
        // The row may be up to a second out of date, so the quota is brought up to date and tested
        // again here. With a limit of 3, a count of 3 shows the countdown popup and requests no
        // ad.
        ResetGemAdsQuotaIfNeeded(record);
        if (record.GemRewardedAdCount >= config->AdsLimitPerDay) {
            ShowAdsCooldownFeedback(GetTimeUntilGemAdsReset(record, *config));
            return;
        }
        adInFlight_ = true;
        RefreshGem();
        placement = AdsRewardedType::ADS_FREE_GEM;
        onRewarded = engine::Action::Bind<&ShopFreeRewardPacks::OnGemVideoRewarded>(this);
    }
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads != nullptr &&
        ads->TryRequestShowRewardedVideo(placement, onRewarded,
                                         engine::Action::Bind<&ShopFreeRewardPacks::OnVideoClosed>(this)))
        return;
    // Reached when there is no ad manager or it refused the request. No callback is awaited then,
    // so the flag is lowered here to make the button usable again.
    adInFlight_ = false;
    Refresh();
}

// Also covers a video closed without a reward. After a reward the flag is already down and this
// just redraws.
void ShopFreeRewardPacks::OnVideoClosed() {
    adInFlight_ = false;
    Refresh();
}

void ShopFreeRewardPacks::OnEnergyVideoRewarded() {
    // A repeated rewarded call for the same ad finds the flag down and claims nothing more.
    if (!adInFlight_) return;
    adInFlight_ = false;
    if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->TryClaimRewardedEnergy();
    RefreshEnergy();
}

void ShopFreeRewardPacks::OnGemVideoRewarded() {
    if (!adInFlight_) return;
    adInFlight_ = false;
    const std::shared_ptr<FreeGemConfigSO> config = FreeGemConfig();
    if (!DataManager::PlayerData || !config) return;
    PlayerData& record = *DataManager::PlayerData;
    // The cool-down may have ended while the video played, so the quota is restarted if due and
    // the limit checked again before counting.
    ResetGemAdsQuotaIfNeeded(record);
    if (record.GemRewardedAdCount >= config->AdsLimitPerDay) return;
    // The grant is counted and the save started before the gems are handed out, so the redraw and
    // the listeners below already see the new count.
    GemAdQuota(record).CountGrant(config->AdsLimitPerDay, engine::DateTime::UtcNow(),
                                  TimeService::LocalNow());
    DataManager::SavePlayerData().Forget();
    RefreshGem();
    OnGemRewardAvailabilityChanged.Invoke();
    const RewardList rewards{std::make_shared<RewardItem>(
        RewardItem{.RewardType = RewardType::Gem, .Quantity = config->AdsGemAmount})};
    DataManager::ClaimReward(rewards, {}, "watch_ads", RewardItemType::Other, "shop_free_gem_ads");
}

void ShopFreeRewardPacks::OnLanguageChanged(std::string /*language*/) {
    // Makes the next Update redraw at once instead of waiting out the rest of the second.
    nextRefreshTime_ = 0;
}

void ShopFreeRewardPacks::Awake() {
    if (IsEnergyPack()) SetShown(claimButton, false);
    // Held from here until OnDestroy, not just while enabled: a row hidden by the energy lock gets
    // no Update and needs this event to show itself again.
    GameEventBus::OnHeartDataChange += engine::Action::Bind<&ShopFreeRewardPacks::Refresh>(this);
}

void ShopFreeRewardPacks::Start() {
    if (claimButton)
        claimButton->onClick().AddListener(engine::Action::Bind<&ShopFreeRewardPacks::OnClaimClicked>(this));
    if (adsButton)
        adsButton->onClick().AddListener(engine::Action::Bind<&ShopFreeRewardPacks::OnAdsClicked>(this));
    Refresh();
}

void ShopFreeRewardPacks::OnEnable() {
    // The texts may be stale after a time disabled, so the first Update redraws them.
    nextRefreshTime_ = 0;
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&ShopFreeRewardPacks::OnLanguageChanged>(this));
}

void ShopFreeRewardPacks::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&ShopFreeRewardPacks::OnLanguageChanged>(this));
}

void ShopFreeRewardPacks::Update() {
    // Unscaled time keeps the countdown running when game time is slowed or paused. A refresh at
    // 12.4 sets the next one to 13.4.
    const double now = engine::Time::unscaledTime();
    if (now < nextRefreshTime_) return;
    nextRefreshTime_ = now + 1;
    Refresh();
}

// Takes back what Awake, Start and OnEnable registered. The handlers are bound to this object, so
// one left behind would call into a destroyed row.
void ShopFreeRewardPacks::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&ShopFreeRewardPacks::OnLanguageChanged>(this));
    GameEventBus::OnHeartDataChange -= engine::Action::Bind<&ShopFreeRewardPacks::Refresh>(this);
    if (claimButton)
        claimButton->onClick().RemoveListener(
            engine::Action::Bind<&ShopFreeRewardPacks::OnClaimClicked>(this));
    if (adsButton)
        adsButton->onClick().RemoveListener(engine::Action::Bind<&ShopFreeRewardPacks::OnAdsClicked>(this));
}

void ShopFreeRewardPacks::OnCloned(const engine::CloneMap& clones) {
    // Each link member needs its own line here; a new one must be added here as well as in
    // Describe.
    engine::Behaviour::OnCloned(clones);
    claimButton.Remap(clones);
    adsButton.Remap(clones);
    amountText.Remap(clones);
    headlineText.Remap(clones);
    adsRemainGroup.Remap(clones);
    adsRemainText.Remap(clones);
    freeClaimNotify.Remap(clones);
}

}  // namespace game
