// When the deluxe starter pack's popup opens by itself: the sales popup and the claim popup.
#include "shop/deluxe_starter_pack/deluxe_starter_pack_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/game_state_manager.h"
#include "engine/scene/game_object.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_fixture.h"
#include "support/counting_layers.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using Rules = DeluxeStarterPackRules;
using Service = DeluxeStarterPackService;
// Upper limit for each wait; stepping stops sooner once the layer queue is idle.
constexpr int kPopupFrames = 120;

// The main menu on top of a layer manager, the hero layer unlocked and the service started.
class DeluxeStarterPackRulesTest : public testing::DeluxeStarterPackTest {
protected:
    // The layer is unlocked and the main menu is on screen before the service starts. The
    // catalogue can be used here because its member initializer runs before this body.
    DeluxeStarterPackRulesTest() {
        Data().UnlockedProgressionLayers->push_back(LayerType::HeroLayer);
        engine::GameObject* root = engine::GameObject::Create("root");
        root->AddComponent<GameStateManager>()->SetGameState(GameState::MainMenu);
        layers = root->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->ShowMainMenuLayer();
        host_.Step(3);
        Service::Init();
    }
    // Runs before the base destructor, so the service stops while the product lookup and the
    // configuration are still in place.
    ~DeluxeStarterPackRulesTest() override { Service::Dispose(); }

    // Counts shows over the whole test, which reveals a second showing that a look at the current
    // layers would miss.
    int PopupShows() { return catalogue->Shows(LayerType::PopupDeluxeStarterPack); }
    // Steps until the queue is idle; true when the pack's popup then shows.
    bool PopupShowing() {
        // The result of the wait is not used: if the frames run out, the answer is simply what
        // shows at that moment.
        host_.StepUntil([this] { return !layers->IsShowing(); }, kPopupFrames);
        return layers->GetShowingLayerTypes().contains(LayerType::PopupDeluxeStarterPack);
    }
    // The closed group is told the frame after.
    void ClosePopup() {
        // Closes the topmost group, whichever it is. The two steps let the close be reported
        // before the queue is waited for.
        layers->CloseLastLayerGroup();
        host_.Step(2);
        host_.StepUntil([this] { return !layers->IsShowing(); }, kPopupFrames);
    }
    static void Tab(BottomBarTabType tab) { GameEventBus::SetBottomBarTabActive.Invoke(tab, false); }

    std::shared_ptr<testing::CountingLayerCatalogue> catalogue =
        std::make_shared<testing::CountingLayerCatalogue>(std::vector<LayerType>{
            LayerType::MainMenuLayer, LayerType::PopupDeluxeStarterPack, LayerType::PopupRatingLayer});
    LayerManager* layers = nullptr;
};

TEST_F(DeluxeStarterPackRulesTest, TheSalesPopupOpensOncePerLaunchForTheArmedAppLaunch) {
    EXPECT_FALSE(Rules::TryToShow()) << "nothing armed";
    // Arming shows nothing by itself. The next TryToShow without an argument takes the trigger, so
    // a further call finds none.
    Rules::Arm(Rules::Trigger::AppLaunch);
    EXPECT_TRUE(Rules::TryToShow());
    EXPECT_TRUE(PopupShowing());
    EXPECT_TRUE(Data().DeluxeStarterPackShownAfterGame);
    EXPECT_TRUE(SavedRecord()->DeluxeStarterPackShownAfterGame) << "the shown flag is saved";
    ClosePopup();

    EXPECT_FALSE(Rules::TryToShow()) << "the trigger was taken";
    // Armed again, so this refusal comes from the launch having had its popup, not from a missing
    // trigger.
    Rules::Arm(Rules::Trigger::AppLaunch);
    EXPECT_FALSE(Rules::TryToShow()) << "once per launch";
    EXPECT_EQ(PopupShows(), 1);
}

// Each flag puts one obstacle in the way; with none set, the pack is on offer.
struct OfferCase {
    const char* name;
    bool heroLocked;
    bool purchased;
    bool noSchedule;
    bool noProduct;
    bool popupOnTop;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class DeluxeStarterPackOfferTest : public DeluxeStarterPackRulesTest,
                                   public ::testing::WithParamInterface<OfferCase> {};

TEST_P(DeluxeStarterPackOfferTest, TheSalesPopupNeedsThePackOnOfferAndTheMainMenuOnTop) {
    const OfferCase& row = GetParam();
    // The service was started in the fixture's constructor, so these changes come after Init and
    // the rule has to read the current state when it is called.
    if (row.heroLocked) Data().UnlockedProgressionLayers->clear();
    if (row.purchased) Data().TransactionDataList->push_back(testing::PurchaseOf(testing::kDeluxeProduct));
    if (row.noSchedule) holder_->DeluxeStarterPackCollection->dataGroups.clear();
    if (row.noProduct) GameEventBus::GetIAPProductByCategory = {};
    if (row.popupOnTop) {
        layers->ShowPopupRatingLayer();
        // Waits until the rating popup is really on top, so the refusal is not due to a busy
        // queue.
        host_.StepUntil([this] { return !layers->IsShowing(); }, kPopupFrames);
    }
    // A popup on top does not take the pack off offer; it just keeps the sales popup from opening.
    // That is why it is missing here and enters at shows.
    const bool offered = !row.heroLocked && !row.purchased && !row.noSchedule && !row.noProduct;
    EXPECT_EQ(Rules::CanOffer(), offered);
    const bool shows = offered && !row.popupOnTop;
    // Passing the trigger directly needs no Arm before it.
    EXPECT_EQ(Rules::TryToShow(Rules::Trigger::AppLaunch), shows);
    EXPECT_EQ(PopupShowing(), shows);
    EXPECT_EQ(Data().DeluxeStarterPackShownAfterGame, shows);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeluxeStarterPackOfferTest,
                         ::testing::Values(OfferCase{"OnOffer", false, false, false, false, false},
                                           OfferCase{"HeroLayerLocked", true, false, false, false, false},
                                           OfferCase{"Purchased", false, true, false, false, false},
                                           OfferCase{"NoSchedule", false, false, true, false, false},
                                           OfferCase{"NoProduct", false, false, false, true, false},
                                           OfferCase{"AnotherPopupOnTop", false, false, false, false, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DeluxeStarterPackRulesTest, AReturnFromTheHeroTabToHomeShowsTheSalesPopupOnceInALife) {
    // Coming home from the shop does not count; the tab left must be the hero tab.
    Tab(BottomBarTabType::Shop);
    Tab(BottomBarTabType::Home);
    EXPECT_FALSE(PopupShowing()) << "not from the hero tab";

    Tab(BottomBarTabType::Hero);
    Tab(BottomBarTabType::Home);
    EXPECT_TRUE(PopupShowing());
    ClosePopup();
    EXPECT_TRUE(Data().DeluxeStarterPackShownAfterGame);

    Tab(BottomBarTabType::Hero);
    Tab(BottomBarTabType::Home);
    EXPECT_FALSE(PopupShowing());
    // Calling the rule directly is refused as well, so the limit lies in the rule and not in the
    // way tabs are followed.
    EXPECT_FALSE(Rules::TryToShow(Rules::Trigger::HeroReturn));
    EXPECT_EQ(PopupShows(), 1);
}

// Both triggers share the shown flag: a show at app launch uses up the single hero return show
// too.
TEST_F(DeluxeStarterPackRulesTest, AnAppLaunchShowAlsoEndsTheHeroReturnOne) {
    Rules::Arm(Rules::Trigger::AppLaunch);
    ASSERT_TRUE(Rules::TryToShow());
    ASSERT_TRUE(PopupShowing());
    ClosePopup();
    Tab(BottomBarTabType::Hero);
    Tab(BottomBarTabType::Home);
    EXPECT_FALSE(PopupShowing());
    EXPECT_EQ(PopupShows(), 1);
}

TEST_F(DeluxeStarterPackRulesTest, AfterDisposeTheTabsAreNotFollowed) {
    // The fixture's destructor disposes again, so Dispose has to tolerate a second call.
    Service::Dispose();
    Tab(BottomBarTabType::Hero);
    Tab(BottomBarTabType::Home);
    EXPECT_FALSE(PopupShowing());
}

// The pointer is taken by value, so the coroutine holds its own share of the answer while it is
// suspended. The answer stays empty until the rule has completed.
engine::Task<> AnswerInto(std::shared_ptr<std::optional<bool>> answer) {
    engine::Task<bool> rule = Rules::TryShowClaimableAsync();
    const bool shown = co_await std::move(rule);
    *answer = shown;
}

// Runs the claim rule; its answer once it has completed, none while it waits.
class ClaimRun {
public:
    ClaimRun() : task_(AnswerInto(answer_)) {}
    std::optional<bool> Answer() const { return *answer_; }

private:
    // Must stay declared before task_: members are initialised in declaration order, and the
    // constructor passes answer_ to the coroutine.
    std::shared_ptr<std::optional<bool>> answer_ = std::make_shared<std::optional<bool>>();
    engine::Task<> task_;
};

struct ClaimCase {
    const char* name;
    bool purchased;
    // Bits of the days claimed; the clock is on day 3.
    int32_t claimedMask;
    bool opens;
};

class DeluxeStarterPackClaimPopupTest : public DeluxeStarterPackRulesTest,
                                        public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(DeluxeStarterPackClaimPopupTest, TheClaimPopupOpensOnlyWhenTodaysDayIsClaimable) {
    const ClaimCase& row = GetParam();
    if (row.purchased) {
        Data().TransactionDataList->push_back(testing::PurchaseOf(testing::kDeluxeProduct));
        // Bought on day 0, so with the clock at index 2 below it is the third day, whose bit is
        // 0b100.
        Data().DeluxeStarterPackPurchaseDay = DayStart(0);
        Data().DeluxeStarterPackClaimedMask = row.claimedMask;
        // Derived from the mask so that the two stay in step: 0b011 gives 2 claimed days.
        Data().DeluxeStarterPackClaimedDays = Service::CountBits(row.claimedMask);
    }
    SetNow(2, 10, 0);
    ClaimRun run;
    if (!row.opens) {
        // No frame has been stepped since the run began, so the refusal must come without waiting.
        EXPECT_EQ(run.Answer(), false) << "answers at once";
        EXPECT_FALSE(PopupShowing());
        return;
    }
    EXPECT_TRUE(PopupShowing());
    EXPECT_EQ(run.Answer(), std::nullopt) << "waits for the popup's group to close";
    // Puts a second group over the claim popup. The first close removes this one and must leave
    // the rule waiting; the second close removes the claim popup and ends the wait with true.
    layers->ShowPopupRatingLayer();
    host_.StepUntil([this] { return !layers->IsShowing(); }, kPopupFrames);
    ClosePopup();
    EXPECT_EQ(run.Answer(), std::nullopt) << "another group closing does not end the wait";
    ClosePopup();
    EXPECT_EQ(run.Answer(), true);
}

// Today's bit alone decides. With 0b011 days 1 and 2 are claimed and day 3 is open, so the popup
// shows. With 0b100 day 3 is claimed and it stays closed, although days 1 and 2 are still
// unclaimed.
INSTANTIATE_TEST_SUITE_P(Cases, DeluxeStarterPackClaimPopupTest,
                         ::testing::Values(ClaimCase{"NotPurchased", false, 0, false},
                                           ClaimCase{"NothingClaimed", true, 0, true},
                                           ClaimCase{"EarlierDaysClaimed", true, 0b011, true},
                                           ClaimCase{"TodayClaimedAnEarlierDayNot", true, 0b100, false},
                                           ClaimCase{"AllUnlockedDaysClaimed", true, 0b111, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DeluxeStarterPackRulesTest, TheClaimPopupWaitsForTheMainMenuOnTop) {
    Data().TransactionDataList->push_back(testing::PurchaseOf(testing::kDeluxeProduct));
    // No frame is stepped before the rule runs, so the rating popup is still queued; that alone
    // must be enough for a refusal.
    layers->ShowPopupRatingLayer();
    ClaimRun run;
    EXPECT_EQ(run.Answer(), false) << "a group waiting in the queue";
    EXPECT_FALSE(PopupShowing());
}

}  // namespace
}  // namespace game
