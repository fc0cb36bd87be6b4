/*
 * Grants the rewards of an ended run and takes the player back to the main menu. ClaimWithoutPanel
 * shows the full order: open the key chests, build and claim the reward plan, tell the run mode,
 * advance the stage after a win, record the run and the first loss, then return. Most steps run in
 * RunGuarded, so one that throws is logged and the later ones still run. The state lives in the
 * managers and the player data, and the run mode stays with the gameplay manager until
 * ReturnToMenu takes it over.
 */
#include "screens/run/end_game_claim_flow.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analytics_sdk/tallybin_manager.h"
#include "challenges/rolled_chest_reveal.h"
#include "config/config_holder.h"
#include "config/level_config.h"
#include "core/state/game_state_manager.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "equipment/equipment_item_view.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "offers/energy/heart_system.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/end_game/end_game_reward_converter.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "run/states/main_menu_state.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "services/end_game_interstitial_rules.h"
#include "services/user_behavior_tracker.h"
#include "shop/chest_shop_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// Stage gold when the level configuration has no entry for the stage.
constexpr int kDefaultStageWinGold = 10;

// Steps frames until done is set.
engine::Task<> WaitUntilClaimStepDone(std::shared_ptr<bool> done) {
    // Nothing cancels this token, so the wait ends when the flag is set and not before. The flag
    // is held by value, which keeps it alive across the frames.
    engine::CancellationToken neverCancelled;
    while (!*done) co_await engine::NextFrame(neverCancelled);
}

}  // namespace

void EndGameClaimFlow::LogStepFailure(const char* stepName, const char* what) {
    engine::Log::Error("EndGameClaimFlow: the step \"{}\" failed ({}); the claim goes on", stepName, what);
}

EndGameClaimFlow::ClaimPlacement EndGameClaimFlow::PlacementOf(bool isLoss, bool doubled) {
    // A doubled claim after a loss gives the source "watch_ads" and the placement
    // "endgame_lose_reward_x2".
    std::string placement = isLoss ? "endgame_lose_reward" : "endgame_reward";
    if (doubled) placement += "_x2";
    return {doubled ? "watch_ads" : "reward", std::move(placement)};
}

CombatStats* EndGameClaimFlow::RunCombatStats() {
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    return hero != nullptr ? hero->GetCombatStats() : nullptr;
}

RunModeBase* EndGameClaimFlow::CurrentRunMode() {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // The pointer is borrowed. ReturnToMenu releases the mode and destroys it at its end, so a
    // pointer taken earlier must not be used after that call.
    return gameplay ? &gameplay->RunMode() : nullptr;
}

int EndGameClaimFlow::StageWinGold(bool isLoss, int stageId) {
    if (isLoss) return 0;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->LevelConfigSO) return kDefaultStageWinGold;
    const LevelConfigData* level = holder->LevelConfigSO->GetLevelConfigData(stageId);
    // A configured reward of -5 counts as 0, whereas a stage without an entry gets the default of
    // 10.
    return level != nullptr ? std::max(level->GoldReward, 0) : kDefaultStageWinGold;
}

float EndGameClaimFlow::RunRewardMultiplier() {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    return gameplay ? gameplay->ActiveRunRewardMultiplier : 1.0f;
}

EndGameRewardPlanPtr EndGameClaimFlow::BuildPlan(bool isLoss, int stageId, float claimMultiplier) {
    RunModeBase* mode = CurrentRunMode();
    // The shared pointer keeps the converter alive while Build uses the raw one; without a run
    // mode Build gets null.
    const std::shared_ptr<EndGameRewardConverter> converter =
        mode != nullptr ? mode->GetEndGameRewardConverter(isLoss) : nullptr;
    return EndGameRewardPlan::Build(RunCombatStats(), RunRewardMultiplier(), StageWinGold(isLoss, stageId),
                                    claimMultiplier, true, converter.get());
}

std::vector<KeyType> EndGameClaimFlow::OpenCollectedKeyChests(const CombatStats* stats,
                                                              std::vector<RolledChestBatch>& batches) {
    std::vector<KeyType> opened;
    if (stats == nullptr) return opened;
    for (const CollectedKeyData& key : stats->CollectedKeys()) {
        // A key type with no keys, or whose chests fail to open, is left out of both lists, so
        // each type returned has one batch appended.
        if (key.Count() < 1) continue;
        auto results = std::make_shared<std::vector<ChestOpenResult>>();
        if (!ChestShopService::TryOpenRewardChests(key.KeyType(), key.Count(), *results)) continue;
        // Raised at most once per key type, however many pieces of equipment its chests held.
        if (std::ranges::any_of(*results, [](const ChestOpenResult& result) { return result.IsEquipment(); }))
            EquipmentItemView::NotifyEquipmentChanged();
        opened.push_back(key.KeyType());
        batches.emplace_back(key.KeyType(), std::move(results), false);
    }
    return opened;
}

void EndGameClaimFlow::AdvanceToNextStage() {
    // The level changes first because the stage configuration and the SDK level below are read
    // from the player data afterwards. Without player data or an active stage database the current
    // stage configuration stays as it was.
    DataManager::ChangeLevel(1, IsSave::No, false);
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (DataManager::PlayerData && holder && holder->ActiveStageDatabase())
        GameplayManager::CurrentStageConfig = holder->GetStageConfig(DataManager::PlayerData->LevelProgress);
    DataManager::SavePlayerData().Forget();
    const engine::Ref<TallybinManager> sdk = TallybinManager::Instance();
    if (DataManager::PlayerData && sdk && sdk->IsInitialized())
        sdk->SetCurrentLevel(std::max(1, DataManager::PlayerData->LevelDisplay));
}

engine::Task<> EndGameClaimFlow::ShowRolledChestPopupsAsync(std::vector<RolledChestBatch> batches) {
    // The closure and the wait share this flag, so either may outlast the other. If the popup
    // reports its end at once, the flag is already set and no frame is waited.
    auto done = std::make_shared<bool>(false);
    ShowRolledChestPopups(batches, engine::Action::Closure([done] { *done = true; }));
    co_await WaitUntilClaimStepDone(done);
}

bool EndGameClaimFlow::RecordFirstLoss(bool isLoss) {
    // The flag set below makes each later loss return false, so the first loss is reported once. A
    // win leaves it untouched.
    if (!isLoss || !DataManager::PlayerData || DataManager::PlayerData->IsLoseFirst) return false;
    DataManager::PlayerData->IsLoseFirst = true;
    DataManager::SavePlayerData().Forget();
    return true;
}

void EndGameClaimFlow::ReturnToMenu(bool allowStageOffer, bool clearsStageGold,
                                    const engine::Action& resetPanel) {
    RunGuarded("reset the panel", [&] {
        if (resetPanel) resetPanel();
    });
    if (clearsStageGold)
        RunGuarded("reset the stage gold",
                   [] { DataManager::ResetStageGold(ActiveEvent::Yes, IsSave::Yes); });
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    RunModeBase* current = CurrentRunMode();
    // The context is read from the mode while the gameplay manager still owns it, and is cleared
    // at the end of this function. The interstitial step has to stay between the two.
    UserBehaviorTracker::CapturePostRunAdContext(current != nullptr ? current->GetTrackingContext()
                                                                    : RunModeTrackingContext::Normal());
    // The mode outlives the run it belonged to until its return screen is shown.
    std::unique_ptr<RunModeBase> mode = gameplay ? gameplay->ReleaseRunMode() : nullptr;
    RunGuarded("leave the run", [&] {
        if (gameplay) gameplay->ChangeState(GameplayState::MainMenu);
        if (EnemiesController* enemies = gameplay ? gameplay->Enemies() : nullptr)
            enemies->ClearAllActiveEnemiesSilent();
    });
    RunGuarded("show the main menu", [&] {
        // Set before PlayState so that the flag is in place when the main menu state is entered. A
        // mode with its own return screen asks for the menu layer to be skipped.
        MainMenuState::SkipLayerOnce = mode != nullptr && mode->ShowsOwnReturnScreen();
        if (const engine::Ref<GameStateManager> states = GameStateManager::Instance())
            states->PlayState(GameState::MainMenu);
        // The run's layers close before the mode shows its return screen; in the opposite order
        // the close could hit the new screen.
        if (const engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
        if (mode != nullptr) mode->ShowReturnScreen();
    });
    RunGuarded("count the completed run", [allowStageOffer] {
        EndGameInterstitialRules::RecordCompletedRunAndTryShow(allowStageOffer);
    });
    UserBehaviorTracker::ClearPostRunAdContext();
}

void EndGameClaimFlow::ShowMenuHint(bool firstLoss) {
    const engine::Ref<UIMainMenuLayer> menu = UIMainMenuLayer::ActiveInstance();
    if (!menu) return;
    RunGuarded("the menu's hint", [&] {
        if (firstLoss) {
            menu->ShowFirstLossUpgradeHint();
        } else {
            menu->TryShowPendingPowerUpHint();
        }
    });
}

engine::Task<> EndGameClaimFlow::ClaimWithoutPanel(bool isLoss) {
    engine::CancellationToken neverCancelled;
    co_await engine::NextFrame(neverCancelled);
    const engine::Ref<GameplayManager> ended = GameplayManager::Instance();
    // A run that has left its end state during the waited frame is not claimed. Without a gameplay
    // manager there is no state to check and the claim goes on.
    if (ended && ended->CurrentState() != GameplayState::EndGame) co_return;
    // Both stage values are read before AdvanceToNextStage changes the progress, so the claim is
    // made for the stage that was played.
    const int stageId = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 0;
    const int stageNumber = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
    RunModeBase* mode = CurrentRunMode();
    std::vector<RolledChestBatch> batches;
    std::vector<KeyType> opened;
    // The chests come before the grant because Claim takes the list of opened key types. If this
    // step throws, the list stays empty and the grant still runs.
    RunGuarded("open the key chests", [&] { opened = OpenCollectedKeyChests(RunCombatStats(), batches); });
    RunGuarded("grant the plan", [&] {
        const ClaimPlacement placement = PlacementOf(isLoss, false);
        const EndGameRewardPlanPtr plan = BuildPlan(isLoss, stageId, 1);
        const EndGameClaimResult claimed = EndGameCollectedItemsUtility::Claim(
            plan.get(), placement.Source, placement.Placement, stageId, stageNumber, nullptr, &opened);
        // Listeners run after the claim returned, so the plan they receive has been granted. If
        // Claim throws, they are not called and the converted reward events are skipped too.
        OnClaimed.Invoke(ClaimReport{plan, false});
        if (claimed.ConvertedRewardEvents) claimed.ConvertedRewardEvents();
    });
    RunGuarded("the run mode's claim", [&] {
        if (mode != nullptr) mode->OnRunClaimed(isLoss);
    });
    // A run without a mode counts as a campaign run: a win advances the stage, a loss never does.
    if (!isLoss && (mode == nullptr || mode->AdvancesCampaignStage()))
        RunGuarded("advance the stage", AdvanceToNextStage);
    RunGuarded("record the run", [] {
        if (const engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->RecordCompletedRun();
    });
    RecordFirstLoss(isLoss);
    // The mode is asked about the stage gold while the arguments are evaluated, before
    // ReturnToMenu releases it. After a loss no stage offer is allowed and the stage gold is kept.
    ReturnToMenu(!isLoss, !isLoss && (mode == nullptr || mode->ResetsStageGold()), {});
}

}  // namespace game
