// The section titles: hidden once every product under them was bought; the bundle title while a bundle is
// offered or the energy system is open.
#include "screens/shop/shop_title_base.h"

#include "screens/shop/shop_bundle_title.h"
#include "screens/shop/shop_row_fixture.h"

namespace game::testing {
namespace {

class ShopTitleBaseTest : public ShopRowFixture {
protected:
    // The order matters: the tests raise purchase events with catalogue[0], "removeads.1", and
    // catalogue[1], "removeads.2".
    ShopTitleBaseTest() {
        AddProduct(IAPCategory::RemoveAds, "removeads.1");
        AddProduct(IAPCategory::RemoveAdsBundle, "removeads.2");
    }
    template <class T>
    T* Title(std::vector<IAPCategory> categories) {
        // The categories are set before the title wakes, and the step after it runs the first
        // frame, so the returned title has already made its first visibility check.
        T* title = Make<T>("title", [&](T& made) { made.categoryRequired = std::move(categories); });
        host.Step();
        return title;
    }
    static bool Shown(const engine::Behaviour* title) { return title->gameObject()->activeSelf(); }
};

TEST_F(ShopTitleBaseTest, ATitleHidesWhenAllItsProductsWereBoughtAtItsFirstFrameAnOpeningOrAPurchase) {
    const std::vector<IAPCategory> both{IAPCategory::RemoveAds, IAPCategory::RemoveAdsBundle};
    // An empty list asks for nothing and leaves the title shown, while a listed category that has
    // no product hides it.
    EXPECT_TRUE(Shown(Title<ShopTitleBase>({})));
    EXPECT_FALSE(Shown(Title<ShopTitleBase>({IAPCategory::Gem80}))) << "no product counts as all bought";

    ShopTitleBase* byOpening = Title<ShopTitleBase>(both);
    EXPECT_EQ(byOpening->requiredProductIds, (std::set<std::string>{"removeads.1", "removeads.2"}));
    // With one of two ids recorded, both triggers are tried, the opening and the purchase event,
    // and neither may hide the title.
    Buy("removeads.1");
    OpenShop();
    GameEventBus::OnPurchaseSuccess.Invoke(catalogue[0]);
    EXPECT_TRUE(Shown(byOpening)) << "one of two bought";
    Buy("removeads.2");
    OpenShop();
    EXPECT_FALSE(Shown(byOpening));
    EXPECT_FALSE(Shown(Title<ShopTitleBase>(both))) << "all bought before its first frame";

    // A new record drops the transactions of the old one, so neither product counts as bought and
    // the next title starts out shown.
    DataManager::PlayerData.emplace();
    DataManager::PlayerData->CreateTimeString = "another record";
    ShopTitleBase* byPurchase = Title<ShopTitleBase>(both);
    // Recording alone raises no event, so the title still shows after both purchases. The purchase
    // event below makes it check again and hide.
    Buy("removeads.1");
    Buy("removeads.2");
    EXPECT_TRUE(Shown(byPurchase));
    GameEventBus::OnPurchaseSuccess.Invoke(catalogue[1]);
    EXPECT_FALSE(Shown(byPurchase));
}

TEST_F(ShopTitleBaseTest, TheBundleTitleShowsWhileABundleNotBoughtMayBeDisplayed) {
    ShopBundleTitle* title = Title<ShopBundleTitle>({IAPCategory::RemoveAds, IAPCategory::RemoveAdsBundle});
    // These ids are kept in a vector in the order of the categories, unlike the sorted set of the
    // plain title.
    EXPECT_EQ(title->_productIdRequired, (std::vector<std::string>{"removeads.1", "removeads.2"}));
    OpenShop();
    EXPECT_FALSE(Shown(title)) << "nothing displayable, the energy system locked";
    displayable.insert(IAPCategory::RemoveAdsBundle);
    OpenShop();
    EXPECT_TRUE(Shown(title));
    // "removeads.1" is still unbought but not displayable, so it cannot hold the title once the
    // displayable bundle is gone. The completion hides the title without a new opening.
    Buy("removeads.2");
    Complete("removeads.2");
    EXPECT_FALSE(Shown(title)) << "the displayable bundle was bought";
    // No bundle qualifies any more, so only the energy system can bring the title back. Five
    // completed runs are enough to open it here.
    DataManager::PlayerData->CompletedRunCount = 5;
    OpenShop();
    EXPECT_TRUE(Shown(title)) << "the energy system opened with the shop";
}

}  // namespace
}  // namespace game::testing
