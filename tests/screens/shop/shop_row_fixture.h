#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game_event_bus.h"
#include "core/iap_product.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_row_links.h"
#include "screens/shop/ui_shop_layer.h"
#include "shop/purchase_manager.h"

namespace game::testing {

// The shop rows over a fresh record and a small catalogue behind the purchase manager's hooks: each
// product's price is "$" and its id, its name the term "name_" and its id. The shop's openings are
// raised by hand (OpenShop), purchases recorded (Buy) and completed (Complete) without a store, and each
// purchase the rows start is kept in `bought`.
class ShopRowFixture : public ::testing::Test {
protected:
    ShopRowFixture() {
        purchases = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        DataManager::PlayerData.emplace();
        GameEventBus::GetIAPProductByCategory = [this](IAPCategory category) -> std::optional<IAPProduct> {
            for (const IAPProduct& product : catalogue)
                if (product.Category == category) return product;
            return std::nullopt;
        };
        GameEventBus::GetIAPProductById = [this](const std::string& id) -> std::optional<IAPProduct> {
            for (const IAPProduct& product : catalogue)
                if (product.ProductID == id) return product;
            return std::nullopt;
        };
        GameEventBus::GetProductPriceByProductCategory = [this](IAPCategory category) {
            const auto product = GameEventBus::GetIAPProductByCategory(category);
            return product ? "$" + product->ProductID : std::string("???");
        };
        GameEventBus::OnBuyProduct = MulticastDelegate<std::string, std::string>::Handler::Closure(
            [this](std::string id, std::string placement) { bought.emplace_back(id, placement); });
        ShopRowLinks::Get().CanShowPackBundle = [this](IAPCategory category) {
            return displayable.contains(category);
        };
    }
    ~ShopRowFixture() override { DataManager::PlayerData.reset(); }

    void AddProduct(IAPCategory category, const std::string& id, RewardList rewards = {}) {
        IAPProduct product;
        product.Category = category;
        product.ProductID = id;
        product.Name = "name_" + id;
        product.Rewards = std::move(rewards);
        catalogue.push_back(std::move(product));
    }
    static RewardList Reward(RewardType type, int quantity) {
        return {std::make_shared<RewardItem>(RewardItem{.RewardType = type, .Quantity = quantity})};
    }
    static void Buy(const std::string& productId) {
        TransactionData transaction;
        transaction.ProductId = productId;
        DataManager::PlayerData->TransactionDataList->push_back(transaction);
    }
    void Complete(const std::string& productId) { purchases->OnPurchaseComplete(productId); }
    void OpenShop() { UIShopLayer::OnShowLayerAsync.Invoke(); }

    // A component of type T on a new object named name, its fields set by setUp before it wakes.
    template <class T, class SetUp>
    T* Make(const char* name, SetUp&& setUp, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        if (parent != nullptr) object->SetParent(parent, false);
        T* made = object->AddComponent<T>();
        setUp(*made);
        object->SetActive(true);
        return made;
    }
    template <class T>
    static T* Child(engine::GameObject& parent, const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetParent(&parent, false);
        return object->AddComponent<T>();
    }

    // Before the host: the rows' destruction at its end still reaches them.
    std::vector<IAPProduct> catalogue;
    std::set<IAPCategory> displayable;
    std::vector<std::pair<std::string, std::string>> bought;
    engine::TestHost host;
    PurchaseManager* purchases = nullptr;
};

}  // namespace game::testing
