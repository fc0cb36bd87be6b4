// The Lucky Spin service's three currencies: the spin-token sources (the daily free claim, rewarded ads,
// gems), the store packages' per-session counts and the exchange shop of the current wheel.
#include <algorithm>
#include <limits>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {
namespace {

// Hands out and charges the event's currencies: spin tokens from the daily claim, ads and gems,
// package counts and the exchange shop. Each paid or limited source follows one path: a Can-style
// check that opens the session, a change to the counters or balances, a grant, then a save. If the
// grant is refused, the changes are put back in memory and no save is made here. Grants run with
// notifications deferred, so the caller receives the rewards and an action to run when it wants
// them announced. The counters live in the save data that the checks read, which is why the check
// has to come first.
const LuckySpinExchangeOfferConfig* FindOffer(const LuckySpinWheelSO& wheel, const std::string& offerId) {
    for (const std::optional<LuckySpinExchangeOfferConfig>& offer : wheel.ExchangeOffers)
        if (offer && offer->OfferId == offerId) return &*offer;
    return nullptr;
}

// The explicit test for an empty list is needed because std::all_of is true on one; an offer
// without rewards would otherwise take tokens for nothing.
bool IsValidOffer(const LuckySpinExchangeOfferConfig& offer) {
    if (offer.Cost <= 0 || offer.Rewards.empty()) return false;
    return std::all_of(offer.Rewards.begin(), offer.Rewards.end(), [](const RewardItemPtr& reward) {
        return reward && reward->RewardType != RewardType::None && reward->Quantity > 0;
    });
}

}  // namespace

// The caller books its counter before calling and passes the way back as undo. The save comes
// after the grant, so the counter and the tokens are stored together, and a refusal returns before
// it with rewards and action untouched.
LuckySpinError LuckySpinService::GrantSourceTokens(int32_t quantity, const char* source, RewardList& rewards,
                                                   engine::Action& action,
                                                   const std::function<void()>& undo) {
    RewardList granted{std::make_shared<RewardItem>(RewardItem{RewardType::SpinToken, 0, quantity})};
    const Grant grant = GrantRewards(granted, source, true);
    if (grant.refused) {
        undo();
        return LuckySpinError::InvalidConfig;
    }
    rewards = CloneRewards(granted);
    action = grant.action;
    repository_.Save();
    return LuckySpinError::None;
}

// Both outputs are emptied before the first check, so a refusal never leaves the caller with
// results of an earlier claim.
LuckySpinError LuckySpinService::ClaimDailyFree(RewardList& rewards, engine::Action& action) {
    rewards.clear();
    action = {};
    if (!EnsureCurrentSession(false)) return LuckySpinError::FeatureUnavailable;
    LuckySpinDailyShopSaveData& shop = *SaveData()->DailyShopData;
    if (shop.DailyFreeClaimCount >= config_->DailyFree.DailyClaimLimit)
        return LuckySpinError::DailyLimitReached;
    // A full copy, not a reference: undo writes it back and so restores the timestamp together
    // with the count. Capturing shop by reference is enough because undo runs inside the call
    // below.
    const LuckySpinDailyShopSaveData before = shop;
    shop.LastDailyFreeClaimTimestamp = Now();
    shop.DailyFreeClaimCount += 1;
    return GrantSourceTokens(config_->DailyFree.TokenAmountPerClaim, "lucky_spin_daily_free", rewards, action,
                             [&shop, before] { shop = before; });
}

LuckySpinError LuckySpinService::CanClaimRewardedAd() {
    if (!EnsureCurrentSession(false)) return LuckySpinError::FeatureUnavailable;
    const LuckySpinDailyShopSaveData& shop = *SaveData()->DailyShopData;
    // Ads open only once the free claims are used up. With a limit of 1 and no claim yet the
    // answer is DailyFreeRequired; with a limit of 0 there is nothing to use up and the ad limit
    // alone decides.
    if (shop.DailyFreeClaimCount < config_->DailyFree.DailyClaimLimit)
        return LuckySpinError::DailyFreeRequired;
    return shop.RewardedAdClaimCount < config_->RewardedAds.DailyWatchLimit
               ? LuckySpinError::None
               : LuckySpinError::DailyLimitReached;
}

LuckySpinError LuckySpinService::GrantRewardedAd(RewardList& rewards, engine::Action& action) {
    rewards.clear();
    action = {};
    if (const LuckySpinError error = CanClaimRewardedAd(); error != LuckySpinError::None) return error;
    LuckySpinDailyShopSaveData& shop = *SaveData()->DailyShopData;
    const LuckySpinDailyShopSaveData before = shop;
    shop.RewardedAdClaimCount += 1;
    shop.LastRewardedAdClaimTimestamp = Now();
    return GrantSourceTokens(config_->RewardedAds.TokenAmountPerAd, "lucky_spin_rewarded_ad", rewards, action,
                             [&shop, before] { shop = before; });
}

LuckySpinError LuckySpinService::CanBuyGemTokens() {
    if (!EnsureCurrentSession(false)) return LuckySpinError::FeatureUnavailable;
    const LuckySpinGemPurchaseConfig& gems = config_->GemPurchase;
    // Rejects a configuration with a zero or negative price, amount or limit before any balance is
    // compared; a negative cost would turn the charge in BuyGemTokens into a gift.
    if (gems.GemCost < 1 || gems.TokenAmountPerPurchase < 1 || gems.DailyPurchaseLimit < 1)
        return LuckySpinError::InvalidConfig;
    if (SaveData()->DailyShopData->GemPurchaseCount >= gems.DailyPurchaseLimit)
        return LuckySpinError::DailyLimitReached;
    return DataManager::GetResourceAmount(ResourceTypes::Gem) < gems.GemCost ? LuckySpinError::NotEnoughGem
                                                                             : LuckySpinError::None;
}

LuckySpinError LuckySpinService::BuyGemTokens(RewardList& rewards, engine::Action& action) {
    rewards.clear();
    action = {};
    if (const LuckySpinError error = CanBuyGemTokens(); error != LuckySpinError::None) return error;
    // Kept in a local so that undo returns exactly the amount that was charged.
    const int32_t cost = config_->GemPurchase.GemCost;
    // Charged without an event or a save: the save in GrantSourceTokens follows once the tokens
    // are granted, and the gem event is chained to the action at the end.
    DataManager::ChangeResource(ResourceTypes::Gem, -cost, ActiveEvent::No, IsSave::No);
    LuckySpinDailyShopSaveData& shop = *SaveData()->DailyShopData;
    shop.GemPurchaseCount += 1;
    const LuckySpinError error = GrantSourceTokens(
        config_->GemPurchase.TokenAmountPerPurchase, "lucky_spin_gem_purchase", rewards, action,
        [&shop, cost] {
            shop.GemPurchaseCount -= 1;
            DataManager::ChangeResource(ResourceTypes::Gem, cost, ActiveEvent::No, IsSave::No);
        });
    if (error != LuckySpinError::None) return error;
    // Added only on success and combined with the grant's action, so the caller announces tokens
    // and gems with one call.
    action = ChainActions(action, engine::Action::Closure([] { GameEventBus::OnGemChange.Invoke(); }));
    return LuckySpinError::None;
}

bool LuckySpinService::CanPurchase(IAPCategory category) {
    if (!EnsureCurrentSession(false)) return false;
    const LuckySpinIapPackageConfig* package = config_->GetIapPackage(category);
    if (package == nullptr) return false;
    // A limit below 1 means unlimited. With a limit of 3, counts 0 to 2 allow a purchase and 3
    // does not.
    return package->PurchaseLimit < 1 || GetIapPurchaseCount(category) < package->PurchaseLimit;
}

// Counts a purchase without testing the limit, which is CanPurchase's part; a category with no
// package in the configuration is ignored.
void LuckySpinService::RecordIapPurchase(IAPCategory category) {
    if (!EnsureCurrentSession(false) || config_->GetIapPackage(category) == nullptr) return;
    OrderedMap<int32_t, int32_t>& counts = *SaveData()->CurrentSessionData->IapPurchaseCountByCategory;
    counts.Set(static_cast<int32_t>(category), GetIapPurchaseCount(category) + 1);
    repository_.Save();
    RaiseDataChanged();
}

// Const, so it opens no session itself: it reads whatever session the save data holds, and a
// category never bought counts as 0.
int32_t LuckySpinService::GetIapPurchaseCount(IAPCategory category) const {
    const LuckySpinSaveData* data = SaveData();
    if (data == nullptr) return 0;
    const int32_t* count =
        data->CurrentSessionData->IapPurchaseCountByCategory->Find(static_cast<int32_t>(category));
    return count != nullptr ? *count : 0;
}

void LuckySpinService::AddToken(int32_t amount, bool save) {
    if (amount == 0 || !DataManager::PlayerData) return;
    LuckySpinSaveData& data = *SaveData();
    // Summed in 64 bits so the clamp sees the true result: 5 tokens minus 8 become 0, and a gain
    // past the 32-bit maximum stops there instead of wrapping.
    const int64_t sum = static_cast<int64_t>(data.TokenAmount) + amount;
    data.TokenAmount = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    // With save false the new balance stays in memory until some later save, though listeners are
    // told at once.
    if (save) repository_.Save();
    GameEventBus::OnLuckySpinTokenChanged.Invoke();
    RaiseDataChanged();
}

int32_t LuckySpinService::GetExchangeTokenAmount(RewardType type) const {
    const LuckySpinSaveData* data = SaveData();
    if (data == nullptr) return 0;
    if (type == RewardType::EquipmentToken) return data->EquipmentTokenAmount;
    if (type == RewardType::PetToken) return data->PetTokenAmount;
    return 0;
}

int32_t LuckySpinService::GetExchangePurchaseCount(const std::string& offerId) const {
    const LuckySpinSaveData* data = SaveData();
    if (offerId.empty() || data == nullptr) return 0;
    const int32_t* count = data->CurrentSessionData->ExchangePurchaseCountByOfferId->Find(offerId);
    return count != nullptr ? *count : 0;
}

LuckySpinError LuckySpinService::CanExchange(const std::string& wheelId, const std::string& offerId) {
    if (!EnsureCurrentSession(false)) return LuckySpinError::FeatureUnavailable;
    const LuckySpinWheelPtr wheel = CurrentWheel();
    // The id passed in must be that of the wheel current now, so a request made for a wheel that
    // has since changed is refused rather than charged in another wheel's token.
    if (!wheel || wheel->WheelId != wheelId || !IsExchangeToken(wheel->ExchangeTokenType))
        return LuckySpinError::ExchangeShopUnavailable;
    const LuckySpinExchangeOfferConfig* offer = FindOffer(*wheel, offerId);
    if (offer == nullptr) return LuckySpinError::ExchangeOfferNotFound;
    if (!IsValidOffer(*offer)) return LuckySpinError::InvalidConfig;
    return GetExchangeTokenAmount(wheel->ExchangeTokenType) < offer->Cost
               ? LuckySpinError::NotEnoughExchangeToken
               : LuckySpinError::None;
}

LuckySpinError LuckySpinService::Exchange(const std::string& wheelId, const std::string& offerId,
                                          RewardList& rewards, engine::Action& action) {
    rewards.clear();
    action = {};
    // Success here is what permits the plain dereferences below: the wheel exists, the offer is
    // found and the balance covers its cost.
    if (const LuckySpinError error = CanExchange(wheelId, offerId); error != LuckySpinError::None)
        return error;
    const LuckySpinWheelPtr wheel = CurrentWheel();
    const LuckySpinExchangeOfferConfig& offer = *FindOffer(*wheel, offerId);
    RewardList granted = CloneRewards(offer.Rewards);
    // Checked before the tokens are taken: an offer the inventory cannot take costs nothing.
    if (!CanGrant(granted)) return LuckySpinError::InvalidConfig;
    LuckySpinSaveData& data = *SaveData();
    int32_t& balance = wheel->ExchangeTokenType == RewardType::EquipmentToken ? data.EquipmentTokenAmount
                                                                              : data.PetTokenAmount;
    // Read before the change, because the way back needs the old count.
    const int32_t purchases = GetExchangePurchaseCount(offerId);
    OrderedMap<std::string, int32_t>& counts = *data.CurrentSessionData->ExchangePurchaseCountByOfferId;
    balance -= offer.Cost;
    counts.Set(offerId, purchases + 1);
    const Grant grant = GrantRewards(granted, "lucky_spin_exchange", true);
    if (grant.refused) {
        balance += offer.Cost;
        // A first purchase had no entry, so going back removes it; setting 0 would leave an entry
        // behind.
        if (purchases == 0) {
            counts.Remove(offerId);
        } else {
            counts.Set(offerId, purchases);
        }
        return LuckySpinError::InvalidConfig;
    }
    rewards = CloneRewards(granted);
    action = grant.action;
    repository_.Save();
    GameEventBus::OnLuckySpinExchangeTokenChanged.Invoke(wheel->ExchangeTokenType);
    RaiseDataChanged();
    return LuckySpinError::None;
}

}  // namespace game
