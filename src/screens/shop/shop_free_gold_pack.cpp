/*
 * Runs the free gold row, which offers either a timed free claim or gold for a rewarded video. The
 * saved time of the last claim decides which one shows, and SetupButtonState redraws the row from
 * that time and the stored video count. While the claim is closed, a countdown task updates the
 * label and calls SetupButtonState again at its end. Both claim paths save their new state first,
 * then redraw, then grant the gold.
 */
#include "screens/shop/shop_free_gold_pack.h"

#include <memory>

#include "config/config_holder.h"
#include "config/economy/free_reward_configs.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/number_format.h"
#include "engine/text/string_format.h"
#include "services/ad_event_records.h"
#include "services/ad_mediation_manager.h"

namespace game {
namespace {

// The next free claim, UTC: the last one plus the interval; a minimal time when never claimed.
engine::DateTime NextFreeGoldTime(const FreeGoldConfigSO& config) {
    // Missing player data and a missing claim time are both passed on as empty text.
    const engine::DateTime last = DateTimeHelper::ToDefaultDateTime(
        DataManager::PlayerData ? DataManager::PlayerData->LastGetFreeGoldTimeString.value_or("") : "");
    // Returned without the interval, so a first claim does not have to wait. Otherwise a claim at
    // 10:00 with a FreeInterval of 30 opens again at 10:30.
    if (last <= DateTimeHelper::MinDateTime()) return DateTimeHelper::MinDateTime();
    return last.AddMinutes(config.FreeInterval);
}

std::string FormatGoldAmount(int amount) {
    return engine::FormatNumber(int64_t{amount}, "N0", engine::Culture::Current());
}

RewardList GoldReward(int amount) {
    return {std::make_shared<RewardItem>(
        RewardItem{.RewardType = RewardType::Gold, .ItemId = 1, .Quantity = amount})};
}

}  // namespace

bool ShopFreeGoldPack::IsFreeGoldReady(const FreeGoldConfigSO& config) {
    // Player data is required here because a claim writes its time there; OnFreeButtonClicked
    // relies on this test before it dereferences the pointer.
    return DataManager::PlayerData && engine::DateTime::UtcNow() >= NextFreeGoldTime(config);
}

int ShopFreeGoldPack::GetAdsCount() {
    return engine::PlayerPrefs::GetInt(AdsFreeGoldCount, 0);
}

bool ShopFreeGoldPack::CanClaimFreeGold() const {
    return configSO && IsFreeGoldReady(*configSO);
}

// Shows the free button or the video button with the waiting time, never both. Passing false for
// updateCountdown redraws without touching the countdown, which UpdateNextFreeTimeText needs when
// it calls back here.
void ShopFreeGoldPack::SetupButtonState(bool updateCountdown) {
    if (!configSO) return;
    const bool claimable = CanClaimFreeGold();
    if (freeButton) freeButton->gameObject()->SetActive(claimable);
    if (nextFreeTimeGO) nextFreeTimeGO->SetActive(!claimable);
    if (adsButton) adsButton->gameObject()->SetActive(!claimable);
    if (goldAmountText)
        goldAmountText->SetText(
            FormatGoldAmount(claimable ? configSO->FreeGoldAmount : configSO->AdsGoldAmount));
    const int count = GetAdsCount();
    // With a limit of 5 and 2 videos counted the button works and the text reads "3/5"; at 5
    // counted it is disabled and reads "0/5".
    if (adsButton) adsButton->SetInteractable(count < configSO->AdsLimitPerDay);
    if (adsCountText)
        adsCountText->SetText(
            engine::Format("{0}/{1}", configSO->AdsLimitPerDay - count, configSO->AdsLimitPerDay));
    if (updateCountdown) UpdateNextFreeTimeText();
}

void ShopFreeGoldPack::UpdateNextFreeTimeText() {
    if (!nextFreeTimeText || !configSO) return;
    const engine::DateTime next = NextFreeGoldTime(*configSO);
    // At the very instant of next the claim is open too: a countdown to it would end at once and start
    // itself again.
    if (engine::DateTime::UtcNow() >= next) {
        // Must pass false: with true the two methods would keep calling each other, as the claim
        // time has already been reached.
        SetupButtonState(false);
        return;
    }
    // The running countdown is stopped first, so two tasks never write the same label. A cancelled
    // source stays cancelled, hence the new one for the next task.
    countdownCancellation_->Cancel();
    countdownCancellation_ = std::make_shared<engine::CancellationTokenSource>();
    // The task is detached, so the cancellation token is the row's only hold on it.
    CountDownTask(next, engine::Delegate<const std::string&>::Bind<&ShopFreeGoldPack::CooldownAction>(this),
                  engine::Action::Bind<&ShopFreeGoldPack::OnCompleteAction>(this),
                  countdownCancellation_->Token(), TimeDisplayFormat::Compact)
        .Forget();
}

void ShopFreeGoldPack::CooldownAction(const std::string& text) {
    // Ticks are dropped while the row is fully transparent, leaving the stored text as it was; the
    // first tick after it reappears brings the label up to date.
    if (canvasGroup && canvasGroup->alpha() == 0) return;
    cooldownText_ = text;
    RefreshLocalizedCooldownText();
}

void ShopFreeGoldPack::OnCompleteAction() {
    // Swaps the buttons once the wait is over. If the claim is still closed at that moment, this
    // starts a new countdown.
    SetupButtonState(true);
}

void ShopFreeGoldPack::RefreshLocalizedCooldownText() {
    // Nothing is written before the first tick has supplied a time.
    if (!nextFreeTimeText || cooldownText_.empty()) return;
    nextFreeTimeText->SetText(TextUtility::GetI2("free") + ": " + cooldownText_);
}

void ShopFreeGoldPack::OnLanguageChanged(std::string /*language*/) {
    // Rebuilds the label from the last tick's text, so the new language shows without waiting for
    // the next tick.
    RefreshLocalizedCooldownText();
}

void ShopFreeGoldPack::OnFreeButtonClicked() {
    // A second tap before the row hides its button gives nothing.
    if (!CanClaimFreeGold()) return;
    // Saved before the redraw, which reads this time: it closes the claim and starts the countdown
    // to the next one.
    DataManager::PlayerData->LastGetFreeGoldTimeString =
        DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
    // A free claim also gives back the full number of videos.
    engine::PlayerPrefs::SetInt(AdsFreeGoldCount, 0);
    SetupButtonState(true);
    DataManager::ClaimReward(GoldReward(configSO->FreeGoldAmount), {}, "reward", RewardItemType::GoldPack,
                             "shop_free_gold");
}

void ShopFreeGoldPack::OnAdsButtonClicked() {
    // Requesting a video does not change the count; only OnVideoRewarded raises it.
    if (BaseAdManager* ads = AdMediationManager::Instance())
        ads->TryRequestShowRewardedVideo(AdsRewardedType::ADS_FREE_GOLD,
                                         engine::Action::Bind<&ShopFreeGoldPack::OnVideoRewarded>(this), {});
}

void ShopFreeGoldPack::OnVideoRewarded() {
    if (!configSO) return;
    // Raised before the redraw, so the remaining number is current and the video that reaches the
    // limit also disables the button.
    engine::PlayerPrefs::SetInt(AdsFreeGoldCount, GetAdsCount() + 1);
    SetupButtonState(true);
    DataManager::ClaimReward(GoldReward(configSO->AdsGoldAmount), {}, "watch_ads", RewardItemType::GoldPack,
                             "shop_free_gold_ads");
}

void ShopFreeGoldPack::Start() {
    if (!configSO) {
        // A config assigned to the row takes precedence; the shared one only fills the gap.
        if (engine::Ref<ConfigHolder> holder = ConfigHolder::Instance()) configSO = holder->FreeGoldConfigSO;
    }
    // Without a config no click listeners are added and the row keeps its initial look.
    if (!configSO) return;
    if (freeButton)
        freeButton->onClick().AddListener(engine::Action::Bind<&ShopFreeGoldPack::OnFreeButtonClicked>(this));
    if (adsButton)
        adsButton->onClick().AddListener(engine::Action::Bind<&ShopFreeGoldPack::OnAdsButtonClicked>(this));
    SetupButtonState(true);
}

void ShopFreeGoldPack::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&ShopFreeGoldPack::OnLanguageChanged>(this));
}

// Only the language listener stops here. The countdown keeps running while the row is disabled and
// ends on completion, restart or destruction.
void ShopFreeGoldPack::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&ShopFreeGoldPack::OnLanguageChanged>(this));
}

void ShopFreeGoldPack::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&ShopFreeGoldPack::OnLanguageChanged>(this));
    // Stops the detached task, whose callbacks are bound to this object and must not run after it
    // is gone.
    countdownCancellation_->Cancel();
    if (freeButton)
        freeButton->onClick().RemoveListener(
            engine::Action::Bind<&ShopFreeGoldPack::OnFreeButtonClicked>(this));
    if (adsButton)
        adsButton->onClick().RemoveListener(
            engine::Action::Bind<&ShopFreeGoldPack::OnAdsButtonClicked>(this));
}

void ShopFreeGoldPack::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // The clone needs a source of its own: with a shared one, restarting or destroying one row
    // would stop the other's countdown.
    countdownCancellation_ = std::make_shared<engine::CancellationTokenSource>();
    canvasGroup.Remap(clones);
    freeButton.Remap(clones);
    adsButton.Remap(clones);
    nextFreeTimeText.Remap(clones);
    adsCountText.Remap(clones);
    goldAmountText.Remap(clones);
    nextFreeTimeGO.Remap(clones);
}

}  // namespace game
