// Index: bindings and boot reset; time and queries; buffs; purchases; logic; the collective claims.
#include "offers/passes/card_pass_service.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "challenges/challenge_card_logic.h"
#include "config/challenge_card_so.h"
#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "config/pet_card_so.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/completion_source.h"
#include "offers/passes/card_factory.h"
#include "offers/passes/daily_reward_card_logic.h"
#include "shop/purchase_manager.h"

namespace game {
namespace {

// ---- Bindings and boot reset ----

// Product ids bound to their pass for this process (a boot starts a new purchase manager).
std::set<std::string>& HandledProductIds() {
    // A function-local static is built on first use, so callers do not depend on the order in
    // which files initialize their statics.
    static std::set<std::string> ids;
    return ids;
}

// Kinds whose daily reward was taken and is not yet granted or refused.
std::set<CardType>& DailyClaimsUnderway() {
    // Lives in memory only and is not saved. TakeDailyRewards adds a kind; MarkClaimed or
    // ReleaseDailyClaim removes it, and CanClaimFree refuses the kind in between.
    static std::set<CardType> underway;
    return underway;
}

const engine::StaticResetRegistration kCardPassBindingsReset{"CardPassService.Bindings", [] {
                                                                 HandledProductIds().clear();
                                                                 DailyClaimsUnderway().clear();
                                                             }};

// Null without a configuration holder or without a pack in it; callers treat both as no passes
// configured.
CardPackSO* Pack() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->CardPackSO.get() : nullptr;
}

// A daily claim of one or more passes: their kinds, each with its rewards taken on that day.
struct TakenDailyRewards {
    std::vector<CardType> kinds;
    int64_t day = 0;
    RewardList merged;
    std::string source;
};

// Takes the ready rewards of the configured passes into one merged list. Each kind it returns is
// flagged as under way, so the caller must end every one with MarkClaimed or ReleaseDailyClaim, or
// that kind stays unclaimable until the flags are reset.
TakenDailyRewards TakeEveryDailyReward() {
    TakenDailyRewards taken;
    // Read once, so all kinds are marked with the same day however long the grant takes.
    taken.day = CardBaseLogic::GetTodayUtcSeconds();
    CardPackSO* pack = Pack();
    if (pack == nullptr) return taken;
    for (const std::shared_ptr<CardBaseSO>& card : pack->CardList) {
        if (!card) continue;
        const std::unique_ptr<CardBaseLogic> logic = CardPassService::BuildLogic(card->cardType);
        // The cast also gives null for a null logic, so kinds without a class and kinds without
        // daily rewards are skipped together.
        auto* daily = dynamic_cast<DailyRewardCardLogic*>(logic.get());
        if (daily == nullptr) continue;
        const RewardList rewards = daily->TakeDailyRewards();
        // Empty means the pass was not claimable and no flag was set. A kind listed twice in the
        // pack ends here the second time, since its first take set the flag.
        if (rewards.empty()) continue;
        CardPassService::AddMerged(taken.merged, rewards);
        taken.source = daily->TrackingSource();
        taken.kinds.push_back(card->cardType);
    }
    // One pass keeps its own source from the loop; with two or more, the last one's source would
    // mislabel the merged claim.
    if (taken.kinds.size() > 1) taken.source = CardPassService::kDailyRewardSource;
    return taken;
}

}  // namespace

bool CardPassService::IsDailyClaimUnderway(CardType cardType) {
    return DailyClaimsUnderway().contains(cardType);
}

void CardPassService::SetDailyClaimUnderway(CardType cardType, bool underway) {
    if (underway) {
        DailyClaimsUnderway().insert(cardType);
    } else {
        DailyClaimsUnderway().erase(cardType);
    }
}

// ---- Time and queries ----

int64_t CardPassService::NowSeconds() {
    return TimeService::NowSeconds();
}

void CardPassService::NotifyCardPassChanged() {
    if (OnCardPassChanged) OnCardPassChanged.Invoke();
}

// Returns the end as stored, even when it is past; use GetRemainingSeconds to learn whether the
// pass runs.
int64_t CardPassService::GetEndTimeSeconds(CardType cardType) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return 0;
    const int64_t* endTime = DataManager::PlayerData->CardPassEndTimes->Find(cardType);
    return endTime == nullptr ? 0 : *endTime;
}

int64_t CardPassService::GetRemainingSeconds(CardType cardType) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return 0;
    const int64_t* endTime = DataManager::PlayerData->CardPassEndTimes->Find(cardType);
    if (endTime == nullptr) return 0;
    // An end of 1000 at 1060 gives 0 rather than -60; an end of 1090 gives 30.
    return std::max<int64_t>(*endTime - NowSeconds(), 0);
}

std::shared_ptr<CardModel> CardPassService::GetCardModel(CardType cardType) {
    CardPackSO* pack = Pack();
    return pack ? pack->GetCardModel(cardType) : nullptr;
}

// ---- Buffs ----

int CardPassService::GetRewardQuantity(const RewardList* rewards, RewardType rewardType) {
    if (rewards == nullptr) return 0;
    int sum = 0;
    for (const RewardItemPtr& item : *rewards)
        if (item && item->RewardType == rewardType) sum += item->Quantity;
    return sum;
}

int CardPassService::SumActiveCardBuff(RewardType rewardType) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->CardPassEndTimes) return 0;
    // Read once, so all passes are judged at the same instant.
    const int64_t now = NowSeconds();
    int sum = 0;
    for (const auto& [kind, endTime] : *DataManager::PlayerData->CardPassEndTimes) {
        // With running passes giving 20 and 10 and an ended one giving 50, the sum is 30.
        if (endTime <= now) continue;
        if (const std::shared_ptr<CardModel> model = GetCardModel(kind))
            sum += GetRewardQuantity(model->buffs.get(), rewardType);
    }
    return sum;
}

double CardPassService::PetShopRewardMultiplier() {
    if (!IsCardActive(CardType::PetCard)) return 1;
    const auto* model = dynamic_cast<const PetCardModel*>(GetCardModel(CardType::PetCard).get());
    // The floor keeps the pass from lowering rewards: a configured 0.5 gives 1, while 1.5 stays
    // 1.5.
    return model == nullptr ? 1.0 : std::max(static_cast<double>(model->shopRewardMultiplier), 1.0);
}

// ---- Purchases ----

bool CardPassService::IsSilentRewardPurchase(IAPCategory category) {
    // Decided by the type of the configured card, not by the category value. A category without a
    // card gives null, which fails the three casts and answers false.
    CardPackSO* pack = Pack();
    const CardBaseSO* card = pack ? pack->GetCardByCategory(category) : nullptr;
    return dynamic_cast<const ChallengeCardSO*>(card) != nullptr ||
           dynamic_cast<const PetCardSO*>(card) != nullptr ||
           dynamic_cast<const SpeedCardSO*>(card) != nullptr;
}

void CardPassService::EnsurePurchaseHandler(CardType cardType, const std::string& productId) {
    // Init and each arrival of store information come through here, so this check keeps it to one
    // registration per id. An id stays with the kind that bound it first.
    if (productId.empty() || HandledProductIds().contains(productId)) return;
    engine::Ref<PurchaseManager> purchases = PurchaseManager::Instance();
    if (!purchases) return;
    // Remembered only once the manager is there, so a call that came too early is made good by a
    // later one.
    HandledProductIds().insert(productId);
    // The action keeps only the kind; the logic is built at purchase time, with the model and
    // product of that moment.
    purchases->RegisterPurchaseGrantAction(productId,
                                           engine::Action::Closure([cardType] { ApplyPurchase(cardType); }));
}

void CardPassService::EnsurePurchaseHandlers() {
    CardPackSO* pack = Pack();
    // The catalogue lookup is a hook that may not be set yet; nothing is bound then, and the next
    // call tries again.
    if (pack == nullptr || !GameEventBus::GetIAPProductByCategory) return;
    for (const std::shared_ptr<CardBaseSO>& card : pack->CardList) {
        if (!card) continue;
        if (const std::optional<IAPProduct> product = GameEventBus::GetIAPProductByCategory(card->category))
            EnsurePurchaseHandler(card->cardType, product->ProductID);
    }
}

void CardPassService::ApplyPurchase(CardType cardType) {
    if (std::unique_ptr<CardBaseLogic> logic = BuildLogic(cardType)) logic->ClaimPurchased();
}

// ---- Logic ----

std::unique_ptr<CardBaseLogic> CardPassService::BuildLogic(CardType cardType) {
    // Objects are built fresh for each use and hold no claim state between calls; that lives in
    // the player record and the under-way set.
    std::unique_ptr<CardBaseLogic> logic = CardFactory::Get(cardType);
    if (!logic) return nullptr;
    std::shared_ptr<CardModel> model = GetCardModel(cardType);
    std::optional<IAPProduct> product;
    // The product stays empty while the hook is unset. A kind without a model asks for the
    // category None.
    if (GameEventBus::GetIAPProductByCategory)
        product = GameEventBus::GetIAPProductByCategory(model ? model->category : IAPCategory::None);
    // The model is moved last, because the product lookup above reads its category.
    logic->SetUpData(std::move(product), std::move(model));
    return logic;
}

// ---- The collective claims ----

bool CardPassService::HasAnyClaimableCard() {
    CardPackSO* pack = Pack();
    if (pack == nullptr) return false;
    // Stops at the first claimable pass. CanClaimFree only looks and flags nothing, so this may be
    // asked repeatedly without blocking a later claim.
    return std::any_of(pack->CardList.begin(), pack->CardList.end(),
                       [](const std::shared_ptr<CardBaseSO>& card) {
                           if (!card) return false;
                           const std::unique_ptr<CardBaseLogic> logic = BuildLogic(card->cardType);
                           return logic && logic->CanClaimFree();
                       });
}

// The rewards are granted during this call; the returned action only presents them, so dropping it
// loses the display and not the rewards.
engine::Action CardPassService::ClaimAllOnStartGame(engine::RectTransform* startRect) {
    CardPackSO* pack = Pack();
    if (pack == nullptr) return {};
    // Shared, because the returned action outlives this call and its copies can use the same list.
    auto shows = std::make_shared<std::vector<engine::Action>>();
    for (const std::shared_ptr<CardBaseSO>& card : pack->CardList) {
        if (!card) continue;
        const std::unique_ptr<CardBaseLogic> logic = BuildLogic(card->cardType);
        if (!logic || !CardBaseLogic::IsCampaignRun()) continue;
        // An empty action means the pass had nothing to give at the start of a run.
        if (engine::Action show = logic->ClaimOnStartGame(startRect)) shows->push_back(std::move(show));
    }
    if (shows->empty()) return {};
    return engine::Action::Closure([shows] {
        for (const engine::Action& show : *shows) show();
    });
}

// Takes the rewards, hands them to DataManager::ClaimReward with two callbacks, then waits for the
// outcome. The record step marks the days; the outcome callback releases the kinds on a refusal
// and completes the task.
engine::Task<bool> CardPassService::ClaimAllDailyRewardsAsync() {
    // Shared by both callbacks and this coroutine, so the kinds, day and source stay alive until
    // the last of them is done.
    auto taken = std::make_shared<const TakenDailyRewards>(TakeEveryDailyReward());
    if (taken->kinds.empty()) co_return false;
    // The days' marks are the grant's record step: saved with the rewards, or not at all.
    const RecordGrant markClaimed = [taken] {
        // Also lifts the kind's under-way flag and, with a record present, raises
        // OnCardPassChanged, so three passes raise it three times, while the claim itself is
        // reported once below.
        for (CardType kind : taken->kinds) DailyRewardCardLogic::MarkClaimed(kind, taken->day);
        if (OnDailyRewardsClaimed) OnDailyRewardsClaimed(taken->source);
    };
    engine::CompletionSource<bool> closed;
    DataManager::ClaimReward(
        taken->merged,
        [closed, taken](const RewardClaimOutcome& outcome) mutable {
            if (!outcome.Granted) {
                // Needed only on a refusal: after a grant, MarkClaimed has already lifted the
                // flags.
                for (CardType kind : taken->kinds) DailyRewardCardLogic::ReleaseDailyClaim(kind);
                engine::Log::Warning("The passes' daily rewards were not granted ({}); they stay claimable",
                                     outcome.Reason);
            }
            // Completed after the release, so a caller that resumes on false already finds the
            // kinds claimable again.
            closed.TrySetResult(outcome.Granted);
        },
        taken->source, RewardItemType::Other, taken->source, std::nullopt, markClaimed);
    engine::Task<bool> answer = closed.Task();
    const bool granted = co_await std::move(answer);
    co_return granted;
}

// A target with 10 of an item, given 5 of the same and 3 of another, ends with 15 and a new entry
// of 3. Quantities are changed in place, so the target's items must not be shared with another
// list.
void CardPassService::AddMerged(RewardList& target, const RewardList& source) {
    for (const RewardItemPtr& item : source) {
        if (!item) continue;
        const auto same = std::find_if(target.begin(), target.end(), [&item](const RewardItemPtr& kept) {
            return kept && kept->RewardType == item->RewardType && kept->ItemId == item->ItemId &&
                   kept->RarityType == item->RarityType;
        });
        if (same != target.end()) {
            (*same)->Quantity += item->Quantity;
        } else {
            // Copied because a later match adds to this entry; sharing the pointer would change
            // the quantity in the source's list too.
            target.push_back(std::make_shared<RewardItem>(*item));
        }
    }
}

}  // namespace game
