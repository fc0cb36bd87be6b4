#include "shop/purchase_manager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "data/data_manager.h"
#include "data/save_write_error.h"
#include "engine/platform/log.h"
#include "engine/services/outside_services.h"

namespace game {

void PurchaseManager::StartInitIAPProduct() {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    std::vector<std::string> productIds;
    for (const IAPProduct& product : Products) productIds.push_back(product.ProductID);
    engine::Ref<PurchaseManager> self = this;
    const std::shared_ptr<engine::StoreService> store = engine::OutsideServices::Store();
    store->SetPurchaseHandler([self](const engine::PendingPurchase& purchase) {
        if (self) self->OnPurchasePending(purchase);
    });
    store->Initialize(std::move(productIds), [self](bool ok) {
        if (!self) return;
        self->initializing_ = false;
        self->initialized_ = ok;
    });
}

void PurchaseManager::OnPurchasePending(const engine::PendingPurchase& purchase) {
    if (purchase.transactionId.empty()) {
        // Without an id a second delivery could not be told from another purchase.
        engine::Log::Error(
            "The store handed over a purchase of {} without a transaction id; it stays pending",
            purchase.productId);
        return;
    }
    const IAPProduct* product = FindProduct(purchase.productId);
    if (product == nullptr) {
        engine::Log::Error(
            "The store handed over purchase {} of {}, which the catalogue lacks; it stays pending",
            purchase.transactionId, purchase.productId);
        return;
    }
    const std::string transactionId = purchase.transactionId;
    DataManager::OnBuyPurchaseSuccess(
        StoreProduct{StoreProduct::Definition{purchase.productId}}, product, purchase.receipt, transactionId,
        [transactionId](const RewardClaimOutcome& outcome) {
            if (outcome.Granted) {
                CompleteOnceSaved(transactionId).Forget();
            } else {
                engine::Log::Warning(
                    "Purchase {} was not granted ({}); it stays pending for the next delivery", transactionId,
                    outcome.Reason);
            }
        },
        kUnknownPlacement);
}

const IAPProduct* PurchaseManager::FindProduct(const std::string& productId) const {
    auto found = std::find_if(Products.begin(), Products.end(), [&productId](const IAPProduct& product) {
        return product.ProductID == productId;
    });
    return found == Products.end() ? nullptr : &*found;
}

engine::Task<void> PurchaseManager::CompleteOnceSaved(std::string transactionId) {
    // The grant's own save may still be under way; this later one is written with it or after it.
    try {
        engine::Task<void> saved = DataManager::SavePlayerData();
        co_await std::move(saved);
    } catch (const SaveWriteError& error) {
        engine::Log::Warning("Purchase {} stays pending: its grant was not written ({})", transactionId,
                             error.what());
        co_return;
    } catch (const std::exception& error) {
        // Only the upload failed; the local save holds the grant.
        engine::Log::Info("Purchase {} was saved locally but not uploaded ({})", transactionId, error.what());
    }
    if (!DataManager::PlayerData || DataManager::IsSaveLocked()) {
        // The local save was replaced: the record that holds the grant is not the one the next start loads.
        engine::Log::Warning("Purchase {} stays pending: the save is locked", transactionId);
        co_return;
    }
    engine::OutsideServices::Store()->CompletePurchase(transactionId);
}

}  // namespace game
