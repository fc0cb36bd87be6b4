// A time-limited pack at its last chance covers the navigation tabs.
#include "screens/shop/shop_finite_item.h"

#include "screens/shop/shop_row_fixture.h"
#include "screens/shop/ui_shop_layer.h"
#include "ui/layers/bottom_nav_block_button.h"

namespace game::testing {
namespace {

// Stands in for the offer side: the tests decide whether the pack is at its last chance, and the
// countdown's action is kept here instead of being run by a timer.
class ShopFiniteItemTest : public ShopRowFixture {
protected:
    ShopFiniteItemTest() {
        bar = engine::GameObject::Create("bar")->AddComponent<BottomNavBlockButton>();
        bar->_blockToggles.resize(1);
        bar->_blockToggles[0].Button = Child<engine::Button>(*bar->gameObject(), "cover");
        host.Step();
        // Reads `lastChance` at the time of the call, so a test can change it after the row is
        // made.
        ShopRowLinks::Get().IsShowLastTime = [this](IAPCategory) { return lastChance; };
        ShopRowLinks::Get().SetLastTimeAction = [this](engine::GameObject& counter,
                                                       std::function<void()> action) {
            EXPECT_EQ(&counter, counterObject);
            // An empty action means the row has withdrawn it, which is how the tests see a
            // clearing.
            counterAction = std::move(action);
        };
        counterObject = engine::GameObject::Create("counter");
        item = Make<ShopFiniteItem>("starter", [this](ShopFiniteItem& made) {
            made.iapCategory = IAPCategory::StarterPack;
            made.packTimeCounter = counterObject;
        });
    }
    bool Blocked() const { return bar->_blockToggles[0].Button->enabled(); }

    BottomNavBlockButton* bar = nullptr;
    engine::GameObject* counterObject = nullptr;
    ShopFiniteItem* item = nullptr;
    bool lastChance = false;
    std::function<void()> counterAction;
};

TEST_F(ShopFiniteItemTest, APackAtItsLastChanceBlocksTheTabsWhenTheShopOpens) {
    lastChance = true;
    OpenShop();
    EXPECT_FALSE(Blocked()) << "the pack may not be displayed";
    displayable.insert(IAPCategory::StarterPack);
    OpenShop();
    EXPECT_TRUE(Blocked());
    // Blocking at once replaces the countdown, so no action is registered.
    EXPECT_FALSE(counterAction);
}

TEST_F(ShopFiniteItemTest, OtherwiseTheCountdownBlocksThemWhenItRunsOutWhileTheShopIsOpen) {
    displayable.insert(IAPCategory::StarterPack);
    OpenShop();
    EXPECT_FALSE(Blocked());
    ASSERT_TRUE(counterAction);
    // Plays the countdown running out; nothing was blocked until then.
    counterAction();
    EXPECT_TRUE(Blocked());

    // Lifts the block by hand before the shop is closed.
    bar->SetBlocked(false);
    UIShopLayer::OnCloseLayerAsync.Invoke();
    EXPECT_FALSE(counterAction) << "the closed shop clears the countdown's action";
    // Opening again registers a new action, so the disabling below has something to clear.
    OpenShop();
    ASSERT_TRUE(counterAction);
    item->gameObject()->SetActive(false);
    EXPECT_FALSE(counterAction) << "and so does a disabled row";
}

}  // namespace
}  // namespace game::testing
