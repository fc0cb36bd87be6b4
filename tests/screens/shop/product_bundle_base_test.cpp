// The bundle rows: hidden once bought, at creation, at a shop opening or on completion; the starter row by
// the offer-pack rule.
#include "screens/shop/product_bundle_base.h"

#include "screens/shop/shop_row_fixture.h"
#include "screens/shop/shop_starter_item.h"

namespace game::testing {
namespace {

class ProductBundleBaseTest : public ShopRowFixture {
protected:
    // For the bundle in the first test, starter.2 is its own product, removeads.1 the related one
    // and starter.1 an unrelated one. In the second test starter.1 is the row's own and starter.2
    // the related one.
    ProductBundleBaseTest() {
        AddProduct(IAPCategory::StarterPack, "starter.1");
        AddProduct(IAPCategory::StarterPackRemoveAds, "starter.2");
        AddProduct(IAPCategory::RemoveAds, "removeads.1");
    }
    // The callback moves `required` into the row, so it must run just once per row.
    template <class T = ProductBundleBase>
    T* Bundle(IAPCategory category, std::vector<IAPCategory> required) {
        return Make<T>("bundle", [&](T& row) {
            row.category = category;
            row.productRequired = std::move(required);
        });
    }
    static bool Shown(const StoreItem* row) { return row->gameObject()->activeSelf(); }
};

TEST_F(ProductBundleBaseTest, ABundleHidesOnceItOrARelatedProductIsBoughtExceptWithNothingRequired) {
    enum class When { Creation, ShopOpening, Completion };
    struct Case {
        const char* name;
        std::vector<IAPCategory> required;
        When when;
        std::string boughtId;
        bool hidden;
    };
    const std::vector<IAPCategory> related{IAPCategory::RemoveAds};
    for (const Case& c :
         {Case{"own product, before creation", related, When::Creation, "starter.2", true},
          Case{"related product, before creation", related, When::Creation, "removeads.1", true},
          Case{"related product, then the shop opens", related, When::ShopOpening, "removeads.1", true},
          Case{"own purchase completed", related, When::Completion, "starter.2", true},
          Case{"related purchase completed", related, When::Completion, "removeads.1", true},
          Case{"unrelated purchase completed", related, When::Completion, "starter.1", false},
          Case{"nothing required, bought before", {}, When::Creation, "starter.2", false},
          Case{"nothing required, then the shop opens", {}, When::ShopOpening, "starter.2", false},
          Case{"nothing required, completed", {}, When::Completion, "starter.2", false}}) {
        SCOPED_TRACE(c.name);
        // A record of its own: the purchased ids are cached per record.
        DataManager::PlayerData.emplace();
        // The nine case names differ, so this string tells each case's record from the one before
        // it.
        DataManager::PlayerData->CreateTimeString = c.name;
        if (c.when == When::Creation) Buy(c.boughtId);
        ProductBundleBase* row = Bundle(IAPCategory::StarterPackRemoveAds, c.required);
        if (c.when == When::ShopOpening) {
            // Visible at first, so the hiding can't have happened at creation; the purchase is
            // noticed at the opening that follows.
            EXPECT_TRUE(Shown(row));
            Buy(c.boughtId);
            OpenShop();
        }
        if (c.when == When::Completion) {
            EXPECT_TRUE(Shown(row));
            Complete(c.boughtId);
        }
        EXPECT_EQ(Shown(row), !c.hidden);
        // Holds for hidden rows too: hiding at creation doesn't leave the set-up undone.
        EXPECT_TRUE(row->initialized);
        if (c.required.empty()) continue;
        // The set joins the row's own category with the required ones: StarterPackRemoveAds gives
        // starter.2 and RemoveAds gives removeads.1. Since starter.1 is in neither, completing it
        // leaves the row visible.
        EXPECT_EQ(row->ProductIDRequiredExtend, (std::set<std::string>{"starter.2", "removeads.1"}));
    }
}

TEST_F(ProductBundleBaseTest, TheStarterRowFollowsTheOfferRuleUntilBoughtAndAHiddenRowNeverReturns) {
    ShopStarterItem* row =
        Bundle<ShopStarterItem>(IAPCategory::StarterPack, {IAPCategory::StarterPackRemoveAds});
    EXPECT_TRUE(Shown(row)) << "until the first opening";
    OpenShop();
    EXPECT_FALSE(Shown(row)) << "the pack may not be displayed";
    // A refusal by the offer rule is not final. The rule is asked again at the next opening, and
    // the row comes back.
    displayable.insert(IAPCategory::StarterPack);
    OpenShop();
    EXPECT_TRUE(Shown(row));
    Complete("starter.1");
    EXPECT_FALSE(Shown(row));
    // The pack is still displayable here, so an active listener would have shown the row again.
    OpenShop();
    EXPECT_FALSE(Shown(row)) << "its listeners went with the completion";

    // This time the related product is bought before the row exists, so the row hides as it is
    // created and neither the opening nor the completion below may change that.
    Buy("starter.2");
    ShopStarterItem* late =
        Bundle<ShopStarterItem>(IAPCategory::StarterPack, {IAPCategory::StarterPackRemoveAds});
    EXPECT_FALSE(Shown(late));
    OpenShop();
    Complete("starter.1");
    EXPECT_FALSE(Shown(late)) << "hidden at creation, it registered nothing";
}

}  // namespace
}  // namespace game::testing
