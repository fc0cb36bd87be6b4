// The weekend sale on a logic row: the sale types, a sale bought this week, and rows the sale cannot change.
#include "screens/shop/shop_weekend_sale_addon.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text/text_utility.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "engine/text/date_time.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_row_fixture.h"
#include "services/analytics_service_manager.h"

namespace game::testing {
namespace {

// A gem row whose twin "gem.sale" sells at 30% off, in its group, on Saturday 2024-01-13 (a sale day of
// week 1 under the default sale days).
class ShopWeekendSaleAddonTest : public ShopRowFixture {
protected:
    ShopWeekendSaleAddonTest() {
        engine::PlayerPrefs::DeleteAll();
        SetToday(2024, 1, 13);
        AddProduct(IAPCategory::Gem80, "gem.1");
        AddProduct(IAPCategory::Gem500, "gem.sale");
        catalogue.back().SaleRate = 30.0f;
        group = engine::GameObject::Create("group")->AddComponent<ShopGroupBase>();
        group->titleSaleTag = engine::GameObject::Create("titleSaleTag");
        group->titleSaleTag->SetActive(false);
    }
    ~ShopWeekendSaleAddonTest() override {
        engine::PlayerPrefs::DeleteAll();
        engine::DateTime::SetNowProvider(nullptr, nullptr);
    }

    static void SetToday(int year, int month, int day) {
        engine::DateTime::SetNowProvider(
            [=] { return engine::DateTime(year, month, day, 12, 0, 0).ToTimePoint(); }, [] { return 0; });
    }
    static void SaleType(int type) { engine::PlayerPrefs::SetInt("weekend_sale_type", type); }
    static void SaleBoughtThisWeek() {
        DataManager::PlayerData->LastWeekBoughtWeekendSale = AnalyticsServiceManager::GetCurrentWeekId();
    }

    // The row with its view and the add-on, applied at its creation.
    ShopWeekendSaleAddon* Row(IAPCategory saleCategory = IAPCategory::Gem500) {
        engine::GameObject* object = engine::GameObject::Create("row");
        object->SetActive(false);
        logic = object->AddComponent<ShopItemLogic>();
        logic->category = IAPCategory::Gem80;
        logic->saleCategory = saleCategory;
        view = object->AddComponent<ShopItemUI>();
        view->saleRateTxt = Child<engine::Text>(*object, "SaleRate");
        view->saleTag = engine::GameObject::Create("SaleTag");
        view->saleTag->SetParent(object, false);
        view->saleTag->SetActive(false);
        logic->view = view;
        auto* addon = object->AddComponent<ShopWeekendSaleAddon>();
        addon->logic = logic;
        addon->view = view;
        addon->group = group;
        logic->weekendSaleAddon = addon;
        object->SetActive(true);
        return addon;
    }
    bool OnSale() const { return logic->Category() == IAPCategory::Gem500 && view->saleTag->activeSelf(); }
    bool OnItsOwnProduct() const {
        return logic->Category() == IAPCategory::Gem80 && logic->ProductInfo &&
               logic->ProductInfo->ProductID == "gem.1" && !view->saleTag->activeSelf();
    }

    ShopGroupBase* group = nullptr;
    ShopItemLogic* logic = nullptr;
    ShopItemUI* view = nullptr;
};

// Types 0, 1 and 2, with and without a sale bought this week; a completion of the twin's purchase raises
// the week's event under type 2 only.
TEST_F(ShopWeekendSaleAddonTest, EachSaleTypeDecidesWhetherTheRowSellsItsTwin) {
    struct Case {
        int type;
        bool boughtThisWeek;
        bool onSale;
        bool followsTheTwinsPurchase;
    };
    for (const Case& c :
         {Case{0, false, false, false}, Case{1, false, true, false}, Case{1, true, true, false},
          Case{2, false, true, true}, Case{2, true, false, false}}) {
        SaleType(c.type);
        DataManager::PlayerData->LastWeekBoughtWeekendSale = 0;
        if (c.boughtThisWeek) SaleBoughtThisWeek();
        ShopWeekendSaleAddon* addon = Row();
        const std::string context = "type " + std::to_string(c.type) + (c.boughtThisWeek ? " bought" : "");
        EXPECT_EQ(OnSale(), c.onSale) << context;
        EXPECT_EQ(OnItsOwnProduct(), !c.onSale) << context;
        EXPECT_EQ(addon->subscribed(), c.onSale) << context;
        if (c.onSale) {
            EXPECT_EQ(view->saleRateTxt->text(), TextUtility::GetI2("sale") + " 30%") << context;
            EXPECT_EQ(logic->ProductInfo->ProductID, "gem.sale") << context;
            EXPECT_TRUE(group->titleSaleTag->activeSelf()) << context;
        }
        int weekEvents = 0;
        const auto counter = MulticastDelegate<>::Handler::Closure([&] { ++weekEvents; });
        GameEventBus::OnBuyWeekendSaleThisWeek += counter;
        SaleBoughtThisWeek();
        Complete("gem.sale");
        GameEventBus::OnBuyWeekendSaleThisWeek -= counter;
        EXPECT_EQ(weekEvents, c.followsTheTwinsPurchase ? 1 : 0) << context;
        engine::DestroyImmediate(logic->gameObject());
        group->titleSaleTag->SetActive(false);
    }
}

// Fault mended: after the week's sale was bought under type 2 the row goes back to its own product at once,
// instead of offering the discounted twin again until the next language change.
TEST_F(ShopWeekendSaleAddonTest, UnderTypeTwoTheWeeksPurchaseReturnsTheRowToItsOwnProductAtOnce) {
    SaleType(2);
    Row();
    ASSERT_TRUE(OnSale());
    SaleBoughtThisWeek();
    Complete("gem.sale");
    EXPECT_TRUE(OnItsOwnProduct());
    Complete("gem.sale");
    EXPECT_TRUE(OnItsOwnProduct()) << "the callback was removed";
    GameEventBus::OnLanguageChanged.Invoke("en");
    EXPECT_TRUE(OnItsOwnProduct());
}

TEST_F(ShopWeekendSaleAddonTest, TheSaleLeavesARowAloneOffSaleDaysWithoutATwinOrWithoutItsEntry) {
    SaleType(1);
    SetToday(2024, 1, 15);  // a Monday
    Row();
    EXPECT_TRUE(OnItsOwnProduct()) << "Monday";
    engine::DestroyImmediate(logic->gameObject());
    SetToday(2024, 1, 13);
    Row(IAPCategory::None);
    EXPECT_TRUE(OnItsOwnProduct()) << "no twin";
    engine::DestroyImmediate(logic->gameObject());
    Row(IAPCategory::Gem1200);
    EXPECT_TRUE(OnItsOwnProduct()) << "a twin without a catalogue entry";
}

TEST_F(ShopWeekendSaleAddonTest, ALanguageChangeAppliesTheSaleAgain) {
    SaleType(0);
    Row();
    ASSERT_TRUE(OnItsOwnProduct());
    SaleType(1);
    GameEventBus::OnLanguageChanged.Invoke("en");
    EXPECT_TRUE(OnSale());
}

}  // namespace
}  // namespace game::testing
