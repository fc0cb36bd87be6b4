/*
 * Asks the store to restore purchases and turns the orders it hands back into claimed rewards.
 * RestorePurchases raises isRestoring_, which blocks a second request and lets OnPurchasesFetched
 * act; a failure or a handled fetch lowers it. Products that the saved transactions don't hold yet
 * are claimed one after another, each claim's callback starting the next.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"
#include "engine/services/outside_services.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kRestorePrefix = "restore_";

void ShowRestorePopup(const char* term) {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2(term), "");
}

// Compares product ids alone, so a transaction counts whether or not it was granted; without
// player data or a list, nothing is held.
bool AnyTransactionHolds(const std::string& productId) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->TransactionDataList) return false;
    for (const auto& transaction : *DataManager::PlayerData->TransactionDataList)
        if (transaction && transaction->ProductId == productId) return true;
    return false;
}

// Claims the restored entry at `index` with its record, then the next one; the success popup after the last.
void ClaimRestoredFrom(std::shared_ptr<const std::vector<std::pair<IAPProduct, std::string>>> restored,
                       size_t index) {
    // With two entries the calls run with index 0, 1 and 2, and the last one only shows the popup.
    if (index >= restored->size()) {
        ShowRestorePopup("ui_notify_restoresuccess");
        return;
    }
    const IAPProduct& entry = (*restored)[index].first;
    // Listeners hear of the purchase before its rewards are claimed and before its transaction is
    // recorded.
    engine::GuardedCall("a listener of a restored purchase",
                        [&entry] { GameEventBus::OnPurchaseSuccess.Invoke(entry); });
    TransactionData transaction;
    transaction.ProductId = entry.ProductID;
    // A product "pack_a" gets the id "restore_pack_a", the same id its RestoreSucceeded notice
    // carries.
    transaction.TransactionId = kRestorePrefix + entry.ProductID;
    transaction.Receipt = (*restored)[index].second;
    transaction.Granted = true;
    // Recorded in the claim that grants it, so a record never stands without its rewards.
    RecordGrant record = [transaction] {
        if (!DataManager::PlayerData->TransactionDataList)
            DataManager::PlayerData->TransactionDataList.emplace();
        DataManager::PlayerData->TransactionDataList->push_back(transaction);
    };
    // The callback's copy of the shared pointer keeps the list alive until the claim has answered.
    DataManager::ClaimReward(
        entry.Rewards,
        [restored, index](const RewardClaimOutcome&) { ClaimRestoredFrom(restored, index + 1); }, "purchase",
        RewardItemType::Other, "restore", std::nullopt, std::move(record));
}

}  // namespace

void PurchaseManager::RestorePurchases() {
    if (isRestoring_) return;
    // isRestoring_ is still false here, so the repeated call after connecting passes the check
    // above.
    if (!connected_) {
        const engine::Ref<PurchaseManager> self = this;
        RetryConnection([self](bool connected) {
            if (!self) return;
            if (connected) {
                self->RestorePurchases();
            } else {
                // Goes through the common failure path so that OnRestorePurchasesAnswered is
                // raised here too; the restore button stays disabled until that event.
                self->OnTransactionsRestored(false, "the store did not connect");
            }
        }).Forget();
        return;
    }
    isRestoring_ = true;
    const std::weak_ptr<MainThreadPort> port = port_;
    const engine::Ref<PurchaseManager> self = this;
    // The answer is posted to the main thread port instead of being handled in the store's
    // callback. The weak pointer lets an answer that comes after the port is gone be dropped.
    engine::OutsideServices::Store()->RestoreTransactions([port, self](bool ok, const std::string& error) {
        if (auto open = port.lock())
            open->Post([self, ok, error] {
                if (self) self->OnTransactionsRestored(ok, error);
            });
    });
}

void PurchaseManager::OnTransactionsRestored(bool success, const std::string& error) {
    // Success leaves isRestoring_ raised, because OnPurchasesFetched still has to deliver the
    // orders and finish the restore.
    if (success) return;
    isRestoring_ = false;
    engine::Log::Warning("The restore of purchases failed: {}", error);
    Notify({PurchaseNotice::Kind::RestoreFailed, {}, {}, error});
    GameEventBus::OnRestorePurchasesAnswered.Invoke();
    ShowRestorePopup("ui_notify_restorefail");
}

void PurchaseManager::OnPurchasesFetched(const std::vector<engine::StoreOrder>& orders) {
    if (!isRestoring_) return;
    std::vector<std::pair<IAPProduct, std::string>> restored;
    bool found = false;
    for (const engine::StoreOrder& order : orders) {
        // The empty check must come before front() is read below; only a cart's first item is
        // looked at.
        if (order.state != engine::StoreOrderState::Confirmed || order.cart.empty()) continue;
        const engine::StoreProduct* product = FindStoreProduct(order.cart.front());
        if (product == nullptr || product->definition.type != engine::StoreProductKind::NonConsumable)
            continue;
        const IAPProduct* entry = GetIAPProductByProductID(product->definition.id);
        if (entry == nullptr) continue;
        // Set before the check for held products, so a player who already has everything is told
        // of success and not of failure.
        found = true;
        // A product any transaction holds was bought or restored on this save already.
        if (AnyTransactionHolds(entry->ProductID)) continue;
        // Two orders of one product give one entry, with the receipt of the order that came first.
        const bool listed = std::any_of(restored.begin(), restored.end(), [entry](const auto& pair) {
            return pair.first.ProductID == entry->ProductID;
        });
        if (!listed) restored.emplace_back(*entry, order.info ? order.info->receipt : std::string{});
    }
    // Lowered before the notices and the event, so a listener that asks for a new restore is not
    // turned away.
    isRestoring_ = false;
    for (const auto& [entry, receipt] : restored)
        Notify(
            {PurchaseNotice::Kind::RestoreSucceeded, entry.ProductID, kRestorePrefix + entry.ProductID, {}});
    if (restored.empty()) Notify({PurchaseNotice::Kind::RestoreSucceeded, {}, {}, found ? "found" : "none"});
    GameEventBus::OnRestorePurchasesAnswered.Invoke();
    const engine::Ref<GameStateManager>& state = GameStateManager::Instance();
    // In state None the notices and the event have gone out, but no claim starts and no popup
    // opens.
    if (state && state->CurrentGameState == GameState::None) return;
    ShowRestoreRewardChain(std::move(restored), found);
}

void PurchaseManager::ShowRestoreRewardChain(std::vector<std::pair<IAPProduct, std::string>> restored,
                                             bool found) {
    if (restored.empty()) {
        ShowRestorePopup(found ? "ui_notify_restoresuccess" : "ui_notify_restorefail");
        return;
    }
    ClaimRestoredFrom(
        std::make_shared<const std::vector<std::pair<IAPProduct, std::string>>>(std::move(restored)), 0);
}

}  // namespace game
