/*
 * Starts a run and brings its stage, map, hero and first wave into place. StartNewRun checks the
 * state, asks for the energy cost, locks the equipment into a snapshot and enters LoadLevel, which
 * prepares everything up to Ready. The energy is paid separately: TryActivatePendingMainMenuRun
 * spends it and turns the pending values into those of the active run. The first wave then waits
 * for the camera's transition and for the pre-run offer, if one is shown. A start that falls back
 * to the main menu has to release the equipment snapshot again.
 */
#include <algorithm>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "config/stage_config.h"
#include "core/game_event_bus.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "equipment/equipment_run_state.h"
#include "hero/player_control.h"
#include "offers/energy/heart_system.h"
#include "offers/piggy_bank/piggy_bank_energy_rules.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/pet_bonus_resolver.h"
#include "progression/hero_progression_service.h"
#include "progression/hero_selection_service.h"
#include "progression/progression_bar_service.h"
#include "roguelike/roguelike_system.h"
#include "run/camera/camera_control.h"
#include "run/environment_control.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "run/equipment/equipment_set_runtime.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"
#include "services/user_behavior_tracker.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ui_ability_hud_controller.h"

namespace game {
namespace {

int SavedSelectedHeroId() {
    return DataManager::PlayerData ? DataManager::PlayerData->SelectedHeroId : 0;
}

int SavedEnergy() {
    return DataManager::PlayerData ? DataManager::PlayerData->CurrentHeart : 0;
}

EquipmentConfigObjects HolderEquipmentConfigs() {
    // Without a holder the snapshot is still built, from empty configs.
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return {};
    return {.database = holder->EquipmentDatabase,
            .rarity = holder->EquipmentRarityConfig,
            .progression = holder->EquipmentProgressionConfig,
            .sets = holder->EquipmentSetConfig};
}

// The hero database of the configuration holder; none without either.
const HeroDatabaseSO* ConfiguredHeroDatabase() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->HeroDatabase.get() : nullptr;
}

}  // namespace

void GameplayManager::Awake() {
    MonoSingleton<GameplayManager>::Awake();
    // A duplicate manager stops here, before it can register for the camera event or enter a
    // state.
    if (!IsInstance()) return;
    CameraControl::OnInGameTransitionCompleted.Register(
        ActionSealed<>::Handler::Bind<&GameplayManager::StartInitialWaveAfterCameraTransition>(this));
    ChangeState(GameplayState::MainMenu);
}

bool GameplayManager::StartNewRun(const std::string& playType) {
    // A start from EndGame passes through MainMenu first; other states outside the menu refuse it,
    // as does a start that is still pending.
    if (state_ == GameplayState::EndGame) ChangeState(GameplayState::MainMenu);
    if (state_ != GameplayState::MainMenu || hasPendingRunStart_) {
        engine::Log::Warning("GameplayManager: a run cannot start {}", hasPendingRunStart_
                                                                           ? "while another start is pending"
                                                                           : "outside the main menu");
        return false;
    }
    if (engine::Ref<ConfigHolder> holder = ConfigHolder::Instance()) holder->RefreshUserSegment();

    int energyCost = 0;
    float rewardMultiplier = 1.0f;
    engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    // Only the cost and multiplier are fetched here; the payment follows in
    // TryActivatePendingMainMenuRun. A mode without energy, or a missing heart system, keeps a
    // cost of 0 and a multiplier of 1.
    if (RunMode().UsesEnergy() && hearts && !hearts->TryPrepareNewRun(energyCost, rewardMultiplier)) {
        engine::Log::Info("GameplayManager: the run's energy cannot be paid; the run does not start");
        return false;
    }
    // The last of the checks, because it locks the equipment: a refusal further down would have to
    // release it again.
    if (!TryBeginEquipmentRunSnapshot()) {
        engine::Log::Warning(
            "GameplayManager: the equipment is locked by another run; the run does not start");
        return false;
    }
    PiggyBankEnergyRules::ResetSection();

    hasPendingRunStart_ = true;
    pendingPlayType_ = playType.empty() ? "home" : playType;
    pendingEnergyCost_ = energyCost;
    pendingRewardMultiplier_ = rewardMultiplier;
    // Both are cleared so that ResolveStageConfig asks the run mode again instead of reusing the
    // previous run's stage.
    runStageConfig_.reset();
    CurrentStageConfig.reset();
    try {
        ChangeState(GameplayState::LoadLevel);
    } catch (...) {
        EndEquipmentRunSnapshot();
        throw;
    }
    // LoadLevel goes back to MainMenu when it finds no stage, no waves or no hero. Being there
    // with the pending flag cleared means the start failed, so the equipment is released for the
    // next attempt.
    if (state_ != GameplayState::MainMenu || hasPendingRunStart_) return true;
    EndEquipmentRunSnapshot();
    return false;
}

bool GameplayManager::TryBeginEquipmentRunSnapshot() {
    if (EquipmentRunState::IsLocked()) return false;
    int heroId = SavedSelectedHeroId();
    // The saved id is used only when the selection service returns no hero.
    if (const HeroConfig* hero = HeroSelectionService::EnsurePlayableSelection(true)) heroId = hero->HeroID();
    const PlayerStats baseStats = HeroProgressionService::GetBaseAndMasteryStats(heroId);
    const PlayerData* playerData = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    const std::shared_ptr<const EquipmentRunSnapshot> built =
        EquipmentRunSnapshot::Build(baseStats, playerData, HolderEquipmentConfigs());

    RunModeBase& mode = RunMode();
    PlayerStats stats = built->StatsBeforeMainMenuUpgrades();
    if (mode.UsesMainMenuUpgrades()) HeroProgressionService::ApplyMainMenuUpgrades(stats);
    // Applied after the menu upgrades and before the pets. With a DamagePunch of 20 and a
    // multiplier of 1.5, the pet bonuses work on 30; a negative multiplier counts as 0.
    stats.DamagePunch *= std::max(mode.PlayerDamageMultiplier(), 0.0f);
    if (mode.UsesPets()) PetBonusResolver::Apply(stats, baseStats);

    std::shared_ptr<const EquipmentRunSnapshot> snapshot = built->WithFinalStats(stats);
    // No member is set and no runtime started until the lock is won, so a refusal leaves nothing
    // to undo.
    if (!EquipmentRunState::BeginRun(snapshot)) return false;
    activeEquipmentRunSnapshot_ = std::move(snapshot);
    if (mode.UsesPets()) PetCombatRuntime::CaptureRun();
    EquipmentSetRuntime::BeginRun(activeEquipmentRunSnapshot_);
    return true;
}

// Undoes TryBeginEquipmentRunSnapshot: the pet and set runtimes end before the lock and the
// snapshot pointer are given up.
void GameplayManager::EndEquipmentRunSnapshot() {
    PetCombatRuntime::EndRun();
    EquipmentSetRuntime::EndRun();
    EquipmentRunState::EndRun();
    activeEquipmentRunSnapshot_.reset();
}

void GameplayManager::LoadLevel() {
    runStageConfig_ = ResolveStageConfig();
    // Has to come before BuildWaveList and before awaitingInitialWave_ is set below, since the
    // reset clears both the waves and that flag.
    ResetRunState();
    RunMode().OnRunStarted();
    LoadRunMap();
    if (!runStageConfig_ || runStageConfig_->StageEnemyConfigs.empty()) {
        engine::Log::Warning("GameplayManager: {}; back to the main menu",
                             runStageConfig_ ? "the stage has no waves" : "no stage to play");
        ChangeState(GameplayState::MainMenu);
        return;
    }
    BuildWaveList(*runStageConfig_);
    SpawnPlayerInstance();
    if (CurrentPlayer() == nullptr) {
        engine::Log::Warning("GameplayManager: no hero could be spawned; back to the main menu");
        ChangeState(GameplayState::MainMenu);
        return;
    }
    ResetAbilityHud();
    if (EnemiesController* enemies = Enemies())
        enemies->SetTotalStageEnemies(CountPlannedEnemies(runStageConfig_.get()));
    awaitingInitialWave_ = true;
    ChangeState(GameplayState::Ready);
}

std::shared_ptr<StageConfigSO> GameplayManager::ResolveStageConfig() {
    if (CurrentStageConfig) return CurrentStageConfig;
    CurrentStageConfig = RunMode().ResolveStage();
    return CurrentStageConfig;
}

void GameplayManager::ResetRunState() {
    // Sequences and spawn tasks are cancelled before the fields are cleared, so that no task of
    // the old run acts on the new run's state.
    CancelPlayerDeathSequence();
    CancelUndyingReviveSequence();
    CancelSpawnTasks();
    spawnCancellation_ = std::make_unique<engine::CancellationTokenSource>();

    timeDelta_ = 0.0f;
    nextWaveIndex_ = 0;
    totalTime_ = 0.0f;
    runGameplaySeconds_ = 0.0f;
    hasForcedOutcome_ = false;
    forcedOutcomeIsLoss_ = false;
    awaitingInitialWave_ = false;
    IsBossTestMode = false;
    IsBotTestMode = false;
    stageSpawningStopped_ = false;
    pendingBotEntries_ = 0;
    waves_.clear();

    if (EnemiesController* enemies = Enemies()) enemies->ClearAllActiveEnemiesSilent();
    ProgressionBarService::BeginRun();
    if (engine::Ref<AbilitiesManager> abilities = AbilitiesManager::Instance()) abilities->ResetAbilities();
    if (engine::Ref<RoguelikeSystem> offers = RoguelikeSystem::Instance()) offers->ResetSystem();
    if (environmentControl) environmentControl->ResetForNewRun();
    // Runs after the enemies are cleared, so any drops released on the way go too.
    ClearRunDrops();
}

void GameplayManager::LoadRunMap() {
    if (!environmentControl) return;
    RunModeBase& mode = RunMode();
    if (!mode.UsesCampaignMap()) {
        if (std::shared_ptr<MapTemplate> map = mode.ResolveMapPrefab()) {
            environmentControl->ShowMapPrefab(map);
            return;
        }
    }
    // Also reached by a mode that has its own map but resolves no prefab, so the campaign map
    // stands in.
    environmentControl->LoadMapForCurrentLevelProgress();
}

void GameplayManager::RemoveCurrentPlayer() {
    PlayerControl* hero = CurrentPlayer();
    if (hero == nullptr) return;
    hero->StopCombat();
    if (engine::Ref<AbilitiesManager> abilities = AbilitiesManager::Instance())
        abilities->UnregisterAllAbilities(hero->gameObject());
    // Hidden at once because destruction waits for the frame's end. Clearing currentPlayer_ below
    // lets SpawnPlayerInstance create the next hero in the same frame.
    hero->gameObject()->SetActive(false);
    engine::Destroy(hero->gameObject());
    currentPlayer_ = {};
}

// A standing hero with the wanted id is kept and only repositioned; another one, or one without a
// config, is removed and replaced. Either way the hero is registered and initialised again with
// fresh stats.
void GameplayManager::SpawnPlayerInstance(const HeroConfig* heroOverride) {
    GP_Utitlities::ResetCache();
    if (!runStageConfig_) runStageConfig_ = CurrentStageConfig;
    int heroId = heroOverride != nullptr ? heroOverride->HeroID() : SavedSelectedHeroId();

    const engine::GameObject* heroTemplate = playerPrefab.Get();
    // With a hero database the template must come from it, and playerPrefab is ignored. A missing
    // hero or template returns before the old hero is removed.
    if (const HeroDatabaseSO* database = ConfiguredHeroDatabase()) {
        const HeroConfig* hero =
            heroOverride != nullptr ? heroOverride : HeroSelectionService::EnsurePlayableSelection(true);
        heroId = hero != nullptr ? hero->HeroID() : 0;
        heroTemplate = hero != nullptr ? database->GetHeroPrefab(heroId) : nullptr;
        if (heroTemplate == nullptr) {
            engine::Log::Warning("GameplayManager: hero {} has no object template; no hero spawned", heroId);
            return;
        }
    }

    PlayerControl* current = CurrentPlayer();
    if (current != nullptr && (current->GetHeroConfig() == nullptr || current->HeroId() != heroId))
        RemoveCurrentPlayer();
    if (CurrentPlayer() == nullptr) {
        if (environmentControl && heroTemplate != nullptr)
            currentPlayer_ = environmentControl->SpawnPlayer(heroTemplate);
    } else if (environmentControl) {
        environmentControl->RepositionPlayer(*CurrentPlayer());
    }

    PlayerControl* hero = CurrentPlayer();
    if (hero == nullptr) return;
    GP_Utitlities::RegisterPlayer(currentPlayer_);
    // During a run the locked snapshot supplies the stats; preview stats serve only when there is
    // none.
    const PlayerStats stats = activeEquipmentRunSnapshot_ ? activeEquipmentRunSnapshot_->Stats()
                                                          : HeroProgressionService::GetPreviewStats(heroId);
    hero->Init(stats);
    if (environmentControl) environmentControl->SyncPetActors();
    PetCombatRuntime::StartForPlayer(hero);
    GameEventManager::OnPlayerCombatStatsInitialized();
}

bool GameplayManager::ReplaceHero(const HeroConfig* config) {
    if (config == nullptr || !config->IsPlayable()) return false;
    const PlayerControl* current = CurrentPlayer();
    // The wanted hero is already standing, so this counts as success without a new spawn or a HUD
    // reset.
    if (current != nullptr && current->GetHeroConfig() != nullptr && current->HeroId() == config->HeroID())
        return true;
    SpawnPlayerInstance(config);
    ResetAbilityHud();
    // A hero whose template cannot be found leaves the old hero standing: that is no replacement.
    return CurrentPlayer() != nullptr && CurrentPlayer() != current;
}

void GameplayManager::ResetAbilityHud() {
    UIAbilityHUDController::CopyActiveTo(abilityHudControllers_);
    for (UIAbilityHUDController* controller : abilityHudControllers_) controller->ResetForNewRun();
    abilityHudControllers_.clear();
}

// Returns true when no start is pending, as there is nothing to pay. If the payment fails, the
// pending values stay as they are and the active run's values are not touched.
bool GameplayManager::TryActivatePendingMainMenuRun() {
    if (!hasPendingRunStart_) return true;
    if (pendingEnergyCost_ > 0) {
        // Read around the payment so that tracking reports the real change: from 20 energy with a
        // cost of 5, it sends 5 spent and 15 left.
        const int before = SavedEnergy();
        engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
        if (!hearts || !hearts->TrySpendEnergy(pendingEnergyCost_)) {
            engine::Log::Warning("GameplayManager: {} energy could not be spent; the run does not begin",
                                 pendingEnergyCost_);
            return false;
        }
        const int after = SavedEnergy();
        UserBehaviorTracker::SendResourceUseTracking("energy", "energy", before - after, after, "Play",
                                                     "energy_use");
    }
    ActiveRunEnergyCost = pendingEnergyCost_;
    ActiveRunRewardMultiplier = pendingRewardMultiplier_;
    hasPendingRunStart_ = false;
    pendingEnergyCost_ = 0;
    pendingRewardMultiplier_ = 1.0f;
    return true;
}

void GameplayManager::StartInitialWaveAfterCameraTransition() {
    // The camera event counts only while a loaded run still waits for its first wave in Loop; at
    // other times it is ignored.
    if (!awaitingInitialWave_ || state_ != GameplayState::Loop) return;
    if (engine::Ref<RoguelikeSystem> offers = RoguelikeSystem::Instance()) {
        engine::Ref<GameplayManager> self(this);
        // The callback may run much later, so it holds a reference it can test instead of a bare
        // `this`. If an offer is shown, the callback alone starts the wave; otherwise the wave
        // starts right below.
        const bool offerShown = offers->TryStartPreRunUpgrades(RunMode().GetPreRunUpgradeRule(), [self] {
            if (self) self->StartInitialWave();
        });
        if (offerShown) return;
    }
    StartInitialWave();
}

void GameplayManager::StartInitialWave() {
    if (!awaitingInitialWave_) return;
    // Cleared before the wave is activated, so a repeated callback or camera event cannot start a
    // second wave.
    awaitingInitialWave_ = false;
    ActivateNextWave();
}

}  // namespace game
