/*
 * Draws one day of the gift from a stored copy of its data, so the caption can be rebuilt when the
 * language changes. A set-up opens both pools, takes a cell for each reward present and closes the
 * pools again. The item listens for language changes while it is enabled; disabling it ends that
 * and releases both pools.
 */
#include "screens/daily_gift/ui_daily_gift_item.h"

#include <utility>

#include "core/action_sealed.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "offers/daily_gift/daily_gift_rules.h"

namespace game {

namespace {

ActionSealed<std::string>::Handler LanguageHandler(UIDailyGiftItem* item) {
    return ActionSealed<std::string>::Handler::Bind<&UIDailyGiftItem::OnLanguageChanged>(item);
}

int CurrentDayOfSave() {
    const auto& player = DataManager::PlayerData;
    return player && player->DailyGiftData ? player->DailyGiftData->DayProcess : 0;
}

}  // namespace

// The day is stored first because RefreshLocalizedText reads day_. Activating the object brings
// back a cell the popup hid when its day had no configuration.
void UIDailyGiftItem::SetupData(const DailyReward& dailyReward, bool isClaimed) {
    day_ = dailyReward;
    gameObject()->SetActive(true);
    RefreshLocalizedText();
    CreatePools();
    // Each BeginSetup is paired with the EndSetup at the end, also for a day without rewards, so
    // no early return belongs in between.
    if (rewardPool_) rewardPool_->BeginSetup();
    if (plusPool_) plusPool_->BeginSetup();
    if (claimedGO) claimedGO->SetActive(isClaimed);
    if (!dailyReward.RewardItems.empty()) {
        const bool lastDay = dailyReward.DayNumber == DailyGiftRules::kDaysPerWeek;
        if (!lastDay && bgImage) {
            // With DayProcess 3, 3 % 7 = 3 marks day 3. On day 7 the remainder is 0, which equals
            // none of days 1 to 6, so they all get kOtherDayState; a missing save gives 0 too.
            const bool today = dailyReward.DayNumber == CurrentDayOfSave() % DailyGiftRules::kDaysPerWeek;
            bgImage->SetupState(today ? kTodayState : kOtherDayState);
        }
        SetupRewards(dailyReward);
    }
    if (rewardPool_) rewardPool_->EndSetup();
    if (plusPool_) plusPool_->EndSetup();
}

void UIDailyGiftItem::SetupRewards(const DailyReward& dailyReward) {
    // Day 7 puts a plus sign between its rewards: reward i at position 2i, its plus sign at 2i + 1.
    const bool withPlus = dailyReward.DayNumber == DailyGiftRules::kDaysPerWeek;
    const size_t count = dailyReward.RewardItems.size();
    int position = 0;
    for (size_t i = 0; i < count; ++i) {
        const RewardItemPtr& reward = dailyReward.RewardItems[i];
        if (rewardPool_ && reward) {
            if (UIRewardItem* cell = rewardPool_->Get(true, rewardItemParent.Get())) {
                cell->transform()->SetSiblingIndex(position);
                cell->SetupData(*reward, RewardItemType::Other);
            }
        }
        // Advances even when no cell was made, so later siblings keep their places. Three rewards
        // on day 7 take positions 0, 2 and 4 with plus signs at 1 and 3; on other days they take
        // 0, 1 and 2.
        ++position;
        if (!withPlus || i + 1 == count) continue;
        if (plusPool_) {
            if (engine::Image* plus = plusPool_->Get(true, rewardItemParent.Get()))
                plus->transform()->SetSiblingIndex(position);
        }
        ++position;
    }
}

void UIDailyGiftItem::RefreshLocalizedText() {
    if (!day_ || !dayTitle) return;
    dayTitle->SetText(TextUtility::GetI2(kDayTerm) + std::to_string(day_->DayNumber));
}

void UIDailyGiftItem::OnLanguageChanged(std::string) {
    RefreshLocalizedText();
}

// Runs on every set-up but creates each pool once. A pool stays null without its template, hence
// the null checks at its uses.
void UIDailyGiftItem::CreatePools() {
    if (!rewardPool_ && rewardItemPF)
        rewardPool_ = std::make_shared<MonoPool<UIRewardItem>>(rewardItemPF.Get(), rewardItemParent.Get());
    if (!plusPool_ && plusGO)
        plusPool_ = std::make_shared<MonoPool<engine::Image>>(plusGO.Get(), rewardItemParent.Get());
}

void UIDailyGiftItem::Awake() {
    // The templates are cloned, never shown themselves.
    if (rewardItemPF) rewardItemPF->gameObject()->SetActive(false);
    if (plusGO) plusGO->gameObject()->SetActive(false);
}

void UIDailyGiftItem::OnEnable() {
    // Removing first keeps a single registration even if enabling runs twice without a disable
    // between.
    GameEventBus::OnLanguageChanged.UnRegister(LanguageHandler(this));
    GameEventBus::OnLanguageChanged.Register(LanguageHandler(this));
    // Picks up a language change that happened while the item was not listening.
    RefreshLocalizedText();
}

void UIDailyGiftItem::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(LanguageHandler(this));
    if (rewardPool_) rewardPool_->ReleasePool();
    if (plusPool_) plusPool_->ReleasePool();
}

void UIDailyGiftItem::OnCloned(const engine::CloneMap& clones) {
    dayTitle.Remap(clones);
    rewardItemPF.Remap(clones);
    rewardItemParent.Remap(clones);
    claimedGO.Remap(clones);
    plusGO.Remap(clones);
    bgImage.Remap(clones);
    // A copied shared_ptr would share the source's pool, whose cells belong under the source's
    // parent. The clone builds its own in CreatePools.
    rewardPool_.reset();
    plusPool_.reset();
    day_.reset();
}

}  // namespace game
