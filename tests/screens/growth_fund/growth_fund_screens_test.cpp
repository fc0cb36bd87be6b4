// The fund stage screen, the entry popup and the menu button on the shipped templates, over the real
// service: two fund stages of ten rows, stage n reached at LevelDisplay n + 1.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "core/pool/pool_manager.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "screens/growth_fund/ui_growth_fund_stage.h"
#include "screens/growth_fund/ui_popup_growth_fund.h"
#include "screens/main_menu/offers/mm_growth_fund_stage.h"
#include "support/shipped_layer_catalogue.h"
#include "tooltips/tooltip_service.h"
#include "tooltips/tooltip_templates.h"
#include "tooltips/ui_growth_tooltip.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Frames stepped after opening or closing a layer, before a test reads the result.
constexpr int kFundScreenFrames = 3;

// Type and quantity are the parts the tests vary; the rest is fixed, so two rewards of the same
// kind and amount compare equal by value.
RewardItemPtr FundReward(RewardType type, int quantity) {
    return std::make_shared<RewardItem>(RewardItem{type, 0, quantity, RarityType::Common});
}

// Ten rows with ids first..first + 9, row i reached once stage i is cleared: 10 gems free, 100 paid.
GrowthFundStageModel FundStage(int id, IAPCategory category, int first, int rows = 10) {
    // A row's id equals its condition value, so a claimed id can be read as a stage number. Ten
    // rows hold 10 * (10 + 100) = 1,100 gems in total, the figure the screen test expects.
    GrowthFundStageModel stage{id, category, {}};
    for (int i = first; i < first + rows; ++i) {
        PerGrowthFundStageModel row;
        row.idPerGrowth = i;
        row.condition = GrowthFundStageCondition::Stage;
        row.conditionValue = i;
        row.rewardsFree = {FundReward(RewardType::Gem, 10)};
        row.rewardsPurchase = {FundReward(RewardType::Gem, 100)};
        stage.perGrowth.push_back(std::move(row));
    }
    return stage;
}

// Builds the static player data, the config, the tooltips and the layer manager that the screens
// look up, then lets tests change the save or the config before they open a layer.
class GrowthFundScreensTest : public ::testing::Test {
protected:
    GrowthFundScreensTest() {
        engine::Screen::SetResolution(1080, 1920);
        // First of the data steps, since the unlock list and SetLevelDisplay below write into this
        // account.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // The list is optional and has to be created before the push. With the stage popup in it
        // the fund counts as unlocked; tests that clear it get a locked one.
        DataManager::PlayerData->UnlockedProgressionLayers.emplace();
        DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::PopupGrowthFundStage);
        SetLevelDisplay(4);
        engine::GameObject* configObject = engine::GameObject::Create("config");
        config = configObject->AddComponent<ConfigHolder>();
        config->GrowthFundStageCollection = std::make_shared<GrowthFundStageCollection>();
        // Stage 0 holds the ids 1 to 10 and stage 1 the ids 11 to 20, so a row's number alone
        // tells which stage is on screen.
        config->GrowthFundStageCollection->dataGroups = {FundStage(0, IAPCategory::GrowthFundStage1, 1),
                                                         FundStage(1, IAPCategory::GrowthFundStage2, 11)};
        BuildTooltipTemplates(*engine::GameObject::Create("tooltips"), *config);
        // Gives a product for any category, with an id built the same way as in Buy; the two have
        // to match for a recorded transaction to count as the purchase of that stage.
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            IAPProduct product;
            product.Category = category;
            product.ProductID = "fund." + std::to_string(static_cast<int>(category));
            return product;
        };
        // The placeholder takes the number shown to the player, the stage id plus one: stage 0
        // reads "Stage Fund 1".
        engine::Localization::Main().SetTerm("en", UIGrowthFundStage::TitleTerm, "Stage Fund {0}");
        engine::Localization::Main().SetTerm("en", "ui_stage_fund", "Fund {0}");
        engine::GameObject::Create("pools")->AddComponent<PoolManager>();
        engine::GameObject* layerObject = engine::GameObject::Create("layers");
        layerObject->AddComponent<engine::CanvasGroup>();
        layers = layerObject->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        // Lists the layers a test may open; a test that shows another one has to add it here.
        layers->layerReferenceSO =
            std::make_shared<testing::ShippedLayerCatalogue>(std::initializer_list<LayerType>{
                LayerType::PopupGrowthFundStage, LayerType::PopupGrowthFund, LayerType::GemLayer});
    }
    // Account and product lookup are static, so both are cleared to keep them from reaching the
    // next test.
    ~GrowthFundScreensTest() override {
        DataManager::PlayerData.reset();
        GameEventBus::GetIAPProductByCategory = nullptr;
    }

    static void SetLevelDisplay(int level) { DataManager::PlayerData->LevelDisplay = level; }
    // Writes straight into the save, without the service and without granting anything. Both lists
    // are replaced: leaving out paidIds empties the paid claims of that stage.
    static void ClaimedInSave(int stage, std::vector<int32_t> freeIds, std::vector<int32_t> paidIds = {}) {
        DataManager::PlayerData->GrowthFundClaimedFreeIds->Set(stage, std::move(freeIds));
        DataManager::PlayerData->GrowthFundClaimedPurchaseIds->Set(stage, std::move(paidIds));
    }
    // A stage without an entry and an entry without a list both read as no claims.
    static std::vector<int32_t> FreeClaims(int stage) {
        const auto* list = DataManager::PlayerData->GrowthFundClaimedFreeIds->Find(stage);
        return list != nullptr && *list ? **list : std::vector<int32_t>{};
    }
    // The stage's product bought, as the store flow records it and the service tells it.
    static void Buy(IAPCategory category) {
        // The transaction is recorded before the event goes out, so listeners that look up the
        // purchase find it. The event carries the current stage, so the category should be that
        // stage's.
        TransactionData transaction;
        transaction.ProductId = "fund." + std::to_string(static_cast<int>(category));
        DataManager::PlayerData->TransactionDataList->push_back(transaction);
        EventManager::EmitData(EventName::PurchaseGrowthSuccess,
                               GrowthFundStageService::GetCurrentGrowthFundStage());
    }
    // Returns null when the layer is missing or of another type, so tests assert the result before
    // using it. The frames let the opening finish.
    UIGrowthFundStage* OpenStage() {
        layers->ShowPopupGrowthFundStage();
        host.Step(kFundScreenFrames);
        return dynamic_cast<UIGrowthFundStage*>(layers->GetLayerBase(LayerType::PopupGrowthFundStage));
    }
    // Closes whichever group is on top and steps the closing to its end; work done after the full
    // close, such as moving to the next stage, has happened on return.
    void CloseTop() {
        layers->CloseLastLayerGroup();
        host.Step(kFundScreenFrames);
    }
    // Looks at the object's own flag, not at its parents, and counts an empty link as not shown.
    static bool Shown(const engine::ObjectLink<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }

    // Constructed before the fixture's body creates objects and destroyed after the destructor's
    // body has run. The two pointers below are plain references into its scene.
    engine::TestHost host;
    ConfigHolder* config = nullptr;
    LayerManager* layers = nullptr;
};

// At LevelDisplay 4 rows 1 to 3 are reached: their free dots show, the rest are locked, the paid side
// is locked before the purchase, the title and the gem total are the stage's; a second visit refills the
// same row views.
TEST_F(GrowthFundScreensTest, TheScreenShowsTheStagesRowsAndReusesThemOnTheNextVisit) {
    UIGrowthFundStage* screen = OpenStage();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rowViews().size(), 10u);
    EXPECT_EQ(screen->textName->text(), "Stage Fund 1");
    EXPECT_EQ(screen->textTotalGem->text(), "1,100");
    EXPECT_TRUE(screen->buttonClaimAll->interactable());
    EXPECT_TRUE(Shown(screen->buttonPurchase));
    EXPECT_FALSE(Shown(screen->buttonPurchased));
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const PerGrowthVisual& row = *screen->rowViews()[i];
        // LevelDisplay 4 means that stages 1 to 3 are cleared, which are the indices 0 to 2.
        const bool reached = i < 3;
        EXPECT_EQ(row.textStage->text(), std::to_string(i + 1));
        EXPECT_EQ(Shown(row.notifyFree), reached);
        // Stays off for reached rows too, because the paid side cannot be claimed before the
        // purchase.
        EXPECT_FALSE(Shown(row.notifyPurchase));
        EXPECT_EQ(Shown(row.objectStageLocked), !reached);
        EXPECT_TRUE(Shown(row.itemRewardPurchase->objectPremiumLocked));
        EXPECT_EQ(Shown(row.itemRewardFree->objectCanClaim), reached);
        EXPECT_TRUE(Shown(row.buttonPurchaseGrowth));
    }
    // A copy of the references, compared after the second visit: equal means the same objects, not
    // just as many.
    const std::vector<engine::Ref<PerGrowthVisual>> first = screen->rowViews();
    CloseTop();
    EXPECT_FALSE(screen->IsActive());
    // Saved while the screen is closed, so the claimed mark on the next visit shows that the
    // reused row was filled again from the save.
    ClaimedInSave(0, {1});
    screen = OpenStage();
    EXPECT_EQ(screen->rowViews(), first) << "the same views, refilled";
    EXPECT_TRUE(Shown(screen->rowViews()[0]->itemRewardFree->objectClaimed));
}

// Claim-all takes the reached rows' free rewards in one grant; a track of several rewards shows its first
// and grants them all; pressing a row that cannot be claimed opens that side's reward tooltip instead.
TEST_F(GrowthFundScreensTest, ClaimsGrantWholeTracksAndARefusedClaimShowsTheTooltip) {
    // Set before the screen opens, so the rows are filled from it. The gold is the second reward:
    // not displayed, but it has to be granted.
    config->GrowthFundStageCollection->dataGroups[0].perGrowth[0].rewardsFree = {
        FundReward(RewardType::Gem, 10), FundReward(RewardType::Gold, 50)};
    UIGrowthFundStage* screen = OpenStage();
    ASSERT_NE(screen, nullptr);
    const PerGrowthVisual& first = *screen->rowViews()[0];
    EXPECT_EQ(first.itemRewardFree->quantityText->text(), "10") << "the first reward of the track";

    // Index 5 is row 6, which needs stage 6 and is out of reach at LevelDisplay 4, so the press
    // has to be refused.
    PerGrowthVisual& locked = *screen->rowViews()[5];
    locked.buttonClaimFree->Press();
    ASSERT_NE(TooltipService::GrowthTooltip(), nullptr);
    ASSERT_TRUE(TooltipService::GrowthTooltip()->Data().Reward);
    // Compares the rewards by value: type and amount have to match the free side of the pressed
    // row.
    EXPECT_EQ(*TooltipService::GrowthTooltip()->Data().Reward, *locked.row().rewardsFree[0]);
    EXPECT_TRUE(GrowthFundStageService::CanClaimAny()) << "nothing was claimed";

    const int gems = DataManager::GetResourceAmount(ResourceTypes::Gem);
    const int gold = DataManager::GetResourceAmount(ResourceTypes::Gold);
    screen->buttonClaimAll->Press();
    host.Step(kFundScreenFrames);
    // Three reached rows of 10 gems each; the 50 gold come from the second reward of row 1.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gems + 30);
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gold), gold + 50);
    EXPECT_EQ(FreeClaims(0), (std::vector<int32_t>{1, 2, 3}));
    // Nothing claimable is left, so the button goes off; the unreached rows do not keep it on.
    EXPECT_FALSE(screen->buttonClaimAll->interactable());
    EXPECT_TRUE(Shown(first.itemRewardFree->objectClaimed));
    EXPECT_FALSE(Shown(first.notifyFree));
}

// After the purchase every paid lock goes, the reached rows show paid dots, and the buy buttons hide.
TEST_F(GrowthFundScreensTest, ThePurchaseUnlocksThePaidSideOfEveryRow) {
    UIGrowthFundStage* screen = OpenStage();
    ASSERT_NE(screen, nullptr);
    // No frame is stepped afterwards: the open screen has to redraw while the event is being
    // handled.
    Buy(IAPCategory::GrowthFundStage1);
    EXPECT_FALSE(Shown(screen->buttonPurchase));
    EXPECT_TRUE(Shown(screen->buttonPurchased));
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const PerGrowthVisual& row = *screen->rowViews()[i];
        EXPECT_FALSE(Shown(row.itemRewardPurchase->objectPremiumLocked));
        // The purchase removes the locks from all ten rows, but a row still has to be reached
        // before its paid reward calls for a claim.
        EXPECT_EQ(Shown(row.notifyPurchase), i < 3);
        EXPECT_FALSE(Shown(row.buttonPurchaseGrowth));
    }
}

// The screen moves on when it opens on a finished stage, and when it closes after the stage was finished
// during the visit; the claims of the finished stage stay.
TEST_F(GrowthFundScreensTest, TheStageAdvancesOnShowAndAfterTheFullClose) {
    const std::vector<int32_t> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Both tracks are complete, which makes the stage finished before the screen opens; opening
    // alone has to move the fund on.
    ClaimedInSave(0, all, all);
    UIGrowthFundStage* screen = OpenStage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(DataManager::PlayerData->CurrentGrowthFundStage, 1);
    EXPECT_EQ(screen->rowViews()[0]->textStage->text(), "11");
    EXPECT_EQ(screen->textName->text(), "Stage Fund 2");
    EXPECT_EQ(FreeClaims(0), all);
    CloseTop();

    // Puts the fund back on an unfinished stage 0, so the second half starts with a screen that
    // stays there when it opens.
    DataManager::PlayerData->CurrentGrowthFundStage = 0;
    ClaimedInSave(0, {});
    screen = OpenStage();
    EXPECT_EQ(DataManager::PlayerData->CurrentGrowthFundStage, 0);
    // Written directly to the save, so the screen is told nothing and the stage has to be checked
    // again at the close.
    ClaimedInSave(0, all, all);  // finished during the visit
    CloseTop();
    EXPECT_EQ(DataManager::PlayerData->CurrentGrowthFundStage, 1);
}

// One position of the scroll test: how far the player is, which free rewards are taken, and the
// zero-based index of the row that should end up centred.
struct ScrollCase {
    const char* name;
    int levelDisplay;
    std::vector<int32_t> freeClaimed;
    int targetRow;  // -1: none claimable
};

class GrowthFundScrollTest : public GrowthFundScreensTest,
                             public ::testing::WithParamInterface<ScrollCase> {};

// The claimable row with the highest index is centred (rows 2 and 6 claimable: row 6); with none the
// list goes to its top.
TEST_P(GrowthFundScrollTest, TheLastClaimableRowIsCentred) {
    const ScrollCase& scroll = GetParam();
    SetLevelDisplay(scroll.levelDisplay);
    ClaimedInSave(0, scroll.freeClaimed);
    UIGrowthFundStage* screen = OpenStage();
    ASSERT_NE(screen, nullptr);
    engine::ScrollRect& view = *screen->scrollRect.Get();
    // Starts in the middle, so that the top position of 1 in the case without a claimable row has
    // to be reached by the call.
    view.SetVerticalNormalizedPosition(0.5f);
    screen->ScrollToLastClaimable();
    // Gives the scroll time to come to rest before positions are read.
    host.Step(60);
    if (scroll.targetRow < 0) {
        EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1.0f);
        return;
    }
    const auto* row = screen->rowViews()[static_cast<size_t>(scroll.targetRow)]
                          ->gameObject()
                          ->GetComponent<engine::RectTransform>();
    const auto* viewport = view.gameObject()->GetComponent<engine::RectTransform>();
    // The centre of the rect is carried into world space for both, because the transform's own
    // position is the pivot, which need not be the centre.
    const engine::Vector2 rowCentre = row->rect().center();
    const engine::Vector2 viewCentre = viewport->rect().center();
    const float rowY = row->transform()->TransformPoint({rowCentre.x, rowCentre.y, 0}).y;
    const float viewY = viewport->transform()->TransformPoint({viewCentre.x, viewCentre.y, 0}).y;
    EXPECT_NEAR(rowY, viewY, 1.0f);
}

// LevelDisplay 7 reaches rows 1 to 6; with 1, 3, 4 and 5 claimed, rows 2 and 6 are left, and the
// higher one is index 5. LevelDisplay 1 reaches nothing. The names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, GrowthFundScrollTest,
                         ::testing::Values(ScrollCase{"RowsTwoAndSix", 7, {1, 3, 4, 5}, 5},
                                           ScrollCase{"None", 1, {}, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

// Content shorter than the viewport gives the start: 1 for a vertical list, 0 for a horizontal one.
TEST_F(GrowthFundScreensTest, ShortContentScrollsToItsStart) {
    // Two rows fit into the viewport with room to spare, so there is nothing to scroll.
    config->GrowthFundStageCollection->dataGroups[0] = FundStage(0, IAPCategory::GrowthFundStage1, 1, 2);
    UIGrowthFundStage* screen = OpenStage();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->rowViews().size(), 2u);
    // The second row, not the first: even a row away from the start gives the start position when
    // the content is short.
    const auto& row = *screen->rowViews()[1]->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(screen->GetNormalizedPositionToCenter(row), 1.0f);
    // Turns the same list horizontal, where the start is the left end at 0, unlike the top of a
    // vertical list at 1.
    screen->scrollRect->SetVertical(false);
    screen->scrollRect->SetHorizontal(true);
    EXPECT_FLOAT_EQ(screen->GetNormalizedPositionToCenter(row), 0.0f);
}

// The entry popup's one card: the fund's name, progress (3 of 10 at LevelDisplay 4) and red dot; pressing
// it closes the popup and opens the stage screen; a locked fund's card does nothing.
TEST_F(GrowthFundScreensTest, TheEntryPopupsCardOpensTheFundUnlessItIsLocked) {
    layers->ShowPopupGrowthFund();
    host.Step(kFundScreenFrames);
    auto* popup = dynamic_cast<UIPopupGrowthFund*>(layers->GetLayerBase(LayerType::PopupGrowthFund));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->cards().size(), 1u);
    GrowthFundView& card = *popup->cards()[0];
    EXPECT_EQ(card.textName->text(), "Fund 1");
    EXPECT_EQ(card.textProgress->text(), "3/10");
    EXPECT_TRUE(Shown(card.objectNotify));
    EXPECT_TRUE(card.buttonShowFund->interactable());

    // Locks the fund under an open popup; the card is refreshed by hand because changing the list
    // announces nothing.
    DataManager::PlayerData->UnlockedProgressionLayers->clear();
    card.Refresh();
    EXPECT_FALSE(card.buttonShowFund->interactable());
    // Calls the handler directly, past the button that is already off, so the card's own check for
    // the lock is what gets tested.
    card.OnClickShowFund();
    host.Step(kFundScreenFrames);
    EXPECT_TRUE(popup->IsActive()) << "a locked fund's card does nothing";

    DataManager::PlayerData->UnlockedProgressionLayers->push_back(LayerType::PopupGrowthFundStage);
    card.Refresh();
    // Unlocked again, and now through the button: one press has to close this popup and open the
    // stage screen.
    card.buttonShowFund->Press();
    host.Step(kFundScreenFrames);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(layers->GetLayerBase(LayerType::PopupGrowthFundStage)->IsActive());
}

// The menu button follows the unlock, not the purchase.
TEST_F(GrowthFundScreensTest, TheMenuButtonStaysAfterThePurchase) {
    engine::GameObject* object = engine::GameObject::Create("GrowthFundButton");
    // Kept inactive while the components are added, so the menu button's enabling runs with the
    // engine button already on the object.
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    auto* button = object->AddComponent<MMGrowthFundStage>();
    object->SetActive(true);
    EXPECT_TRUE(MMGrowthFundStage::HasUnlockedFund());
    EXPECT_TRUE(object->activeSelf());
    Buy(IAPCategory::GrowthFundStage1);
    // The menu state is announced again after the purchase, so the button decides afresh whether
    // to show and must stay.
    GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    EXPECT_TRUE(object->activeSelf());
    // Without the unlock the same decision has to hide the object, even though the purchase is
    // still recorded.
    DataManager::PlayerData->UnlockedProgressionLayers->clear();
    button->OnGameStateChanged(GameState::MainMenu);
    EXPECT_FALSE(MMGrowthFundStage::HasUnlockedFund());
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace game
