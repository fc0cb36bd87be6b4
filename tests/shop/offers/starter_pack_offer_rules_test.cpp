// The starter pack's own show rule and its main-menu purchase popup.
#include "shop/offers/starter_pack_offer_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "progression/progression_bar_service.h"
#include "shop/offers/offer_pack_fixture.h"
#include "shop/offers/offer_pack_manager.h"
#include "shop/offers/ui_popup_starter_pack_main_menu.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kStarterProduct = "com.brackwell.ostiv.starter.1";
constexpr int kStarterFrames = 120;

// The menu in the MainMenu state, the starter pack as an offer pack, and the main-menu starter popup.
class StarterPackOfferRulesTest : public ::testing::Test {
protected:
    // The player data and the bus functions are filled before the first object is created, since
    // code that runs on AddComponent or in a frame step may already ask for them. The main menu
    // layer goes up last, once the catalogue and the offer pack are assigned, and three frames let
    // it settle before a test starts.
    StarterPackOfferRulesTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->TransactionDataList.emplace();
        // Answers whichever category is asked with the one starter product id, so a recorded
        // purchase of kStarterProduct counts against the pack.
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            return testing::CatalogueEntry(category, kStarterProduct, IAPProductType::StarterPack);
        };
        GameEventBus::GetProductPriceByProductCategory = [](IAPCategory) { return std::string("$0.99"); };
        // The handler is kept in a member because the destructor needs the same one to unregister.
        // Its closure holds this, while the event is static and outlives the fixture.
        firstShown = ActionSealed<>::Handler::Closure([this] { ++firstShownCount; });
        StarterPackOfferRules::OnFirstShown.Register(firstShown);
        // Builds the popup much as a prefab would hold it: both children are made first and
        // switched off, and the popup component is added last, so anything it looks up by name on
        // waking already exists.
        catalogue->Add(LayerType::PopupStarterPackMainMenu,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           for (const char* name : {UIPopupStarterPackMainMenu::kBuyButtonName,
                                                    UIPopupStarterPackMainMenu::kCostTextName}) {
                               engine::GameObject* child = engine::GameObject::Create(name);
                               child->transform()->SetParent(object.transform(), false);
                               child->SetActive(false);
                               // Going through std::string compares the characters; two const
                               // char* would compare addresses.
                               if (std::string(name) == UIPopupStarterPackMainMenu::kBuyButtonName) {
                                   child->AddComponent<engine::Button>();
                               } else {
                                   child->AddComponent<engine::Text>();
                               }
                           }
                           return object.AddComponent<UIPopupStarterPackMainMenu>();
                       });
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<GameStateManager>()->SetGameState(GameState::MainMenu);
        layers = root->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        auto* offers = engine::GameObject::Create("offers")->AddComponent<OfferPackManager>();
        offers->offerPackSO = std::make_shared<OfferPackSO>();
        OfferPackData pack;
        pack.iapCategory = IAPCategory::StarterPack;
        pack.condition = OfferPackCondition(AppearPlaceType::MainMenu, 1, 1, 1440);
        offers->offerPackSO->offerPacks.push_back(pack);
        layers->ShowMainMenuLayer();
        host.Step(3);
    }
    // The event, the bus functions and the player data are static, so without this they would
    // carry over into the next test of the process. The body runs while host still exists: members
    // are destroyed after it, and host, declared first, goes last.
    ~StarterPackOfferRulesTest() override {
        StarterPackOfferRules::OnFirstShown.UnRegister(firstShown);
        GameEventBus::GetIAPProductByCategory = {};
        GameEventBus::GetProductPriceByProductCategory = {};
        DataManager::PlayerData.reset();
    }

    // Works only after the constructor has set PlayerData, which it dereferences.
    static void UnlockShop() {
        DataManager::PlayerData->UnlockedProgressionMilestoneIds->push_back(
            ProgressionBarService::ShopUnlockMilestoneId);
    }
    // The popup once it is shown and the queue is idle; null when that does not happen.
    UIPopupStarterPackMainMenu* ShownPopup() {
        // Waits for both conditions: the layer must be listed and the manager must have finished
        // showing. A row that expects no popup spends the whole limit of 120 frames before null
        // comes back.
        const bool shown = host.StepUntil(
            [this] {
                return !layers->IsShowing() &&
                       layers->GetShowingLayerTypes().contains(LayerType::PopupStarterPackMainMenu);
            },
            kStarterFrames);
        return shown ? dynamic_cast<UIPopupStarterPackMainMenu*>(
                           layers->GetLayerBase(LayerType::PopupStarterPackMainMenu))
                     : nullptr;
    }

    engine::TestHost host;
    // The main menu and the rating popup come from this list; the starter popup is added in the
    // constructor with its own builder.
    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(
            std::vector<LayerType>{LayerType::MainMenuLayer, LayerType::PopupRatingLayer});
    LayerManager* layers = nullptr;
    ActionSealed<>::Handler firstShown;
    int firstShownCount = 0;
};

// One row holds the state of the save before the call, the argument for TryToShow, and whether the
// popup is expected.
struct ShowRuleCase {
    const char* name;
    bool shopUnlocked;
    bool bought;
    bool shownBefore;
    bool requireShownBefore;
    bool queued;
};

class StarterPackShowRuleTest : public StarterPackOfferRulesTest,
                                public ::testing::WithParamInterface<ShowRuleCase> {};

// TryToShow gives its decision at once and the popup follows some frames later, so a row checks
// the returned value, the popup, the mark and the event together.
TEST_P(StarterPackShowRuleTest, ThePopupIsQueuedOnlyWhenEveryConditionHoldsAndTheOfferIsThenMarked) {
    const ShowRuleCase& row = GetParam();
    if (row.shopUnlocked) UnlockShop();
    if (row.bought)
        DataManager::PlayerData->TransactionDataList->push_back(testing::PurchaseOf(kStarterProduct));
    // MarkShown itself raises OnFirstShown, so these rows reach the checks with firstShownCount
    // already at 1. AfterMarkShown then queues the popup, and the count has to stay 1.
    if (row.shownBefore) StarterPackOfferRules::MarkShown();
    EXPECT_EQ(StarterPackOfferRules::TryToShow(row.requireShownBefore), row.queued);
    EXPECT_EQ(ShownPopup() != nullptr, row.queued);
    EXPECT_EQ(StarterPackOfferRules::HasShown(), row.queued || row.shownBefore);
    // The condition groups as (shownBefore || queued) ? 1 : 0. Bought gives 1 from MarkShown
    // although nothing is queued, ShopLocked gives 0.
    EXPECT_EQ(firstShownCount, row.shownBefore || row.queued ? 1 : 0) << "raised the first time only";
}

// FreshSaveNeedingAnEarlierShow and AfterMarkShown differ in their set-up only by the earlier
// mark, FreshSave and ShopLocked only by the shop unlock. Bought has been shown before and does
// not require it, so the purchase alone holds the popup back.
INSTANTIATE_TEST_SUITE_P(Cases, StarterPackShowRuleTest,
                         ::testing::Values(ShowRuleCase{"FreshSave", true, false, false, false, true},
                                           ShowRuleCase{"FreshSaveNeedingAnEarlierShow", true, false, false,
                                                        true, false},
                                           ShowRuleCase{"AfterMarkShown", true, false, true, true, true},
                                           ShowRuleCase{"Bought", true, true, true, false, false},
                                           ShowRuleCase{"ShopLocked", false, false, false, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(StarterPackOfferRulesTest, WithoutTheOfferPacksTheStarterPackCannotShow) {
    // With the shop unlocked and nothing bought this is the set-up of the FreshSave row, so the
    // refusal can come only from the missing manager.
    UnlockShop();
    engine::Destroy(OfferPackManager::Instance()->gameObject());
    // A frame is run so that the destruction has taken effect before the rule looks for the
    // manager.
    host.Step();
    EXPECT_FALSE(StarterPackOfferRules::CanShow());
    EXPECT_FALSE(StarterPackOfferRules::TryToShow(false));
    EXPECT_FALSE(StarterPackOfferRules::HasShown());
}

TEST_F(StarterPackOfferRulesTest, TheMainMenuPopupFindsItsPiecesBuysFromTheShopAndClosesOnlyItsOwnGroup) {
    std::vector<std::pair<std::string, std::string>> buys;
    // Kept in a variable so the same handler can be removed at the end; it writes to a local list
    // by reference and must not stay on the static event.
    const auto onBuy = MulticastDelegate<std::string, std::string>::Handler::Closure(
        [&](std::string id, std::string placement) { buys.emplace_back(id, placement); });
    GameEventBus::OnBuyProduct += onBuy;
    // Asks the layer manager directly, so the show rule has no say: the shop was not unlocked in
    // this test and the popup opens all the same.
    layers->ShowPopupStarterPackMainmenu();
    UIPopupStarterPackMainMenu* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->buyButton && popup->costText) << "found by name, inactive as they are";
    EXPECT_EQ(popup->costText->text(), "$0.99");
    popup->BuyStarterPack();
    EXPECT_EQ(buys, (std::vector<std::pair<std::string, std::string>>{{kStarterProduct, "shop"}}));

    layers->ShowPopupRatingLayer();
    // Once the queue is idle three groups are up: main menu, starter popup, rating popup.
    host.StepUntil([this] { return !layers->IsShowing(); }, kStarterFrames);
    // The starter popup is not the last group now, so this call must close nothing and the count
    // stays 3. Closing the rating popup leaves 2, and the same call then takes the count to 1, the
    // main menu.
    popup->CloseAfterStarterPackPurchase();
    host.Step(3);
    EXPECT_EQ(layers->ShowingGroupCount(), 3) << "another group on top stays";
    layers->CloseLastLayerGroup();
    host.Step(3);
    popup->CloseAfterStarterPackPurchase();
    host.Step(3);
    EXPECT_EQ(layers->ShowingGroupCount(), 1);
    // The pointer is used after its group has closed, so the test relies on a closed popup keeping
    // its object.
    popup->CloseAfterStarterPackPurchase();
    host.Step(3);
    EXPECT_EQ(layers->ShowingGroupCount(), 1) << "not showing: nothing closes";
    GameEventBus::OnBuyProduct -= onBuy;
}

}  // namespace
}  // namespace game
