// Index: the recording fixture (a game started again and again over one data folder, its store's orders
// kept there); the four roads a stage offer's purchase takes to the record; the automatic opening.
#include "shop/offers/stage_offer_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "engine/host.h"
#include "engine/platform/device_info.h"
#include "engine/platform/scratch_folder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "shop/offers/stage_offer_config_so.h"
#include "shop/offers/ui_popup_stage_offer_main_menu.h"
#include "shop/purchase_manager.h"
#include "shop/restarted_game_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/events/entry_checks.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

constexpr int kOfferStage = 3;
constexpr const char* kStageProduct = "com.brackwell.ostiv.stageoffer.3";

// Only stage 3 has an entry, so any other stage, such as 4 in the opening rows, has no offer.
std::shared_ptr<StageOfferConfigSO> OfferOnStageThree() {
    auto config = std::make_shared<StageOfferConfigSO>();
    config->StageOfferList = {{kOfferStage, IAPCategory::StageOffer3, "UI/Menu/DailyGift"}};
    return config;
}

// SaleRate keeps its default, which the popup test relies on as a product without a discount.
IAPProduct StageProduct() {
    IAPProduct product;
    product.Category = IAPCategory::StageOffer3;
    product.ProductID = kStageProduct;
    product.RealPrice = 2.99f;
    product.Rewards = {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, 100})};
    return product;
}

// The list is optional and may be absent until something is recorded; absent and empty both come
// back as empty here, so tests can compare plain vectors.
std::vector<int32_t> RecordedStages() {
    if (!DataManager::PlayerData || !DataManager::PlayerData->StagePurchaseStageOffer) return {};
    return *DataManager::PlayerData->StagePurchaseStageOffer;
}

// The game on one data folder, started again by each Boot.
class StageOfferRecordingTest : public testing::RestartedGameTest {
protected:
    // Starts the game in an order that matters: the store is installed and the saved data loaded
    // before the purchase manager asks for its products. It has to return void, because
    // ASSERT_TRUE returns from the function it stands in.
    void Boot(GameState state = GameState::MainMenu) {
        RestartHost();
        engine::OutsideServices::Install(sandbox_);
        DataManager::InitData();
        engine::GameObject::Create("state")->AddComponent<GameStateManager>()->SetGameState(state);
        engine::GameObject::Create("config")->AddComponent<ConfigHolder>()->StageOfferConfigSO =
            OfferOnStageThree();
        // Called twice on purpose: if the second call added another listener, one purchase could
        // be recorded or announced twice, and the tests expect a single announcement.
        StageOfferRules::Init();
        StageOfferRules::Init();
        // Counted afresh for each start, so announcements from an earlier one do not add up.
        purchasesEmitted_ = 0;
        EventManager::Register(EventName::PurchaseStageOffer,
                               engine::Action::Closure([this] { ++purchasesEmitted_; }));
        purchases_ = engine::GameObject::Create("purchases")->AddComponent<PurchaseManager>();
        purchases_->Products = {StageProduct()};
        purchases_->StartInitIAPProduct();
        // An order can be placed only once the store is ready and its product list has arrived, so
        // both are awaited.
        ASSERT_TRUE(
            StepUntil([this] { return purchases_->IsStoreInitialized() && !sandbox_->Products().empty(); }));
        Settle();
    }
    // The first start: the player stands on the offer's stage, saved.
    void BootOnTheOfferStage() {
        Boot();
        DataManager::PlayerData->LevelDisplay = kOfferStage;
        // The save is started without waiting for its result, and Settle gives it time to finish.
        // A later Boot loads this record, which is how the player still stands on stage 3 after a
        // restart.
        DataManager::SavePlayerData().Forget();
        Settle();
    }

    // Compares the whole list, so a stage recorded twice fails as well as one that is missing.
    bool Recorded() const { return RecordedStages() == std::vector<int32_t>{kOfferStage}; }
    // An order the store holds but nobody heard of: it reaches the game at its next start.
    void PayWhileNobodyListens() {
        // With the listener gone, the paid order stays with the store. The sandbox is kept across
        // Boot, whose new purchase manager then receives the order.
        sandbox_->SetListener({});
        sandbox_->Purchase(kStageProduct);
    }
    // Reads the save file and not the data in memory. The writer is drained first, so that saves
    // still queued are in the file.
    static std::vector<int32_t> SavedStages() {
        SaveFileWriter::Shared().Drain();
        const std::optional<PlayerData> saved = testing::RecordInFile(LocalDatabaseManager::kMainFileName);
        if (!saved || !saved->StagePurchaseStageOffer) return {};
        return *saved->StagePurchaseStageOffer;
    }

    // Made inactive so that the buy button is set before the popup wakes. Waking also registers
    // the popup for its product, which is why the id can be checked without stepping a frame.
    UIPopupStageOfferMainMenu* MakePopup() {
        engine::GameObject* object = engine::GameObject::Create("popup");
        object->SetActive(false);
        auto* popup = object->AddComponent<UIPopupStageOfferMainMenu>();
        engine::GameObject* buy = engine::GameObject::Create("ButtonBuy");
        buy->transform()->SetParent(object->transform(), false);
        popup->buyButton = buy->AddComponent<engine::Button>();
        object->SetActive(true);
        return popup;
    }

    PurchaseManager* purchases_ = nullptr;
    int purchasesEmitted_ = 0;
};

TEST_F(StageOfferRecordingTest, BoughtFromThePopupTheStageIsRecordedOnceSavedAndAnnounced) {
    BootOnTheOfferStage();
    UIPopupStageOfferMainMenu* popup = MakePopup();
    EXPECT_EQ(popup->registeredProductId(), kStageProduct);
    popup->buyButton->Press();
    ASSERT_TRUE(StepUntil([this] { return Recorded(); }));
    Settle();
    EXPECT_EQ(purchasesEmitted_, 1);
    EXPECT_EQ(SavedStages(), std::vector<int32_t>{kOfferStage});
    // Looks for the player's current stage, still 3, among the recorded ones.
    EXPECT_TRUE(StageOfferRules::IsPurchaseCurrentStage());

    // The same stage's pack once more (a store may sell a consumable twice): still one record.
    popup->buyButton->Press();
    // Recorded() is already true from the first purchase and could not show that the second has
    // ended. Two transactions and no pending order do.
    ASSERT_TRUE(StepUntil([this] {
        return sandbox_->Pending().empty() && DataManager::PlayerData->TransactionDataList->size() == 2;
    }));
    Settle();
    EXPECT_EQ(RecordedStages(), std::vector<int32_t>{kOfferStage});
    EXPECT_EQ(purchasesEmitted_, 1);
}

TEST_F(StageOfferRecordingTest, APurchaseCompletedAfterThePopupClosedIsRecorded) {
    BootOnTheOfferStage();
    // With the payment sheet on, a purchase stays open until AnswerPayment, which leaves room to
    // remove the popup in between.
    sandbox_->paymentSheet = true;
    UIPopupStageOfferMainMenu* popup = MakePopup();
    popup->buyButton->Press();
    ASSERT_TRUE(sandbox_->AwaitingPayment().has_value());
    // Nothing of the popup is left when the payment is answered, so the record has to come from
    // the rules' own listener.
    engine::Destroy(popup->gameObject());
    Settle();
    sandbox_->AnswerPayment(true);
    ASSERT_TRUE(StepUntil([this] { return Recorded(); }));
    EXPECT_EQ(SavedStages(), std::vector<int32_t>{kOfferStage});
}

TEST_F(StageOfferRecordingTest, AnOrderDeliveredAgainAfterARestartIsRecorded) {
    BootOnTheOfferStage();
    PayWhileNobodyListens();
    Settle();
    // Confirms that the order did not reach the game in this run, so the record found after Boot
    // can come only from the new delivery.
    EXPECT_TRUE(RecordedStages().empty());
    Boot();
    ASSERT_TRUE(StepUntil([this] { return Recorded(); }));
    EXPECT_EQ(SavedStages(), std::vector<int32_t>{kOfferStage});
}

// Delivered while the game is still starting: the grant waits for the main menu, and is recorded then.
TEST_F(StageOfferRecordingTest, AGrantPlayedAtStartUpIsRecorded) {
    BootOnTheOfferStage();
    PayWhileNobodyListens();
    Settle();
    // Any state but the main menu would do for holding the grant back; it then waits in
    // CachedEvents and not on screen.
    Boot(GameState::None);
    ASSERT_EQ(CheckShowRestorePack::CachedEvents.size(), 1u);
    // Moved out before the list is cleared, since clearing destroys the stored function.
    auto deferred = std::move(CheckShowRestorePack::CachedEvents.front());
    CheckShowRestorePack::CachedEvents.clear();
    bool continued = false;
    // The grant calls this continuation when it is done, so the wait below needs both the call and
    // the record.
    deferred([&continued] { continued = true; });
    ASSERT_TRUE(StepUntil([&] { return continued && Recorded(); }));
    EXPECT_EQ(SavedStages(), std::vector<int32_t>{kOfferStage});
}

TEST_F(StageOfferRecordingTest, OtherProductsAreNotStageOffers) {
    BootOnTheOfferStage();
    // Only the category differs from the stage product, the id stays the same, so the category
    // alone must decide.
    IAPProduct gems = StageProduct();
    gems.Category = IAPCategory::Gem500;
    GameEventBus::OnPurchaseSuccess.Invoke(gems);
    EXPECT_TRUE(RecordedStages().empty());
    for (IAPCategory category : {IAPCategory::StageOffer, IAPCategory::StageOffer12})
        EXPECT_TRUE(StageOfferRules::IsStageOfferCategory(category));
    EXPECT_FALSE(StageOfferRules::IsStageOfferCategory(IAPCategory::DeluxeStarterPack));
}

// ---- The automatic opening ----

template <class T>
T* AddStagePopupPart(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    return child->AddComponent<T>();
}

// One row: the stage the player is on, whether its offer was bought, whether it is already shown
// in its section, the runs completed, and whether the popup should open. In the rows, 5 runs have
// the shop open and 0 have it locked.
struct OpeningCase {
    const char* name;
    int32_t stage;
    bool bought;
    bool showInSection;
    int completedRuns;
    bool opens;
};

// The main menu on top, the offer configured on stage 3 and its product known.
class StageOfferMenuTest : public ::testing::Test {
protected:
    // Player data is left out here, so each test must set its own record before it asks for the
    // popup.
    void SetUp() override {
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        for (LayerType layerType : LayerManager::MainMenuLayerTypes())
            catalogue->Add(layerType, [](engine::GameObject& object, LayerType type) {
                return object.AddComponent<LayerBase>(type);
            });
        // The fields are filled while the template is made, so the popup has its texts and picture
        // before it is first shown.
        catalogue->Add(LayerType::PopupStageOfferMainMenu, [](engine::GameObject& object, LayerType) {
            auto* popup = object.AddComponent<UIPopupStageOfferMainMenu>();
            popup->titleTexts.emplace_back() = AddStagePopupPart<engine::Text>(object, "Title");
            popup->detailText = AddStagePopupPart<engine::Text>(object, "Detail");
            popup->discountPercentText = AddStagePopupPart<engine::Text>(object, "Discount");
            popup->imageBG = AddStagePopupPart<engine::Image>(object, "Background");
            return popup;
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        engine::GameObject::Create("config")->AddComponent<ConfigHolder>()->StageOfferConfigSO =
            OfferOnStageThree();
        // Answers for the one category on offer and gives no product for the others, without a
        // purchase manager in the scene.
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::StageOffer3) return std::nullopt;
            return StageProduct();
        };
        layers->ShowMainMenuLayer();
        host.Step(3);
    }
    void TearDown() override { DataManager::PlayerData.reset(); }

    engine::TestHost host;
    LayerManager* layers = nullptr;
};

class StageOfferOpeningTest : public StageOfferMenuTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(StageOfferOpeningTest, OpensOnlyOnAnUnboughtOfferStageWithTheShopOpenAndTheSectionClear) {
    const OpeningCase& row = GetParam();
    PlayerData record;
    record.LevelDisplay = row.stage;
    record.CompletedRunCount = row.completedRuns;
    if (row.bought) record.StagePurchaseStageOffer = std::vector<int32_t>{row.stage};
    DataManager::PlayerData = record;
    // Static, so each row sets it, even to false, and does not depend on what an earlier row left.
    StageOfferRules::ShowInSection = row.showInSection;
    EXPECT_EQ(StageOfferRules::TryToShow(), row.opens);
    host.Step(3);
    EXPECT_EQ(layers->GetShowingLayerTypes().contains(LayerType::PopupStageOfferMainMenu), row.opens);
    // Moving on to the next stage clears the flag, so a section that showed one stage's offer does
    // not hold back the next.
    StageOfferRules::ResetNextStage();
    EXPECT_FALSE(StageOfferRules::ShowInSection);
    if (!row.opens) return;
    // The stage is still unbought and the section flag has just been cleared, so what refuses now
    // is the popup covering the menu.
    EXPECT_FALSE(StageOfferRules::TryToShow()) << "the popup is on top of the menu now";
}

// Each show writes the stage into the title and text, takes the stage's picture and hides the discount
// of a product without one.
TEST_F(StageOfferMenuTest, TheShownPopupTellsItsStageAndHidesADiscountOfZero) {
    // Only the title gets a text. The detail term is left without one, so its label shows the term
    // itself.
    engine::Localization::Main().SetTerm("en", UIPopupStageOfferMainMenu::kTitleTerm, "Stage {0} Pack");
    PlayerData record;
    record.LevelDisplay = kOfferStage;
    DataManager::PlayerData = record;
    // Opened directly through the layer manager, so the rules for automatic opening play no part.
    layers->ShowPopupStageOfferMainmenu();
    host.Step(3);
    auto* popup =
        dynamic_cast<UIPopupStageOfferMainMenu*>(layers->GetLayerBase(LayerType::PopupStageOfferMainMenu));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleTexts[0]->text(), "Stage 3 Pack");
    EXPECT_EQ(popup->detailText->text(), UIPopupStageOfferMainMenu::kDetailTerm) << "a term without text";
    EXPECT_EQ(popup->imageBG->sprite(), "UI/Menu/DailyGift");
    EXPECT_FALSE(popup->discountPercentText->gameObject()->activeSelf());
    IAPProduct onSale = StageProduct();
    // A rate of 40.0 is written as "-40%", and the label that was hidden for the product without a
    // discount must come back.
    onSale.SaleRate = 40.0f;
    popup->RefreshDiscount(onSale);
    EXPECT_TRUE(popup->discountPercentText->gameObject()->activeSelf());
    EXPECT_EQ(popup->discountPercentText->text(), "-40%");
}

// Each row that stays closed differs from Offered in one value: bought, shown in its section, 0
// runs, or stage 4. A failing row therefore points to the rule that broke.
INSTANTIATE_TEST_SUITE_P(Rows, StageOfferOpeningTest,
                         ::testing::Values(OpeningCase{"Offered", kOfferStage, false, false, 5, true},
                                           OpeningCase{"Bought", kOfferStage, true, false, 5, false},
                                           OpeningCase{"InItsSection", kOfferStage, false, true, 5, false},
                                           OpeningCase{"ShopLocked", kOfferStage, false, false, 0, false},
                                           OpeningCase{"NoEntryForTheStage", 4, false, false, 5, false}),
                         [](const ::testing::TestParamInfo<OpeningCase>& row) { return row.param.name; });

}  // namespace
}  // namespace game
