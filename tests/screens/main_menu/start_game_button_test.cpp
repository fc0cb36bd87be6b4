/*
 * Drives the main menu's start button through a small world built in memory and reads back label,
 * sprite, layout, locks, events and run state. The fixture sets up account, config, layers,
 * blocker and analytics; helpers then add a run manager, an energy system or a gem pass as a test
 * needs them. Tests change the account directly, call Refresh so the button shows the change,
 * press it, and step the host where the start flow takes time. The account, the config holder and
 * several registries are reached statically, so whatever a test puts there is visible to all the
 * code it calls.
 */
#include "config/config_holder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/economy/card_pack_so.h"
#include "config/economy/heart_config_so.h"
#include "config/stage_config.h"
#include "config/stage_database.h"
#include "core/object_action_manager.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "hero/player_control.h"
#include "offers/energy/heart_system.h"
#include "offers/energy/piggy_bank_energy_fly_animator.h"
#include "offers/passes/card_pass_links.h"
#include "offers/passes/card_pass_service.h"
#include "offers/piggy_bank/piggy_bank_model.h"
#include "progression/progression_bar_service.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "screens/main_menu/start_game_button.h"
#include "support/analytics_ready.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_full_screen_blocker.h"
#include "ui/widgets/buttons/anim_scale_button.h"

namespace game {
namespace {

// Googletest constructs a new fixture for each test, so every test begins with its own account,
// config holder and analytics record.
class StartGameButtonTest : public ::testing::Test {
protected:
    StartGameButtonTest() {
        // The account comes first because it is static and the helpers and tests below write
        // through it without a null check.
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->StageDatabase = std::make_shared<StageDatabaseSO>();
        auto stage = std::make_shared<StageConfigSO>();
        stage->StageEnemyConfigs.emplace_back(StageEnemyConfig{});
        holder->StageDatabase->Stages = {stage};
        layers = engine::GameObject::Create("layers")->AddComponent<LayerManager>();
        states = engine::GameObject::Create("states")->AddComponent<GameStateManager>();
        engine::GameObject* blockerObject = engine::GameObject::Create("blocker");
        blockerObject->AddComponent<engine::Canvas>();
        blocker = blockerObject->AddComponent<UIFullScreenBlocker>();
        blocker->Reset();
        // The service shares ownership of the same sink object, which is how EventsNamed can later
        // read what the button sent.
        engine::OutsideServices::Install(analytics);
        testing::StartAnalyticsGranted(host);
        // Fixed English terms make the expected labels exact. The {0} slot takes a number, so a
        // cost of 2 turns "Start -{0}" into "Start -2".
        for (const auto& [term, text] :
             std::vector<std::pair<const char*, const char*>>{{"start_game", "Tap to start"},
                                                              {"energy_start", "Start"},
                                                              {"energy_start_cost", "Start -{0}"},
                                                              {"energy_need", "Need {0}"}})
            engine::Localization::Main().SetTerm("en", term, text);
    }
    // The account is static and would outlive the fixture. This body runs before the members are
    // destroyed, so the host is still alive when the account goes.
    ~StartGameButtonTest() override { DataManager::PlayerData.reset(); }

    // A running gem pass whose run-start reward is 10 gems.
    static void RunGemPass() {
        // Needs the config holder and the account from the constructor. The pass counts as running
        // because its end time lies ahead of the current time.
        auto gem = std::make_shared<GemCardSO>();
        gem->cardType = CardType::GemCard;
        gem->playRewards->push_back(
            std::make_shared<RewardItem>(RewardItem{.RewardType = RewardType::Gem, .Quantity = 10}));
        ConfigHolder::Instance()->CardPackSO = std::make_shared<CardPackSO>();
        ConfigHolder::Instance()->CardPackSO->CardList = {gem};
        // The end time is in seconds; 86'400 is one day, far more than the few seconds of play a
        // test steps through.
        DataManager::PlayerData->CardPassEndTimes->Set(CardType::GemCard,
                                                       CardPassService::NowSeconds() + 86'400);
    }

    // A run manager with an arena and a hero template.
    GameplayManager* AddRunManager() {
        // Tests that expect a run to start call this first; without it TryStartGame returns false.
        auto* gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->environmentControl =
            engine::GameObject::Create("arena")->AddComponent<EnvironmentControl>();
        engine::GameObject* hero = engine::GameObject::Create("hero");
        hero->AddComponent<PlayerControl>();
        gameplay->playerPrefab = hero;
        return gameplay;
    }

    // The energy system with the default tiers, unlocked (the shop's completed runs reached, its first fill
    // given).
    void UnlockEnergy(int selectedTier, int balance) {
        // Only data changes here. A button that already exists keeps its old look until the caller
        // runs Refresh.
        auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();
        // The count is set to exactly the unlock threshold, so reaching it is enough and no extra
        // run is needed.
        DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
        DataManager::PlayerData->HasInitializedHeartFromProgression = true;
        DataManager::PlayerData->SelectedEnergyMultiplierTier = selectedTier;
        DataManager::PlayerData->CurrentHeart = balance;
    }

    // A start button laid out at 400 x 140 with a label of size 60 at (30, 5) and a pulse to 1.1.
    StartGameButton* AddButton() {
        engine::GameObject* menu = engine::GameObject::Create("menu");
        // The menu stays inactive while the button is dressed, so label size, position, pulse and
        // sprites are in place before anything wakes. The size of 60 and the x of 30 must be set
        // by then, since they belong to the layout the button later has to bring back.
        menu->SetActive(false);
        StartGameButton* start = StartGameButton::BuildUnder(*menu);
        start->playText->SetFontSizeMax(60.0f);
        start->playText->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {30.0f, 5.0f});
        auto* pulse = start->gameObject()->AddComponent<AnimScaleButton>();
        pulse->Reset();
        start->startSprite = "start";
        start->needSprite = "need";
        start->tapSprite = "tap";
        menu->SetActive(true);
        start->Refresh();  // the pulse woke after the button
        return start;
    }

    static engine::Vector2 Size(const StartGameButton& start) {
        return start.gameObject()->GetComponent<engine::RectTransform>()->sizeDelta();
    }
    // AddButton gives the three faces different sprite names, so comparing this string tells which
    // face is showing.
    static const std::string& Face(const StartGameButton& start) {
        return start.gameObject()->GetComponent<engine::Image>()->sprite();
    }
    // Dereferences without a check, which holds for buttons from AddButton because it adds the
    // pulse itself.
    static AnimScaleButton& Pulse(const StartGameButton& start) {
        return *start.gameObject()->GetComponent<AnimScaleButton>();
    }
    // Counts exact name matches over everything recorded so far, so unrelated events sent during
    // setup do not disturb the result.
    int EventsNamed(const std::string& name) const {
        int count = 0;
        for (const auto& event : analytics->Events()) count += event.name == name ? 1 : 0;
        return count;
    }

    engine::TestHost host;
    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
    LayerManager* layers = nullptr;
    GameStateManager* states = nullptr;
    UIFullScreenBlocker* blocker = nullptr;
};

// TryStartGame is static, so the refusal can be checked without building a button. The game state
// must stay None, showing that the attempt stops before it touches the state.
TEST_F(StartGameButtonTest, WithoutARunManagerNothingStarts) {
    EXPECT_FALSE(StartGameButton::TryStartGame());
    EXPECT_EQ(states->CurrentGameState, GameState::None);
}

TEST_F(StartGameButtonTest, BeforeTheEnergyUnlocksTheButtonTapsToStartAFreeRun) {
    GameplayManager* gameplay = AddRunManager();
    StartGameButton* start = AddButton();
    // An empty balance proves the point: while energy is locked, neither the label nor the press
    // may depend on it.
    DataManager::PlayerData->CurrentHeart = 0;

    EXPECT_EQ(start->playText->text(), "Tap to start");
    EXPECT_EQ(Face(*start), "tap");
    // The free-run layout replaces the one from AddButton: 400 x 140 becomes 886 x 96, the font
    // limit drops from 60 to 48, and the pulse end rises from 1.1 to 1.2. The label moves from x
    // 30 to 0 but keeps its y of 5.
    EXPECT_EQ(Size(*start), engine::Vector2(886.0f, 96.0f));
    EXPECT_FLOAT_EQ(start->playText->fontSizeMax(), 48.0f);
    EXPECT_EQ(start->playText->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(),
              engine::Vector2(0.0f, 5.0f));
    EXPECT_FLOAT_EQ(Pulse(*start).endScale, 1.2f);
    EXPECT_TRUE(Pulse(*start).IsPlaying());
    EXPECT_TRUE(start->button->interactable());

    // No pass is running and no piggy bank is set up, so the flow has nothing to wait for and the
    // run is in its loop without a single host step.
    start->button->Press();
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_EQ(gameplay->PendingPlayType(), "home");
    EXPECT_EQ(states->CurrentGameState, GameState::InGame);
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 0) << "no energy taken";
    EXPECT_FALSE(start->button->interactable()) << "until the menu enables it again";

    // Once the energy is in use the laid-out layout comes back.
    UnlockEnergy(0, 5);
    // The layout is chosen anew on each refresh. The expected 400 x 140, 60 and 1.1 must come from
    // values remembered before the free-run layout overwrote them.
    start->Refresh();
    EXPECT_EQ(Size(*start), engine::Vector2(400.0f, 140.0f));
    EXPECT_FLOAT_EQ(start->playText->fontSizeMax(), 60.0f);
    EXPECT_FLOAT_EQ(Pulse(*start).endScale, 1.1f);
}

// The default tiers cost 1, 2, 3, 5, 10 and need 0, 5, 15, 30, 80.
struct EnergyFaceCase {
    // Zero-based index into the default tiers: 1 means the tier that costs 2 and needs 5.
    int tier;
    int balance;
    const char* label;
    const char* face;
    // Expected true only in the row where the balance meets the tier's need.
    bool pulsing;
};

class StartGameButtonEnergyTest : public StartGameButtonTest,
                                  public ::testing::WithParamInterface<EnergyFaceCase> {};

TEST_P(StartGameButtonEnergyTest, TheLabelFaceAndPulseFollowTheSelectedTier) {
    const EnergyFaceCase& c = GetParam();
    StartGameButton* start = AddButton();
    // The button was built while energy was still locked and so starts with the tap face; the
    // refresh below has to replace label, sprite and layout together.
    UnlockEnergy(c.tier, c.balance);
    start->Refresh();
    EXPECT_EQ(start->playText->text(), c.label);
    EXPECT_EQ(Face(*start), c.face);
    EXPECT_EQ(Pulse(*start).IsPlaying(), c.pulsing);
    // A pulse halted in mid-swing could leave the button slightly enlarged, so stopping must also
    // put the scale back to exactly one.
    if (!c.pulsing) {
        EXPECT_EQ(start->transform()->localScale(), engine::Vector3(1.0f)) << "stopped at one";
    }
    EXPECT_TRUE(start->button->interactable()) << "a short press still offers energy";
}

// Affordability compares the balance with the need, not the cost. On tier 1 a balance of 5 equals
// the need of 5, so the label shows the cost, "Start -2". A balance of 4 would cover the cost of 2
// but misses the need, so the label shows the need, "Need 5". For index 9 even 100 against a need
// of 80 counts as short.
INSTANTIATE_TEST_SUITE_P(Tiers, StartGameButtonEnergyTest,
                         ::testing::Values(EnergyFaceCase{1, 5, "Start -2", "start", true},
                                           EnergyFaceCase{1, 4, "Need 5", "need", false},
                                           EnergyFaceCase{3, 4, "Need 30", "need", false},
                                           // An index past the tiers shows the last tier, never affordable.
                                           EnergyFaceCase{9, 100, "Need 80", "need", false}));

TEST_F(StartGameButtonTest, AShortPressSendsOneNeedEventAndOffersEnergy) {
    GameplayManager* gameplay = AddRunManager();
    StartGameButton* start = AddButton();
    // A balance of 4 covers the tier's cost of 2 but is one below its need of 5, so the press must
    // take the offer path.
    UnlockEnergy(1, 4);
    start->Refresh();

    start->button->Press();
    // Asserted rather than expected, because the loop below would check nothing if the event were
    // absent.
    ASSERT_EQ(EventsNamed("energy_multiplier_need"), 1);
    for (const auto& event : analytics->Events()) {
        if (event.name != "energy_multiplier_need") continue;
        // Parameters are compared as text, so the number format matters too: the multiplier must
        // read "2.5".
        EXPECT_EQ(event.parameters.at("reward_multiplier"), "2.5");
        EXPECT_EQ(event.parameters.at("energy_required"), "5");
        EXPECT_EQ(event.parameters.at("energy_balance"), "4");
        EXPECT_EQ(event.parameters.at("stage_play_number"), "0") << "no attempt on the stage yet";
    }
    EXPECT_TRUE(layers->IsShowing()) << "the buy-energy popup's group is under way";
    // The offer replaces the run: the manager stays in the main menu and the button can be pressed
    // again.
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_TRUE(start->button->interactable());

    // The static check reads the account at the time of the call, so no refresh is needed. Five
    // meets the need of 5 exactly, which is enough.
    DataManager::PlayerData->CurrentHeart = 5;
    EXPECT_FALSE(StartGameButton::HasInsufficientEnergy());
}

// Checks the order of the start flow: the grant happens at the press, the piggy flight follows
// after the pause, and only then does the run begin, with the blocker held throughout.
TEST_F(StartGameButtonTest, CardPassRewardsShowAfterNineTenthsThenThePiggyFliesThenTheRunStarts) {
    GameplayManager* gameplay = AddRunManager();
    StartGameButton* start = AddButton();
    RunGemPass();
    // Taken before the press so the checks measure the change and do not depend on how many gems a
    // new account holds.
    const int gemsBefore = DataManager::GetResourceAmount(ResourceTypes::Gem);
    std::vector<std::string> steps;
    // The callback refers to the local list of steps, so it must not stay registered once that
    // list is gone. It is kept in a variable because Remove takes the same callback again.
    const auto gemsFly = ObjectActionManager<engine::RectTransform*>::Callback::Closure(
        [&steps](int32_t, engine::RectTransform* from) {
            steps.push_back(from != nullptr ? "gems fly from the button" : "gems fly");
        });
    ObjectActionManager<engine::RectTransform*>::Instance().Append(static_cast<int32_t>(RewardType::Gem),
                                                                   gemsFly);
    // An unlocked bank that still fills.
    DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
    ConfigHolder::Instance()->PiggyBankEnergyCollection = std::make_shared<PiggyBankEnergyCollection>();
    ConfigHolder::Instance()->PiggyBankEnergyCollection->dataGroups = {PiggyBankModel{1, 2, 100, 300, {}}};
    engine::GameObject* piggy = engine::GameObject::Create("piggy");
    piggy->AddComponent<engine::RectTransform>();
    engine::GameObject* icon = engine::GameObject::Create("icon");
    icon->SetParent(piggy, false);
    // The icon is only a template for the animator, so it stays hidden itself.
    icon->SetActive(false);
    auto* animator = piggy->AddComponent<PiggyBankEnergyFlyAnimator>();
    animator->flyIconTemplate = icon->AddComponent<engine::RectTransform>();
    // Sets the length of the flight, which the last wait of this test has to cover.
    animator->flyDuration = 0.5f;
    const auto onFly = ObjectActionManager<engine::RectTransform*>::Callback::Closure(
        [&steps](int32_t, engine::RectTransform*) { steps.push_back("piggy fly"); });
    ObjectActionManager<engine::RectTransform*>::Instance().Append(PiggyBankEnergyFlyAnimator::FlyKey, onFly);

    // The gem step is expected right after the press with no frame stepped, so granting and
    // announcing the reward are synchronous.
    start->button->Press();
    EXPECT_EQ(steps, std::vector<std::string>{"gems fly from the button"});
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gemsBefore + 10) << "granted at the press";
    EXPECT_TRUE(blocker->heldLockKeys().contains(StartGameButton::kStartFlowBlockerKey));
    // The cast drops the fraction, so the steps never add up to more than about 0.8 s. With a
    // frame of 0.03 s, 26.67 becomes 26 steps, or 0.78 s, still short of 0.9 s.
    host.Step(static_cast<int>(0.8f / host.frameSeconds()));
    EXPECT_EQ(steps.size(), 1u) << "not before 0.9 s";
    // Waits at most 30 more frames for the second step; the loop condition ends the wait as soon
    // as the flight is announced, so the state can be checked during it.
    ASSERT_TRUE(host.StepUntil([&] { return steps.size() >= 2; }, 30));
    EXPECT_EQ(steps, (std::vector<std::string>{"gems fly from the button", "piggy fly"}));
    EXPECT_TRUE(blocker->IsLocked()) << "while the energy flies";
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    ASSERT_TRUE(host.StepUntil([&] { return gameplay->CurrentState() == GameplayState::Loop; }, 40));
    EXPECT_FALSE(blocker->IsLocked());
    // A second grant when the run actually starts would show here as 20 gems more instead of 10.
    EXPECT_EQ(DataManager::GetResourceAmount(ResourceTypes::Gem), gemsBefore + 10) << "once per run start";
    // Both callbacks write into the local list of steps, so they are detached before it goes out
    // of scope.
    ObjectActionManager<engine::RectTransform*>::Instance().Remove(PiggyBankEnergyFlyAnimator::FlyKey, onFly);
    ObjectActionManager<engine::RectTransform*>::Instance().Remove(static_cast<int32_t>(RewardType::Gem),
                                                                   gemsFly);
}

// An exception inside the start flow must not leave the menu locked: it is logged, the blocker is
// released and the player can press again.
TEST_F(StartGameButtonTest, AFailingStartFlowReleasesTheBlockerAndLeavesTheButtonPressable) {
    GameplayManager* gameplay = AddRunManager();
    StartGameButton* start = AddButton();
    RunGemPass();
    // The hook lives in a shared object that other tests use too, so the original is saved here
    // and put back below.
    const std::function<bool()> campaign = CardPassLinks::Get().IsCampaignRun;
    CardPassLinks::Get().IsCampaignRun = []() -> bool { throw std::runtime_error("the run mode is gone"); };
    // Created before the press so that it is already listening when the flow fails.
    engine::LogCapture log;

    start->button->Press();
    // The release of the blocker is the sign that the flow has ended; 120 frames is the upper
    // limit for the wait.
    ASSERT_TRUE(host.StepUntil([&] { return !blocker->IsLocked(); }, 120));
    // One more frame lets work that follows the release finish before the button is checked.
    host.Step();
    CardPassLinks::Get().IsCampaignRun = campaign;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the run mode is gone"));
    EXPECT_TRUE(start->button->interactable()) << "refreshed";
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
}

TEST_F(StartGameButtonTest, ATierThatCostsNothingIsReadAsCostingOne) {
    HeartConfigSO config;
    // The first number of each tier is its cost. Costs of 0 and -3 are both raised to 1, while 4
    // is already payable and stays.
    config.EnergyMultiplierTiers = {{0, 1.0f, 0}, {-3, 2.0f, 5}, {4, 3.0f, 10}};
    engine::LogCapture log;
    config.RejectUnpayableTierCosts();
    EXPECT_EQ(config.EnergyMultiplierTiers[0].EnergyCost, 1);
    EXPECT_EQ(config.EnergyMultiplierTiers[1].EnergyCost, 1);
    EXPECT_EQ(config.EnergyMultiplierTiers[2].EnergyCost, 4);
    // The message carries the tier's index and the cost as it was configured, not the corrected
    // one.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "energy tier 0 costs 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "energy tier 1 costs -3"));

    UnlockEnergy(0, 1);
    // UnlockEnergy installs a default config, so the corrected one has to replace it afterwards.
    // It is copied because the system shares ownership while the original is a local. Tier 0 now
    // costs 1 and needs 0, which a balance of 1 covers.
    HeartSystem::Instance()->HeartConfig = std::make_shared<HeartConfigSO>(config);
    EXPECT_FALSE(StartGameButton::HasInsufficientEnergy()) << "a run of the first tier can be paid";
}

}  // namespace
}  // namespace game
