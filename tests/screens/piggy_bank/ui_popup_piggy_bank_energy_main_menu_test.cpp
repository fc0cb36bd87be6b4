/*
 * Checks the piggy bank's popup and its main-menu button against the real progress service and a
 * store made of event-bus handlers. The fixture builds the widgets by hand, answers product and
 * price requests, and records buy requests as text. Tests set the points with Fill, show the popup
 * and read its widgets; later changes go through the service, which must make the screens redraw
 * themselves. The bank can be bought from 100 points and holds up to 300, so a bank called full
 * here need not be at its maximum.
 */
#include "screens/piggy_bank/ui_popup_piggy_bank_energy_main_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "offers/piggy_bank/piggy_bank_fixture.h"
#include "screens/main_menu/offers/mm_piggy_bank_energy.h"

namespace game {
namespace {

// A null parent makes a root object. The rect transform is added to each node, as the widgets
// placed on them belong to the UI.
engine::GameObject* Node(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (parent != nullptr) object->SetParent(parent, false);
    object->AddComponent<engine::RectTransform>();
    return object;
}

engine::Text* Label(const char* name, engine::GameObject* parent) {
    return Node(name, parent)->AddComponent<engine::Text>();
}

// The piggy bank's popup with every widget, the buy button and its price found by their names; a store
// catalogue whose bank product sells at `saleRate` for "$4.99"; buy requests are counted.
class PiggyBankPopupTest : public testing::PiggyBankTest {
protected:
    PiggyBankPopupTest() {
        // Short terms with a placeholder replace the real texts, so a test sees both which term
        // was chosen and which number was put in.
        engine::Localization::Main().SetTerm("en", "energy_bank_not_full", "{0} to go");
        engine::Localization::Main().SetTerm("en", "energy_bank_full", "take {0}");
        // Reads saleRate through the fixture at the time of the request, so a test can change the
        // rate and show the popup again. Any other category gets no product, which would expose a
        // request for the wrong one.
        GameEventBus::GetIAPProductByCategory = [this](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::PiggyBankEnergy) return std::nullopt;
            IAPProduct product;
            product.Category = category;
            product.ProductID = "piggy.bank";
            product.SaleRate = saleRate;
            return product;
        };
        GameEventBus::GetProductPriceByProductCategory = [](IAPCategory) { return std::string("$4.99"); };
        // Product id and placement are joined with a space, so one string comparison checks both.
        GameEventBus::OnBuyProduct += engine::Delegate<std::string, std::string>::Closure(
            [this](std::string id, std::string placement) { buys.push_back(id + " " + placement); });

        engine::GameObject* root = Node("PopupPiggyBankEnergy", nullptr);
        // This button and its txtCost label are not assigned to the popup below. The popup looks
        // them up by name, so renaming either node breaks the lookup that the first test checks.
        engine::GameObject* buy = Node("ButtonBuy", root);
        buy->AddComponent<engine::Button>();
        Label("txtCost", buy);
        discount = Label("Discount", buy);
        engine::GameObject* locked = Node("LockedButton", root);
        lockedButton = locked->AddComponent<engine::Button>();
        lockedCost = Label("LockedCost", locked);
        lockedDiscount = Label("LockedDiscount", locked);
        icon = Node("Icon", root)->AddComponent<engine::Image>();
        fill = Node("Fill", root)->AddComponent<engine::Image>();
        progress = Label("Progress", root);
        detail = Label("Detail", root);
        reward = Node("Reward", root)->AddComponent<UIItemTemplate>();
        reward->quantityText = Label("Quantity", reward->gameObject());

        popup = root->AddComponent<UIPopupPiggyBankEnergyMainMenu>();
        popup->lockedButton = lockedButton;
        popup->lockedCostText = lockedCost;
        popup->discountPercentText = discount;
        popup->lockedDiscountPercentText = lockedDiscount;
        popup->piggyIconImage = icon;
        popup->piggyLockedSprite = "locked";
        popup->piggyReadySprite = "ready";
        popup->progressFillImage = fill;
        popup->progressText = progress;
        popup->detailText = detail;
        popup->rewardItem = reward;
    }
    // The handlers hold a pointer to this fixture, and the bus outlives it. They are removed here
    // so that a later test can't call into a destroyed object.
    ~PiggyBankPopupTest() override {
        GameEventBus::GetIAPProductByCategory = nullptr;
        GameEventBus::GetProductPriceByProductCategory = nullptr;
        GameEventBus::OnBuyProduct.Clear();
    }

    // The data is set before the layer is shown. Calling this again draws the popup anew with the
    // current sale rate and points.
    void Show() {
        popup->InitData();
        popup->ShowLayerAsync();
    }
    // Goes through the popup's own buyButton, so it can be used only once the popup has found that
    // button.
    bool BuyShown() const { return popup->buyButton->gameObject()->activeSelf(); }

    float saleRate = 0;
    std::vector<std::string> buys;
    UIPopupPiggyBankEnergyMainMenu* popup = nullptr;
    engine::Button* lockedButton = nullptr;
    engine::Text* lockedCost = nullptr;
    engine::Text* discount = nullptr;
    engine::Text* lockedDiscount = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* fill = nullptr;
    engine::Text* progress = nullptr;
    engine::Text* detail = nullptr;
    UIItemTemplate* reward = nullptr;
};

TEST_F(PiggyBankPopupTest, NotFullShowsTheLockedButtonAndThePointsMissing) {
    // 60 points lie 40 below the 100 needed, while the bar measures against the maximum of 300: 60
    // / 300 = 0.2. The two numbers on the screen have different targets.
    Fill(60);
    Show();
    ASSERT_TRUE(popup->buyButton) << "found by its name";
    ASSERT_TRUE(popup->costText) << "found by its name";
    EXPECT_FALSE(BuyShown());
    EXPECT_TRUE(lockedButton->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite(), "locked");
    EXPECT_EQ(detail->text(), "40 to go");
    EXPECT_EQ(progress->text(), "60/300");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f);
    EXPECT_FALSE(reward->gameObject()->activeSelf()) << "no payout widget";
    EXPECT_EQ(popup->costText->text(), "$4.99");
    EXPECT_EQ(lockedCost->text(), "$4.99");

    // Calls the purchase directly, since the buy button is hidden. The method must check the bank
    // itself and not rely on the button's state.
    popup->BuyPiggyBank();
    EXPECT_TRUE(buys.empty()) << "a stale screen of a bank not full buys nothing";
}

TEST_F(PiggyBankPopupTest, FullShowsTheBuyButtonAndThePayoutWithAPlusAndRedrawsOnEveryChange) {
    // Starts just below the 100 points so that the change that follows crosses the limit while the
    // popup is open.
    Fill(90);
    Show();
    EXPECT_FALSE(BuyShown());
    // A progress of 30 adds 60 points, two for each, which takes the bank from 90 to 150. No
    // second Show follows, so the redraw has to come from the change itself.
    PiggyBankEnergyService::CollectProgress(30, false);
    EXPECT_TRUE(BuyShown()) << "redrawn when the bank changes";
    EXPECT_FALSE(lockedButton->gameObject()->activeSelf());
    EXPECT_EQ(icon->sprite(), "ready");
    EXPECT_EQ(detail->text(), "take 500") << "150 of 300 points pay half of 1,000 gems";
    EXPECT_TRUE(reward->gameObject()->activeSelf());
    EXPECT_TRUE(reward->isPlus);
    EXPECT_EQ(progress->text(), "150/300");
}

TEST_F(PiggyBankPopupTest, TheDiscountBadgeShowsTheSaleOnBothButtons) {
    // The rate of 0 comes second on purpose: it proves that a badge already shown is hidden again,
    // not merely that it starts hidden.
    for (const float rate : {30.0f, 0.0f}) {
        SCOPED_TRACE(rate);
        saleRate = rate;
        Show();
        EXPECT_EQ(discount->gameObject()->activeSelf(), rate > 0);
        EXPECT_EQ(lockedDiscount->gameObject()->activeSelf(), rate > 0);
        if (rate > 0) {
            EXPECT_EQ(discount->text(), "-30%");
            EXPECT_EQ(lockedDiscount->text(), "-30%");
        }
    }
}

// Two presses before the store answers send one purchase; the success of another product is not the
// bank's, and the bank's own success frees the button again.
TEST_F(PiggyBankPopupTest, TwoPressesSendOnePurchase) {
    Fill(300);
    Show();
    popup->BuyPiggyBank();
    popup->BuyPiggyBank();
    // The first press marks the purchase as underway and the second finds that mark, so a single
    // request is recorded.
    EXPECT_EQ(buys, std::vector<std::string>{"piggy.bank shop"});
    IAPProduct other;
    other.Category = IAPCategory::GemCard;
    // The success event is shared by all products. If the popup didn't compare the category, a gem
    // purchase would free the button while the bank's own purchase is still open.
    GameEventBus::OnPurchaseSuccess.Invoke(other);
    EXPECT_TRUE(popup->purchaseUnderway());
    IAPProduct bank;
    bank.Category = IAPCategory::PiggyBankEnergy;
    GameEventBus::OnPurchaseSuccess.Invoke(bank);
    EXPECT_FALSE(popup->purchaseUnderway());
    // The third press goes out again, which shows that the mark was cleared and not just reported
    // as cleared. The two requests counted are the first press and this one.
    popup->BuyPiggyBank();
    EXPECT_EQ(buys.size(), 2u);
}

// The main-menu button: hidden while the shop is locked, otherwise the points, fill and picture.
TEST_F(PiggyBankPopupTest, TheMenuButtonFollowsTheUnlockAndTheFill) {
    LockShop();
    engine::GameObject* object = Node("PiggyBankButton", nullptr);
    object->AddComponent<engine::Button>();
    engine::Text* points = Label("Points", object);
    engine::Image* bar = Node("Fill", object)->AddComponent<engine::Image>();
    auto* button = object->AddComponent<MMPiggyBankEnergy>();
    button->_textNamePiggy = points;
    button->progressFillImage = bar;
    // The check does more than answer: it also sets the object's active state, so both are tested,
    // here and after the unlock.
    EXPECT_FALSE(button->CheckCanDisplay());
    EXPECT_FALSE(object->activeSelf());

    UnlockShop();
    Fill(150);
    EXPECT_TRUE(button->CheckCanDisplay());
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(points->text(), "150/300");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    // A progress of 10 adds 20 points, from 150 to 170. CheckCanDisplay isn't called again, so the
    // label has to follow the bank's change by itself.
    PiggyBankEnergyService::CollectProgress(10, false);
    EXPECT_EQ(points->text(), "170/300") << "redrawn when the bank changes";
}

}  // namespace
}  // namespace game
