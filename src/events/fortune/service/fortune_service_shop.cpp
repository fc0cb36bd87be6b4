// The Fortune service's token shop (the free daily claim, rewarded ads, gem purchases, all per UTC day),
// the exchange offers, the real-money packages counted per session, the banner flag and the badge's test.
#include <algorithm>

#include "core/game_event_bus.h"
#include "core/time/clock_rules.h"
#include "data/data_manager.h"
#include "engine/text/culture.h"
#include "events/fortune/service/fortune_service.h"

namespace game {
namespace {

// A claim's outputs before it runs: what a refusal hands back.
void ClearGrant(RewardList& rewards, engine::Action& rewardChangedAction) {
    // Runs before any check in the claims, so a refused call cannot leave the caller with rewards
    // or an action from an earlier one.
    rewards.clear();
    rewardChangedAction = {};
}

// One spin-token grant of a daily source, counted in `count`; the rewards' notifications held back.
FortuneError GrantDailyTokens(FortuneService& service, int32_t& count, int32_t amount, const char* source,
                              RewardList& rewards, engine::Action& rewardChangedAction) {
    RewardList granted = {FortuneService::SpinTokenReward(amount)};
    const SilentRewardGrant grant = FortuneService::GrantRewards(granted, source, true);
    // A refused grant leaves before the count is raised, so the player keeps that day's claim.
    if (grant.refused) return FortuneError::InvalidConfig;
    ++count;
    rewards = std::move(granted);
    rewardChangedAction = grant.action;
    service.CommitShop();
    return FortuneError::None;
}

bool IsValidOfferReward(const RewardItemPtr& reward) {
    return reward && reward->Quantity > 0 && reward->RewardType != RewardType::None;
}

}  // namespace

// --- lookup ---

const FortuneShopSO* FortuneService::GetShopData(FortuneType type) const {
    // A type without logic has no shop, and the callers below treat the resulting null as a limit
    // of 0 or as InvalidConfig.
    const FortuneBaseLogic* logic = GetLogic(type);
    return logic != nullptr ? logic->GetShopData(config_.get()) : nullptr;
}

const FortuneShopData* FortuneService::Shop(FortuneType type) const {
    const FortuneShopSO* shop = GetShopData(type);
    return shop != nullptr ? shop->Data() : nullptr;
}

RewardItemPtr FortuneService::SpinTokenReward(int32_t amount) {
    return std::make_shared<RewardItem>(
        RewardItem{RewardType::FortuneSpinToken, 0, amount, RarityType::Common});
}

// Save first, then notify, so that a listener which reads the state finds what was stored.
void FortuneService::CommitShop() {
    repository_.Save();
    RaiseDataChanged();
}

// --- daily counters ---

FortuneDailyShopSaveData* FortuneService::GetDailyShop(FortuneType type) {
    // Every reader of the daily counters comes through here, which is what makes the new day take
    // effect: the first access after the date changes zeroes all three counts. Hence even a
    // question about remaining claims can change the state.
    FortuneStateSaveData* state = repository_.GetOrCreateState(type);
    if (state == nullptr || !state->DailyShop) return nullptr;
    FortuneDailyShopSaveData& shop = *state->DailyShop;
    // The key is the UTC date from the service's own clock, written in the invariant culture so
    // the device's language cannot alter it.
    const std::string today = UtcNow().Format("yyyyMMdd", engine::Culture::Invariant());
    if (ClockRules::IsDailyResetDue(shop.DayKey.value_or(""), today)) {
        shop.DayKey = today;
        shop.FreeClaimCount = 0;
        shop.RewardedAdClaimCount = 0;
        shop.GemPurchaseCount = 0;
    }
    return &shop;
}

engine::DateTime FortuneService::GetNextDailyReset() const {
    constexpr int64_t day = FortuneScheduleEntry::SecondsPerDay;
    const int64_t now = Now();
    // Floored, so an instant before 1970 still lands on a midnight.
    const int64_t today = (now >= 0 ? now / day : (now - day + 1) / day) * day;
    return engine::DateTime::FromUnixSeconds(today + day);
}

int32_t FortuneService::GetFreeRemaining(FortuneType type) {
    const FortuneShopData* shop = Shop(type);
    const FortuneDailyShopSaveData* daily = GetDailyShop(type);
    // A missing shop counts as a limit of 0. The floor at 0 covers a limit that was lowered after
    // claims were made: a limit of 1 with 3 claims gives 0, not -2.
    return std::max(0, (shop ? shop->FreeDailyLimit : 0) - (daily ? daily->FreeClaimCount : 0));
}

int32_t FortuneService::GetRewardedAdRemaining(FortuneType type) {
    const FortuneShopData* shop = Shop(type);
    const FortuneDailyShopSaveData* daily = GetDailyShop(type);
    return std::max(0, (shop ? shop->AdsDailyLimit : 0) - (daily ? daily->RewardedAdClaimCount : 0));
}

int32_t FortuneService::GetGemPurchaseRemaining(FortuneType type) {
    const FortuneShopData* shop = Shop(type);
    const FortuneDailyShopSaveData* daily = GetDailyShop(type);
    return std::max(0, (shop ? shop->GemDailyLimit : 0) - (daily ? daily->GemPurchaseCount : 0));
}

// Asks the same questions as ClaimDailyFree, so the badge and the claim agree; keep the two in
// step.
bool FortuneService::HasFreeShopClaim(FortuneType type) {
    if (!IsActive(type)) return false;
    const FortuneShopData* shop = Shop(type);
    return shop != nullptr && shop->FreeTokenAmount > 0 && GetFreeRemaining(type) > 0;
}

// --- token sources ---

FortuneError FortuneService::ClaimDailyFree(FortuneType type, RewardList& rewards,
                                            engine::Action& rewardChangedAction) {
    ClearGrant(rewards, rewardChangedAction);
    // IsActive also syncs, so a claim made just after a session's end is judged against the new
    // schedule and not the old one.
    if (!IsActive(type)) return FortuneError::NotActive;
    const FortuneShopData* shop = Shop(type);
    if (shop == nullptr || shop->FreeTokenAmount < 1) return FortuneError::InvalidConfig;
    if (GetFreeRemaining(type) < 1) return FortuneError::DailyLimitReached;
    return GrantDailyTokens(*this, GetDailyShop(type)->FreeClaimCount, shop->FreeTokenAmount,
                            "fortune_daily_free", rewards, rewardChangedAction);
}

FortuneError FortuneService::CanClaimRewardedAd(FortuneType type) {
    if (!IsActive(type)) return FortuneError::NotActive;
    const FortuneShopData* shop = Shop(type);
    if (shop == nullptr || shop->AdsTokenAmount < 1) return FortuneError::InvalidConfig;
    // Ads open only after the free claims are used up. With a free limit of 1 and no claim made
    // today the answer is DailyFreeRequired, even when ad claims remain.
    if (GetFreeRemaining(type) >= 1) return FortuneError::DailyFreeRequired;
    if (GetRewardedAdRemaining(type) < 1) return FortuneError::DailyLimitReached;
    return FortuneError::None;
}

FortuneError FortuneService::GrantRewardedAd(FortuneType type, RewardList& rewards,
                                             engine::Action& rewardChangedAction) {
    ClearGrant(rewards, rewardChangedAction);
    // The whole check runs again at the moment of granting, as the session or the day may have
    // changed since the ad was offered.
    const FortuneError allowed = CanClaimRewardedAd(type);
    if (allowed != FortuneError::None) return allowed;
    return GrantDailyTokens(*this, GetDailyShop(type)->RewardedAdClaimCount, Shop(type)->AdsTokenAmount,
                            "fortune_rewarded_ad", rewards, rewardChangedAction);
}

FortuneError FortuneService::CanBuyGemTokens(FortuneType type) {
    if (!IsActive(type)) return FortuneError::NotActive;
    const FortuneShopData* shop = Shop(type);
    // A cost or amount under 1 is refused as bad config, so a purchase can neither be free nor
    // hand the player gems through a negative cost.
    if (shop == nullptr || shop->GemCost < 1 || shop->GemTokenAmount < 1) return FortuneError::InvalidConfig;
    if (GetGemPurchaseRemaining(type) < 1) return FortuneError::DailyLimitReached;
    // The balance is tested last, so a player at the daily limit hears about the limit and not
    // about missing gems.
    if (DataManager::GetResourceAmount(ResourceTypes::Gem) < shop->GemCost) return FortuneError::NotEnoughGem;
    return FortuneError::None;
}

FortuneError FortuneService::BuyGemTokens(FortuneType type, RewardList& rewards,
                                          engine::Action& rewardChangedAction) {
    ClearGrant(rewards, rewardChangedAction);
    const FortuneError allowed = CanBuyGemTokens(type);
    if (allowed != FortuneError::None) return allowed;
    const FortuneShopData& shop = *Shop(type);
    // Charged without an event or a save of its own. The purchase can still be undone below, and
    // the commit inside GrantDailyTokens follows only after the tokens are granted.
    DataManager::ChangeResource(ResourceTypes::Gem, -shop.GemCost, ActiveEvent::No, IsSave::No);
    const FortuneError granted =
        GrantDailyTokens(*this, GetDailyShop(type)->GemPurchaseCount, shop.GemTokenAmount,
                         "fortune_gem_purchase", rewards, rewardChangedAction);
    if (granted != FortuneError::None) {
        // Gives back exactly what was taken: from 100 gems at a cost of 30 the balance goes to 70
        // and returns to 100, with no gem event raised for either step.
        DataManager::ChangeResource(ResourceTypes::Gem, shop.GemCost, ActiveEvent::No, IsSave::No);
        return granted;
    }
    // The charge was silent, so the gem event joins the rewards' held-back action. The caller has
    // to run that action, or gem displays keep the old amount.
    rewardChangedAction = ChainActions(rewardChangedAction,
                                       engine::Action::Closure([] { GameEventBus::OnGemChange.Invoke(); }));
    return FortuneError::None;
}

// --- exchange ---

int32_t FortuneService::GetExchangePurchaseCount(FortuneType type, const std::string& offerId) const {
    // Reads through ExistingState, so asking for a count never creates a state; a missing state,
    // map or offer all count as 0.
    const FortuneStateSaveData* state = ExistingState(type);
    if (state == nullptr || offerId.empty() || !state->ExchangePurchaseCountByOfferId) return 0;
    const int32_t* count = state->ExchangePurchaseCountByOfferId->Find(offerId);
    return count != nullptr ? *count : 0;
}

FortuneError FortuneService::CanExchange(FortuneType type, const std::string& offerId) {
    if (!IsActive(type)) return FortuneError::NotActive;
    const FortuneSO* wheel = GetData(type);
    const FortuneExchangeOfferConfig* offer = wheel != nullptr ? wheel->GetExchangeOffer(offerId) : nullptr;
    if (offer == nullptr) return FortuneError::ExchangeOfferNotFound;
    // An offer is usable only as a whole: one missing reward, or one with no quantity or type,
    // refuses the exchange before any token is spent.
    if (offer->Cost <= 0 || offer->Rewards.empty() ||
        !std::all_of(offer->Rewards.begin(), offer->Rewards.end(), IsValidOfferReward))
        return FortuneError::InvalidConfig;
    if (GetExchangeTokenAmount(type) < offer->Cost) return FortuneError::NotEnoughExchangeToken;
    return FortuneError::None;
}

FortuneError FortuneService::Exchange(FortuneType type, const std::string& offerId, RewardList& rewards,
                                      engine::Action& rewardChangedAction) {
    ClearGrant(rewards, rewardChangedAction);
    const FortuneError allowed = CanExchange(type, offerId);
    if (allowed != FortuneError::None) return allowed;
    const FortuneExchangeOfferConfig& offer = *GetData(type)->GetExchangeOffer(offerId);
    // The grant works on copies, so the offer's own reward list in the config stays as it is for
    // the next exchange.
    RewardList granted = CloneRewards(offer.Rewards);
    // Asked before the tokens are taken, which leaves the refund further down for a refusal that
    // shows up only in the grant itself.
    if (!DataManager::CanClaimRewards(granted)) return FortuneError::InvalidConfig;
    const ResourceTypes token = GetLogic(type)->TokenResource();
    DataManager::ChangeResource(token, -offer.Cost, ActiveEvent::Yes, IsSave::Yes);
    const SilentRewardGrant grant = GrantRewards(granted, "fortune_exchange", true);
    if (grant.refused) {
        // Unlike the gem purchase, both the charge and this refund raise their events and save, so
        // each is visible to listeners at once.
        DataManager::ChangeResource(token, offer.Cost, ActiveEvent::Yes, IsSave::Yes);
        return FortuneError::InvalidConfig;
    }
    FortuneStateSaveData& state = *repository_.GetOrCreateState(type);
    // Counted only after the grant went through; the getter supplies 0 for an offer that was never
    // exchanged before.
    state.ExchangePurchaseCountByOfferId->Set(offerId, GetExchangePurchaseCount(type, offerId) + 1);
    rewards = std::move(granted);
    rewardChangedAction = grant.action;
    CommitShop();
    return FortuneError::None;
}

// --- real-money packages ---

const LuckySpinIapPackageConfig* FortuneService::GetIapPackage(FortuneType type, IAPCategory category) const {
    const FortuneShopSO* shop = GetShopData(type);
    return shop != nullptr ? shop->GetIapPackage(category) : nullptr;
}

int32_t FortuneService::GetIapPurchaseCount(FortuneType type, IAPCategory category) const {
    const FortuneStateSaveData* state = ExistingState(type);
    if (state == nullptr || !state->IapPurchaseCountByCategory) return 0;
    const int32_t* count = state->IapPurchaseCountByCategory->Find(static_cast<int32_t>(category));
    return count != nullptr ? *count : 0;
}

bool FortuneService::CanPurchase(FortuneType type, IAPCategory category) {
    if (!IsActive(type)) return false;
    const LuckySpinIapPackageConfig* package = GetIapPackage(type, category);
    if (package == nullptr) return false;
    // A limit under 1 means no limit. With a limit of 3, counts 0 to 2 may still buy and a count
    // of 3 may not.
    return package->PurchaseLimit < 1 || GetIapPurchaseCount(type, category) < package->PurchaseLimit;
}

// Only counts the purchase for the current wheel; no reward is granted here. A null product, or a
// category this wheel does not sell, leaves the counts untouched.
void FortuneService::HandlePurchaseSuccess(const IAPProduct* product) {
    if (product == nullptr) return;
    const FortuneType type = CurrentType();
    if (!IsActive(type) || GetIapPackage(type, product->Category) == nullptr) return;
    FortuneStateSaveData& state = *repository_.GetOrCreateState(type);
    state.IapPurchaseCountByCategory->Set(static_cast<int32_t>(product->Category),
                                          GetIapPurchaseCount(type, product->Category) + 1);
    RaiseDataChanged();
}

// --- banner and badge ---

bool FortuneService::HasOpenedBanner(FortuneType type) const {
    const FortuneStateSaveData* state = ExistingState(type);
    return state != nullptr && state->BannerOpened;
}

void FortuneService::MarkBannerOpened(FortuneType type) {
    FortuneStateSaveData* state = repository_.GetOrCreateState(type);
    // Only the first opening writes a save; repeated calls cost nothing.
    if (state == nullptr || state->BannerOpened) return;
    state->BannerOpened = true;
    repository_.Save();
}

bool FortuneService::HasClaimableReward(FortuneType type) {
    // The price is raised to at least 1, so a config with a spin cost of 0 does not light the
    // badge for a player without tokens.
    const int32_t spinCost = config_ ? std::max(1, config_->SingleSpinCost) : 1;
    return GetSpinTokenAmount() >= spinCost || HasClaimableQuest(type) || HasClaimableMilestone(type) ||
           HasFreeShopClaim(type);
}

}  // namespace game
