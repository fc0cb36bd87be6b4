/*
 * Runs the daily gift from opening to claim, with the player's save record as the source of truth.
 * Opening the popup repairs and advances that record, fills the day cells from it and then shows
 * either the claim buttons or a countdown. A finished countdown or claim goes back through the
 * same steps, so the screen is rebuilt from the record rather than patched. The order matters: the
 * cells and the claim status both read what the day advance may have changed.
 */
#include "screens/daily_gift/ui_popup_daily_gift.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "core/time/count_down_task.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas_group.h"
#include "offers/daily_gift/daily_gift_rules.h"
#include "services/ad_mediation_manager.h"

namespace game {

namespace {

void ShowIfPresent(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The link names the button component, so its game object is what gets switched on or off.
void ShowIfPresent(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The configured rewards times the multiplier, each of its configured type, item and rarity.
RewardList MultipliedRewards(const RewardList& configured, int multiplier) {
    RewardList granted;
    for (const RewardItemPtr& reward : configured) {
        if (!reward) continue;
        // The list holds shared pointers into the configuration, so the quantity is changed on a
        // copy; writing through the pointer would alter the configured reward for later claims. A
        // quantity of 50 with multiplier 2 is granted as 100.
        RewardItem copy = *reward;
        copy.Quantity = reward->Quantity * multiplier;
        granted.push_back(std::make_shared<RewardItem>(copy));
    }
    return granted;
}

}  // namespace

// Points into the save itself, so writes through it change the player's data. It is null without
// player data and also before InitData has created the record; callers fetch it anew instead of
// keeping it.
DailyGiftSaveData* UIPopupDailyGift::Record() {
    auto& player = DataManager::PlayerData;
    return player && player->DailyGiftData ? &*player->DailyGiftData : nullptr;
}

DailyGiftConfigSO* UIPopupDailyGift::Config() const {
    if (dailyGiftConfig) return dailyGiftConfig.get();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->DailyGiftConfigSO.get() : nullptr;
}

void UIPopupDailyGift::InitData() {
    auto& player = DataManager::PlayerData;
    if (!player) return;
    if (!player->DailyGiftData) {
        // Written with the next save.
        player->DailyGiftData = DailyGiftSaveData{
            .WeekId = 0, .DayProcess = 1, .DayClaimed = 0, .LastClaimDailyGiftTimeString = ""};
    }
    DailyGiftSaveData& record = *player->DailyGiftData;
    // Kept for the warning, since RepairDay may overwrite DayProcess.
    const int storedDay = record.DayProcess;
    if (DailyGiftRules::RepairDay(record)) {
        engine::Log::Warning("daily gift: the saved day {} lies outside the week; day {} is open", storedDay,
                             record.DayProcess);
    }
    CheckAndUpdateDayProcess();
    SetupDailyGiftItems();
    UpdateClaimStatus();
}

void UIPopupDailyGift::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    InitData();
}

void UIPopupDailyGift::CheckAndUpdateDayProcess() {
    DailyGiftSaveData* record = Record();
    if (record == nullptr) return;
    // Without a configuration the rules are given 0 weeks.
    const int totalWeeks = Config() != nullptr ? Config()->GetTotalWeeks() : 0;
    // Saves only when AdvanceDay reports a change, and does not wait for the save to finish.
    if (DailyGiftRules::AdvanceDay(*record, totalWeeks, engine::DateTime::UtcNow()))
        DataManager::SavePlayerData().Forget();
}

void UIPopupDailyGift::SetupDailyGiftItems() {
    DailyGiftSaveData* record = Record();
    DailyGiftConfigSO* config = Config();
    if (record == nullptr || config == nullptr) return;
    const WeeklyReward* week = config->GetWeeklyReward(record->WeekId);
    if (week == nullptr || week->DailyRewards.empty()) return;
    // Bounded by the week and by the cells present, so a shorter list shows its first days and
    // extra cells are left untouched.
    const size_t cells = std::min<size_t>(DailyGiftRules::kDaysPerWeek, dailyGiftItemList.size());
    for (size_t i = 0; i < cells; ++i) {
        UIDailyGiftItem* cell = dailyGiftItemList[i].Get();
        if (cell == nullptr) continue;
        const int dayNumber = static_cast<int>(i) + 1;
        if (const DailyReward* day = config->GetDailyReward(record->WeekId, dayNumber)) {
            // DayClaimed counts from the first day: at 3, indices 0, 1 and 2 (days 1 to 3) get the
            // taken mark, and index 3 (day 4) does not.
            cell->SetupData(*day, static_cast<int>(i) < record->DayClaimed);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
}

bool UIPopupDailyGift::CanClaimToday() const {
    const DailyGiftSaveData* record = Record();
    return record != nullptr && DailyGiftRules::CanClaimToday(*record, engine::DateTime::UtcNow());
}

engine::DateTime UIPopupDailyGift::GetNextClaimTime() const {
    const engine::DateTime now = engine::DateTime::UtcNow();
    const DailyGiftSaveData* record = Record();
    return record != nullptr ? DailyGiftRules::GetNextClaimTime(*record, now) : now;
}

// Caches the answer in claimable_, which the button handlers test, and makes buttons and text
// agree with it. Call it after any change to the record.
void UIPopupDailyGift::UpdateClaimStatus() {
    claimable_ = CanClaimToday();
    if (claimable_) {
        CancelCountdown();
        if (cooldownText) cooldownText->SetText(kReadyText);
        SetClaimButtonsShown(true);
        return;
    }
    SetClaimButtonsShown(false);
    // The earlier countdown is stopped before a new one starts; otherwise two would write to the
    // same text and both report completion.
    CancelCountdown();
    countdownCancellation_ = std::make_shared<engine::CancellationTokenSource>();
    StartCountdown(GetNextClaimTime(), countdownCancellation_->Token()).Forget();
}

engine::Task<> UIPopupDailyGift::StartCountdown(engine::DateTime nextTime,
                                                engine::CancellationToken cancellationToken) {
    co_await CountDownTask(
        nextTime, engine::Delegate<const std::string&>::Bind<&UIPopupDailyGift::OnCountdownText>(this),
        engine::Action::Bind<&UIPopupDailyGift::OnCountdownComplete>(this), std::move(cancellationToken),
        TimeDisplayFormat::Compact);
}

bool UIPopupDailyGift::IsFullyShown() const {
    // A popup without a canvas group has no fade to wait for and counts as fully shown.
    const engine::CanvasGroup* group = canvasGroup();
    return group == nullptr || group->alpha() >= 1.0f;
}

void UIPopupDailyGift::OnCountdownText(const std::string& text) {
    // Left alone while the popup fades in or out.
    if (IsFullyShown() && cooldownText) cooldownText->SetText(text);
}

void UIPopupDailyGift::OnCountdownComplete() {
    claimable_ = true;
    if (!IsFullyShown()) return;
    // The finished wait may open the next day, so the record advances before the cells and status
    // are drawn. UpdateClaimStatus then replaces the value set above with the one the record
    // gives.
    CheckAndUpdateDayProcess();
    SetupDailyGiftItems();
    UpdateClaimStatus();
}

void UIPopupDailyGift::OnClaimButtonClicked() {
    if (claimable_) ProcessClaim(1);
}

void UIPopupDailyGift::OnAdsX2ButtonClicked() {
    if (!claimable_) return;
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads == nullptr) return;
    // The ad ends later, when the popup may be gone, so the closure holds a reference it can test
    // instead of a bare this.
    engine::Ref<UIPopupDailyGift> self = this;
    ads->TryRequestShowRewardedVideo(kAdPlacement, engine::Action::Closure([self] {
                                         if (self) self->OnAdsX2Rewarded();
                                     }),
                                     {});
}

void UIPopupDailyGift::OnAdsX2Rewarded() {
    if (!claimable_) {
        engine::Log::Warning("daily gift: an ad reward came while no gift is due; it grants nothing");
        return;
    }
    ProcessClaim(2);
}

// Checks everything before it changes anything: each early return leaves the record, the buttons
// and claimable_ as they were. The record is tested again here because claimable_ is only a cached
// answer.
void UIPopupDailyGift::ProcessClaim(int multiplier) {
    DailyGiftSaveData* record = Record();
    DailyGiftConfigSO* config = Config();
    if (record == nullptr || config == nullptr) return;
    // With DayProcess 3, a DayClaimed of 2 passes the first test and 3 fails it. CanClaimToday
    // adds the time rule, so an open day can still be refused.
    if (record->DayClaimed >= record->DayProcess || !CanClaimToday()) {
        engine::Log::Warning("daily gift: week {} day {} is not due; nothing is claimed", record->WeekId,
                             record->DayProcess);
        return;
    }
    const DailyReward* day = config->GetDailyReward(record->WeekId, record->DayProcess);
    if (day == nullptr || day->RewardItems.empty()) {
        engine::Log::Error("daily gift: week {} has no rewards for day {}; nothing is claimed",
                           record->WeekId, record->DayProcess);
        return;
    }
    const RewardList rewards = MultipliedRewards(day->RewardItems, multiplier);
    // Cleared before ClaimReward is called, so a tap arriving while the grant runs stops at the
    // handlers' check.
    claimable_ = false;
    SetClaimButtonsShown(false);
    // Week, day and stamp are fixed here and captured by value, so the claim is recorded for the
    // day whose rewards were computed, even if the record changes before the callback runs.
    const int weekId = record->WeekId;
    const int dayNumber = record->DayProcess;
    const std::string stamp = DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow());
    // The day and its stamp go in the grant's save, so a kill between the two can neither lose the claim
    // nor repeat it.
    RecordGrant recordClaim = [weekId, dayNumber, stamp, multiplier] {
        // Looks the record up again instead of capturing the pointer, which would dangle if the
        // save were replaced. Record is static, so this step does not need the popup to exist.
        DailyGiftSaveData* claimed = Record();
        if (claimed == nullptr) return;
        claimed->DayClaimed = dayNumber;
        claimed->LastClaimDailyGiftTimeString = stamp;
        engine::Log::Info("daily gift: week {} day {} claimed x{}", weekId, dayNumber, multiplier);
    };
    engine::Ref<UIPopupDailyGift> self = this;
    DataManager::ClaimReward(
        rewards,
        [self](const RewardClaimOutcome& outcome) {
            // Only the refresh depends on the popup; the claim is recorded by recordClaim, which
            // holds no reference to it.
            if (self) self->OnClaimComplete(outcome);
        },
        "reward", RewardItemType::Other, "daily_gift", std::nullopt, std::move(recordClaim));
}

void UIPopupDailyGift::OnClaimComplete(const RewardClaimOutcome&) {
    // The outcome is not inspected: rereading the record shows a countdown if the claim was
    // recorded, or the buttons again if the gift is still due.
    InitData();
}

void UIPopupDailyGift::SetClaimButtonsShown(bool shown) {
    ShowIfPresent(claimButton, shown);
    ShowIfPresent(adsX2RewardButton, shown);
    // The inverse of the two claim buttons, so it takes their place while no gift can be claimed.
    ShowIfPresent(comebackButton, !shown);
}

void UIPopupDailyGift::CancelCountdown() {
    // Cancel comes before the reset because the running countdown holds its own token, and
    // dropping the source alone would not ask it to stop. Calling this with no countdown does
    // nothing.
    if (countdownCancellation_) countdownCancellation_->Cancel();
    countdownCancellation_.reset();
}

void UIPopupDailyGift::OnEnable() {
    LayerBase::OnEnable();
    // Unwiring first keeps one listener per button if enabling repeats; a doubled listener would
    // handle each tap twice.
    WireButtons(false);
    WireButtons(true);
}

void UIPopupDailyGift::OnDisable() {
    WireButtons(false);
    // The countdown's callbacks are bound to this object, so it must not run on after the popup is
    // disabled. InitData starts a new one on the next showing if the gift is not due.
    CancelCountdown();
    LayerBase::OnDisable();
}

void UIPopupDailyGift::WireButtons(bool wire) {
    // Built the same way for adding and removing, from the same method and object, so that
    // RemoveListener can match what AddListener stored.
    const auto onClaim = engine::Action::Bind<&UIPopupDailyGift::OnClaimButtonClicked>(this);
    const auto onAds = engine::Action::Bind<&UIPopupDailyGift::OnAdsX2ButtonClicked>(this);
    if (wire) {
        if (claimButton) claimButton->onClick().AddListener(onClaim);
        if (adsX2RewardButton) adsX2RewardButton->onClick().AddListener(onAds);
    } else {
        if (claimButton) claimButton->onClick().RemoveListener(onClaim);
        if (adsX2RewardButton) adsX2RewardButton->onClick().RemoveListener(onAds);
    }
}

void UIPopupDailyGift::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    for (auto& cell : dailyGiftItemList) cell.Remap(clones);
    cooldownText.Remap(clones);
    claimButton.Remap(clones);
    adsX2RewardButton.Remap(clones);
    comebackButton.Remap(clones);
    // Dropped without Cancel: a copied pointer would share the source popup's cancellation, and
    // cancelling it would stop that popup's countdown. The clone stays unclaimable until its own
    // UpdateClaimStatus runs.
    countdownCancellation_.reset();
    claimable_ = false;
}

}  // namespace game
