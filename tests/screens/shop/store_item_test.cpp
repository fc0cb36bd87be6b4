// The self-contained rows: the weekend sale's twin with its tags, and the gold pack's amount.
#include "screens/shop/store_item.h"

#include "config/remote_data/remote_config_datas.h"
#include "engine/platform/player_prefs.h"
#include "screens/shop/shop_gold_pack.h"
#include "screens/shop/shop_row_fixture.h"

namespace game::testing {
namespace {

// Two products are listed: "gold.2", whose sale category points at Gold4000, and its twin
// "gold.2.sale" with a rate of 30. The twin is added last, so one pop_back takes it away.
class StoreItemTest : public ShopRowFixture {
protected:
    StoreItemTest() {
        AddProduct(IAPCategory::Gold1500, "gold.2", Reward(RewardType::Gold, 16500));
        catalogue.back().SaleCategory = IAPCategory::Gold4000;
        AddProduct(IAPCategory::Gold4000, "gold.2.sale", Reward(RewardType::Gold, 20000));
        catalogue.back().SaleRate = 30;
    }
    // The preferences hold the type flag and all seven day numbers, so the outcome doesn't depend
    // on the day the test runs.
    static void SetWeekendSale(bool on) {
        engine::PlayerPrefs::SetInt(RemoteConfigDatas::WeekendSaleTypeKey, on ? 1 : 0);
        engine::PlayerPrefs::SetString(RemoteConfigDatas::WeekendSaleDaysKey, "0,1,2,3,4,5,6");
    }
    template <class T = StoreItem>
    T* Row(IAPCategory category) {
        // The links are filled in the callback, and the row comes back already set up: the first
        // test reads its texts without calling SetupData.
        return Make<T>("row", [&](T& row) {
            row.category = category;
            row.nameTxt = Child<engine::Text>(*row.gameObject(), "Name");
            row.priceTxt = Child<engine::Text>(*row.gameObject(), "Price");
            row.saleRateTxt = Child<engine::Text>(*row.gameObject(), "SaleRate");
            row.purchaseButton = Child<engine::Button>(*row.gameObject(), "Buy");
            // The second tag slot stays unlinked, so the row has to cope with an empty one.
            row.saleTags = {{}, {}};
            row.saleTags[0] = engine::GameObject::Create("tag");
            row.saleTags[0]->SetParent(row.gameObject(), false);
        });
    }
};

TEST_F(StoreItemTest, OnlyAnActiveSaleWithATwinInTheCatalogueShowsAndSellsTheTwin) {
    struct Case {
        const char* name;
        bool saleOn;
        bool twinListed;
        std::string shownId;
    };
    for (const Case& c :
         {Case{"sale with a twin", true, true, "gold.2.sale"}, Case{"no sale", false, true, "gold.2"},
          Case{"sale, twin not in the catalogue", true, false, "gold.2"}}) {
        SCOPED_TRACE(c.name);
        SetWeekendSale(c.saleOn);
        // The twin is gone for good after this, so the unlisted case has to come last.
        if (!c.twinListed) catalogue.pop_back();
        bought.clear();
        StoreItem* row = Row(IAPCategory::Gold1500);
        const bool onSale = c.shownId != "gold.2";
        EXPECT_EQ(row->nameTxt->text(), "name_" + c.shownId);
        EXPECT_EQ(row->priceTxt->text(), "$" + c.shownId);
        EXPECT_EQ(row->saleTags[0]->activeSelf(), onSale);
        EXPECT_EQ(row->saleRateTxt->gameObject()->activeSelf(), onSale);
        if (onSale) {
            EXPECT_EQ(row->saleRateTxt->text(), "-30%");
        }
        row->purchaseButton->onClick().Invoke();
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0], (std::pair<std::string, std::string>{c.shownId, "shop"}));
    }
}

TEST_F(StoreItemTest, AGoldPackShowsItsFirstGoldRewardAndAPurchaseShowsItAgain) {
    SetWeekendSale(false);
    auto* pack = Row<ShopGoldPack>(IAPCategory::Gold1500);
    // Row set the pack up before this text was linked, so SetupData has to run again to fill it.
    pack->goldAmountTxt = Child<engine::Text>(*pack->gameObject(), "Amount");
    pack->SetupData();
    EXPECT_EQ(pack->goldAmountTxt->text(), "16,500");
    // The renamed product is the row's own, while the purchase announced is of the other one. The
    // new name can therefore show up only if the row refreshes on purchases of other products too.
    catalogue[0].Name = "renamed";
    GameEventBus::OnPurchaseSuccess.Invoke(catalogue[1]);
    EXPECT_EQ(pack->nameTxt->text(), "renamed") << "any purchase sets the row up again";
}

}  // namespace
}  // namespace game::testing
