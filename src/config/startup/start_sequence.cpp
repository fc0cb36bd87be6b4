/*
 * Takes the game from launch to the main menu or straight into a first run. RunAsync loads the
 * save, begins the services, settles which account record to play with and hands over to
 * LoadingLastStep, which deals with save conflicts and starts loading the main scene. The scene
 * loader then calls back into OnLoadSMainComplete and OnLoadSceneMainFinished, which bring up the
 * menu or the run. Most work goes through RunStep, RunStepAsync or RunCheckAsync, which log an
 * exception and let the start go on. Flags such as saveLoaded_, serverAnswered and
 * startGameplayOnFinish carry decisions from one stage to a later one.
 */
#include "config/startup/start_sequence.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/google_play_games_auth_provider.h"
#include "analytics_sdk/tallybin_manager.h"
#include "config/config_holder.h"
#include "config/game_config.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/startup/download_data_manager.h"
#include "config/startup/ui_loading_layer.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state_manager.h"
#include "core/time/time_service.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "enemies/enemy_pool_prewarm.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"
#include "offers/passes/card_pass_service.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/mobile_gameplay_prewarm.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "services/ad_mediation_manager.h"
#include "services/analytics_service_manager.h"
#include "services/remote_config_datas.h"
#include "services/user_behavior_tracker.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/main_menu_offer_rules.h"
#include "shop/purchase_manager.h"
#include "ui/layer_manager.h"

namespace game {

namespace {

constexpr int kStepFrames = 5;
constexpr double kStepSeconds = 1.0;
constexpr int kStatusOk = 200;
constexpr int64_t kNoRecordStatus = 404;

// Reads the record at each call, so the answer follows a record installed during login; without a
// record it is stage 1.
int CurrentStage() {
    return DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
}

const RemoteDataManager::StageProvider& CurrentStageProvider() {
    // Static, because the function returns a reference that must outlive the call.
    static const RemoteDataManager::StageProvider provider = &CurrentStage;
    return provider;
}

// The singleton a step cannot do without.
template <class T>
T& Required(engine::Ref<T> instance, const char* name) {
    // Meant to be called inside a step, where the exception becomes a logged failure of that step
    // alone.
    if (!instance) throw std::runtime_error(std::string(name) + " does not exist");
    return *instance.Get();
}

// Writes a record without anyone waiting; a failed write is logged.
engine::Task<void> WriteInBackground(PlayerData record) {
    // The record was taken by value, so this coroutine keeps its own copy after the caller has
    // moved on.
    engine::Task<LocalDatabaseManager::SaveOutcome> save = LocalDatabaseManager::SavePlayerData(record);
    const LocalDatabaseManager::SaveOutcome outcome = co_await std::move(save);
    if (outcome == LocalDatabaseManager::SaveOutcome::Failed) {
        engine::Log::Error("Start-up: the new account could not be written; it stays in memory");
    }
}

void LogStepFailure(std::string_view name, std::string_view reason) {
    engine::Log::Error("Start-up step '{}' failed: {}; the start goes on with what it has", name, reason);
}

// Registers the clearing of both hooks, so that callbacks set on them do not live on past a static
// reset.
const engine::StaticResetRegistration kReset{"StartSequence", [] {
                                                 StartSequence::OnMilestone = nullptr;
                                                 StartSequence::BeforeStep = nullptr;
                                             }};

std::string ProgressText(float fraction) {
    char text[16];
    std::snprintf(text, sizeof(text), "%.1f", fraction);
    return text;
}

}  // namespace

void StartSequence::Note(const std::string& milestone) {
    engine::Log::Debug("Start-up: {}", milestone);
    if (OnMilestone) OnMilestone(milestone);
}

void StartSequence::SetProgress(float fraction) {
    // The loading screen's hook may be unset, and the milestone is noted in either case.
    const bool shown = static_cast<bool>(UILoadingLayer::SetProgress);
    if (shown) UILoadingLayer::SetProgress(fraction);
    Note("progress " + ProgressText(fraction) + (shown ? "" : " (loading screen gone)"));
}

// Returns true only when the action ran to its end. BeforeStep is called inside the try block, so
// an exception from the hook fails the step just as one from the action does.
bool StartSequence::RunStep(std::string_view name, const std::function<void()>& action) {
    try {
        if (BeforeStep) BeforeStep(name);
        action();
        return true;
    } catch (const std::exception& e) {
        LogStepFailure(name, e.what());
    } catch (...) {
        LogStepFailure(name, "unknown error");
    }
    return false;
}

engine::Task<bool> StartSequence::RunStepAsync(std::string name, std::function<engine::Task<void>()> action) {
    // Wraps the action as a check that answers true, so RunCheckAsync does the error handling for
    // both. An outcome with a value then means the action finished, and an empty one means it
    // threw.
    std::function<engine::Task<bool>()> check = [action = std::move(action)]() -> engine::Task<bool> {
        engine::Task<void> step = action();
        co_await std::move(step);
        co_return true;
    };
    engine::Task<std::optional<bool>> attempt = RunCheckAsync(std::move(name), std::move(check));
    const std::optional<bool> outcome = co_await std::move(attempt);
    co_return outcome.has_value();
}

// Has three outcomes: true or false is the action's own answer, and none means it threw. Callers
// pick with value_or what a failure should count as.
engine::Task<std::optional<bool>> StartSequence::RunCheckAsync(std::string name,
                                                               std::function<engine::Task<bool>()> action) {
    // Holds the reason outside the handlers, since the exception object may be gone once its
    // handler ends.
    std::string failure;
    try {
        if (BeforeStep) BeforeStep(name);
        engine::Task<bool> check = action();
        const bool answer = co_await std::move(check);
        co_return answer;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    LogStepFailure(name, failure);
    co_return std::nullopt;
}

engine::Task<void> StartSequence::RunAsync() {
    // Keeps the sequence alive across the waits below. The object must already be owned by a
    // shared_ptr, or shared_from_this throws.
    const std::shared_ptr<StartSequence> self = shared_from_this();
    SetProgress(0.0f);
    const std::function<void()> loadSave = [] { DataManager::InitData(); };
    // The second attempt runs only when the first one failed.
    saveLoaded_ = RunStep("InitData", loadSave) || RunStep("InitData", loadSave);
    if (!saveLoaded_) {
        engine::Log::Error("Start-up: the save could not be loaded; no account is written during this start");
    }
    // Begun ahead of the waits and awaited only in LoadingLastStep, so the login steps do not wait
    // for core remote data.
    RunStep("RemoteDataBegin", [] { RemoteDataManager::Instance().Begin(CurrentStageProvider()); });
    RunStep("TimeService", [] { TimeService::Init(); });
    RunStep("FeatureServices", [] {
        PiggyBankEnergyService::Init();
        CardPassService::Init();
        DeluxeStarterPackService::Init();
    });
    // A save that failed to load must not make the player look new. TryLoginAccount clears the
    // flag again when the server turns out to have a record.
    isNewPlayer = saveLoaded_ && !DataManager::ExistPlayerData;
    RunStep("SignInProviders",
            [] { AccountLinkManager::Register(std::make_shared<GooglePlayGamesAuthProvider>(), nullptr); });
    co_await engine::DelayFrame(kStepFrames);

    SetProgress(0.1f);
    RunStep("Purchases",
            [] { Required(PurchaseManager::Instance(), "PurchaseManager").StartInitIAPProduct(); });
    co_await engine::DelayFrame(kStepFrames);

    RunStep("Analytics", [] {
        Required(AnalyticsServiceManager::Instance(), "AnalyticsServiceManager").StartInitAnalyticsApp();
    });
    SetProgress(0.2f);
    RunStep("EventSdk", [] { Required(TallybinManager::Instance(), "TallybinManager").Initialize(); });
    co_await engine::Delay(kStepSeconds);
    RunStep("LocalLoginStep",
            [] { UserBehaviorTracker::SendLoginLoadStepTracking("Get PlayerData from Local", kStatusOk); });

    // Without a loaded save neither account creation nor login runs here, so a new account cannot
    // take the place of a save that merely could not be read.
    if (!saveLoaded_) {
        Note("login: save not loaded, nothing written");
    } else if (GameConfig::NoInternet()) {
        if (DataManager::ExistPlayerData) {
            Note("login: offline, local save");
        } else {
            // Capturing self keeps the object alive for as long as the step holds the action.
            std::function<engine::Task<void>()> create = [self] { return self->CreateNewAccountLocal(); };
            engine::Task<bool> created = RunStepAsync("CreateNewAccountLocal", std::move(create));
            co_await std::move(created);
            Note("login: offline, new account written");
        }
    } else {
        RunStep("Ads", [] { AdMediationManager::Instance()->Initialize(); });
        co_await engine::DelayFrame(kStepFrames);
        // The callbacks only note the server's answer; what to do with it is decided by
        // TryLoginAccount once this step has been awaited.
        std::function<engine::Task<void>()> fetch = [self] {
            return DataManager::GetPlayerData(
                [self](PlayerData record) { self->OnGetPlayerDataDone(std::move(record)); },
                [self](int64_t code) { self->OnGetPlayerDataFail(code); });
        };
        engine::Task<bool> fetched = RunStepAsync("ServerRecord", std::move(fetch));
        co_await std::move(fetched);
        RunStep("ServerLoginStep", [] {
            UserBehaviorTracker::SendLoginLoadStepTracking("Get PlayerData from Server", kStatusOk);
        });
        SetProgress(0.5f);
        // Runs even when the fetch step failed, because serverAnswered tells it whether there is
        // an answer to go by.
        RunStep("Login", [self] { self->TryLoginAccount(); });
    }
    // Reached from all the login branches, including the one where the save could not be loaded.
    engine::Task<void> last = LoadingLastStep();
    co_await std::move(last);
}

void StartSequence::OnGetPlayerDataDone(PlayerData record) {
    DownloadDataManager::ServerPlayerData = std::move(record);
    serverAnswered = true;
}

void StartSequence::OnGetPlayerDataFail(int64_t code) {
    // Only 404 counts as an answer, namely that the server has no record. After another code
    // serverAnswered is not set, so a connection or server error is not mistaken for a missing
    // account.
    if (code != kNoRecordStatus) return;
    // Drops a record left from before, so that TryLoginAccount takes the new-account path when
    // there is no local save either.
    DownloadDataManager::ServerPlayerData.reset();
    serverAnswered = true;
}

engine::Task<void> StartSequence::CreateNewAccountLocal() {
    // Prefers the record already in memory and makes a new one only when there is none.
    std::optional<PlayerData> record = DataManager::PlayerData;
    if (!record) record = LocalDatabaseManager::CreateNewAcc();
    // Ends up in the RunStepAsync that runs this method, which logs it and lets the start go on.
    if (!record) throw std::runtime_error("no new account could be made");
    engine::Task<LocalDatabaseManager::SaveOutcome> save = LocalDatabaseManager::SavePlayerData(*record);
    const LocalDatabaseManager::SaveOutcome outcome = co_await std::move(save);
    // Logged rather than thrown, so the tracking below is still sent and the step counts as done.
    if (outcome == LocalDatabaseManager::SaveOutcome::Failed) {
        engine::Log::Error("Start-up: the new account could not be written; it stays in memory");
    }
    UserBehaviorTracker::SendNewAccountTracking();
}

// Picks the record to play with. Without a server answer the local state stays; with one, an
// existing local save wins, then the server's record, and a new account comes last.
void StartSequence::TryLoginAccount() {
    std::optional<PlayerData>& server = DownloadDataManager::ServerPlayerData;
    if (!serverAnswered) {
        if (DataManager::ExistPlayerData) {
            Note("login: local save kept");
        } else {
            // This method is no coroutine and cannot wait for the write, so the task is detached
            // and logs its own failure.
            if (DataManager::PlayerData) WriteInBackground(*DataManager::PlayerData).Forget();
            Note("login: no server answer, new account written");
        }
        return;
    }
    if (DataManager::ExistPlayerData) {
        std::optional<PlayerData> local = DataManager::PlayerData;
        if (!local) local = LocalDatabaseManager::CreateNewAcc();
        // The local save is installed even if the server sent a different record; the conflict
        // check in LoadingLastStep comes after this.
        DataManager::SetPlayerDataOverride(std::move(local));
        Note("login: local save kept over the server's record");
        return;
    }
    if (server) {
        // An account that exists on the server belongs to a returning player, even though this
        // device had no save.
        isNewPlayer = false;
        DataManager::SetPlayerDataOverride(server);
        Note("login: server record installed");
        return;
    }
    // server is a reference, so this also puts the new account into
    // DownloadDataManager::ServerPlayerData.
    server = LocalDatabaseManager::CreateNewAcc();
    UserBehaviorTracker::SendNewAccountTracking();
    DataManager::SetPlayerDataOverride(server);
    Note("login: the server has no record, new account installed");
}

// The save questions come first because two of them can end this start; the main scene is loaded
// only after they are settled.
engine::Task<void> StartSequence::LoadingLastStep() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    std::function<engine::Task<bool>()> applyServerSave = [] {
        return AccountSyncFlow::TryApplyServerSaveOnOpenAsync();
    };
    engine::Task<std::optional<bool>> applied = RunCheckAsync("ApplyServerSave", std::move(applyServerSave));
    const std::optional<bool> reloading = co_await std::move(applied);
    // A failed check counts as false, so the start goes on with the current save. True ends this
    // start, since the game reloads.
    if (reloading.value_or(false)) {
        Note("server save applied, the game reloads");
        co_return;
    }

    std::function<engine::Task<void>()> conflict = [] { return AccountSyncFlow::CheckSaveConflictAsync(); };
    engine::Task<bool> conflictChecked = RunStepAsync("SaveConflict", std::move(conflict));
    co_await std::move(conflictChecked);

    std::function<engine::Task<bool>()> choice = [self] {
        return AccountSyncFlow::WaitForSaveChoiceAsync(self->lifetimeToken);
    };
    engine::Task<std::optional<bool>> chosen = RunCheckAsync("SaveChoice", std::move(choice));
    const std::optional<bool> goOn = co_await std::move(chosen);
    // Here a failed check counts as true, the opposite default to the one above, but with the same
    // effect: only a definite answer ends the start.
    if (!goOn.value_or(true)) {
        Note("the save choice ended this start");
        co_return;
    }

    // The answer of the wait is dropped on purpose of the step's type: the start goes on whether
    // or not the core data is ready, and the summary below records its state.
    std::function<engine::Task<void>()> coreData = []() -> engine::Task<void> {
        engine::Task<bool> ready = RemoteDataManager::Instance().WaitForCoreReadyAsync();
        co_await std::move(ready);
    };
    engine::Task<bool> coreWaited = RunStepAsync("CoreRemoteData", std::move(coreData));
    co_await std::move(coreWaited);
    Note("remote data: " + RemoteDataManager::Instance().GetStatusSummary());

    SetProgress(0.6f);
    bool loading = false;
    // loading means that a load was accepted, not that the scene is there. A refused attempt is
    // repeated a frame later, up to kEssentialStepAttempts in all.
    for (int attempt = 1; attempt <= kEssentialStepAttempts && !loading; ++attempt) {
        if (attempt > 1) co_await engine::NextFrame();
        std::function<engine::Task<void>()> start = [self] { return self->StartGame(); };
        engine::Task<bool> started = RunStepAsync("LoadMainScene", std::move(start));
        loading = co_await std::move(started);
    }
    if (!loading) engine::Log::Error("Start-up: the main scene could not be loaded");

    SetProgress(0.7f);
    co_await engine::DelayFrame(kStepFrames);
    RunStep("LoginTracking", [] {
        if (auto analytics = AnalyticsServiceManager::Instance()) analytics->TrackingFirstLogin();
    });
    co_await engine::Delay(kStepSeconds);

    SetProgress(0.8f);
    // OnLoadSMainComplete settles the stage too. Repeating it here is allowed for by
    // PrewarmGameplayAsync, which does nothing once gameplay has left its main menu state.
    engine::Task<void> settled = SettleStageAndPrewarm();
    co_await std::move(settled);
    SetProgress(1.0f);
}

// Being a coroutine, it gives RunStepAsync a task to await, and an exception from LoadSceneMain
// then counts as a failed attempt.
engine::Task<void> StartSequence::StartGame() {
    LoadSceneMain();
    co_return;
}

void StartSequence::LoadSceneMain() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    SceneLoadConfig config(SCENE_NAME::S_Main);
    // The callbacks hold self, so the sequence stays alive while the loader keeps them, even after
    // RunAsync has ended.
    config.OnSceneLoaded = [self](const std::string&) { return self->OnLoadSMainComplete(); };
    config.OnLoadingProgress = &StartSequence::OnLoadSMainProgress;
    config.OnLoadFinished = [self] { return self->OnLoadSceneMainFinished(); };
    engine::Task<void> load = SceneLoader::LoadScene(std::move(config));
    // A real load waits frames; one that is over at once was refused.
    if (load.IsCompleted()) throw std::runtime_error("the scene loader refused to load S_Main");
    // Nobody awaits the load; the callbacks above carry on from it while LoadingLastStep moves the
    // progress on.
    load.Forget();
}

// Loader progress is not shown, as the bar moves by the fixed SetProgress steps.
engine::Task<void> StartSequence::OnLoadSMainProgress(float /*progress*/) {
    co_return;
}

engine::Task<void> StartSequence::OnLoadSMainComplete() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    // A cancelled start builds no map, player or menu in the new scene.
    if (lifetimeToken.IsCancellationRequested()) co_return;
    Note("scene S_Main loaded");
    RunStep("LoadMap", [] {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (gameplay && gameplay->environmentControl)
            gameplay->environmentControl->LoadMapForCurrentLevelProgress();
    });
    RunStep("SpawnPlayer", [] {
        if (auto gameplay = GameplayManager::Instance()) gameplay->SpawnPlayerInstance(nullptr);
    });
    // Awaited before the choice below, so the stage config is settled by the time a menu or run
    // appears.
    engine::Task<void> settled = SettleStageAndPrewarm();
    co_await std::move(settled);

    if (ShouldStartGameplayImmediately()) {
        // Only leaves a mark; OnLoadSceneMainFinished starts the run when the loader reports its
        // end.
        startGameplayOnFinish = true;
        co_return;
    }
    engine::Task<void> menu = ShowMainMenu();
    co_await std::move(menu);
}

// The stage must be settled first, because the prewarm reads GameplayManager::CurrentStageConfig.
// If that step fails, the prewarm still runs with the config already there.
engine::Task<void> StartSequence::SettleStageAndPrewarm() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    std::function<engine::Task<void>()> stage = [self] { return self->GetStageConfigAsync(); };
    engine::Task<bool> stageSettled = RunStepAsync("StageConfig", std::move(stage));
    co_await std::move(stageSettled);
    std::function<engine::Task<void>()> prewarm = [self] { return self->PrewarmGameplayAsync(); };
    engine::Task<bool> prewarmed = RunStepAsync("Prewarm", std::move(prewarm));
    co_await std::move(prewarmed);
}

engine::Task<void> StartSequence::ShowMainMenu() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    for (int attempt = 1; attempt <= kEssentialStepAttempts; ++attempt) {
        if (attempt > 1) co_await engine::NextFrame();
        // A failed attempt starts ShowMainMenuOnce again from its first line, so whatever it did
        // before the failure is done again.
        if (RunStep("ShowMainMenu", [self] { self->ShowMainMenuOnce(); })) {
            Note("main menu shown");
            co_return;
        }
    }
    engine::Log::Error("Start-up: the main menu could not be shown");
}

// The state and layer managers are required, and a missing one throws and so triggers another
// attempt. Sound is optional and is passed over when absent.
void StartSequence::ShowMainMenuOnce() {
    UserBehaviorTracker::SendLoginLoadStepTracking("Show Main Menu", kStatusOk);
    Required(GameStateManager::Instance(), "GameStateManager").PlayState(GameState::MainMenu);
    if (auto sound = SoundManager::Instance()) sound->PlayBackGroundMusic();
    Required(LayerManager::Instance(), "LayerManager").SetActiveLayerAll(true);
    MainMenuOfferRules::TryToShowWhenMainMenuReady(true);
}

engine::Task<void> StartSequence::OnLoadSceneMainFinished() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    if (!startGameplayOnFinish) co_return;
    // Cleared before the attempt, so a second call does not start another run.
    startGameplayOnFinish = false;
    bool started = false;
    // Capturing started by reference works because RunStep calls the action before it returns. ran
    // tells whether the attempt got through without an exception, started whether a run really
    // began.
    const bool ran = RunStep("StartFirstRun", [self, &started] { started = self->StartFirstRunOnce(); });
    if (started) {
        Note("first run started");
        co_return;
    }
    // Energy is asked about only after an attempt that did not throw. In this case the energy
    // offer is what the player sees, so the main menu is not brought up; other failures fall back
    // to it.
    if (ran && StartGameButton::HasInsufficientEnergy()) {
        Note("first run not started: not enough energy, energy offered");
        co_return;
    }
    engine::Log::Warning("Start-up: the first run could not start; showing the main menu");
    engine::Task<void> menu = ShowMainMenu();
    co_await std::move(menu);
}

bool StartSequence::StartFirstRunOnce() {
    UserBehaviorTracker::SendLoginLoadStepTracking("Show Game Play", kStatusOk);
    // Gameplay and game state are both put to MainMenu before TryStartGame is called, and the menu
    // layer is hidden so that the run does not begin behind it.
    if (auto gameplay = GameplayManager::Instance()) gameplay->ChangeState(GameplayState::MainMenu);
    Required(GameStateManager::Instance(), "GameStateManager").SetGameState(GameState::MainMenu);
    if (auto menu = UIMainMenuLayer::Instance()) menu->HideLayerWithoutEvent();
    if (auto sound = SoundManager::Instance()) sound->PlayBackGroundMusic();
    Required(LayerManager::Instance(), "LayerManager").SetActiveLayerAll(true);
    return StartGameButton::TryStartGame();
}

engine::Task<void> StartSequence::GetStageConfigAsync() {
    // Read once, so the stage that is ensured and the one looked up after the wait are the same.
    const int stage = CurrentStage();
    // The answer is not used: whatever the wait brings, the lookup below goes by what the holder
    // has.
    engine::Task<bool> ensure = RemoteDataManager::Instance().EnsureStageAsync(stage);
    co_await std::move(ensure);
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) co_return;
    // Done after the wait and before the lookup, so that the lookup works on refreshed
    // dictionaries.
    holder->InitializeDictionaries();
    // When no config is found, the earlier CurrentStageConfig stays in place.
    if (std::shared_ptr<StageConfigSO> config = holder->GetStageConfig(stage)) {
        GameplayManager::CurrentStageConfig = std::move(config);
    }
}

engine::Task<void> StartSequence::PrewarmGameplayAsync() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // Nothing is prewarmed without a gameplay manager or while gameplay is in another state, such
    // as during a run.
    if (lifetimeToken.IsCancellationRequested() || !gameplay ||
        gameplay->CurrentState() != GameplayState::MainMenu) {
        co_return;
    }
    // Either source stops the prewarm: the end of this sequence or the gameplay manager's own
    // cancellation.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        lifetimeToken, gameplay->PrewarmCancellationToken());
    const engine::CancellationToken token = linked.Token();
    bool cancelledQuietly = false;
    try {
        engine::Task<void> enemies = PrewarmEnemiesAsync(token);
        co_await std::move(enemies);
        // The enemy prewarm may return normally although cancellation was requested, and this
        // keeps the second part from starting.
        token.ThrowIfCancellationRequested();
        engine::Task<void> objects = MobileGameplayPrewarm::PrewarmAsync(
            GameplayManager::CurrentStageConfig, GP_Utitlities::GetPlayerControl(), token);
        co_await std::move(objects);
    } catch (const engine::OperationCanceledException&) {
        // A cancellation that came from neither linked source is unexpected; it goes on to
        // RunStepAsync and is logged as a failed step.
        if (!linked.IsCancellationRequested()) throw;
        cancelledQuietly = true;
    }
    if (cancelledQuietly) engine::Log::Debug("Start-up: the prewarm was cancelled");
}

engine::Task<void> StartSequence::PrewarmEnemiesAsync(engine::CancellationToken token) {
    // The token was taken by value, so it lives in this coroutine for the whole wait.
    engine::Task<void> prewarm = EnemyPoolPrewarm::PrewarmAsync(GameplayManager::CurrentStageConfig, token);
    co_await std::move(prewarm);
}

// A new player goes straight into a run. Others do so while LevelDisplay is below the remote
// limit: with a limit of 3, level 2 starts at once and level 3 gets the menu. Without a record the
// menu is shown.
bool StartSequence::ShouldStartGameplayImmediately() const {
    if (isNewPlayer) return true;
    return DataManager::PlayerData &&
           DataManager::PlayerData->LevelDisplay < RemoteConfigDatas::LevelReturnMainMenu;
}

}  // namespace game
