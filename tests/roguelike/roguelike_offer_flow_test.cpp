// The level-up offer flow, in sections: the scripted offers and the recording popup; the fixture; level-up
// offers (their queue, the in-run settings, the layer manager's group, refusals, offers short of three
// cards); pre-run rounds; disabling the logic and resuming only from Pause; the fallback choice; ad counts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "roguelike/roguelike_offer_popup.h"
#include "roguelike/roguelike_offer_system.h"
#include "roguelike/roguelike_system.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"
#include "skills/framework/base_abilities.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// A flat 5 makes each applied card easy to read off the stat: DamagePunch 10 becomes 15 after one
// and 20 after two.
StatUpgradeInfor FlowStatUpgrade(StatsType stat) {
    StatUpgradeInfor upgrade;
    upgrade.StatsType = stat;
    upgrade.FormulaType = StatFormulaType::AddFlat;
    upgrade.Value = 5;
    return upgrade;
}

// Offers as the test scripts them: cardCount damage cards each, the picks asked for logged.
class ScriptedOfferSystem : public RoguelikeOfferSystem {
public:
    // The request is logged before any card is built, so an offer that is then refused for its
    // card count still leaves a trace in picksAsked.
    std::vector<RoguelikeCard> GenerateOffer(PlayerControl& hero, int picksPerOffer) override {
        picksAsked.push_back(picksPerOffer);
        std::vector<RoguelikeCard> cards;
        for (int card = 0; card < cardCount; ++card)
            cards.emplace_back(
                HeroStatCardData(FlowStatUpgrade(StatsType::DamagePunch), hero.GetCombatStats()));
        return cards;
    }

    // Three is the only count the offer system passes on to the popup; tests set another one to
    // make an offer unusable.
    int cardCount = 3;
    std::vector<int> picksAsked;
};

// One SetupOffer call without its cards. Pre-run rounds are numbered from 1, as in {2, 1, 5} for
// two picks in the first of five rounds; a level-up offer has 0 for both round fields.
struct ShownOffer {
    int picks;
    int round;
    int totalRounds;
    bool operator==(const ShownOffer&) const = default;
};

// Held through a shared_ptr by the test and the popups alike, so the counts can still be read
// after a popup was destroyed in the middle of an offer.
struct OfferPopupLog {
    std::vector<ShownOffer> offers;
    int cancels = 0;
    int layerShows = 0;
};

// What the popup was asked, into a log a test keeps; the active instance from its making on.
class RecordingOfferPopup : public RoguelikeOfferPopup {
public:
    // Tests hand the offer system no pointer to the popup; making this the active instance is what
    // lets the system reach it.
    explicit RecordingOfferPopup(std::shared_ptr<OfferPopupLog> popupLog) : log(std::move(popupLog)) {
        BecomeActiveInstance();
    }

    void SetupOffer(const std::vector<RoguelikeCard>& cards, int picksPerOffer, int roundNumber,
                    int totalRounds) override {
        // Runs on each showing, in whichever test: an offer of any other size must be stopped
        // before it gets here.
        EXPECT_EQ(cards.size(), 3u);
        log->offers.push_back({picksPerOffer, roundNumber, totalRounds});
    }
    // Only counts. It neither resumes the run nor reports a close, so a test that cancels must not
    // expect the run to move on by itself.
    void CancelOffer() override { ++log->cancels; }
    // True from the first SetupOffer on, because nothing here takes entries out of the log again.
    // A second popup made on a log that already has entries reports an active offer from the
    // start.
    bool HasActiveOffer() const override { return !log->offers.empty(); }
    void RequestCardSelection(int /*selectedIndex*/) override {}
    int PicksPerOffer() const override { return 1; }
    int CurrentPicksCount() const override { return 0; }
    bool IsReadyForSelection() const override { return HasActiveOffer(); }
    const std::vector<RoguelikeCard>& CurrentOfferCards() const override { return noCards; }
    std::set<int> GetPickedIndicesSet() const override { return {}; }
    bool IsActiveInScene() const override { return true; }

    std::shared_ptr<OfferPopupLog> log;
    // A member rather than a local, because CurrentOfferCards returns a reference that must
    // outlive the call.
    std::vector<RoguelikeCard> noCards;
};

// The same popup as a layer; a copy (the layer manager's instance of a template) shares the log.
class RecordingOfferPopupLayer : public LayerBase, public RecordingOfferPopup {
public:
    RecordingOfferPopupLayer(LayerType layerType, std::shared_ptr<OfferPopupLog> popupLog)
        : LayerBase(layerType), RecordingOfferPopup(std::move(popupLog)) {}
    // Written out so that the copy goes through the recording popup's ordinary constructor: it
    // becomes the active instance in place of the template and writes to the log the test reads.
    RecordingOfferPopupLayer(const RecordingOfferPopupLayer& other)
        : LayerBase(other), RecordingOfferPopup(other.log) {}

    // The base shows the layer first; the count then tells a real showing of the layer from a mere
    // SetupOffer call.
    void ShowLayerAsync() override {
        LayerBase::ShowLayerAsync();
        ++log->layerShows;
    }
};

// Differs from the recording mode in one answer, which isolates the run mode's say in whether
// level-ups count.
class NoProgressionRunMode : public testing::RecordingRunMode {
public:
    using RecordingRunMode::RecordingRunMode;
    bool AllowsCombatProgression() override { return false; }
};

// A looping run with its hero and the offer system on scripted offers; no layer manager unless a test
// makes one.
class OfferFlowTest : public ::testing::Test {
public:
    // Brings the run to Loop, the state in which level-ups are accepted, and swaps in the scripted
    // offers before any test can raise a level.
    OfferFlowTest() {
        engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
        manager->ChangeState(GameplayState::Ready);
        // Entering Ready may already have carried the run on to Loop, so the second change is made
        // only if it is still needed.
        if (manager->CurrentState() != GameplayState::Loop) manager->ChangeState(GameplayState::Loop);
        offers = engine::GameObject::Create("offers")->AddComponent<RoguelikeSystem>();
        offers->offerSystem = scripted;
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        // The baseline for the stat checks: a damage card takes DamagePunch from 10 to 15, a range
        // card takes RangePunch from 2 to 7.
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .RatePunch = 1, .Health = 100});
    }

    // The hero's level-up sequence ends with the run paused, then raises the level.
    void LevelUp(int level) {
        // The pause has to come before the event: offers are shown over a paused run, and the ways
        // back to Loop that these tests check start from Pause.
        manager->PauseGameplay();
        GameEventManager::OnPlayerLevelUpShockwaveFinished.Invoke(level);
    }
    // What the popup does when the player is done.
    void CloseOffer() {
        // The run goes back to Loop before the offer system hears of the close, so a queued
        // level-up finds the run ready for the next offer.
        manager->ResumeGameplayFromRoguelikeOffer();
        offers->NotifyOfferClosed();
    }
    // A layer manager whose templates hold the in-run settings and the offer popup layer.
    LayerManager* MakeLayerManager() {
        catalogue->Add(LayerType::SettingIngameLayer, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
        // Captures the fixture to hand the layer its log, so instances made by the layer manager
        // record in the same place as popups a test makes itself.
        catalogue->Add(LayerType::PopupRogueLikeLayer, [this](engine::GameObject& object, LayerType type) {
            return object.AddComponent<RecordingOfferPopupLayer>(type, popupLog);
        });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        auto* layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        return layers;
    }

    // Declared first, and so constructed before the fixture's constructor body creates its game
    // objects.
    engine::TestHost host;
    std::vector<std::string> runLog;
    // These three point at components that belong to their game objects; the fixture does not
    // delete them.
    GameplayManager* manager = nullptr;
    RoguelikeSystem* offers = nullptr;
    PlayerControl* hero = nullptr;
    std::shared_ptr<ScriptedOfferSystem> scripted = std::make_shared<ScriptedOfferSystem>();
    std::shared_ptr<OfferPopupLog> popupLog = std::make_shared<OfferPopupLog>();
    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
};

// One pick and no round numbering, which is how a level-up offer differs from a pre-run round in
// the log.
constexpr ShownOffer kLevelUpOffer{1, 0, 0};

// Three level-ups arrive while the first offer is open. The test closes the offers one by one, the
// middle one without a notice, and expects three offers in all.
TEST_F(OfferFlowTest, QueuedLevelUpsAreOfferedOneAtATimeEachAfterTheRunIsBackInItsLoop) {
    engine::GameObject* object = engine::GameObject::Create("popup");
    object->AddComponent<RecordingOfferPopupLayer>(LayerType::PopupRogueLikeLayer, popupLog);
    LevelUp(2);
    LevelUp(3);
    LevelUp(4);
    // Level 2 is shown within the event itself, before any step; levels 3 and 4 go to the queue,
    // hence the pending count of 2 below.
    EXPECT_EQ(popupLog->offers, std::vector<ShownOffer>{kLevelUpOffer});
    EXPECT_EQ(popupLog->layerShows, 1) << "without a layer manager the live popup shows itself";
    EXPECT_TRUE(offers->IsOfferShowing());
    EXPECT_EQ(offers->PendingLevelUpCount(), 2);
    host.Step(3);
    EXPECT_EQ(popupLog->offers.size(), 1u) << "the open offer holds the others back";
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause);

    CloseOffer();
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    // Closing leaves the run in Loop; the next offer appears, and pauses the run again, only when
    // a frame is stepped.
    host.Step();
    EXPECT_EQ(popupLog->offers.size(), 2u);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause);

    manager->ResumeGameplayFromRoguelikeOffer();  // closed without telling the offer system
    host.Step(2);
    EXPECT_EQ(popupLog->offers.size(), 3u) << "the run back in its loop ends the offer all the same";

    CloseOffer();
    host.Step(3);
    EXPECT_EQ(popupLog->offers, std::vector<ShownOffer>(3, kLevelUpOffer));
    // Cards were drawn once per offer, three times in total and for one pick each; waiting
    // level-ups do not draw ahead or draw twice.
    EXPECT_EQ(scripted->picksAsked, std::vector<int>(3, 1));
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    EXPECT_FALSE(offers->IsOfferShowing());
}

// The open settings delay the showing but do not refuse the level-up: it is queued at once and
// offered after the close notice.
TEST_F(OfferFlowTest, ALevelUpDuringTheInRunSettingsIsOfferedThroughTheLayerManagerOnceTheyClose) {
    LayerManager* layers = MakeLayerManager();
    layers->ShowSettingInGameLayer();
    ASSERT_TRUE(layers->IsSettingIngameLayerOpenOrOpening());
    LevelUp(2);
    // Several frames pass to show that the level-up keeps waiting and is neither dropped nor shown
    // behind the settings.
    host.Step(5);
    EXPECT_TRUE(popupLog->offers.empty());
    EXPECT_EQ(offers->PendingLevelUpCount(), 1);

    layers->NotifySettingIngameLayerClosed();
    // Showing through the layer manager takes some frames, so the test polls for the result and
    // gives up after 20 steps rather than fixing an exact number.
    ASSERT_TRUE(host.StepUntil([&] { return !popupLog->offers.empty(); }, 20));
    EXPECT_EQ(popupLog->offers, std::vector<ShownOffer>{kLevelUpOffer});
    // A filled log shows only that the popup was set up; the layer counts as showing later or at
    // the same time, so it is awaited separately.
    ASSERT_TRUE(host.StepUntil(
        [&] { return layers->GetShowingLayerTypes().contains(LayerType::PopupRogueLikeLayer); }, 20));
    EXPECT_EQ(layers->LastShownGroup()->LayerGroupType, LayerGroupType::Popup);
    EXPECT_EQ(popupLog->offers.size(), 1u);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause);
}

// Here a layer manager exists but has no template for the popup, so the group opens without it.
// The offer must not leave the run paused: the group closes, one damage card is applied and the
// run returns to Loop.
TEST_F(OfferFlowTest, AGroupShownWithoutTheOfferPopupClosesAppliesTheFirstPickAndResumesTheRun) {
    catalogue->Add(LayerType::GamePlayLayer, [](engine::GameObject& object, LayerType type) {
        return object.AddComponent<LayerBase>(type);
    });
    engine::GameObject* object = engine::GameObject::Create("layers");
    object->AddComponent<engine::CanvasGroup>();
    auto* layers = object->AddComponent<LayerManager>();
    layers->layerReferenceSO = catalogue;  // no popup template
    // Opens an ordinary Root group first, so that the final count can tell the popup's group being
    // removed from every group being removed.
    layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::GamePlayLayer));
    host.Step(3);
    ASSERT_EQ(layers->ShowingGroupCount(), 1);
    // The capture must exist before the level-up, or the error logged on the way would be missed.
    engine::LogCapture log;
    LevelUp(2);
    ASSERT_TRUE(host.StepUntil([&] { return manager->CurrentState() == GameplayState::Loop; }, 20));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "offer popup layer is missing"));
    // One pick of the three identical cards adds 5 once, 10 to 15; applying all of them would give
    // 25.
    EXPECT_FLOAT_EQ(hero->GetCombatStats()->DamagePunch(), 15);
    host.Step(3);
    EXPECT_EQ(layers->ShowingGroupCount(), 1) << "the empty popup group is gone";
    EXPECT_FALSE(offers->IsOfferShowing());
}

// One way for a level-up to be refused, with the state the run must still be in afterwards.
struct RefusedLevelUp {
    const char* name;
    // Runs after the popup is made and just before the event. It is not a member of the fixture,
    // which is why the fixture keeps its members public.
    std::function<void(OfferFlowTest&)> arrange;
    GameplayState state;
};

class OfferFlowRefusalTest : public OfferFlowTest, public ::testing::WithParamInterface<RefusedLevelUp> {};

// Nothing is queued: the level-up leaves the run as it is.
TEST_P(OfferFlowRefusalTest, ALevelUpWhereOffersDoNotCountQueuesNothing) {
    RecordingOfferPopup popup(popupLog);
    GetParam().arrange(*this);
    // Raised directly instead of through LevelUp, whose pause would replace the very state each
    // case expects to find unchanged.
    GameEventManager::OnPlayerLevelUpShockwaveFinished.Invoke(2);
    host.Step(2);
    EXPECT_TRUE(popupLog->offers.empty());
    // The refusal comes before any cards are drawn, not after an offer was made and thrown away.
    EXPECT_TRUE(scripted->picksAsked.empty());
    EXPECT_EQ(offers->PendingLevelUpCount(), 0);
    EXPECT_EQ(manager->CurrentState(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfferFlowRefusalTest,
    ::testing::Values(
        RefusedLevelUp{"LogicOff", [](OfferFlowTest& flow) { flow.offers->SetLogicEnabled(false); },
                       GameplayState::Loop},
        RefusedLevelUp{"NoCombatProgression",
                       [](OfferFlowTest& flow) {
                           // Replaces the mode while the run is in Loop, so the level-up must be
                           // judged by the mode in force when it arrives.
                           flow.manager->SetRunMode(std::make_unique<NoProgressionRunMode>(&flow.runLog));
                       },
                       GameplayState::Loop},
        RefusedLevelUp{"RunReviving",
                       [](OfferFlowTest& flow) { flow.manager->ChangeState(GameplayState::Reviving); },
                       GameplayState::Reviving}),
    [](const ::testing::TestParamInfo<RefusedLevelUp>& row) { return std::string(row.param.name); });

// Too few and too many cards are treated alike. The level is used up, so the same unusable offer
// is not drawn again and again while the run hangs in Pause.
TEST_F(OfferFlowTest, AnOfferWithoutExactlyThreeCardsSpendsTheLevelAndResumesTheRun) {
    RecordingOfferPopup popup(popupLog);
    for (int cardCount : {0, 2, 4}) {
        SCOPED_TRACE(::testing::Message() << cardCount << " cards");
        scripted->cardCount = cardCount;
        // Cleared for each count, so a single entry afterwards means this pass drew once and did
        // not retry.
        scripted->picksAsked.clear();
        LevelUp(2);
        // No frame is stepped before these checks: the draw, the refusal and the return to Loop
        // all happen within the level-up event.
        EXPECT_EQ(scripted->picksAsked, std::vector<int>{1});
        EXPECT_TRUE(popupLog->offers.empty());
        EXPECT_FALSE(offers->IsOfferShowing());
        EXPECT_EQ(offers->PendingLevelUpCount(), 0);
        EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    }
}

TEST_F(OfferFlowTest, PreRunRoundsShowOneAfterAnotherAndTheLevelUpsWaitForTheLast) {
    RecordingOfferPopup popup(popupLog);
    int completions = 0;
    // The rule reads rounds, cards per round, picks per round: five rounds of three cards with two
    // picks each.
    ASSERT_TRUE(offers->TryStartPreRunUpgrades({5, 3, 2}, [&] { ++completions; }));
    EXPECT_FALSE(offers->TryStartPreRunUpgrades({5, 3, 2}, [&] { ++completions; })) << "already running";
    EXPECT_EQ(manager->CurrentState(), GameplayState::Pause);
    // This level-up comes during round 1 and must stay queued behind all five rounds.
    LevelUp(2);
    // Closes rounds 1 to 4; the fifth is left open for the checks below. The extra steps at the
    // top show that a round does not advance on its own.
    for (int round = 1; round < 5; ++round) {
        host.Step(2);
        EXPECT_EQ(popupLog->offers.size(), static_cast<size_t>(round)) << "the round waits for its close";
        // No close notice is sent: the run being back in its loop is enough to end a round.
        manager->ResumeGameplay();
        host.Step();
    }
    const std::vector<ShownOffer> rounds{{2, 1, 5}, {2, 2, 5}, {2, 3, 5}, {2, 4, 5}, {2, 5, 5}};
    EXPECT_EQ(popupLog->offers, rounds);
    // Four rounds are closed and the fifth is still open, so the callback must not have run yet.
    EXPECT_EQ(completions, 0);
    manager->ResumeGameplay();
    host.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(offers->PreRunRoundsLeft(), 0);
    // More frames must not run the callback a second time; they do give the waiting level-up its
    // turn as the sixth offer.
    host.Step(2);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(popupLog->offers.size(), 6u) << "the queued level-up follows the rounds";
    EXPECT_EQ(popupLog->offers.back(), kLevelUpOffer);
}

// A false return and the callback exclude each other. When nothing can start, the caller gets
// false and goes on by itself; running the callback as well would start its follow-up twice.
TEST_F(OfferFlowTest, PreRunUpgradesThatCannotBeShownLeaveTheFirstWaveToTheCaller) {
    struct Case {
        const char* name;
        PreRunUpgradeRule rule;
        int cardCount;
    };
    // Each of the first three rules has one zero field, which alone is enough to refuse; the last
    // rule is valid but the draw comes up short.
    const Case cases[] = {
        {"no rounds", {0, 3, 2}, 3},
        {"no picks", {5, 3, 0}, 3},
        {"no cards per round", {5, 0, 2}, 3},
        {"an offer of two cards", {5, 3, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->cardCount = c.cardCount;
        int completions = 0;
        EXPECT_FALSE(offers->TryStartPreRunUpgrades(c.rule, [&] { ++completions; }));
        host.Step(2);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(offers->PreRunRoundsLeft(), 0);
        EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    }

    // A later round that cannot be drawn ends the rounds at once.
    scripted->cardCount = 3;
    int completions = 0;
    // The start succeeds because three cards can be drawn. With one card on the next draw the
    // remaining rounds are dropped, and the callback runs, since the caller was already told true
    // and is waiting for it.
    ASSERT_TRUE(offers->TryStartPreRunUpgrades({5, 3, 2}, [&] { ++completions; }));
    scripted->cardCount = 1;
    manager->ResumeGameplay();
    host.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(offers->PreRunRoundsLeft(), 0);
}

// Switching the logic off has to end an open offer in either situation: a live popup is told to
// cancel, and without one the offer system resumes the run itself.
TEST_F(OfferFlowTest, DisablingTheLogicMidOfferCancelsThePopupOrResumesTheRunWithoutOne) {
    // Held by pointer so the test can destroy it while its offer is open.
    auto popup = std::make_unique<RecordingOfferPopup>(popupLog);
    LevelUp(2);
    LevelUp(3);
    ASSERT_TRUE(offers->IsOfferShowing());
    offers->SetLogicEnabled(false);
    EXPECT_EQ(popupLog->cancels, 1);
    EXPECT_FALSE(offers->IsOfferShowing());
    EXPECT_EQ(offers->PendingLevelUpCount(), 0) << "queued level-ups are forgotten";

    offers->SetLogicEnabled(true);
    LevelUp(4);
    ASSERT_TRUE(offers->IsOfferShowing());
    // The offer is still showing for the offer system, but there is no longer a popup to cancel.
    popup.reset();
    offers->SetLogicEnabled(false);
    EXPECT_EQ(popupLog->cancels, 1);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop) << "no popup to close: the run resumes";
    host.Step(2);
    // The two offers are those of levels 2 and 4. Level 3 was queued when the logic went off and
    // does not come back when it is switched on again.
    EXPECT_EQ(popupLog->offers.size(), 2u);
}

// Only a paused run is resumed: a run that has moved on stays where it is.
TEST_F(OfferFlowTest, ARunThatLeftItsPauseIsNeverMovedToLoop) {
    const std::vector<RoguelikeCard> cards(
        3, HeroStatCardData(FlowStatUpgrade(StatsType::DamagePunch), nullptr));
    for (GameplayState state : {GameplayState::Reviving, GameplayState::EndGame}) {
        SCOPED_TRACE(GameplayStateName(state));
        // From the second pass on, this and SetLogicEnabled(true) undo the state the pass before
        // left behind; without them the level-up would be refused.
        manager->ChangeState(GameplayState::Loop);
        auto popup = std::make_unique<RecordingOfferPopup>(popupLog);
        offers->SetLogicEnabled(true);
        LevelUp(2);
        ASSERT_TRUE(offers->IsOfferShowing());
        // The run moves on while the offer is open, so the offer system still believes it has a
        // run to resume.
        manager->ChangeState(state);
        ASSERT_EQ(manager->CurrentState(), state);
        popup.reset();
        // With the popup gone this would bring a paused run back to Loop; here it must leave the
        // state alone, and so must the fallback choice below.
        offers->SetLogicEnabled(false);
        EXPECT_EQ(manager->CurrentState(), state);
        offers->ApplyFallbackChoice(cards, 1);
        EXPECT_EQ(manager->CurrentState(), state);
        host.Step(2);
        EXPECT_EQ(manager->CurrentState(), state);
    }
}

// The fallback takes the first picks in card order, here damage, new skill, range, and applies the
// stat cards among them.
TEST_F(OfferFlowTest, WithoutAScreenTheStatCardsAmongTheFirstPicksApplyAndTheRunResumes) {
    auto skill = std::make_shared<BaseAbilities>();
    const std::vector<RoguelikeCard> cards{HeroStatCardData(FlowStatUpgrade(StatsType::DamagePunch), nullptr),
                                           NewSkillCardData(skill, 0, RarityType::Common),
                                           HeroStatCardData(FlowStatUpgrade(StatsType::RangePunch), nullptr)};
    struct Case {
        int picks;
        float damage;
        float range;
    };
    // 0 picks still apply one card. With 2 picks the skill takes up the second and is not made
    // good by the range card. 3 picks reach the range card, 2 + 5 = 7, and 7 picks stop at the
    // three cards there are.
    const Case cases[] = {{0, 15, 2}, {1, 15, 2}, {2, 15, 2}, {3, 15, 7}, {7, 15, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.picks << " picks");
        // Sets the stats back to their base values, or the bonuses would add up from case to case.
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .RatePunch = 1, .Health = 100});
        manager->PauseGameplay();
        offers->ApplyFallbackChoice(cards, c.picks);
        const CombatStats& stats = *hero->GetCombatStats();
        EXPECT_FLOAT_EQ(stats.DamagePunch(), c.damage);
        EXPECT_FLOAT_EQ(stats.RangePunch(), c.range);
        EXPECT_TRUE(stats.SkillAttached().empty()) << "new-skill cards are skipped";
        EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
    }
    // The level-up path ends there too when there is no screen at all: one damage card of three.
    LevelUp(2);
    // The last case left DamagePunch at 15 and the stats were not set back since, so one more card
    // gives 20.
    EXPECT_FLOAT_EQ(hero->GetCombatStats()->DamagePunch(), 20);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop);
}

// Counting stops at the limit instead of running past it, and both counters follow the same rule.
TEST_F(OfferFlowTest, AdCountsStopAtTheConfiguredLimits) {
    struct Case {
        const char* name;
        std::shared_ptr<RoguelikeConfigSO> config;
        int counted;
    };
    auto noAds = std::make_shared<RoguelikeConfigSO>();
    noAds->rerollAdsLimitPerPlay = 0;
    noAds->claimAllAdsLimitPerPlay = 0;
    // A default configuration allows two of each; without any configuration the limit acts as 0.
    const Case cases[] = {
        {"limit 2", std::make_shared<RoguelikeConfigSO>(), 2},
        {"limit 0", noAds, 0},
        {"no configuration", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the counts of the case before, so each case starts from 0.
        offers->ResetSystem();
        scripted->roguelikeConfig = c.config;
        // Three tries are one more than the highest limit used here, so the stop at 2 becomes
        // visible.
        for (int ad = 0; ad < 3; ++ad) {
            offers->IncrementRerollAdsCount();
            offers->IncrementClaimAllAdsCount();
        }
        EXPECT_EQ(offers->RerollAdsCount(), c.counted);
        EXPECT_EQ(offers->ClaimAllAdsCount(), c.counted);
    }
    offers->ResetSystem();
    EXPECT_EQ(offers->RerollAdsCount(), 0);
    EXPECT_EQ(offers->ClaimAllAdsCount(), 0);
}

}  // namespace
}  // namespace game
