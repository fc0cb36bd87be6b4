/*
 * Turns a confirmed store purchase into a recorded transaction plus a reward claim, and answers
 * which products count as bought. A purchase is first checked for missing data and for a repeated
 * transaction id; then the act of recording it is packed into a closure that travels with the
 * claim, so nothing is written to the list while the claim is still held. The bought-product
 * queries share one cached set of ids, tied to the player record it was built from. That cache and
 * the set of claims in progress outlive single calls and are emptied through static reset
 * registrations.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "config/economy/iap_category_name.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The ids counted as bought, and the record they were counted for.
struct PurchasedCache {
    RecordIdentity record;
    std::set<std::string> ids;
};

std::optional<PurchasedCache>& Cache() {
    static std::optional<PurchasedCache> cache;
    return cache;
}

const engine::StaticResetRegistration kDataManagerPurchasesReset{"DataManager.ProductIDPurchased",
                                                                 [] { Cache().reset(); }};

// Identified transactions whose claim has begun and not ended (held for a pet change, or its popup still
// open). Only the current process can be in the middle of a claim, so memory is the place for this.
std::set<std::string>& ClaimsUnderway() {
    static std::set<std::string> underway;
    return underway;
}

const engine::StaticResetRegistration kUnderwayReset{"DataManager.ClaimsUnderway",
                                                     [] { ClaimsUnderway().clear(); }};

// Looks only at entries marked Granted and returns the index of the first match. It dereferences
// PlayerData and TransactionDataList without a test, so a caller has to make sure that both exist
// first.
std::optional<size_t> FindTransaction(const std::string& transactionId) {
    const auto& list = *DataManager::PlayerData->TransactionDataList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->Granted && list[i]->TransactionId == transactionId) return i;
    }
    return std::nullopt;
}

// Treats a product and its sale counterpart as one purchase. The twin is the first catalogue entry
// whose Category equals this product's SaleCategory. For example, if S has the SaleCategory of T
// and only T was bought, then S finds T as its twin and both ids end up in the set.
void AddCatalogueView(const std::vector<IAPProduct>& catalogue, const std::set<std::string>& bought,
                      std::set<std::string>& cache) {
    for (const IAPProduct& product : catalogue) {
        cache.insert(product.ProductID);
        bool purchased = bought.contains(product.ProductID);
        const IAPProduct* twin = nullptr;
        bool twinBought = false;
        if (product.SaleCategory != IAPCategory::None) {
            auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const IAPProduct& p) {
                return p.Category == product.SaleCategory;
            });
            twin = found == catalogue.end() ? nullptr : &*found;
            twinBought = twin != nullptr && bought.contains(twin->ProductID);
        }
        if (purchased || twinBought) {
            cache.insert(product.ProductID);
            if (twin != nullptr) cache.insert(twin->ProductID);
        } else {
            cache.erase(product.ProductID);
        }
    }
}

// Both the link and its answer are optional: with no callback set, or a product for which it gives
// no week, the stored week stays as it was.
void RecordWeekendSalePurchase(const IAPProduct& iapProduct) {
    const auto& weekOf = DataManagerLinks::Get().WeekendSaleWeekOf;
    if (!weekOf) return;
    if (std::optional<int> week = weekOf(iapProduct))
        DataManager::PlayerData->LastWeekBoughtWeekendSale = *week;
}

// The returned closure owns copies of the transaction and the product, so it can run long after
// the purchase call has returned. It needs PlayerData and its transaction list to exist at that
// moment. The entry is appended before PurchaseCountChanged is told, so a listener that reads the
// list finds the new purchase in it.
RecordGrant RecordPurchase(TransactionData transaction, const IAPProduct& iapProduct) {
    transaction.Granted = true;
    return [transaction = std::move(transaction), iapProduct] {
        DataManager::PlayerData->TransactionDataList->push_back(transaction);
        if (const auto& tell = DataManagerLinks::Get().PurchaseCountChanged) tell();
        RecordWeekendSalePurchase(iapProduct);
    };
}

// Without a link set, no category is silent and purchases take the popup route.
bool IsSilentRewardPurchase(IAPCategory category) {
    const auto& silent = DataManagerLinks::Get().IsSilentRewardPurchase;
    return silent && silent(category);
}

}  // namespace

// A purchase ends in one of three ways: refused before anything changes, recorded directly when
// the product has no rewards, or passed on to ClaimWithoutPopup or ClaimReward. onDone hears the
// result of the claim, while onRecorded hears what became of the save.
void DataManager::OnBuyPurchaseSuccess(const std::optional<StoreProduct>& product,
                                       const IAPProduct* iapProduct, const std::string& receipt,
                                       const std::string& transactionId, RewardClaimDone onDone,
                                       const std::string& placement, ClaimSaved onRecorded,
                                       RecordGrant alsoRecord, const std::string& source) {
    // Missing callbacks become empty functions, so the code below can call both without testing
    // them.
    const RewardClaimDone answer = onDone ? std::move(onDone) : [](const RewardClaimOutcome&) {};
    const ClaimSaved recorded = onRecorded ? std::move(onRecorded) : [](SaveWriteOutcome) {};
    const auto refuse = [&answer, &recorded](const std::string& reason) {
        recorded(SaveWriteOutcome::Refused);
        answer(RewardClaimOutcome::Refuse(reason));
    };
    if (!product || !product->definition || iapProduct == nullptr || !PlayerData) {
        refuse("The purchase has no product or no player record to record it in.");
        return;
    }
    // The list has to exist before FindTransaction reads it and before the recording closure
    // appends to it.
    if (!PlayerData->TransactionDataList) PlayerData->TransactionDataList.emplace();
    // A transaction without an id cannot be told from another: each such call counts as a new purchase.
    const bool identified = !transactionId.empty();
    // Two checks cover two stages of a repeated id: this one finds a purchase already in the list,
    // the next finds one whose claim has begun but has not reported its end, for instance while
    // its popup is open.
    if (identified && FindTransaction(transactionId)) {
        refuse("The purchase " + transactionId + " is recorded already.");
        return;
    }
    if (identified && ClaimsUnderway().contains(transactionId)) {
        refuse("The purchase " + transactionId + " is being granted already.");
        return;
    }
    TransactionData transaction;
    transaction.ProductId = product->definition->id;
    transaction.Receipt = receipt;
    transaction.TransactionId = transactionId;
    // Joins the caller's extra record change to the transaction, so both are applied in the same
    // step, transaction first.
    RecordGrant recordGrant = [record = RecordPurchase(std::move(transaction), *iapProduct),
                               also = std::move(alsoRecord)] {
        record();
        if (also) also();
    };
    // With no rewards there is nothing to claim, so the transaction is recorded here. The answer
    // is a grant and does not wait for the save, whose outcome goes to recorded alone.
    if (iapProduct->Rewards.empty()) {
        recordGrant();
        SavePlayerData(recorded).Forget();
        answer(RewardClaimOutcome::Grant());
        return;
    }
    // Must come before the claim starts, because the claim may finish inside the call below and
    // its done callback removes the id again.
    if (identified) ClaimsUnderway().insert(transactionId);
    // Captures by value, since it may run after this method has returned. The id is released
    // before the caller is answered, so a caller that retries a refused purchase from its callback
    // is not turned away as still underway.
    const RewardClaimDone done = [answer, recorded, identified,
                                  transactionId](const RewardClaimOutcome& outcome) {
        if (identified) ClaimsUnderway().erase(transactionId);
        // A granted claim's save tells its own outcome.
        if (!outcome.Granted) recorded(SaveWriteOutcome::Refused);
        answer(outcome);
    };
    // An explicit source wins. Otherwise the placement "carnival" gives "carnival_pack" and any
    // other placement gives "purchase_iap".
    const std::string claimSource = !source.empty()           ? source
                                    : placement == "carnival" ? "carnival_pack"
                                                              : "purchase_iap";
    // No popup will run the follow-up actions on closing, so the callback runs them itself, before
    // it reports the outcome.
    if (IsSilentRewardPurchase(iapProduct->Category)) {
        ClaimWithoutPopup(
            iapProduct->Rewards, claimSource, iapProduct->ProductID, placement,
            [done](const RewardClaimOutcome& outcome, const engine::Action& deferred) {
                deferred();
                done(outcome);
            },
            std::move(recordGrant), recorded);
        return;
    }
    // The category name decides just the kind of popup, not the rewards. The search is
    // case-sensitive.
    bool isGold = IAPCategoryName(iapProduct->Category).find("Gold") != std::string::npos;
    ClaimReward(iapProduct->Rewards, done, claimSource,
                isGold ? RewardItemType::GoldPack : RewardItemType::BundlePack, placement, std::nullopt,
                std::move(recordGrant), recorded);
}

bool DataManager::HasTransaction(const std::string& transactionId) {
    return PlayerData && PlayerData->TransactionDataList && FindTransaction(transactionId).has_value();
}

// The reference points into the cache. A later call that rebuilds the cache destroys the set it
// refers to, so copy the ids if they must be kept across calls.
const std::set<std::string>& DataManager::ProductIDPurchased() {
    std::optional<PurchasedCache>& cache = Cache();
    const bool hasList = PlayerData && PlayerData->TransactionDataList;
    // The cached set is reused only for the same record and when it holds as many ids as there are
    // transactions; otherwise it is built anew.
    if (cache && hasList && cache->record == CurrentRecordIdentity() &&
        cache->ids.size() == PlayerData->TransactionDataList->size()) {
        return cache->ids;
    }
    cache.emplace();
    if (!hasList) return cache->ids;
    cache->record = CurrentRecordIdentity();
    std::set<std::string> bought;
    for (const auto& transaction : *PlayerData->TransactionDataList) {
        if (transaction && transaction->ProductId) bought.insert(*transaction->ProductId);
    }
    std::vector<IAPProduct> catalogue;
    // The catalogue source may be unset or return nothing, and then the raw bought ids are used.
    // With a catalogue, an id that was bought but is no longer listed there does not appear in the
    // result.
    if (GameEventBus::GetAllIAPProducts) catalogue = GameEventBus::GetAllIAPProducts();
    if (catalogue.empty()) {
        cache->ids = std::move(bought);
    } else {
        AddCatalogueView(catalogue, bought, cache->ids);
    }
    return cache->ids;
}

// Nothing required counts as fulfilled, so null or an empty set gives true, while HasPurchaseAny
// gives false for the same input.
bool DataManager::HasPurchaseAll(const std::set<std::string>* productID) {
    if (productID == nullptr || productID->empty()) return true;
    const std::set<std::string>& purchased = ProductIDPurchased();
    return std::all_of(productID->begin(), productID->end(),
                       [&](const std::string& id) { return purchased.contains(id); });
}

bool DataManager::HasPurchaseAny(const std::set<std::string>* productID) {
    if (productID == nullptr || productID->empty()) return false;
    const std::set<std::string>& purchased = ProductIDPurchased();
    return std::any_of(productID->begin(), productID->end(),
                       [&](const std::string& id) { return purchased.contains(id); });
}

// Keeps the order and any duplicates of the input. Without recorded transactions the whole list
// comes back unchanged.
std::vector<std::string> DataManager::PackNotPurchased(const std::vector<std::string>& productID) {
    if (!PlayerData || !PlayerData->TransactionDataList || PlayerData->TransactionDataList->empty())
        return productID;
    const std::set<std::string>& purchased = ProductIDPurchased();
    std::vector<std::string> notPurchased;
    std::copy_if(productID.begin(), productID.end(), std::back_inserter(notPurchased),
                 [&](const std::string& id) { return !purchased.contains(id); });
    return notPurchased;
}

}  // namespace game
