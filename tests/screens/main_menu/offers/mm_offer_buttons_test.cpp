// The main menu's offer buttons: when each shows, the first-interstitial gate, purchases, the listener a
// button hidden once keeps, the pack-bundle refresh and the popups the buttons open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "progression/progression_bar_service.h"
#include "screens/main_menu/offers/mm_offer_manager.h"
#include "screens/main_menu/offers/mm_remove_ads_item.h"
#include "screens/main_menu/offers/mm_stage_offer.h"
#include "screens/main_menu/offers/mm_starter_pack.h"
#include "screens/main_menu/offers/mm_starter_pack_item.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "services/end_game_interstitial_rules.h"
#include "shop/offers/offer_pack_fixture.h"
#include "shop/offers/offer_pack_manager.h"
#include "shop/offers/stage_offer_config_so.h"
#include "shop/offers/starter_pack_offer_rules.h"
#include "shop/purchase_manager.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr const char* kStarterId = "com.brackwell.ostiv.starter.1";
constexpr const char* kStarterRemoveAdsId = "com.brackwell.ostiv.starter.2";
constexpr const char* kRemoveAdsId = "com.brackwell.ostiv.removeads.1";
constexpr const char* kStageId = "com.brackwell.ostiv.stageoffer.3";
constexpr int kOfferStage = 3;
constexpr int kPopupFrames = 60;

// A main menu in the MainMenu state over a fresh save on stage 1: a small catalogue behind the purchase
// manager's hooks, the starter pack as an offer pack (main menu only), a stage offer on stage 3, a layer
// manager whose popups count their shows, and a "menu" object the buttons sit under.
class MMOfferButtonsTest : public ::testing::Test {
public:
    MMOfferButtonsTest() {
        // First: the purchase manager publishes its own catalogue hooks at creation.
        purchases = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->LevelDisplay = 1;
        catalogue_ = {
            testing::CatalogueEntry(IAPCategory::StarterPack, kStarterId, IAPProductType::StarterPack),
            testing::CatalogueEntry(IAPCategory::StarterPackRemoveAds, kStarterRemoveAdsId,
                                    IAPProductType::StarterPack),
            testing::CatalogueEntry(IAPCategory::RemoveAds, kRemoveAdsId, IAPProductType::RemoveAds),
            testing::CatalogueEntry(IAPCategory::StageOffer3, kStageId, IAPProductType::BundlePack)};
        // Gives a copy of the first product in that category, or nothing. It takes the place of
        // the purchase manager's hook and captures the fixture, so the destructor must clear it.
        GameEventBus::GetIAPProductByCategory = [this](IAPCategory category) -> std::optional<IAPProduct> {
            for (const IAPProduct& product : catalogue_)
                if (product.Category == category) return product;
            return std::nullopt;
        };
        engine::GameObject* root = engine::GameObject::Create("root");
        states = root->AddComponent<GameStateManager>();
        states->SetGameState(GameState::MainMenu);
        layers = root->AddComponent<LayerManager>();
        layers->layerReferenceSO = popups;
        auto* offers = engine::GameObject::Create("offers")->AddComponent<OfferPackManager>();
        offers->offerPackSO = std::make_shared<OfferPackSO>();
        OfferPackData pack;
        pack.iapCategory = IAPCategory::StarterPack;
        // The place matters to the pack-bundle test: this pack is displayable on the main menu and
        // not in a run.
        pack.condition = OfferPackCondition(AppearPlaceType::MainMenu, 1, 1, 1440);
        offers->offerPackSO->offerPacks.push_back(pack);
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->StageOfferConfigSO = std::make_shared<StageOfferConfigSO>();
        // One entry, for stage 3: stages 1 and 4 have no offer, and the stage-offer test uses both
        // sides.
        holder->StageOfferConfigSO->StageOfferList = {{kOfferStage, IAPCategory::StageOffer3, ""}};
        menu = engine::GameObject::Create("menu");
        layers->ShowMainMenuLayer();
        host.Step(3);
    }
    ~MMOfferButtonsTest() override {
        GameEventBus::GetIAPProductByCategory = {};
        DataManager::PlayerData.reset();
    }

    // A button of type T with its Button on one object under the menu, set up before it wakes.
    template <class T>
    T* MakeButton(IAPCategory category, const std::function<void(T&)>& setUp = {}) {
        engine::GameObject* object = engine::GameObject::Create("button");
        // Kept inactive until the category, the Button and setUp's changes are in place. The
        // component looks up its products and checks itself as it wakes, and would otherwise do so
        // with an unfinished setup.
        object->SetActive(false);
        object->SetParent(menu, false);
        object->AddComponent<engine::Button>();
        T* item = object->AddComponent<T>();
        item->iapCategory = category;
        if (setUp) setUp(*item);
        object->SetActive(true);
        return item;
    }
    // Reads the object's own flag, so a button under an inactive menu can still count as shown.
    static bool Shown(const MMOfferPackItem* item) { return item->gameObject()->activeSelf(); }

    static void UnlockShop() {
        DataManager::PlayerData->UnlockedProgressionMilestoneIds->push_back(
            ProgressionBarService::ShopUnlockMilestoneId);
    }
    static void FirstInterstitialShown() {
        // The flag is set before the event, so a listener that reads the save finds it already
        // true.
        DataManager::PlayerData->HasShownFirstEndGameInterstitial = true;
        EndGameInterstitialRules::OnFirstEndGameInterstitialShown.Invoke();
    }
    static void Bought(const std::string& productId) {
        // Writes to the save and raises nothing, as for a purchase restored at a start; a visible
        // button stays visible until something makes it check again.
        DataManager::PlayerData->TransactionDataList->push_back(testing::PurchaseOf(productId));
    }
    // Bought, granted, and the purchase's completions run.
    void Completed(const std::string& productId) {
        Bought(productId);
        // The transaction has to be in the save before the completion runs, since the buttons hide
        // by what the save says is bought.
        purchases->OnPurchaseComplete(productId);
    }
    static void MainMenuInit() { UIMainMenuLayer::OnLayerInit.Invoke(); }
    // The menu goes away (a run) and comes back.
    void HideAndShowMenu() {
        // Toggling the parent disables and enables the button components without in itself
        // changing their objects' own flags.
        menu->SetActive(false);
        menu->SetActive(true);
    }

    std::vector<IAPProduct> catalogue_;
    engine::TestHost host;
    std::shared_ptr<testing::CountingLayerCatalogue> popups =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::PopupStarterPack, LayerType::PopupRemoveAdsMainmenu,
            LayerType::PopupStarterPackMainMenu, LayerType::PopupStageOfferMainMenu});
    GameStateManager* states = nullptr;
    LayerManager* layers = nullptr;
    PurchaseManager* purchases = nullptr;
    engine::GameObject* menu = nullptr;
};

// The remove-ads button waits for the first end-of-run interstitial, the starter-pack button for the
// starter popup's first show (which follows that interstitial): main-menu initialisations and enables
// before it leave them hidden, and each appears the moment its event comes, without the menu opening again.
struct GatedButtonCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Returns the common base, so one test body can serve the different button classes. It takes
    // the fixture because MakeButton is not static.
    std::function<MMOfferPackItem*(MMOfferButtonsTest&)> make;
    std::function<void()> gateOpens;
};

class MMGatedButtonTest : public MMOfferButtonsTest, public ::testing::WithParamInterface<GatedButtonCase> {};

TEST_P(MMGatedButtonTest, TheButtonWaitsForItsEventAndAppearsWithoutTheMenuOpeningAgain) {
    // The shop is unlocked first, so the gate is the one thing left that can keep the button
    // hidden.
    UnlockShop();
    MMOfferPackItem* item = GetParam().make(*this);
    EXPECT_FALSE(Shown(item));
    EXPECT_TRUE(item->IsListening()) << "a gated button keeps listening while hidden";
    // An initialisation, a disable and enable, and another initialisation: these are the moments a
    // button checks itself, and none of them may get past the gate.
    MainMenuInit();
    HideAndShowMenu();
    MainMenuInit();
    EXPECT_FALSE(Shown(item));
    GetParam().gateOpens();
    EXPECT_TRUE(Shown(item));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MMGatedButtonTest,
    ::testing::Values(GatedButtonCase{"RemoveAds",
                                      [](MMOfferButtonsTest& test) -> MMOfferPackItem* {
                                          return test.MakeButton<MMRemoveAdsItem>(IAPCategory::RemoveAds);
                                      },
                                      [] { MMOfferButtonsTest::FirstInterstitialShown(); }},
                      GatedButtonCase{"StarterPack",
                                      [](MMOfferButtonsTest& test) -> MMOfferPackItem* {
                                          return test.MakeButton<MMStarterPack>(IAPCategory::StarterPack);
                                      },
                                      [] {
                                          // MarkShown comes second, in the order the two follow
                                          // each other in play. No menu event runs between it and
                                          // the check.
                                          MMOfferButtonsTest::FirstInterstitialShown();
                                          StarterPackOfferRules::MarkShown();
                                      }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MMOfferButtonsTest, TheRemoveAdsButtonStaysHiddenAfterTheInterstitialWhenRemoveAdsWasBought) {
    auto* item = MakeButton<MMRemoveAdsItem>(IAPCategory::RemoveAds);
    // The save has no interstitial yet, so the flag starts true. It must drop with the event even
    // though the purchase keeps the button hidden: the flag records the gate, not the visibility.
    EXPECT_TRUE(item->hiddenBeforeFirstInterstitial);
    Bought(kRemoveAdsId);
    FirstInterstitialShown();
    EXPECT_FALSE(Shown(item));
    EXPECT_FALSE(item->hiddenBeforeFirstInterstitial);
}

// Each kind of button, shown, then hidden by the menu going away and shown again: it still hides at the
// next main-menu initialisation once its product counts as bought (restored, or granted at a start).
struct ShownButtonCase {
    const char* name;
    std::function<MMOfferPackItem*(MMOfferButtonsTest&)> make;
    // The product whose purchase must hide the button. It can belong to a related category and not
    // the button's own, as in the last case.
    const char* productId;
};

class MMShownButtonTest : public MMOfferButtonsTest, public ::testing::WithParamInterface<ShownButtonCase> {
protected:
    MMOfferPackItem* MakeShown() {
        // Meets the conditions of all the cases at once, the shop, stage 3, the interstitial and
        // the starter popup, before the button is made and checks itself. A condition that a given
        // button doesn't use makes no difference to it.
        UnlockShop();
        DataManager::PlayerData->LevelDisplay = kOfferStage;
        DataManager::PlayerData->HasShownFirstEndGameInterstitial = true;
        DataManager::PlayerData->HasShownStarterPackOffer = true;
        MMOfferPackItem* item = GetParam().make(*this);
        // An expectation, since a fatal gtest assertion can't be used in a function that returns a
        // value.
        EXPECT_TRUE(Shown(item)) << "shown at creation";
        return item;
    }
};

TEST_P(MMShownButtonTest, AButtonHiddenAndShownAgainStillHidesAtTheNextMainMenuAfterAPurchase) {
    MMOfferPackItem* item = MakeShown();
    HideAndShowMenu();
    ASSERT_TRUE(Shown(item));
    Bought(GetParam().productId);
    // Compared as strings, since == on two const char pointers would compare addresses. The stage
    // offer is also recorded by stage: buying it on stage 3 puts 3 in this list.
    if (GetParam().productId == std::string(kStageId))
        DataManager::PlayerData->StagePurchaseStageOffer->push_back(kOfferStage);
    MainMenuInit();
    EXPECT_FALSE(Shown(item));
}

TEST_P(MMShownButtonTest, ACompletedPurchaseHidesTheButtonAtOnce) {
    MMOfferPackItem* item = MakeShown();
    // The stage offer hides on its own event, raised once the list has the stage; the others go
    // through the purchase manager. Neither path opens the menu again, so the hiding can't come
    // from MainMenuInit.
    if (GetParam().productId == std::string(kStageId)) {
        DataManager::PlayerData->StagePurchaseStageOffer->push_back(kOfferStage);
        EventManager::Emit(EventName::PurchaseStageOffer);
    } else {
        Completed(GetParam().productId);
    }
    EXPECT_FALSE(Shown(item));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MMShownButtonTest,
    ::testing::Values(ShownButtonCase{"RemoveAds",
                                      [](MMOfferButtonsTest& test) -> MMOfferPackItem* {
                                          return test.MakeButton<MMRemoveAdsItem>(IAPCategory::RemoveAds);
                                      },
                                      kRemoveAdsId},
                      ShownButtonCase{"StarterPack",
                                      [](MMOfferButtonsTest& test) -> MMOfferPackItem* {
                                          return test.MakeButton<MMStarterPack>(IAPCategory::StarterPack);
                                      },
                                      kStarterId},
                      ShownButtonCase{"StageOffer",
                                      [](MMOfferButtonsTest& test) -> MMOfferPackItem* {
                                          return test.MakeButton<MMStageOffer>(IAPCategory::StageOffer3);
                                      },
                                      kStageId},
                      ShownButtonCase{"StarterPackItemByARelatedProduct",
                                      [](MMOfferButtonsTest& test) -> MMOfferPackItem* {
                                          return test.MakeButton<MMStarterPackItem>(
                                              IAPCategory::StarterPack, [](MMStarterPackItem& item) {
                                                  // Adds a second category to watch: the button's own
                                                  // product is kStarterId, and the purchase of
                                                  // kStarterRemoveAdsId must hide it too. It has to be
                                                  // set before the button wakes.
                                                  item.iapCategoryRequiredExtend = {
                                                      IAPCategory::StarterPackRemoveAds};
                                              });
                                      },
                                      kStarterRemoveAdsId}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MMOfferButtonsTest, ABaseButtonBoughtBeforeTheMenuHidesAtCreationAndListensToNothing) {
    Bought(kStarterId);
    auto* item = MakeButton<MMStarterPackItem>(IAPCategory::StarterPack);
    EXPECT_FALSE(Shown(item));
    // This button has no gate to wait for, so once bought it can go without listeners, unlike the
    // gated ones, which keep listening while hidden.
    EXPECT_FALSE(item->IsListening());
    EXPECT_EQ(item->ProductIDRequired, std::set<std::string>{kStarterId});
    // Forces the object active so that a click could get through, then invokes it and allows 60
    // frames for a popup that must not come.
    item->gameObject()->SetActive(true);
    item->button->onClick().Invoke();
    host.Step(kPopupFrames);
    EXPECT_EQ(popups->Shows(LayerType::PopupStarterPack), 0) << "no click listener either";
}

TEST_F(MMOfferButtonsTest, TheStageOfferButtonFollowsTheStageOnEachReturnToTheMainMenu) {
    UnlockShop();
    auto* item = MakeButton<MMStageOffer>(IAPCategory::StageOffer3);
    EXPECT_FALSE(Shown(item)) << "stage 1 has no offer";
    DataManager::PlayerData->LevelDisplay = kOfferStage;
    // The stage already has its offer here, but entering a run doesn't show the button; the return
    // to the main menu does.
    states->PlayState(GameState::InGame);
    EXPECT_FALSE(Shown(item));
    states->PlayState(GameState::MainMenu);
    EXPECT_TRUE(Shown(item));
    DataManager::PlayerData->LevelDisplay = kOfferStage + 1;
    // The state is MainMenu already, so this counts on PlayState announcing a state that doesn't
    // change.
    states->PlayState(GameState::MainMenu);
    EXPECT_FALSE(Shown(item));
}

TEST_F(MMOfferButtonsTest, PackBundleButtonsFollowTheOfferPackRuleTogether) {
    auto* first = MakeButton<MMStarterPackItem>(IAPCategory::StarterPack);
    // No offer pack has this category, so the button separates the purchase check at creation from
    // the offer-pack rule: visible before the first refresh, hidden after it.
    auto* noPack = MakeButton<MMStarterPackItem>(IAPCategory::RemoveAds);
    auto* manager = menu->AddComponent<MMOfferManager>();
    // Collects the pack buttons under the menu object, which is why both are made first.
    manager->GetAllPackMenuBundle();
    ASSERT_EQ(manager->packMainMenuBundles.size(), 2u);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(noPack)) << "the creation step checks purchases only";
    MainMenuInit();
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(noPack)) << "no offer pack of that category";
    // The state is set before the event, because the check that IgnoreLastPack sets off depends on
    // it.
    states->SetGameState(GameState::InGame);
    GameEventBus::IgnoreLastPack.Invoke();
    EXPECT_FALSE(Shown(first)) << "a main-menu pack is not displayable in a run";
    states->SetGameState(GameState::MainMenu);
    // The category is neither button's, so a check limited to the pack that opened would leave the
    // first button hidden.
    GameEventBus::OnOfferPackOpened.Invoke(IAPCategory::HelperPack);
    EXPECT_TRUE(Shown(first)) << "any pack taken by the sequence re-checks it";
}

// Each button's press opens its own popup.
TEST_F(MMOfferButtonsTest, EachButtonOpensItsPopup) {
    UnlockShop();
    DataManager::PlayerData->LevelDisplay = kOfferStage;
    DataManager::PlayerData->HasShownFirstEndGameInterstitial = true;
    DataManager::PlayerData->HasShownStarterPackOffer = true;
    // Two rows share the StarterPack category and open different popups, so the popup follows the
    // button's class and not its category.
    const struct {
        MMOfferPackItem* item;
        LayerType popup;
    } cases[] = {{MakeButton<MMRemoveAdsItem>(IAPCategory::RemoveAds), LayerType::PopupRemoveAdsMainmenu},
                 {MakeButton<MMStarterPack>(IAPCategory::StarterPack), LayerType::PopupStarterPackMainMenu},
                 {MakeButton<MMStageOffer>(IAPCategory::StageOffer3), LayerType::PopupStageOfferMainMenu},
                 {MakeButton<MMStarterPackItem>(IAPCategory::StarterPack), LayerType::PopupStarterPack}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Shown(c.item)) << static_cast<int>(c.popup);
        c.item->button->onClick().Invoke();
        // A press that opens some other popup runs out of frames here and stops the test.
        ASSERT_TRUE(host.StepUntil([&] { return popups->Shows(c.popup) == 1; }, kPopupFrames))
            << static_cast<int>(c.popup);
        layers->CloseLastLayerGroup();
        // Waits until the popup is gone, so the next press starts with no layer showing.
        host.StepUntil([&] { return !layers->IsShowing(); }, kPopupFrames);
    }
}

}  // namespace
}  // namespace game
