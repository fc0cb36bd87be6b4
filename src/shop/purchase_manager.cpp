// Index: hooks and lifetime; starting the store; catalogue and prices; buying; store events; the grant;
// completions and placements; tracking. Restore is in purchase_restore.cpp.
#include "shop/purchase_manager.h"

#include <algorithm>
#include <utility>

#include "analytics_sdk/tallybin_manager.h"
#include "config/game_config.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/redact.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_scheduler.h"
#include "services/iap_tracking_catalog.h"
#include "services/receipt_android.h"
#include "services/user_behavior_tracker.h"
#include "shop/purchase_price_text.h"
#include "ui/events/entry_checks.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Why a receipt may not grant `productId` for `transactionId`; empty when it may.
std::string PurchaseReceiptProblem(const std::string& receipt, const std::string& productId,
                                   const std::string& transactionId) {
    // The checks run in order and the first problem found is returned, to be logged. The receipt
    // has to name the same product and order as the store's report before its signature is looked
    // at, so a receipt that belongs to another purchase cannot grant this one.
    std::string error;
    const std::optional<ReceiptAndroid> android = ReceiptAndroid::FromStoreReceipt(receipt, error);
    if (!android) return "the receipt cannot be read (" + error + ")";
    if (android->JsonData.productId != productId) return "the receipt names another product";
    if (android->JsonData.orderId != transactionId) return "the receipt carries another order id";
    if (android->JsonData.purchaseState != 0) return "the receipt's purchase is not completed";
    if (!engine::OutsideServices::Store()->VerifyReceipt(receipt))
        return "the receipt's signature is not valid";
    return {};
}

}  // namespace

// ---- Hooks and lifetime ----

void PurchaseManager::ShowNoInternetPopup() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_no_internet"), "");
}

void PurchaseManager::MainThreadPort::Post(std::function<void()> work) {
    // May be called on the store's thread. The lock is held across the post, so OnDestroy cannot
    // clear the scheduler between the test and its use; once it is cleared, work is dropped.
    std::lock_guard lock(mutex);
    if (scheduler != nullptr) scheduler->Post(std::move(work));
}

bool PurchaseManager::MainThreadPort::TakeTransaction(const std::string& transactionId) {
    std::lock_guard lock(pendingMutex);
    // True for the first report of an id and false for a repeat: "T1" reported twice gives true,
    // then false, and the second report goes no further. It has its own mutex, as it guards the id
    // set and not the scheduler.
    return pendingTransactionIds.insert(transactionId).second;
}

void PurchaseManager::Awake() {
    MonoSingleton<PurchaseManager>::Awake();
    // A second manager that did not become the instance must not take over the port or the bus
    // hooks.
    if (!IsInstance()) return;
    {
        // The inner block frees the lock before the hooks are set. The scheduler is that of the
        // thread running Awake, and it is where store events are later handled.
        std::lock_guard lock(port_->mutex);
        port_->scheduler = engine::TaskScheduler::Current();
    }
    // The hooks stay on the bus after this manager has gone, so each tests the reference and then
    // answers with nothing, an empty list or the no-entry text. Entries are handed out as copies,
    // not as pointers into Products.
    const engine::Ref<PurchaseManager> self = this;
    GameEventBus::GetIAPProductByCategory = [self](IAPCategory category) -> std::optional<IAPProduct> {
        const IAPProduct* entry = self ? self->GetIAPProductByCategory(category) : nullptr;
        return entry ? std::optional<IAPProduct>(*entry) : std::nullopt;
    };
    GameEventBus::GetIAPProductById = [self](const std::string& id) -> std::optional<IAPProduct> {
        const IAPProduct* entry = self ? self->GetIAPProductById(id) : nullptr;
        return entry ? std::optional<IAPProduct>(*entry) : std::nullopt;
    };
    GameEventBus::GetAllIAPProducts = [self] { return self ? self->Products : std::vector<IAPProduct>{}; };
    GameEventBus::GetProductPriceByProductCategory = [self](IAPCategory category) {
        return self ? self->GetProductPriceByProductCategory(category)
                    : std::string(PurchasePriceText::kNoEntry);
    };
    // Assigned and not added: this replaces whatever handlers the event had, so one buy request
    // starts one purchase. The restore event below is set the same way.
    GameEventBus::OnBuyProduct = MulticastDelegate<std::string, std::string>::Handler::Closure(
        this, [self](std::string productId, std::string placement) {
            if (self) self->BuyProduct(productId, placement);
        });
    GameEventBus::OnRestorePurchases = GameEventBus::Event::Handler::Closure(this, [self] {
        if (self) self->RestorePurchases();
    });
}

void PurchaseManager::OnDestroy() {
    // From here on, work that the store's thread posts is dropped instead of reaching a scheduler
    // for a destroyed manager.
    std::lock_guard lock(port_->mutex);
    port_->scheduler = nullptr;
}

void PurchaseManager::Notify(PurchaseNotice notice) const {
    if (OnNotice) OnNotice(notice);
}

// ---- Starting the store ----

void PurchaseManager::StartInitIAPProduct() {
    InitializePurchasing().Forget();
}

// Connects once and then asks for the products. The store's answer arrives on its own thread and
// is posted to the main one, where the coroutine goes on; OnProductsFetched continues from there.
engine::Task<void> PurchaseManager::InitializePurchasing() {
    // Makes repeated calls harmless, both after a connection and while one is under way.
    if (connected_ || connecting_) co_return;
    const engine::Ref<PurchaseManager> self = this;
    const std::shared_ptr<engine::StoreService> store = engine::OutsideServices::Store();
    // The listener is given to the store once; after a failed connection, a retry connects again
    // but keeps it.
    if (!storeStarted_) {
        storeStarted_ = true;
        // Held weakly, so the store's listener does not keep the port alive, and a callback that
        // comes after the port has gone does nothing.
        std::weak_ptr<MainThreadPort> port = port_;
        engine::StoreListener listener;
        // Pending orders take their id here, on the store's thread; the rest runs on the main thread.
        listener.purchasePending = [self, port](const engine::StoreOrder& order) {
            const std::string transactionId = order.info ? order.info->transactionId : std::string{};
            auto open = port.lock();
            if (!open || !open->TakeTransaction(transactionId)) return;
            // The order is copied into the closure, since it is used after the store's callback
            // has returned.
            open->Post([self, order] {
                if (self) self->HandlePendingOnMain(order);
            });
        };
        // Turns a member function into a store callback: the value is copied on the store's
        // thread, and the method runs with that copy on the main thread, if the manager still
        // exists.
        const auto onMain = [port, self](auto method) {
            return [port, self, method](const auto& value) {
                if (auto open = port.lock()) {
                    open->Post([self, method, value] {
                        if (self) std::invoke(method, *self.Raw(), value);
                    });
                }
            };
        };
        listener.purchaseConfirmed = onMain(&PurchaseManager::OnPurchaseConfirmed);
        listener.productsFetched = onMain(&PurchaseManager::OnProductsFetched);
        listener.purchasesFetched = onMain(&PurchaseManager::OnPurchasesFetched);
        store->SetListener(std::move(listener));
    }
    // Raised before the store is asked, so that a second call during the wait returns at the guard
    // above.
    connecting_ = true;
    engine::CompletionSource<std::pair<bool, std::string>> answered;
    store->Connect([port = std::weak_ptr<MainThreadPort>(port_), answered](bool ok,
                                                                           const std::string& error) mutable {
        if (auto open = port.lock())
            open->Post([answered, ok, error]() mutable { answered.TrySetResult(std::make_pair(ok, error)); });
    });
    const std::pair<bool, std::string> result = co_await answered.Task();
    // The wait can outlast the manager, so no member may be touched before this test.
    if (!self) co_return;
    connecting_ = false;
    // After a failure both flags are down, which is what allows RetryConnection to try again.
    if (!result.first) {
        engine::Log::Warning("The store did not connect ({}); purchases wait for a retry", result.second);
        co_return;
    }
    connected_ = true;
    // A success puts the wait back to its first length, so a later loss of connection does not
    // start with a long one.
    retryFrames_ = kFirstRetryFrames;
    FetchProducts();
}

engine::Task<void> PurchaseManager::RetryConnection(std::function<void(bool connected)> then) {
    const engine::Ref<PurchaseManager> self = this;
    const std::function<void(bool)> afterwards = std::move(then);
    // With an attempt already running this returns at once and does not call the callback.
    if (connecting_) co_return;
    const int wait = retryFrames_;
    // The current wait is used and the next one doubled up to the cap: from a first wait of n
    // frames the attempts wait n, 2n, 4n and so on, never more than kMaxRetryFrames.
    retryFrames_ = std::min(retryFrames_ * 2, kMaxRetryFrames);
    co_await engine::DelayFrame(wait);
    if (!self) co_return;
    // InitializePurchasing does not report failure by itself; connected_ tells the callback how it
    // ended.
    co_await InitializePurchasing();
    if (self && afterwards) afterwards(connected_);
}

void PurchaseManager::FetchProducts() {
    std::vector<engine::StoreProductDefinition> definitions;
    for (const IAPProduct& entry : Products) {
        // A catalogue entry without an id cannot be sold and is not asked for.
        if (entry.ProductID.empty()) continue;
        // Remove-ads is bought once and restored on a new device.
        const bool once = entry.ProductType == IAPProductType::RemoveAds ||
                          entry.StoreProductType == StoreProductType::NonConsumable;
        // The same id is used for the catalogue and the store.
        definitions.push_back(
            {entry.ProductID, entry.ProductID,
             once ? engine::StoreProductKind::NonConsumable : engine::StoreProductKind::Consumable});
    }
    engine::OutsideServices::Store()->FetchProducts(std::move(definitions));
}

// ---- Catalogue and prices ----

const IAPProduct* PurchaseManager::GetIAPProductByCategory(IAPCategory category) const {
    // Searched from the back, so the last entry wins where a category occurs more than once: with
    // A and then B of one category, B is returned. The pointer leads into Products and is good
    // while that list is unchanged.
    const auto found = std::find_if(Products.rbegin(), Products.rend(), [category](const IAPProduct& entry) {
        return entry.Category == category;
    });
    return found == Products.rend() ? nullptr : &*found;
}

const IAPProduct* PurchaseManager::GetIAPProductById(const std::string& id) const {
    // Searched from the back like the category lookup; the last entry with the id wins.
    const auto found = std::find_if(Products.rbegin(), Products.rend(),
                                    [&id](const IAPProduct& entry) { return entry.ProductID == id; });
    return found == Products.rend() ? nullptr : &*found;
}

const IAPProduct* PurchaseManager::GetIAPProductByProductID(const std::string& productId) const {
    // Searched from the front, unlike GetIAPProductById, so with a repeated id the two return
    // different entries. The grant and the tracking use this one.
    const auto found = std::find_if(Products.begin(), Products.end(), [&productId](const IAPProduct& entry) {
        return entry.ProductID == productId;
    });
    return found == Products.end() ? nullptr : &*found;
}

const engine::StoreProduct* PurchaseManager::FindStoreProduct(const std::string& id) const {
    // Null until the store has delivered the product, even when the catalogue lists it.
    const auto found = storeProductById_.find(id);
    return found == storeProductById_.end() ? nullptr : &found->second;
}

const engine::StoreProduct* PurchaseManager::GetProductInitializeByCategory(IAPCategory category) const {
    const IAPProduct* entry = GetIAPProductByCategory(category);
    return entry ? FindStoreProduct(entry->ProductID) : nullptr;
}

std::string PurchaseManager::GetProductPriceByProductCategory(IAPCategory category) const {
    // Either pointer may be null: the first without a catalogue entry, the second before the store
    // has delivered the product.
    return PurchasePriceText::CategoryText(GetIAPProductByCategory(category),
                                           GetProductInitializeByCategory(category));
}

std::string PurchaseManager::GetSalePriceByProductID(IAPCategory category) const {
    return PurchasePriceText::SalePrice(GetIAPProductByCategory(category),
                                        GetProductInitializeByCategory(category));
}

std::string PurchaseManager::GetOriginalPriceFromStore(IAPCategory category) const {
    const IAPProduct* entry = GetIAPProductByCategory(category);
    // The entry is passed on by reference, so a category without one is answered here.
    if (entry == nullptr) return PurchasePriceText::kNoEntry;
    return PurchasePriceText::OriginalPrice(*entry, GetProductInitializeByCategory(category));
}

std::string PurchaseManager::GetProductPrice(const std::string& productId) const {
    const engine::StoreProduct* product = connected_ ? FindStoreProduct(productId) : nullptr;
    // "N/A" covers both a store that is not connected and a product it does not know.
    return product ? product->metadata.localizedPriceString : std::string("N/A");
}

bool PurchaseManager::IsProductOwned(const std::string& productId) const {
    const engine::StoreProduct* product = connected_ ? FindStoreProduct(productId) : nullptr;
    return product != nullptr && product->hasReceipt;
}

// ---- Buying ----

void PurchaseManager::BuyProduct(const std::string& productId, const std::string& placement) {
    // Each test that fails ends the request: no internet, then no store connection, then a product
    // the store has not delivered. Past them the click is recorded and the store takes over.
    if (GameConfig::NoInternet()) {
        ShowNoInternetPopup();
        return;
    }
    if (!connected_) {
        ShowNoInternetPopup();
        // The retry gets no callback, so the purchase is not repeated once the store connects; the
        // player has to press again.
        RetryConnection({}).Forget();
        return;
    }
    // Also true just after connecting, while the products are still on their way.
    if (FindStoreProduct(productId) == nullptr) {
        engine::Log::Warning("A purchase of {} was asked for; the store does not sell it", productId);
        return;
    }
    // Remembered by product, because the store's later events carry an order and not the place of
    // the click. A new click on the same product overwrites it, and TrackingRecord takes it out
    // again.
    const std::string& recorded = placementByProductId_[productId] =
        placement.empty() ? kUnknownPlacement : placement;
    if (const engine::Ref<TallybinManager> sdk = TallybinManager::Instance(); sdk && sdk->IsInitialized())
        sdk->TrackIapClick({recorded, "ingame", "user_initiated", productId});
    // This call just starts the purchase; its result comes back through the listener set in
    // InitializePurchasing.
    engine::OutsideServices::Store()->Purchase(productId);
}

// ---- Store events ----

void PurchaseManager::OnPurchasePending(const engine::StoreOrder& order) {
    // Takes the same two steps as the listener's pending callback, with the same id set, so an
    // order that arrives by both ways is handled once.
    const std::string transactionId = order.info ? order.info->transactionId : std::string{};
    if (!port_->TakeTransaction(transactionId)) return;
    port_->Post([self = engine::Ref<PurchaseManager>(this), order] {
        if (self) self->HandlePendingOnMain(order);
    });
}

void PurchaseManager::HandlePendingOnMain(const engine::StoreOrder& order) {
    // Before the products are there every order would look like an unknown product and be refused.
    if (!productsFetched_) {
        // Reported at the connection, before the products came: handled once they have.
        waitingForProducts_.push_back(order);
        return;
    }
    const std::string productId = order.cart.empty() ? std::string{} : order.cart.front();
    // The order has to be known to the store's product list and to the catalogue, since the grant
    // needs both records.
    const engine::StoreProduct* product = FindStoreProduct(productId);
    const IAPProduct* entry = product ? GetIAPProductByProductID(product->definition.id) : nullptr;
    if (entry == nullptr || entry->ProductID.empty()) {
        engine::Log::Error("The store reported an order of {}, which the catalogue lacks; it stays pending",
                           productId.empty() ? "no product" : productId);
        Refuse(product, productId, kUnknownProduct, order);
        return;
    }
    const std::string transactionId = order.info ? order.info->transactionId : std::string{};
    // The id is the key for recognising a repeated order and for confirming it, so an order
    // without one cannot be granted just once.
    if (transactionId.empty()) {
        engine::Log::Error("The store reported an order of {} without a transaction id; nothing is granted",
                           productId);
        Refuse(product, productId, kMissingTransactionId, order);
        return;
    }
    // order.info is set here, as a transaction id was read from it.
    if (const std::string problem = PurchaseReceiptProblem(order.info->receipt, productId, transactionId);
        !problem.empty()) {
        engine::Log::Error("The order {} of {} is not granted: {}", transactionId, productId, problem);
        Refuse(product, productId, kInvalidReceipt, order);
        return;
    }
    // Happens, for example, when the app ended after the save and before the confirmation: the
    // store reports the order again. Nothing is granted twice; just the confirmation is made up
    // for.
    if (DataManager::HasTransaction(transactionId)) {
        engine::Log::Info("The order {} is granted already; it is confirmed once the record is on disk",
                          transactionId);
        Notify({PurchaseNotice::Kind::AlreadyGranted, productId, transactionId, {}});
        ConfirmOnceWritten(productId, transactionId);
        return;
    }
    ProcessPurchaseReward(*product, *entry, order, true);
}

void PurchaseManager::OnPurchaseConfirmed(const engine::StoreOrder& order) {
    const std::string productId = order.cart.empty() ? std::string{} : order.cart.front();
    // A failed purchase arrives through the same event as a confirmed one. It has no entry to
    // clear, so it is reported and tracked and ends here.
    if (order.state == engine::StoreOrderState::Failed) {
        const std::string reason = engine::StoreFailureReasonName(order.failureReason);
        Notify({PurchaseNotice::Kind::Refused, productId, {}, reason});
        OnPurchaseFailed(FindStoreProduct(productId), productId, reason, order);
        return;
    }
    if (order.state != engine::StoreOrderState::Confirmed || !order.info) return;
    const auto found = awaitingConfirmation_.find(order.info->transactionId);
    // Just the orders this manager asked the store to confirm are announced; others pass without a
    // notice.
    if (found == awaitingConfirmation_.end()) return;
    Notify({PurchaseNotice::Kind::Confirmed, found->second, found->first, {}});
    // Erased after the notice, which still reads both id and product from the entry.
    awaitingConfirmation_.erase(found);
}

void PurchaseManager::OnProductsFetched(const std::vector<engine::StoreProduct>& products) {
    for (const engine::StoreProduct& product : products) {
        // The first copy of a product is kept; a later fetch with the same id does not replace it.
        storeProductById_.try_emplace(product.definition.id, product);
        GameEventBus::OnReceivePackInfoFromStore.Invoke(product.definition.id);
    }
    // Set before the waiting orders are handled, or HandlePendingOnMain would put them back into
    // the list.
    productsFetched_ = true;
    // Moved out first, so the loop runs over a list that nothing else can change.
    std::vector<engine::StoreOrder> waiting = std::move(waitingForProducts_);
    waitingForProducts_.clear();
    for (const engine::StoreOrder& order : waiting) HandlePendingOnMain(order);
}

void PurchaseManager::OnPurchaseFailed(const engine::StoreProduct* product, const std::string& productId,
                                       const std::string& reason, const engine::StoreOrder& order) {
    if (!IsInstance()) return;
    // Building the record also takes the remembered placement out, so a later attempt starts with
    // a fresh one.
    UserBehaviorTracker::SendIAPFailTracking(TrackingRecord(product, productId, order), reason);
}

void PurchaseManager::Refuse(const engine::StoreProduct* product, const std::string& productId,
                             const std::string& reason, const engine::StoreOrder& order) {
    // A refusal goes two ways: as a notice to whoever listens and as a failed purchase to the
    // tracking. The order is not confirmed here, so the store still holds it as pending.
    Notify({PurchaseNotice::Kind::Refused, productId, order.info ? order.info->transactionId : "", reason});
    OnPurchaseFailed(product, productId, reason, order);
}

// ---- The grant ----

void PurchaseManager::ProcessPurchaseReward(const engine::StoreProduct& product, const IAPProduct& entry,
                                            const engine::StoreOrder& order, bool track) {
    const engine::Ref<GameStateManager>& state = GameStateManager::Instance();
    // In this state the reward is put in a queue and not granted at once.
    if (state && state->CurrentGameState == GameState::None) {
        // Played by the main menu; the order stays pending until then and until its save is written.
        const engine::Ref<PurchaseManager> self = this;
        CheckShowRestorePack::CachedEvents.push_back(
            [self, product, entry, order, track](std::function<void()> continuation) {
                // The continuation is called even without a manager, so that the events behind
                // this one are not held up.
                if (!self) {
                    if (continuation) continuation();
                    return;
                }
                self->Grant(product, entry, order, track, self->GetPurchasePlacement(entry.ProductID),
                            std::move(continuation));
            });
        return;
    }
    // The placement is read and not consumed; the tracking after the save still needs it. The
    // empty last argument means that no start-up queue is waiting.
    Grant(product, entry, order, track, GetPurchasePlacement(entry.ProductID), {});
}

// Gives the paid product to DataManager and waits for two answers in either order: onDone when the
// reward popup has ended, onRecorded when the save has. The store is asked to confirm just after
// the save is written, so an app that ends earlier leaves the order pending and it can be reported
// again.
void PurchaseManager::Grant(const engine::StoreProduct& product, const IAPProduct& entry,
                            const engine::StoreOrder& order, bool track, const std::string& placement,
                            std::function<void()> continuation) {
    // The completions wait for the popup's close and for the written save, whichever comes last; a grant
    // that was refused or not written runs only the start-up continuation.
    struct Progress {
        bool popupClosed = false;
        bool granted = false;
        bool writeEnded = false;
        bool written = false;
        bool finished = false;
        std::function<void()> complete;
        std::function<void()> continuation;
        void TryFinish() {
            // Popup closed first: granted is true and writeEnded false, so this returns; the
            // written save then finishes it. Save first: popupClosed is still false, so the
            // popup's close finishes it. A grant that was refused has no write to wait for and
            // finishes with the popup.
            if (finished || !popupClosed || (granted && !writeEnded)) return;
            // Set before the calls below, so neither can run a second time, even if one of them
            // leads back here.
            finished = true;
            if (granted && written && complete) complete();
            if (continuation) continuation();
        }
    };
    // Shared by both callbacks, as either may come last and Grant itself has returned by then.
    const auto progress = std::make_shared<Progress>();
    const engine::Ref<PurchaseManager> self = this;
    const std::string productId = entry.ProductID;
    progress->complete = [self, productId] {
        if (self) self->OnPurchaseComplete(productId);
    };
    progress->continuation = std::move(continuation);
    const std::string receipt = order.info ? order.info->receipt : std::string{};
    const std::string transactionId = order.info ? order.info->transactionId : std::string{};
    const auto onDone = [progress](const RewardClaimOutcome& outcome) {
        progress->popupClosed = true;
        // Stored before TryFinish, which decides by it whether a write must still be waited for.
        progress->granted = outcome.Granted;
        progress->TryFinish();
    };
    const auto onRecorded = [self, progress, product, entry, order, track,
                             transactionId](SaveWriteOutcome saved) {
        progress->writeEnded = true;
        if (!self) return;
        switch (saved) {
            case SaveWriteOutcome::Written:
                progress->written = true;
                // Entered before the store is asked, because OnPurchaseConfirmed announces just
                // the orders it finds in this map.
                self->awaitingConfirmation_[transactionId] = entry.ProductID;
                self->Notify({PurchaseNotice::Kind::Granted, entry.ProductID, transactionId, {}});
                engine::OutsideServices::Store()->Confirm(transactionId);
                // Without tracking, neither the analytics record nor OnPurchaseSuccess is sent.
                // With it, listeners such as PurchaseChecker hear of the purchase when it is
                // already on disk.
                if (track) {
                    self->TrackingPurchase(product, static_cast<double>(entry.RealPrice), order);
                    GameEventBus::OnPurchaseSuccess.Invoke(entry);
                }
                break;
            case SaveWriteOutcome::Refused:
                engine::Log::Warning("The grant of order {} was refused; it stays pending for the next start",
                                     transactionId);
                // No confirmation is sent, so the order stays open at the store.
                self->Refuse(&product, entry.ProductID, kGrantRefused, order);
                break;
            case SaveWriteOutcome::Failed:
                // The record in memory holds the grant; a later write carries it, and the next start
                // confirms.
                engine::Log::Warning("The grant of order {} was not written; it stays pending",
                                     transactionId);
                break;
        }
        progress->TryFinish();
    };
    const auto grantActions = purchaseGrantActions_.find(productId);
    // Copied, so actions registered after this point do not join a grant already under way.
    std::vector<engine::Action> actions;
    if (grantActions != purchaseGrantActions_.end()) actions = grantActions->second;
    // A copy takes the extra rewards, and the catalogue stays as it is: an entry with 2 rewards
    // and a payout with 1 is granted as 3, while Products still lists 2. The success event carries
    // the entry without the extras.
    IAPProduct paid = entry;
    PurchasePayout payout;
    // The payout is asked for at the grant and not at its registration, so it can reflect the
    // state at this moment.
    if (const auto found = purchasePayouts_.find(productId); found != purchasePayouts_.end() && found->second)
        payout = found->second();
    paid.Rewards.insert(paid.Rewards.end(), payout.Rewards.begin(), payout.Rewards.end());
    RecordGrant alsoRecord;
    // alsoRecord stays empty when there is nothing to add. Otherwise the registered grant actions
    // run first, in their order of registration, and the payout's own record last.
    if (!actions.empty() || payout.Record) {
        alsoRecord = [actions = std::move(actions), record = std::move(payout.Record)] {
            for (const engine::Action& action : actions) action();
            if (record) record();
        };
    }
    // A placement named by the payout takes precedence over the one remembered from the click.
    DataManager::OnBuyPurchaseSuccess(
        game::StoreProduct{game::StoreProduct::Definition{product.definition.id}}, &paid, receipt,
        transactionId, onDone, payout.Placement.empty() ? placement : payout.Placement, onRecorded,
        std::move(alsoRecord), payout.Source);
}

void PurchaseManager::ConfirmOnceWritten(const std::string& productId, const std::string& transactionId) {
    const engine::Ref<PurchaseManager> self = this;
    // The transaction may be known in memory alone, after a save that failed. Saving again before
    // confirming makes sure that the store does not forget an order the disk has no record of.
    DataManager::SavePlayerData([self, productId, transactionId](SaveWriteOutcome saved) {
        if (!self) return;
        if (saved != SaveWriteOutcome::Written) {
            engine::Log::Warning("The order {} stays pending: its record is not on disk", transactionId);
            return;
        }
        // Needed before the confirmation, as in Grant, for OnPurchaseConfirmed to recognise the
        // order.
        self->awaitingConfirmation_[transactionId] = productId;
        engine::OutsideServices::Store()->Confirm(transactionId);
    }).Forget();
}

// ---- Completions and placements ----

void PurchaseManager::RegisterPurchaseGrantAction(const std::string& productID,
                                                  const engine::Action& action) {
    if (!action || productID.empty()) return;
    std::vector<engine::Action>& actions = purchaseGrantActions_[productID];
    // Registering an equal action again changes nothing, so it runs once per grant. The completion
    // actions below do not work this way.
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
}

void PurchaseManager::RegisterPurchasePayout(const std::string& productID, PurchasePayoutSource payout) {
    if (!payout || productID.empty()) return;
    // A product has one payout source; a later registration replaces the earlier one.
    purchasePayouts_[productID] = std::move(payout);
}

void PurchaseManager::RegisterActionRewardIAPComplete(const std::string& productID,
                                                      const engine::Action& action) {
    if (!action || productID.empty()) return;
    // Equal actions are not merged: one registered twice runs twice and has to be unregistered
    // twice. Callers that refresh often therefore remember what they registered, as the main
    // menu's starter-pack popup does.
    purchaseCompleteActions_[productID].push_back(action);
}

void PurchaseManager::UnRegisterActionRewardIAPComplete(const std::string& productID,
                                                        const engine::Action& action) {
    if (!action || productID.empty()) return;
    const auto found = purchaseCompleteActions_.find(productID);
    if (found == purchaseCompleteActions_.end()) return;
    auto& actions = found->second;
    const auto first = std::find(actions.begin(), actions.end(), action);
    // Removes one matching entry, so each call undoes one registration. An action that was not
    // registered is ignored.
    if (first != actions.end()) actions.erase(first);
    // The product's empty list is dropped, so the map holds just products that someone waits for.
    if (actions.empty()) purchaseCompleteActions_.erase(found);
}

void PurchaseManager::OnPurchaseComplete(const std::string& productId) {
    if (productId.empty()) return;
    const auto found = purchaseCompleteActions_.find(productId);
    if (found == purchaseCompleteActions_.end()) return;
    // Copied, because an action may close a popup whose OnDestroy unregisters itself, and that
    // would change the list during the loop.
    const std::vector<engine::Action> actions = found->second;
    for (const engine::Action& action : actions)
        if (action) action();
}

std::string PurchaseManager::GetPurchasePlacement(const std::string& productId) const {
    const auto found = placementByProductId_.find(productId);
    // Without a remembered click, as for an order left pending by an earlier run of the app, the
    // placement is unknown.
    return found == placementByProductId_.end() ? std::string(kUnknownPlacement) : found->second;
}

std::string PurchaseManager::ConsumePurchasePlacement(const std::string& productId) {
    // Copied before the entry is erased. A second call for the same click gets the unknown
    // placement.
    const std::string placement = GetPurchasePlacement(productId);
    placementByProductId_.erase(productId);
    return placement;
}

// ---- Tracking ----

IAPTrackingData PurchaseManager::TrackingRecord(const engine::StoreProduct* product,
                                                const std::string& productId,
                                                const engine::StoreOrder& order) {
    // A refused order may have no store product; the id from the order then stands in, and price
    // and currency keep their defaults.
    const std::string id = product ? product->definition.id : productId;
    const IAPProduct* entry = GetIAPProductByProductID(id);
    IAPTrackingData data;
    if (order.info) {
        data.Receipt = order.info->receipt;
        data.TransactionId = order.info->transactionId;
    }
    if (product) {
        data.LocalizedPrice = product->metadata.localizedPrice;
        data.RegionPrice = product->metadata.isoCurrencyCode;
    }
    // Without a catalogue entry the price is reported as 0.
    data.RealPrice = entry ? static_cast<double>(entry->RealPrice) : 0.0;
    data.ProductId = id;
    data.ProductName = IAPTrackingCatalog::GetProductName(id, entry ? entry->Name : std::string{});
    // Empty when there is no receipt or it cannot be read; the record is sent all the same.
    data.PurchaseToken = GetPurchaseToken(data.Receipt).value_or("");
    // Takes the placement out, so it counts for one record, be it a success or a failure.
    data.Placement = ConsumePurchasePlacement(id);
    data.PaymentGateway = kPaymentGateway;
    return data;
}

void PurchaseManager::TrackingPurchase(const engine::StoreProduct& product, double realPrice,
                                       const engine::StoreOrder& order) {
    IAPTrackingData data = TrackingRecord(&product, product.definition.id, order);
    // The price of the entry that was granted replaces the one TrackingRecord looked up by id.
    data.RealPrice = realPrice;
    UserBehaviorTracker::SendIAPSuccessTracking(data);
}

std::optional<std::string> PurchaseManager::GetPurchaseToken(const std::string& receipt) {
    if (receipt.empty()) return std::nullopt;
    std::string error;
    const std::optional<ReceiptAndroid> android = ReceiptAndroid::FromStoreReceipt(receipt, error);
    // An unreadable receipt counts as having no token; the reader's error text is not passed on.
    if (!android) return std::nullopt;
    return android->JsonData.purchaseToken;
}

}  // namespace game
