/*
 * Checks that a PurchaseChecker turns its categories into product ids and fires OnPurchased once,
 * when none of them is left to buy. Buy records the transaction and then raises the success event,
 * which makes the checker look again. The event and the player data are static, and the data is
 * set up anew for each test.
 */
#include "shop/purchase_checker.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

class PurchaseCheckerTest : public ::testing::Test {
protected:
    PurchaseCheckerTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->TransactionDataList.emplace();
        // Only these two categories have an entry; any other gives nullopt, which is what the
        // Gem500 test needs.
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::RemoveAds && category != IAPCategory::StarterPack)
                return std::nullopt;
            IAPProduct entry;
            entry.Category = category;
            entry.ProductID = category == IAPCategory::RemoveAds ? "ads" : "starter";
            return entry;
        };
    }
    ~PurchaseCheckerTest() override { DataManager::PlayerData.reset(); }

    // A checker of these categories, created as the scene creates it: its fields set before it wakes.
    PurchaseChecker* Checker(std::vector<IAPCategory> categories) {
        engine::GameObject* object = engine::GameObject::Create("checker");
        object->SetActive(false);
        PurchaseChecker* checker = object->AddComponent<PurchaseChecker>();
        checker->iapCategoryRequired = std::move(categories);
        // A checker with nothing left to buy fires as soon as it is created, so a handler added
        // after SetActive(true) would miss it and fired_ would stay 0.
        checker->OnPurchased += MulticastDelegate<>::Handler::Closure([this] { ++fired_; });
        object->SetActive(true);
        return checker;
    }

    static void Buy(const std::string& productId) {
        TransactionData transaction;
        transaction.ProductId = productId;
        // The record comes before the event, so a listener that reads the list during Invoke finds
        // the new purchase.
        DataManager::PlayerData->TransactionDataList->push_back(transaction);
        IAPProduct entry;
        entry.ProductID = productId;
        GameEventBus::OnPurchaseSuccess.Invoke(entry);
    }

    engine::TestHost host_;
    int fired_ = 0;
};

TEST_F(PurchaseCheckerTest, CategoriesWithoutEntriesCountAsOwnedAtCreation) {
    Checker({IAPCategory::Gem500});
    EXPECT_EQ(fired_, 1);
}

TEST_F(PurchaseCheckerTest, TwoProductsFireOnceAfterTheSecondIsBought) {
    PurchaseChecker* checker = Checker({IAPCategory::RemoveAds, IAPCategory::StarterPack});
    EXPECT_EQ(checker->RequiredProductIds(), (std::set<std::string>{"ads", "starter"}));
    Buy("ads");
    EXPECT_EQ(fired_, 0);
    Buy("starter");
    EXPECT_EQ(fired_, 1);
    Buy("other");
    EXPECT_EQ(fired_, 1) << "unsubscribed once fired";
}

}  // namespace
}  // namespace game
