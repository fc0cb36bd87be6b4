// The shop rows' visibility add-ons: the first-interstitial gate of the remove-ads rows, the starter pack
// row, related purchases, extensions, the offer-pack row and the remove-ads button.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "screens/shop/shop_bundle_visibility_addon.h"
#include "screens/shop/shop_group_base.h"
#include "screens/shop/shop_item_logic.h"
#include "screens/shop/shop_offer_pack_visibility_addon.h"
#include "screens/shop/shop_remove_ads_addon.h"
#include "screens/shop/shop_row_fixture.h"
#include "screens/shop/shop_starter_visibility_addon.h"
#include "screens/shop/starter_pack_remove_ads_visibility.h"
#include "screens/shop/starter_pack_visibility.h"

namespace game::testing {
namespace {

// An extension whose answer the test sets.
class FixedExtension : public ShopBundleVisibilityExtension {
public:
    // Ignores the row it is asked about, so a test controls the extension's part of the decision
    // through `answer` alone.
    bool CanShow(ShopItemLogic* /*logic*/) override { return answer; }
    bool answer = true;
};

// The pack rows' products: remove-ads, its bundle, the starter pack with remove-ads, the starter pack.
class ShopVisibilityAddonsTest : public ShopRowFixture {
protected:
    // No category is displayable by default. A test that uses the offer-pack rule must add its
    // category to `displayable` itself.
    ShopVisibilityAddonsTest() {
        AddProduct(IAPCategory::RemoveAds, "removeads.1");
        AddProduct(IAPCategory::RemoveAdsBundle, "removeads.2");
        AddProduct(IAPCategory::StarterPackRemoveAds, "starter.2");
        AddProduct(IAPCategory::StarterPack, "starter.1");
    }

    // A logic row of the category with the add-on beside it, after its first frame.
    template <class Addon>
    Addon* Row(IAPCategory category, std::vector<IAPCategory> required = {},
               ShopGroupBase* rowGroup = nullptr,
               std::vector<ShopBundleVisibilityExtension*> rowExtensions = {}) {
        // The object stays inactive until logic, add-on, group and extensions are all linked,
        // because the add-on collects its related product ids as it is created and would otherwise
        // see empty fields.
        engine::GameObject* object = engine::GameObject::Create("row");
        object->SetActive(false);
        auto* logic = object->AddComponent<ShopItemLogic>();
        logic->category = category;
        auto* addon = object->AddComponent<Addon>();
        addon->logic = logic;
        addon->productRequired = std::move(required);
        addon->group = rowGroup;
        // Slots are filled in the order given. Destroying an extension later leaves its slot in
        // the list, which the test of absent extensions relies on.
        for (ShopBundleVisibilityExtension* extension : rowExtensions)
            addon->extensions.emplace_back() = extension;
        // The link goes both ways: the add-on reaches its row through `logic`, and the row reaches
        // the add-on through this field.
        logic->bundleVisibilityAddon = addon;
        // The group must know the row before the first frame, or it could not follow when the row
        // hides.
        if (rowGroup != nullptr) rowGroup->shopItems.emplace_back() = logic;
        object->SetActive(true);
        // The first visibility check happens in this frame, so callers must set the record's flags
        // and purchases before calling Row if that check is to see them.
        host.Step(1);
        return addon;
    }
    template <class T>
    T* Component() {
        return engine::GameObject::Create("part")->AddComponent<T>();
    }
    static bool Shown(const engine::Behaviour* part) { return part->gameObject()->activeSelf(); }
    // Sets only the flag. A row that already exists needs OpenShop afterwards to notice it.
    static void FirstInterstitialShown() { DataManager::PlayerData->HasShownFirstEndGameInterstitial = true; }
};

// Rows 101, 102 and 103 stay hidden before the first end-of-run interstitial whatever else holds, and show
// at the first shop opening after it.
struct GatedRowCase {
    const char* name;
    IAPCategory category;
    // Chooses the add-on type in MakeRow: true gives StarterPackRemoveAdsVisibility, false the
    // plain bundle add-on.
    bool starterRemoveAdsAddon;
};

// Joins the pack-row fixture with googletest's parameter interface, so every TEST_P below runs
// once for each GatedRowCase.
class ShopGatedRowTest : public ShopVisibilityAddonsTest, public ::testing::WithParamInterface<GatedRowCase> {
protected:
    ShopBundleVisibilityAddon* MakeRow() {
        if (GetParam().starterRemoveAdsAddon) return Row<StarterPackRemoveAdsVisibility>(GetParam().category);
        return Row<ShopBundleVisibilityAddon>(GetParam().category);
    }
};

TEST_P(ShopGatedRowTest, TheRowWaitsForTheFirstInterstitial) {
    ShopBundleVisibilityAddon* row = MakeRow();
    EXPECT_FALSE(Shown(row));
    // An opening without the flag must not reveal the row, which shows that the flag matters and
    // not just the opening.
    OpenShop();
    EXPECT_FALSE(Shown(row));
    FirstInterstitialShown();
    OpenShop();
    EXPECT_TRUE(Shown(row));
}

TEST_P(ShopGatedRowTest, WithoutASaveTheRowStaysHidden) {
    // The flag is set before the row exists, so the row is shown from its first frame. The later
    // hiding can then come only from the lost record.
    FirstInterstitialShown();
    ShopBundleVisibilityAddon* row = MakeRow();
    ASSERT_TRUE(Shown(row));
    // Empties the optional that holds the record. The opening must cope with having no record and
    // treat the row as not yet released.
    DataManager::PlayerData.reset();
    OpenShop();
    EXPECT_FALSE(Shown(row));
    DataManager::PlayerData.emplace();
}

// The lambda gives each instance its case name in place of an index. googletest requires these
// names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShopGatedRowTest,
    ::testing::Values(GatedRowCase{"RemoveAds101", IAPCategory::RemoveAds, false},
                      GatedRowCase{"RemoveAdsBundle102", IAPCategory::RemoveAdsBundle, false},
                      GatedRowCase{"StarterPackRemoveAds103", IAPCategory::StarterPackRemoveAds, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShopVisibilityAddonsTest, AGatedRowIgnoresItsOtherConditionsUntilTheInterstitial) {
    auto* extension = Component<FixedExtension>();
    // The extension answers true from the start, so the first hidden result is due to the
    // interstitial gate alone.
    auto* row = Row<ShopBundleVisibilityAddon>(IAPCategory::RemoveAds, {}, nullptr, {extension});
    OpenShop();
    EXPECT_FALSE(Shown(row));
    FirstInterstitialShown();
    extension->answer = false;
    OpenShop();
    EXPECT_FALSE(Shown(row)) << "then the extension decides";
    extension->answer = true;
    OpenShop();
    EXPECT_TRUE(Shown(row));
}

// The starter pack row (301): hidden until the offer has shown and once the pack is bought; otherwise the
// bundle rule with its offer-pack extension.
TEST_F(ShopVisibilityAddonsTest, TheStarterPackRowNeedsItsOfferShownNotBoughtAndDisplayable) {
    struct Case {
        bool offerShown;
        bool bought;
        bool displayable;
        bool shown;
    };
    // Only the second case meets all three conditions and shows the row. Each of the others
    // differs from it in one field: offer not shown, already bought, or not displayable.
    for (const Case& c : {Case{false, false, true, false}, Case{true, false, true, true},
                          Case{true, true, true, false}, Case{true, false, false, false}}) {
        // A fresh record and a cleared set for every case keep the purchase of the third case from
        // hiding the row of the fourth for the wrong reason.
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->HasShownStarterPackOffer = c.offerShown;
        if (c.bought) Buy("starter.1");
        displayable.clear();
        if (c.displayable) displayable.insert(IAPCategory::StarterPack);
        // The extension is what brings `displayable` into the decision, through the fixture's
        // CanShowPackBundle hook. Without it the fourth case would have nothing to hide the row.
        auto* row = Row<StarterPackVisibility>(IAPCategory::StarterPack, {}, nullptr,
                                               {Component<ShopOfferPackVisibilityAddon>()});
        EXPECT_EQ(Shown(row), c.shown) << c.offerShown << c.bought << c.displayable;
    }
}

TEST_F(ShopVisibilityAddonsTest, TheStarterAddonsLeaveOtherRowsToTheBundleRule) {
    // HelperPack is neither of the starter categories. With the offer and interstitial flags both
    // unset, a gate applied to it by mistake would hide these rows.
    auto* starterOnOther = Row<StarterPackVisibility>(IAPCategory::HelperPack);
    auto* removeAdsOnOther = Row<StarterPackRemoveAdsVisibility>(IAPCategory::HelperPack);
    EXPECT_TRUE(Shown(starterOnOther));
    EXPECT_TRUE(Shown(removeAdsOnOther));
    EXPECT_FALSE(starterOnOther->LogicVisibilityAddon());
    EXPECT_FALSE(removeAdsOnOther->LogicVisibilityAddon());
}

TEST_F(ShopVisibilityAddonsTest, ARelatedPurchaseHidesTheRowAtOnceAndItsGroupFollows) {
    FirstInterstitialShown();
    auto* group = Component<ShopGroupBase>();
    // Only RemoveAds is passed as related, yet the set checked next also holds "removeads.2": the
    // row adds its own product's id to those of its related categories.
    auto* row = Row<ShopBundleVisibilityAddon>(IAPCategory::RemoveAdsBundle, {IAPCategory::RemoveAds}, group);
    EXPECT_EQ(row->requiredProductIds, (std::set<std::string>{"removeads.1", "removeads.2"}))
        << "taken by the row at its creation";
    ASSERT_TRUE(Shown(row));
    ASSERT_TRUE(Shown(group));
    // No opening is raised between the purchase and the checks, so the completion alone has to
    // hide the row and then its group, whose only row this is.
    Buy("removeads.1");
    Complete("removeads.1");
    EXPECT_FALSE(Shown(row));
    EXPECT_FALSE(Shown(group));
    // With the record emptied the opening may show the row again. The completion after it must
    // change nothing, because hiding the row had removed its callbacks.
    DataManager::PlayerData->TransactionDataList->clear();
    OpenShop();
    Complete("removeads.2");
    EXPECT_TRUE(Shown(row)) << "its callbacks were removed; the shop opening re-checks";
}

TEST_F(ShopVisibilityAddonsTest, ARowWithoutRelatedProductsNeverHidesByPurchase) {
    FirstInterstitialShown();
    // No related categories are given, so not even the row's own purchase hides it, neither on
    // completion nor at the next opening.
    auto* row = Row<ShopBundleVisibilityAddon>(IAPCategory::RemoveAds);
    Buy("removeads.1");
    Complete("removeads.1");
    OpenShop();
    EXPECT_TRUE(Shown(row));
}

TEST_F(ShopVisibilityAddonsTest, ABoughtRowIsHiddenAtItsFirstFrameAndListensForNoPurchase) {
    FirstInterstitialShown();
    // Recorded before the row is made, so the first-frame check already finds a related product
    // bought.
    Buy("removeads.1");
    auto* row = Row<ShopBundleVisibilityAddon>(IAPCategory::RemoveAdsBundle, {IAPCategory::RemoveAds});
    EXPECT_FALSE(Shown(row));
    // Switched on by hand, past the visibility rule, so that a completion callback would have
    // something to hide. The record still holds "removeads.1".
    row->gameObject()->SetActive(true);
    Complete("removeads.2");
    EXPECT_TRUE(Shown(row)) << "no completion callback was registered";
}

TEST_F(ShopVisibilityAddonsTest, ExtensionsAreAndedAndAbsentOnesSkipped) {
    FirstInterstitialShown();
    auto* first = Component<FixedExtension>();
    auto* second = Component<FixedExtension>();
    auto* gone = Component<FixedExtension>();
    auto* row = Row<ShopBundleVisibilityAddon>(IAPCategory::RemoveAds, {}, nullptr, {first, gone, second});
    // The answer is set to false before the object is destroyed, so a slot that still counted
    // would keep the row hidden even when both others agree.
    gone->answer = false;
    // Destroys at once and not at the end of a frame, so the slot is already empty at the first
    // opening below.
    engine::DestroyImmediate(gone->gameObject());
    // Runs through all four pairs of answers. The row shows only for true and true.
    for (const bool a : {false, true}) {
        for (const bool b : {false, true}) {
            first->answer = a;
            second->answer = b;
            OpenShop();
            EXPECT_EQ(Shown(row), a && b) << a << b;
        }
    }
}

TEST_F(ShopVisibilityAddonsTest, TheOfferPackExtensionAsksTheOfferPacksRuleOfTheRowsCategory) {
    auto* extension = Component<ShopOfferPackVisibilityAddon>();
    auto* logic =
        Make<ShopItemLogic>("row", [](ShopItemLogic& row) { row.category = IAPCategory::HelperPack; });
    // A missing row is answered with false and must not be followed.
    EXPECT_FALSE(extension->CanShow(nullptr));
    EXPECT_FALSE(extension->CanShow(logic));
    displayable.insert(IAPCategory::HelperPack);
    EXPECT_TRUE(extension->CanShow(logic));
    // An empty hook stands for having no offer packs, and the answer is false even though
    // HelperPack is still displayable. The fixture's constructor installs the hook again for the
    // next test.
    ShopRowLinks::Get().CanShowPackBundle = {};
    EXPECT_FALSE(extension->CanShow(logic)) << "no offer packs";
}

TEST_F(ShopVisibilityAddonsTest,
       TheStarterRowAddonFollowsTheOfferPackRuleAndARelatedPurchaseOnceInitialised) {
    auto* group = Component<ShopGroupBase>();
    auto* logic =
        Make<ShopItemLogic>("starter", [](ShopItemLogic& row) { row.category = IAPCategory::StarterPack; });
    group->shopItems.emplace_back() = logic;
    // This add-on joins a row that is already awake, so its fields are set after it was added.
    // They must be complete before host.Step runs its first frame.
    auto* addon = logic->gameObject()->AddComponent<ShopStarterVisibilityAddon>();
    addon->logic = logic;
    addon->productRequired = {IAPCategory::StarterPackRemoveAds};
    addon->group = group;
    host.Step(1);
    displayable.insert(IAPCategory::StarterPack);
    OpenShop();
    EXPECT_TRUE(Shown(addon));
    displayable.clear();
    OpenShop();
    EXPECT_FALSE(Shown(addon)) << "the group is left alone";
    EXPECT_TRUE(Shown(group));
    // The related product is now in the record, but requiredProductIds is still empty, so the
    // offer-pack rule decides alone.
    Buy("starter.2");
    displayable.insert(IAPCategory::StarterPack);
    OpenShop();
    EXPECT_TRUE(Shown(addon)) << "before InitVisibility it knows no related ids";
    // Clears the earlier purchase so that InitVisibility starts with nothing bought, and the
    // hiding below comes from the new completion.
    DataManager::PlayerData->TransactionDataList->clear();
    addon->InitVisibility();
    // From productRequired it takes "starter.2" and from its own row "starter.1".
    EXPECT_EQ(addon->requiredProductIds, (std::set<std::string>{"starter.1", "starter.2"}));
    Buy("starter.2");
    Complete("starter.2");
    EXPECT_FALSE(Shown(addon));
    EXPECT_FALSE(Shown(group));
    // StarterPack is still displayable, so it is the recorded related purchase that keeps the row
    // hidden at this opening.
    OpenShop();
    EXPECT_FALSE(Shown(addon));
}

TEST_F(ShopVisibilityAddonsTest, TheRemoveAdsButtonShowsWhileAdsAreNotRemoved) {
    auto* logic =
        Make<ShopItemLogic>("row", [](ShopItemLogic& row) { row.category = IAPCategory::RemoveAds; });
    // The button sits on a child object of the row and takes its product from it through `logic`,
    // which is why GetProductID answers the row's "removeads.1".
    auto* button = Make<ShopRemoveAdsAddon>(
        "RemoveAdsBuy", [&](ShopRemoveAdsAddon& addon) { addon.logic = logic; }, logic->gameObject());
    host.Step(1);
    EXPECT_EQ(button->GetProductID(), "removeads.1");
    EXPECT_TRUE(Shown(button));
    DataManager::PlayerData->RemoveImperativeAds = true;
    OpenShop();
    EXPECT_FALSE(Shown(button));
    // The flag is switched back and forth by hand to make each trigger visible: whenever it
    // changes, the next event has to flip the button, first an opening, then a purchase event,
    // then the row's own completion.
    DataManager::PlayerData->RemoveImperativeAds = false;
    GameEventBus::OnPurchaseSuccess.Invoke(catalogue.front());
    EXPECT_TRUE(Shown(button)) << "any purchase re-checks";
    DataManager::PlayerData->RemoveImperativeAds = true;
    Complete("removeads.1");
    EXPECT_FALSE(Shown(button)) << "its row's purchase";
}

}  // namespace
}  // namespace game::testing
