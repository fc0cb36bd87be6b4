#include "offers/passes/card_pass_service.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "config/economy/daily_reward_card.h"
#include "config/pet_card_so.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/completion_source.h"

namespace game {
namespace {

const engine::StaticResetRegistration kCardPassServiceReset{"CardPassService::StartGameClaims",
                                                            [] { CardPassService::StartGameClaims.clear(); }};

}  // namespace

engine::Action CardPassService::ClaimAllOnStartGame(engine::RectTransform* startRect) {
    auto shows = std::make_shared<std::vector<engine::Action>>();
    for (const StartGameClaim& claim : StartGameClaims)
        if (engine::Action show = claim ? claim(startRect) : engine::Action{})
            shows->push_back(std::move(show));
    if (shows->empty()) return {};
    return engine::Action::Closure([shows] {
        for (const engine::Action& show : *shows) show();
    });
}

int64_t CardPassService::GetRemainingSeconds(CardType cardType) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return 0;
    const int64_t* endTime = DataManager::PlayerData->CardPassEndTimes->Find(cardType);
    if (endTime == nullptr) return 0;
    return std::max<int64_t>(*endTime - TimeService::NowSeconds(), 0);
}

std::vector<CardPassService::DueDailyReward> CardPassService::DueDailyRewards() {
    std::vector<DueDailyReward> due;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->CardPackSO || !DataManager::PlayerData) return due;
    const auto& lastClaimDays = DataManager::PlayerData->CardPassLastClaimDays;
    if (!lastClaimDays) return due;
    const int64_t today = TimeService::TodayUtcSeconds();
    for (const std::shared_ptr<CardBaseSO>& card : holder->CardPackSO->CardList) {
        if (!card || !IsCardActive(card->cardType)) continue;
        const auto* daily = dynamic_cast<const IDailyRewardCard*>(card->GetCardModel().get());
        if (daily == nullptr || daily->DailyRewards().empty()) continue;
        const int64_t* lastClaim = lastClaimDays->Find(card->cardType);
        if (lastClaim == nullptr || *lastClaim < today)
            due.push_back({card->cardType, daily->DailyRewards()});
    }
    return due;
}

bool CardPassService::HasAnyClaimableCard() {
    return !DueDailyRewards().empty();
}

engine::Task<bool> CardPassService::ClaimAllDailyRewardsAsync() {
    const std::vector<DueDailyReward> due = DueDailyRewards();
    if (due.empty()) co_return false;
    const int64_t today = TimeService::TodayUtcSeconds();
    RewardList rewards;
    for (const DueDailyReward& card : due) {
        DataManager::PlayerData->CardPassLastClaimDays->Set(card.cardType, today);
        rewards.insert(rewards.end(), card.rewards.begin(), card.rewards.end());
    }
    DataManager::SavePlayerData().Forget();
    engine::CompletionSource<bool> closed;
    DataManager::ClaimReward(
        rewards,
        [closed](const RewardClaimOutcome& outcome) mutable { closed.TrySetResult(outcome.Granted); },
        kDailyRewardSource, RewardItemType::BundlePack, kDailyRewardSource);
    engine::Task<bool> answer = closed.Task();
    const bool granted = co_await std::move(answer);
    co_return granted;
}

double CardPassService::PetShopRewardMultiplier() {
    if (!IsCardActive(CardType::PetCard)) return 1;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->CardPackSO) return 1;
    const auto* model =
        dynamic_cast<const PetCardModel*>(holder->CardPackSO->GetCardModel(CardType::PetCard).get());
    return model == nullptr ? 1.0 : std::max(static_cast<double>(model->shopRewardMultiplier), 1.0);
}

bool CardPassService::IsSilentRewardPurchase(IAPCategory category) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->CardPackSO) return false;
    const CardBaseSO* card = holder->CardPackSO->GetCardByCategory(category);
    if (card == nullptr) return false;
    switch (card->cardType) {
        case CardType::EnergyChallengeCard:
        case CardType::EquipmentChallengeCard:
        case CardType::AllChallengeCard:
        case CardType::PetCard:
        case CardType::SpeedCard:
            return true;
        default:
            return false;
    }
}

}  // namespace game
