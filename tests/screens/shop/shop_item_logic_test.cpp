// The logic rows: what they show of the catalogue, what they buy, the gold amount and the group.
#include "screens/shop/shop_item_logic.h"

#include "screens/shop/shop_gold_item.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_ui.h"
#include "screens/shop/shop_row_fixture.h"

namespace game::testing {
namespace {

// Each test builds its row through Row, which wires view and category before the object wakes,
// then reads the result from the view's texts. The base fixture's hooks answer from `catalogue`
// and log purchases in `bought`, so a test changes the catalogue, raises an event or clicks the
// button, and compares.
class ShopItemLogicTest : public ShopRowFixture {
protected:
    // A row of the category with a view whose reward text is found by its name.
    ShopItemLogic* Row(IAPCategory category) {
        // Make keeps the object inactive while this lambda runs and activates it afterwards, so
        // the row wakes with its view, texts and category in place. Adding products after this
        // call is too late for what the row shows at waking.
        return Make<ShopItemLogic>("row", [&](ShopItemLogic& row) {
            ShopItemUI* ui = row.gameObject()->AddComponent<ShopItemUI>();
            ui->nameTxt = Child<engine::Text>(*row.gameObject(), "Name");
            ui->priceTxt = Child<engine::Text>(*row.gameObject(), "Price");
            engine::Text* value = Child<engine::Text>(*row.gameObject(), ShopItemUI::kRewardValueName);
            // Inactive on purpose: the row has to find the reward text by name even when its
            // object is switched off.
            value->gameObject()->SetActive(false);
            ui->purchaseButton = Child<engine::Button>(*row.gameObject(), "Buy");
            row.category = category;
            row.view = ui;
        });
    }
    static std::string RewardText(const ShopItemLogic& row) {
        return row.view->gameObject()
            ->transform()
            ->Find(ShopItemUI::kRewardValueName)
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    }
};

TEST_F(ShopItemLogicTest, ACategoryWithoutACatalogueEntryShowsItsNameAndBuysNothing) {
    // Nothing was added to the catalogue, so the category hook answers nullopt and the row has no
    // ProductInfo to show or sell.
    ShopItemLogic* row = Row(IAPCategory::Gem500);
    EXPECT_FALSE(row->ProductInfo);
    EXPECT_EQ(row->view->nameTxt->text(), "Gem500");
    EXPECT_EQ(row->view->priceTxt->text(), "???") << "the price hook's answer, no catalogue price";
    EXPECT_EQ(RewardText(*row), "");
    row->view->purchaseButton->onClick().Invoke();
    EXPECT_TRUE(bought.empty());
}

TEST_F(ShopItemLogicTest, AnEntryShowsItsTextsBuysForTheShopAndRefreshesWhenTheStoreReportsIt) {
    AddProduct(IAPCategory::Gem1200, "gem.3", Reward(RewardType::Gem, 1200));
    ShopItemLogic* row = Row(IAPCategory::Gem1200);
    EXPECT_EQ(row->OriginalCategory, IAPCategory::Gem1200);
    EXPECT_EQ(row->view->priceTxt->text(), "$gem.3");
    EXPECT_EQ(RewardText(*row), "1,200") << "the reward text named GemValue, though inactive";
    row->view->purchaseButton->onClick().Invoke();
    ASSERT_EQ(bought.size(), 1u);
    // The pair is product id and placement, in the order the OnBuyProduct handler receives them.
    EXPECT_EQ(bought[0], (std::pair<std::string, std::string>{"gem.3", "shop"}));

    int refreshes = 0;
    row->OnAfterRefreshData += MulticastDelegate<>::Handler::Closure([&] { ++refreshes; });
    // Changes only the entry behind the hooks. The row goes on showing 1,200 until it reads the
    // entry again, which the event for "gem.3" causes and the one for "gem.other" does not.
    catalogue[0].Rewards = Reward(RewardType::Gem, 1300);
    GameEventBus::OnReceivePackInfoFromStore.Invoke("gem.other");
    EXPECT_EQ(refreshes, 0);
    GameEventBus::OnReceivePackInfoFromStore.Invoke("gem.3");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(RewardText(*row), "1,300");
}

TEST_F(ShopItemLogicTest, TheGoldAmountFollowsTheFirstGoldRewardAndStaysWithoutOne) {
    AddProduct(IAPCategory::Gold300, "gold.1", Reward(RewardType::Gold, 3000));
    ShopItemLogic* row = Row(IAPCategory::Gold300);
    // The row is already awake here and its first refresh is over, so the amount must take its
    // text from the row's current data instead of waiting for the next refresh.
    auto* gold = Make<ShopGoldItem>("gold", [&](ShopGoldItem& item) {
        item.logic = row;
        item.goldAmountTxt = Child<engine::Text>(*item.gameObject(), "Amount");
    });
    EXPECT_EQ(gold->goldAmountTxt->text(), "3,000") << "the row had refreshed before the amount woke";
    // A gem reward gives the amount nothing to show, so the refresh must leave the old "3,000"
    // standing instead of clearing it or writing 10.
    catalogue[0].Rewards = Reward(RewardType::Gem, 10);
    row->RefreshData();
    EXPECT_EQ(gold->goldAmountTxt->text(), "3,000");
    catalogue[0].Rewards = Reward(RewardType::Gold, 16500);
    row->RefreshData();
    EXPECT_EQ(gold->goldAmountTxt->text(), "16,500");
}

TEST_F(ShopItemLogicTest, AGroupShowsWhileOneOfItsRowsIsActiveAndAnEmptyGroupKeepsItsState) {
    ShopItemLogic* first = Row(IAPCategory::Gem80);
    ShopItemLogic* second = Row(IAPCategory::Gem500);
    // The two empty slots exist when the group wakes and are filled just below. The rows must be
    // in place before host.Step, because the group's first frame comes then.
    auto* group = Make<ShopGroupBase>("group", [&](ShopGroupBase& made) { made.shopItems = {{}, {}}; });
    group->shopItems[0] = first;
    group->shopItems[1] = second;
    auto* empty = Make<ShopGroupBase>("empty", [](ShopGroupBase&) {});
    host.Step();
    EXPECT_TRUE(group->gameObject()->activeSelf());
    // With the first row off and the second on, the check keeps the group. Once both are off the
    // same check hides it.
    first->gameObject()->SetActive(false);
    group->CheckAllItemsPurchased();
    EXPECT_TRUE(group->gameObject()->activeSelf());
    second->gameObject()->SetActive(false);
    group->CheckAllItemsPurchased();
    EXPECT_FALSE(group->gameObject()->activeSelf());
    // With no rows there is none active, yet the group must stay shown: an empty list is not read
    // as "all purchased".
    empty->CheckAllItemsPurchased();
    EXPECT_TRUE(empty->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
