// The bot on the main menu of the real game, stepped in fixed frames: its start delay, popups, the hearts
// it refills and the account popups it leaves to the player; and at the end of a run: the HUD's end panel
// and the popups over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/account_sync_text.h"
#include "account/external_auth_provider.h"
#include "app/start_up_fixture.h"
#include "engine/ui/button.h"
#include "offers/chest_open_result.h"
#include "offers/energy/heart_system.h"
#include "run/auto_play/auto_play_service.h"
#include "run/gameplay_manager.h"
#include "screens/auto_play/auto_play_runner.h"
#include "screens/auto_play/auto_play_screen_drivers.h"
#include "screens/run/end_game_claim_flow.h"
#include "screens/run/ui_game_play_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/popup_confirm_layer_data.h"
#include "ui/layers/popup_reward_layer_data.h"
#include "ui/layers/ui_account_sync.h"

namespace game::testing {
namespace {

class AutoPlayRunnerInProcessTest : public StartUpTest {
protected:
    // A returning player's menu with nothing over it, the bot on without its player passes.
    void SetUp() override {
        StartUpTest::SetUp();
        GiveDeviceASave(2);
        Start(false);
        ASSERT_TRUE(ClearTheMenu());
        UseBot(AutoPlayRunnerOptions{});
    }
    void UseBot(AutoPlayRunnerOptions options, bool playerPasses = false) {
        options.playerPasses = playerPasses;
        options.tell = [this](const std::string& line) { told.push_back(line); };
        AutoPlayRunner::Configure(std::move(options));
        AutoPlayService::SetAutoPlayEnabled(true);
    }
    static bool OnMenu() {
        const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        return gameplay && gameplay->CurrentState() == GameplayState::MainMenu;
    }
    // Frames until a run starts, at most limit (limit + 1 when none did).
    int FramesUntilRunStarts(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            host_.Step();
            if (!OnMenu()) return frame;
        }
        return limit + 1;
    }
    int Told(const std::string& line) const { return static_cast<int>(std::ranges::count(told, line)); }
    // The frames from the end panel's showing to the bot's first press of its continue control.
    static constexpr int kFirstPressFrames = static_cast<int>(
        (AutoPlayRunner::kEndPanelSeconds + AutoPlayRunner::kContinuePressSeconds) * 60 + 0.5f);

    // The bot starts a run from the menu; steps until it plays with nothing showing over it.
    void StartARunAndWaitForItsLoop() {
        ASSERT_LE(FramesUntilRunStarts(600), 600);
        const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        ASSERT_TRUE(StepUntilOrWallClockLimit(
            host_, [&] { return gameplay->CurrentState() == GameplayState::Loop && !layers->IsShowing(); }));
    }

    // Ends the bot's run as a win and steps until the HUD shows its end panel, counting the presses of the
    // panel's continue control in presses; none when the panel did not show.
    engine::Ref<UIGamePlayLayer> EndTheRunOnTheHud() {
        StartARunAndWaitForItsLoop();
        if (HasFatalFailure()) return {};
        const engine::Ref<UIGamePlayLayer> hud = UIGamePlayLayer::ActiveInstance();
        if (!hud || !hud->continueButton) return {};
        hud->continueButton->onClick().AddListener(engine::Action::Closure([this] { ++presses; }));
        GameplayManager::Instance()->ChangeState(GameplayState::EndGame);
        if (!StepUntilOrWallClockLimit(
                host_, [&] { return UIGamePlayLayerAutoPlayExtensions::GetIsEndGameShowing(hud.Get()); }))
            return {};
        return hud;
    }

    std::vector<std::string> told;
    int presses = 0;
};

class AutoPlayStartDelayTest : public AutoPlayRunnerInProcessTest,
                               public ::testing::WithParamInterface<float> {};

TEST_P(AutoPlayStartDelayTest, ARunStartsTheStartDelayAfterTheMenuSettles) {
    AutoPlayService::SetMainMenuStartDelay(GetParam());
    const int expected = static_cast<int>(GetParam() * 60 + 0.5f);
    const int frames = FramesUntilRunStarts(expected + 30);
    EXPECT_GE(frames, expected - 1);
    EXPECT_LE(frames, expected + 2);
}

INSTANTIATE_TEST_SUITE_P(Delays, AutoPlayStartDelayTest, ::testing::Values(1.5f, 3.0f));

// The start waits while a popup group is on top; the bot closes it 0.6 s after it shows, and the start
// delay runs from there.
TEST_F(AutoPlayRunnerInProcessTest, APopupOnTheMenuHoldsTheStartUntilTheBotClosesIt) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    layers->ShowPopupNotifyLayer("notice");
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [&] { return layers->HasPopupGroupOnTop(); }));
    int closedAt = -1;
    int startedAt = -1;
    for (int frame = 1; frame <= 600 && startedAt < 0; ++frame) {
        host_.Step();
        if (closedAt < 0 && !layers->HasPopupGroupOnTop()) closedAt = frame;
        if (!OnMenu()) startedAt = frame;
    }
    ASSERT_GT(closedAt, 0);
    EXPECT_LE(closedAt, 36 + 2);
    ASSERT_GT(startedAt, 0);
    EXPECT_GE(startedAt - closedAt, 90 - 2);
}

// A visit's player pass begins only once the menu has stayed clear of popups for a second: a popup the
// menu puts up meanwhile is closed first, so the pass never presses under it.
TEST_F(AutoPlayRunnerInProcessTest, AVisitsPlayerPassBeginsOnceTheMenuHasStayedClear) {
    UseBot(AutoPlayRunnerOptions{}, true);
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    layers->ShowPopupNotifyLayer("notice");
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [&] { return layers->HasPopupGroupOnTop(); }));
    int closedAt = -1;
    int passAt = -1;
    for (int frame = 1; frame <= 600 && passAt < 0 && OnMenu(); ++frame) {
        host_.Step();
        if (closedAt < 0 && !layers->HasPopupGroupOnTop()) closedAt = frame;
        if (std::ranges::any_of(told,
                                [](const std::string& line) { return line.starts_with("autoplay: pass"); }))
            passAt = frame;
    }
    ASSERT_GT(closedAt, 0);
    ASSERT_GT(passAt, 0) << "the shop's free gold waits for a pass";
    EXPECT_GE(passAt - closedAt, 60 - 2);
}

struct RefillCase {
    int cost;
    int refill;
};

class AutoPlayRefillTest : public AutoPlayRunnerInProcessTest,
                           public ::testing::WithParamInterface<RefillCase> {};

TEST_P(AutoPlayRefillTest, HeartsShortOfTheRunsCostAreRefilledByTwiceTheCostAtLeastTwenty) {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    ASSERT_TRUE(hearts && hearts->HeartConfig);
    hearts->HeartConfig = std::make_shared<HeartConfigSO>(*hearts->HeartConfig);
    for (EnergyMultiplierTier& tier : hearts->HeartConfig->EnergyMultiplierTiers)
        tier.EnergyCost = GetParam().cost;
    DataManager::PlayerData->CurrentHeart = 3;
    int most = 0;
    for (int frame = 0; frame < 200 && OnMenu(); ++frame) {
        host_.Step();
        most = std::max(most, DataManager::PlayerData->CurrentHeart);
    }
    EXPECT_FALSE(OnMenu());
    // The run takes its cost in the frame of the refill.
    EXPECT_EQ(most, 3 + GetParam().refill - GetParam().cost);
}

INSTANTIATE_TEST_SUITE_P(Costs, AutoPlayRefillTest, ::testing::Values(RefillCase{5, 20}, RefillCase{15, 30}));

// The save choice and the account confirmations are the player's: the bot waits (told once) and never
// closes them; in its own folder it keeps this device's save.
TEST_F(AutoPlayRunnerInProcessTest, TheSaveChoiceAndAnUnlinkConfirmationAreLeftToThePlayer) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    bool keptLocal = false;
    AccountSyncLayerData choice;
    choice.OnKeepLocal = engine::Action::Closure([&keptLocal] { keptLocal = true; });
    layers->ShowAccountSyncLayer(choice);
    EXPECT_GT(FramesUntilRunStarts(600), 600);
    EXPECT_TRUE(layers->HasPopupGroupOnTop());
    EXPECT_FALSE(keptLocal);
    EXPECT_EQ(Told("autoplay: paused: the save choice waits for the player"), 1);

    AutoPlayRunnerOptions own;
    own.ownFolder = true;
    UseBot(own);
    host_.Step(60);
    EXPECT_TRUE(keptLocal);
    EXPECT_EQ(Told("autoplay: save choice answered: keep this device's data"), 1);
    host_.Step(30);

    UseBot(AutoPlayRunnerOptions{});
    PopupConfirmLayerData unlink;
    unlink.Title = AccountSyncText::UnlinkTitle(ExternalAuthProvider::Google);
    layers->ShowPopupConfirmLayer(unlink);
    EXPECT_GT(FramesUntilRunStarts(600), 600);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PopupConfirmLayer));
    EXPECT_EQ(Told("autoplay: paused: an account confirmation waits for the player"), 1);
}

// The chest reveal is served before the reward popup beneath it: the reward popup is not touched while the
// reveal shows, and is closed once the reveal has gone.
TEST_F(AutoPlayRunnerInProcessTest, AChestRevealOverTheRewardPopupIsServedFirst) {
    ASSERT_NO_FATAL_FAILURE(StartARunAndWaitForItsLoop());
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    PopupRewardLayerData reward;
    reward.RewardItems = {std::make_shared<RewardItem>(RewardItem{RewardType::Gold, 0, 10})};
    layers->ShowPopupRewardLayer(std::move(reward));
    ChestOpenResult ruby;
    ruby.RubyAmount = 5;
    layers->ShowPopupOpenChessEquipment(std::make_shared<const std::vector<ChestOpenResult>>(1, ruby),
                                        KeyType::Silver, {});
    const auto shown = [&](LayerType type) { return layers->GetShowingLayerTypes().contains(type); };
    ASSERT_TRUE(StepUntilOrWallClockLimit(host_, [&] {
        return shown(LayerType::PopupOpenChessEquipment) && shown(LayerType::PopupRewardLayer);
    }));
    int chestGoneAt = -1;
    int rewardGoneAt = -1;
    for (int frame = 1; frame <= 1800 && rewardGoneAt < 0; ++frame) {
        host_.Step();
        if (chestGoneAt < 0 && !shown(LayerType::PopupOpenChessEquipment)) chestGoneAt = frame;
        if (chestGoneAt < 0) {
            ASSERT_TRUE(shown(LayerType::PopupRewardLayer)) << "frame " << frame;
        } else if (!shown(LayerType::PopupRewardLayer)) {
            rewardGoneAt = frame;
        }
    }
    ASSERT_GT(chestGoneAt, 0) << "the bot pressed through the reveal";
    EXPECT_GT(rewardGoneAt, 0) << "the bot closed the reward popup once the reveal had gone";
}

// The HUD's end panel: the bot's first press comes about 2.4 s after the panel shows and the presses repeat
// while it stays, yet the run's rewards are claimed once, plainly, and the game returns to the menu.
TEST_F(AutoPlayRunnerInProcessTest, TheHudsEndPanelIsClaimedOncePlainlyWhateverTheBotPresses) {
    const engine::Ref<UIGamePlayLayer> hud = EndTheRunOnTheHud();
    ASSERT_TRUE(hud);
    std::vector<bool> claims;
    const auto claimHandler = MulticastDelegate<const EndGameClaimFlow::ClaimReport&>::Handler::Closure(
        [&claims](const EndGameClaimFlow::ClaimReport& report) { claims.push_back(report.Doubled); });
    EndGameClaimFlow::OnClaimed += claimHandler;
    int firstPressAt = -1;
    int menuAt = -1;
    for (int frame = 1; frame <= 1800 && menuAt < 0; ++frame) {
        host_.Step();
        if (firstPressAt < 0 && presses > 0) firstPressAt = frame;
        if (OnMenu()) menuAt = frame;
    }
    EndGameClaimFlow::OnClaimed -= claimHandler;
    ASSERT_GT(menuAt, 0) << "the claim returned to the menu";
    EXPECT_GE(firstPressAt, kFirstPressFrames - 2);
    EXPECT_LE(firstPressAt, kFirstPressFrames + 2);
    EXPECT_GE(presses, 2) << "the bot pressed again while the panel stayed";
    EXPECT_EQ(claims, std::vector<bool>{false}) << "one plain claim";
}

// A panel gone before the bot's first press is never pressed; shown again, it waits its 2.4 s afresh.
TEST_F(AutoPlayRunnerInProcessTest, AnEndPanelGoneWithinTwoSecondsIsNeverPressed) {
    const engine::Ref<UIGamePlayLayer> hud = EndTheRunOnTheHud();
    ASSERT_TRUE(hud);
    host_.Step(120);
    hud->endGameNode->SetActive(false);
    host_.Step(300);
    EXPECT_EQ(presses, 0);
    hud->endGameNode->SetActive(true);
    int frames = 0;
    while (frames < 600 && presses == 0) {
        host_.Step();
        ++frames;
    }
    EXPECT_GE(frames, kFirstPressFrames - 2);
    EXPECT_LE(frames, kFirstPressFrames + 2);
}

}  // namespace
}  // namespace game::testing
