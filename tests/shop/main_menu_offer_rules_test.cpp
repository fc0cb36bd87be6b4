// Index: the fixture (a main menu with every offer popup, scripted feature rules that note when they are
// asked and whether the menu was on top then); the series in order, for a launch and a return; the
// awaited layer and re-arming; popups that cannot open.
#include "shop/main_menu_offer_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "engine/scene/destroy.h"
#include "engine/tasks/frame_waits.h"
#include "engine/test_host.h"
#include "events/fortune/fortune_runtime.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// A popup whose set-up fails, so the layer manager drops its request.
class FailingSetUpLayer : public LayerBase {
public:
    using LayerBase::LayerBase;
    void InitData() override { throw std::runtime_error("set-up failed"); }
};

// Which scripted rules open their popup; the others decline.
struct Opening {
    // cardPass opens PopupDailyGift, and deluxeClaim opens PopupDeluxeStarterPack, the same layer
    // as deluxe, so a script with both deluxe flags set closes that type twice.
    bool cardPass = false;
    bool deluxeClaim = false;
    bool starter = false;
    bool stage = false;
    bool piggyBank = false;
    bool growthFund = false;
    bool deluxe = false;
};

// A popup group of the one layer.
void ShowPopup(LayerManager& layers, LayerType popup) {
    auto group = std::make_shared<ShowLayerGroupData>();
    group->LayerGroupType = LayerGroupType::Popup;
    group->AddLayer(popup);
    layers.ShowGroupLayerAsync(group);
}

// The seven values go to the fields by position. A flag added to Opening without a value here
// keeps its default of false, and its rule would decline in the test that wants each popup to
// open.
Opening Everything() {
    return {true, true, true, true, true, true, true};
}

// The scripted rules write to asked and the closing helper writes to closed; a test runs the
// series and compares the two lists. Rules is static, so SetUp installs the declining script for
// each test, and a test that wants popups calls Script again before it starts the series.
class MainMenuOfferSeriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue_ = std::make_shared<testing::LayerCatalogue>();
        // PopupGrowthFund is not among the types added by hand. The last test needs that: it shows
        // a popup for which there is no layer.
        std::vector<LayerType> plain = LayerManager::MainMenuLayerTypes();
        plain.insert(plain.end(), {LayerType::PopupDailyGift, LayerType::PopupRemoveAdsMainmenu,
                                   LayerType::PopupStageOfferMainMenu, LayerType::PopupPiggyBankEnergy,
                                   LayerType::PopupGrowthFundStage, LayerType::GemLayer,
                                   LayerType::PopupDeluxeStarterPack});
        for (LayerType layerType : plain) AddPlain(layerType);
        AddPlain(LayerType::PopupStarterPackMainMenu);
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue_;
        layers->ShowMainMenuLayer();
        host.Step(4);
        ASSERT_TRUE(layers->IsTopLayer(LayerType::MainMenuLayer));
        Script(Opening{});
        // The fortune step goes through the linked Initialize, not through Rules. It notes itself
        // and returns false, and the series then still asks for the fortune banner.
        FortuneRuntime::Link({.Initialize =
                                  [this] {
                                      Ask("fortune");
                                      return false;
                                  },
                              .Clear = {},
                              .IsActive = {}});
    }
    void TearDown() override { FortuneRuntime::Link(savedFortuneLinks_); }

    // Read while the fixture is constructed, before SetUp links its own Initialize, so TearDown
    // can put back what was linked before. Left linked, the lambda would keep a pointer to a
    // fixture that is gone.
    FortuneRuntime::Links savedFortuneLinks_ = FortuneRuntime::CurrentLinks();

    // The starter pack's main-menu popup now fails its set-up.
    void AddFailingStarterPopup() {
        catalogue_->Add(LayerType::PopupStarterPackMainMenu, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<FailingSetUpLayer>(type);
        });
    }

    void AddPlain(LayerType layerType) {
        catalogue_->Add(layerType, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
    }

    // Notes the rule, marked when something covered the menu or was queued as it was asked.
    void Ask(const std::string& rule) {
        // The suffix makes a badly timed question fail a plain comparison of the lists: a stage
        // rule asked under an open popup is noted as "stage (menu covered)", which differs from
        // the expected "stage".
        asked.push_back(layers->IsTopLayer(LayerType::MainMenuLayer) ? rule : rule + " (menu covered)");
    }

    // Plays a rule that the series awaits: it finishes only once its popup has come and gone. The
    // name is taken by value because the coroutine can outlive the caller's temporary string.
    engine::Task<bool> ScriptedClaim(std::string rule, bool opens, LayerType popup) {
        Ask(rule);
        if (!opens) co_return false;
        ShowPopup(*layers, popup);
        std::function<bool()> shown = [this, popup] {
            return layers->GetShowingLayerTypes().contains(popup);
        };
        // The popup may not be showing yet when it has just been requested, so waiting only for
        // its absence could end the claim at once.
        co_await engine::WaitUntil(std::move(shown));
        std::function<bool()> gone = [this, popup] {
            return !layers->GetShowingLayerTypes().contains(popup);
        };
        co_await engine::WaitUntil(std::move(gone));
        co_return true;
    }

    // Each lambda copies opening, so the flags outlive this call, and captures this to reach asked
    // and layers. Calling Script again replaces each rule set here, so nothing of an earlier
    // script is left among them.
    void Script(Opening opening) {
        MainMenuOfferRules::FeatureRules& rules = MainMenuOfferRules::Rules;
        // This rule and ArmDeluxe write to asked directly instead of through Ask, so they do not
        // look at the menu and work even without a layer manager.
        rules.SkipGrowthFundStage = [this] { asked.push_back("skip growth fund"); };
        rules.ArmDeluxe = [this](bool isAppLaunch) {
            asked.push_back(isAppLaunch ? "arm deluxe at launch" : "arm deluxe for nothing");
        };
        // The two claims return a task that ends after their popup has closed. The rules below
        // them return a bool at once, so for those the series has to wait for the close itself.
        rules.ClaimCardPassDailyRewards = [this, opening] {
            return ScriptedClaim("card pass", opening.cardPass, LayerType::PopupDailyGift);
        };
        rules.ShowDeluxeClaimable = [this, opening] {
            return ScriptedClaim("deluxe claim", opening.deluxeClaim, LayerType::PopupDeluxeStarterPack);
        };
        rules.ShowStarterPack = [this, opening](bool requireShownBefore) {
            Ask(requireShownBefore ? "starter (shown before)" : "starter");
            // The question is noted before the popup is requested; after the request the queue
            // would be busy and the entry would be marked as covered.
            if (opening.starter) layers->ShowPopupStarterPackMainmenu();
            return opening.starter;
        };
        rules.ShowStageOffer = [this, opening] {
            Ask("stage");
            if (opening.stage) layers->ShowPopupStageOfferMainmenu();
            return opening.stage;
        };
        rules.ShowPiggyBank = [this, opening] {
            Ask("piggy bank");
            if (opening.piggyBank) layers->ShowPopupPiggyBankEnergy();
            return opening.piggyBank;
        };
        rules.ShowGrowthFund = [this, opening] {
            Ask("growth fund");
            if (opening.growthFund) layers->ShowPopupGrowthFundStage();
            return opening.growthFund;
        };
        rules.ShowDeluxe = [this, opening] {
            Ask("deluxe");
            if (opening.deluxe) layers->ShowPopupDeluxeStarterPack();
            return opening.deluxe;
        };
        rules.ShowFortuneBanner = [this] {
            Ask("fortune banner");
            return false;
        };
    }

    // The player closes each popup a few frames after it shows, until the fortune banner's step was asked.
    void CloseEachPopupUntilTheEnd() {
        // While the queue is busy or the menu is on top there is nothing to close, and the only
        // question is whether the last entry is the fortune banner's. Otherwise a popup is on top:
        // it is recorded and closed, and the wait goes on. With only the starter rule opening,
        // that is one close, then idle frames until the banner is asked.
        const bool ended = host.StepUntil(
            [this] {
                // A prefix match also accepts the entry with the covered mark, so a mistimed last
                // step ends the wait and fails in the list comparison, not in the timeout.
                const bool fortuneAsked = !asked.empty() && asked.back().starts_with("fortune banner");
                if (layers->IsShowing() || layers->IsTopLayer(LayerType::MainMenuLayer)) return fortuneAsked;
                closed.push_back(layers->TopLayerGroup()->LayerTypes.front());
                layers->CloseLastLayerGroup();
                return false;
            },
            600);
        // A fatal failure here leaves only this helper; the calling test goes on, and its list
        // comparisons still print how far the series came.
        ASSERT_TRUE(ended) << "the series did not reach its end";
        // The extra frames give a rule that is wrongly asked a second time the chance to land in
        // asked.
        host.Step(5);
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
    std::vector<std::string> asked;
    std::vector<LayerType> closed;

private:
    std::shared_ptr<testing::LayerCatalogue> catalogue_;
};

TEST_F(MainMenuOfferSeriesTest, AtLaunchEveryPopupOpensInTurnAfterThePreviousClosed) {
    Script(Everything());
    MainMenuOfferRules::TryToShowWhenMainMenuReady(true);
    CloseEachPopupUntilTheEnd();
    const std::vector<std::string> order{"skip growth fund",
                                         "arm deluxe at launch",
                                         "card pass",
                                         "deluxe claim",
                                         "starter (shown before)",
                                         "stage",
                                         "piggy bank",
                                         "growth fund",
                                         "deluxe",
                                         "fortune",
                                         "fortune banner"};
    EXPECT_EQ(asked, order) << "each rule is asked once, with the menu on top and the queue idle";
    const std::vector<LayerType> popups{
        LayerType::PopupDailyGift,           LayerType::PopupDeluxeStarterPack,
        LayerType::PopupStarterPackMainMenu, LayerType::PopupStageOfferMainMenu,
        LayerType::PopupPiggyBankEnergy,     LayerType::PopupGrowthFundStage,
        LayerType::PopupDeluxeStarterPack};
    EXPECT_EQ(closed, popups);
}

// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. asked and popups are the whole expected lists, in order.
struct SeriesCase {
    const char* name;
    bool isAppLaunch;
    Opening opening;
    std::vector<std::string> asked;
    std::vector<LayerType> popups;
};

class MainMenuOfferSeriesCases : public MainMenuOfferSeriesTest,
                                 public ::testing::WithParamInterface<SeriesCase> {};

// Across the rows asked depends on isAppLaunch alone, eleven entries for a launch and ten for a
// return, while opening decides popups. A rule that opens its popup must therefore neither stop
// nor repeat the rules after it.
TEST_P(MainMenuOfferSeriesCases, AsksTheRulesInOrderAndOpensOnlyWhatTheyAllow) {
    const SeriesCase& row = GetParam();
    Script(row.opening);
    MainMenuOfferRules::TryToShowWhenMainMenuReady(row.isAppLaunch);
    CloseEachPopupUntilTheEnd();
    EXPECT_EQ(asked, row.asked);
    EXPECT_EQ(closed, row.popups);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MainMenuOfferSeriesCases,
    ::testing::Values(
        SeriesCase{"LaunchWithEveryRuleDeclining",
                   true,
                   {},
                   {"skip growth fund", "arm deluxe at launch", "card pass", "deluxe claim",
                    "starter (shown before)", "stage", "piggy bank", "growth fund", "deluxe", "fortune",
                    "fortune banner"},
                   {}},
        // A return neither skips the growth fund nor arms the deluxe offer's launch trigger.
        SeriesCase{"ReturnWithEveryRuleDeclining",
                   false,
                   {},
                   {"arm deluxe for nothing", "card pass", "deluxe claim", "starter", "stage", "piggy bank",
                    "growth fund", "deluxe", "fortune", "fortune banner"},
                   {}},
        // The stage offer is asked again once the starter pack's popup has gone, and opens then.
        SeriesCase{"StarterThenStage",
                   false,
                   {.starter = true, .stage = true},
                   {"arm deluxe for nothing", "card pass", "deluxe claim", "starter", "stage", "piggy bank",
                    "growth fund", "deluxe", "fortune", "fortune banner"},
                   {LayerType::PopupStarterPackMainMenu, LayerType::PopupStageOfferMainMenu}},
        SeriesCase{"StageWithoutStarter",
                   true,
                   {.stage = true, .growthFund = true},
                   {"skip growth fund", "arm deluxe at launch", "card pass", "deluxe claim",
                    "starter (shown before)", "stage", "piggy bank", "growth fund", "deluxe", "fortune",
                    "fortune banner"},
                   {LayerType::PopupStageOfferMainMenu, LayerType::PopupGrowthFundStage}},
        SeriesCase{"ClaimsOnly",
                   true,
                   {.cardPass = true, .deluxeClaim = true},
                   {"skip growth fund", "arm deluxe at launch", "card pass", "deluxe claim",
                    "starter (shown before)", "stage", "piggy bank", "growth fund", "deluxe", "fortune",
                    "fortune banner"},
                   {LayerType::PopupDailyGift, LayerType::PopupDeluxeStarterPack}}),
    [](const ::testing::TestParamInfo<SeriesCase>& row) { return row.param.name; });

// Without a layer manager the series ends at its first wait.
TEST_F(MainMenuOfferSeriesTest, WithoutALayerManagerTheSeriesEndsAtItsFirstWait) {
    // The manager has to be gone before the series starts, hence the frames after Destroy. The two
    // entries expected below come from the lambdas that do not use layers; a rule that goes
    // through Ask would read the destroyed manager.
    engine::Destroy(layers->gameObject());
    host.Step(2);
    MainMenuOfferRules::TryToShowWhenMainMenuReady(true);
    host.Step(10);
    EXPECT_EQ(asked, (std::vector<std::string>{"skip growth fund", "arm deluxe at launch"}));
}

// Re-arming before the close replaces the awaited layer: only the starter popup's close goes on, once.
TEST_F(MainMenuOfferSeriesTest, ReArmingReplacesTheAwaitedLayerAndItsCloseContinuesOnce) {
    MainMenuOfferRules::ShowStageOfferAfterPopupClosed(LayerType::PopupRemoveAdsMainmenu);
    MainMenuOfferRules::ShowStageOfferAfterPopupClosed(LayerType::PopupStarterPackMainMenu);
    ShowPopup(*layers, LayerType::PopupRemoveAdsMainmenu);
    host.Step(4);
    layers->CloseLastLayerGroup();
    host.Step(5);
    EXPECT_TRUE(asked.empty()) << "a group without the awaited layer closed";

    // The second round closes the same layer again with nothing awaited: six entries stay six,
    // where a wait that was not cleared would give twelve.
    for (int round = 0; round < 2; ++round) {
        ShowPopup(*layers, LayerType::PopupStarterPackMainMenu);
        host.Step(4);
        layers->CloseLastLayerGroup();
        host.Step(5);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"stage", "piggy bank", "growth fund", "deluxe", "fortune",
                                               "fortune banner"}));
}

// A popup whose request the layer manager drops never closes; the series goes on as if it had.
TEST_F(MainMenuOfferSeriesTest, APopupWhoseRequestIsDroppedCountsAsClosed) {
    AddFailingStarterPopup();
    Opening opening;
    // The rule still returns true, so the series is told of a popup that never appears. The
    // entries after "starter" show that it went on regardless, and the empty closed list shows
    // that nothing came on top.
    opening.starter = true;
    Script(opening);
    MainMenuOfferRules::TryToShowWhenMainMenuReady(false);
    CloseEachPopupUntilTheEnd();
    EXPECT_EQ(asked, (std::vector<std::string>{"arm deluxe for nothing", "card pass", "deluxe claim",
                                               "starter", "stage", "piggy bank", "growth fund", "deluxe",
                                               "fortune", "fortune banner"}));
    EXPECT_TRUE(closed.empty());
}

// A popup without layer or template shows nothing that could close; the series goes on as if it closed.
TEST_F(MainMenuOfferSeriesTest, APopupWithoutItsLayerCountsAsClosed) {
    MainMenuOfferRules::ShowDeluxeAfterPopupClosed(LayerType::PopupGrowthFund);
    layers->ShowPopupGrowthFund();
    ASSERT_TRUE(host.StepUntil([this] { return !asked.empty(); }, 30));
    host.Step(10);
    EXPECT_EQ(asked, (std::vector<std::string>{"deluxe (menu covered)"}))
        << "the deluxe step ran; the empty group still covers the menu, so the fortune step ends early";
}

}  // namespace
}  // namespace game
