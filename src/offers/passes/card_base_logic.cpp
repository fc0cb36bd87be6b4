/*
 * Works out what one pass allows from its stored end time and the card model given to SetUpData. A
 * purchase moves the end in the save record, saves and then notifies, while the time left is read
 * back through CardPassService, so no countdown is kept here. The claim methods are neutral
 * defaults for pass kinds to override.
 */
#include "offers/passes/card_base_logic.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/object_action_manager.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "data/records/card_type_name.h"
#include "engine/platform/log.h"
#include "offers/passes/card_pass_links.h"
#include "offers/passes/card_pass_service.h"

namespace game {

void CardBaseLogic::SetUpData(std::optional<IAPProduct> iapProduct,
                              std::shared_ptr<game::CardModel> cardModel) {
    iapProduct_ = std::move(iapProduct);
    cardModel_ = std::move(cardModel);
}

void CardBaseLogic::ClaimFree(engine::Action onDone) {
    if (onDone) onDone();
}

void CardBaseLogic::ClaimPurchased() {
    if (!cardModel_ || cardModel_->timeRemaining <= 0) return;
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return;
    auto& endTimes = *DataManager::PlayerData->CardPassEndTimes;
    const int64_t today = GetTodayUtcSeconds();
    const int64_t* stored = endTimes.Find(type);
    int64_t end = 0;
    // An active pass stacks, a lapsed or new one starts from today: with an end 3 days ahead, a
    // 7-day purchase ends 10 days after today's midnight, otherwise 7 days after it.
    if (__builtin_add_overflow(std::max(today, stored ? *stored : today), cardModel_->timeRemaining, &end)) {
        engine::Log::Error("The {} pass's stored end {} cannot be extended; it stays as stored",
                           CardTypeName(type), *stored);
        return;
    }
    // Stored before the callbacks run, so a listener that reads the pass finds the new end.
    endTimes.Set(type, end);
    DataManager::SavePlayerData().Forget();
    if (CardPassService::OnPassExtended) CardPassService::OnPassExtended(type, end);
    CardPassService::NotifyCardPassChanged();
}

int64_t CardBaseLogic::TimeRemaining() const {
    return CardPassService::GetRemainingSeconds(type);
}

bool CardBaseLogic::CanClaimFree() const {
    return false;
}

bool CardBaseLogic::CanPurchaseCard() const {
    if (!cardModel_) return false;
    if (cardModel_->dayCap < 1) return true;
    // With a cap of 30, a 30-day purchase made at noon leaves 29.5 days, which rounds down to 29
    // and blocks another; at 28 whole days buying is open again. ClaimPurchased does not check the
    // cap.
    return TimeRemaining() / SecondsPerDay < cardModel_->dayCap - 1;
}

engine::Action CardBaseLogic::ClaimOnStartGame(engine::RectTransform*) {
    return {};
}

int64_t CardBaseLogic::GetDurationDays() const {
    return cardModel_ ? cardModel_->timeRemaining / SecondsPerDay : 0;
}

int64_t CardBaseLogic::GetRemainingDays() const {
    return TimeRemaining() / SecondsPerDay;
}

engine::Action CardBaseLogic::TryClaimOnStartGame(engine::RectTransform* startRect) {
    return IsCampaignRun() ? ClaimOnStartGame(startRect) : engine::Action{};
}

int64_t CardBaseLogic::GetTodayUtcSeconds() {
    return TimeService::TodayUtcSeconds();
}

bool CardBaseLogic::IsCampaignRun() {
    const auto& isCampaignRun = CardPassLinks::Get().IsCampaignRun;
    return isCampaignRun && isCampaignRun();
}

void CardBaseLogic::PlayRewardFlyAnimation(const RewardList& rewards, engine::RectTransform* startRect) {
    if (startRect == nullptr) return;
    std::set<RewardType> flown;
    for (const RewardItemPtr& reward : rewards) {
        // Two entries of one type start a single effect; amounts play no part.
        if (!reward || !flown.insert(reward->RewardType).second) continue;
        ObjectActionManager<engine::RectTransform*>::Instance().Bind(static_cast<int32_t>(reward->RewardType),
                                                                     startRect);
    }
}

}  // namespace game
