/*
 * Runs the start from loading the save to the main menu or the first run, as a chain of
 * coroutines. RunAsync loads local data, brings up the services and settles which account record
 * counts; LoadingLastStep then handles synced saves and remote data and starts loading the main
 * scene. From there the scene loader's callbacks prepare the map and open the menu or a run, while
 * the progress bar finishes beside them. A failed step is logged and passed over, but loading the
 * scene and showing the menu are repeated and then offered as a retry. The object must be owned by
 * a shared_ptr.
 */
#include "app/start_sequence.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/game_server_settings.h"
#include "account/google_play_games_auth_provider.h"
#include "analytics_sdk/tallybin_manager.h"
#include "app/download_data_manager.h"
#include "app/ui_loading_layer.h"
#include "config/config_holder.h"
#include "config/game_config.h"
#include "config/remote_data/remote_config_datas.h"
#include "config/remote_data/remote_data_manager.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state_manager.h"
#include "core/time/time_service.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "enemies/enemy_pool_prewarm.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/wall_clock_wait.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "offers/passes/card_pass_service.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/mobile_gameplay_prewarm.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "services/ad_mediation_manager.h"
#include "services/analytics_service_manager.h"
#include "services/user_behavior_tracker.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/main_menu_offer_rules.h"
#include "shop/offers/stage_offer_rules.h"
#include "shop/purchase_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace game {

namespace {

constexpr int kStepFrames = 5;
constexpr double kStepSeconds = 1.0;
constexpr int kStatusOk = 200;
// Among the failure codes this one alone counts as an answer: the server was reached and holds no
// record for the player.
constexpr int64_t kNoRecordStatus = 404;

// Stage 1 stands in while no player data is loaded, so callers get a usable stage even after a
// failed load.
int CurrentStage() {
    return DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
}

const RemoteDataManager::StageProvider& CurrentStageProvider() {
    // Static, so the returned reference stays valid, and it wraps the function rather than a
    // number, so each call reads the stage of that moment.
    static const RemoteDataManager::StageProvider provider = &CurrentStage;
    return provider;
}

// The singleton a step cannot do without.
template <class T>
T& Required(engine::Ref<T> instance, const char* name) {
    // Inside a step the throw becomes a logged failure that names the missing singleton, and the
    // start goes on.
    if (!instance) throw std::runtime_error(std::string(name) + " does not exist");
    return *instance.Get();
}

// Writes a new account; false (logged) when the write failed and the account lives only in memory.
engine::Task<bool> WriteNewAccount(PlayerData record) {
    engine::Task<LocalDatabaseManager::SaveOutcome> save = LocalDatabaseManager::SavePlayerData(record);
    const LocalDatabaseManager::SaveOutcome outcome = co_await std::move(save);
    // Every outcome other than Failed counts as written.
    if (outcome != LocalDatabaseManager::SaveOutcome::Failed) co_return true;
    engine::Log::Error("Start-up: the new account could not be written; it stays in memory");
    co_return false;
}

// The login milestone of a new account, told from the write's outcome.
std::string NewAccountMilestone(std::string_view situation, bool written) {
    return fmt::format(
        "login: {}, {}", situation,
        written ? "new account written" : "new account not written (the save failed), kept in memory");
}

// Holds one retry at a time; a new offer replaces the one before it.
std::function<void()>& PendingRetry() {
    static std::function<void()> retry;
    return retry;
}

void LogStepFailure(std::string_view name, std::string_view reason) {
    engine::Log::Error("Start-up step '{}' failed: {}; the start goes on with what it has", name, reason);
}

// These hooks are static and outlive any single start, so a static reset has to drop them along
// with the pending retry and whatever their closures own.
const engine::StaticResetRegistration kStartSequenceReset{"StartSequence", [] {
                                                              StartSequence::OnMilestone = nullptr;
                                                              StartSequence::BeforeStep = nullptr;
                                                              StartSequence::BeforeStepAsync = nullptr;
                                                              StartSequence::OnEnded = nullptr;
                                                              PendingRetry() = nullptr;
                                                          }};

std::string ProgressText(float fraction) {
    // One decimal is kept, so 0.6f gives "0.6" in the milestone.
    char text[16];
    std::snprintf(text, sizeof(text), "%.1f", fraction);
    return text;
}

void ShowStatus(const std::string& text) {
    if (UILoadingLayer::SetStatus) UILoadingLayer::SetStatus(text);
}

// What the start goes on with: the check's outcome when it has one, else what is installed.
std::string RemoteDataText(const RemoteDataManager& remoteData) {
    const std::string summary = remoteData.GetStatusSummary();
    // A summary with a second part after a line break carries the check's outcome there: "a\nb"
    // gives "b". Without one, a running check is told before the installed version, since that
    // version may still change.
    const size_t outcome = summary.find('\n');
    if (outcome != std::string::npos) return summary.substr(outcome + 1);
    if (remoteData.IsBusy()) return "still checking (" + summary + ")";
    const int installed = remoteData.InstalledMasterVersion();
    if (installed <= 0) return "built-in data, no download";
    return fmt::format("installed v{}, no download", installed);
}

// The check goes on after the start's bounded wait; its outcome is told when it ends.
engine::Task<void> NoteRemoteDataOutcomeWhenDone(std::function<void(const std::string&)> note) {
    // Uses only the remote data singleton and the given callback, so it can run on after the start
    // sequence itself is gone.
    co_await engine::WaitUntil([] { return !RemoteDataManager::Instance().IsBusy(); });
    note("remote data: " + RemoteDataText(RemoteDataManager::Instance()));
}

// Shows the time left on the loading screen once a second of wall-clock time until `ended`.
engine::Task<void> ShowServerWait(std::shared_ptr<const bool> ended,
                                  engine::WallClock::Clock::time_point deadline) {
    // The flag is shared because this task runs detached from the fetch that sets it.
    while (!*ended) {
        const double left = std::chrono::duration<double>(deadline - engine::WallClock::Now()).count();
        // Rounded up and held at zero: 2.3 s left shows as 3, and a deadline already passed shows
        // as 0 instead of a negative number.
        ShowStatus(fmt::format("connecting to the game server ({} s left)",
                               std::max(0, static_cast<int>(std::ceil(left)))));
        std::function<bool()> done = [ended] { return *ended; };
        // Ends after a second or as soon as the flag is set, so the status line is cleared
        // promptly once the server has answered.
        engine::Task<bool> second =
            engine::WaitUntilOrWallClockLimit(std::move(done), std::chrono::seconds(1));
        co_await std::move(second);
    }
    // Clears the line here, after the loop, so no countdown text is written after it.
    ShowStatus("");
}

}  // namespace

void StartSequence::Note(const std::string& milestone) {
    engine::Log::Debug("Start-up: {}", milestone);
    if (OnMilestone) OnMilestone(milestone);
}

// The bar belongs to the loading screen, which can be gone while the start still runs. The
// fraction is then only logged, and no progress milestone is told.
void StartSequence::SetProgress(float fraction) {
    if (!UILoadingLayer::SetProgress) {
        engine::Log::Debug("Start-up: progress {} dropped, the loading screen is gone",
                           ProgressText(fraction));
        return;
    }
    UILoadingLayer::SetProgress(fraction);
    Note("progress " + ProgressText(fraction));
}

void StartSequence::End(StartEnd end) {
    if (OnEnded) OnEnded(end);
}

void StartSequence::OfferRetry(const std::string& error, std::function<void()> retry) {
    engine::Log::Error("Start-up: {}; a retry is offered", error);
    // Stored before End is called, so a listener that reacts to the failed end at once already
    // finds the retry.
    PendingRetry() = std::move(retry);
    ShowStatus(error + ". Tap to retry.");
    Note("error: " + error + ", retry offered");
    End(StartEnd::Failed);
}

bool StartSequence::RetryFailedStep() {
    // Taken out and cleared before it runs. A retry that fails again may offer a new one during
    // the call, and clearing afterwards would wipe that offer. It also means a second tap finds
    // nothing and returns false.
    std::function<void()> retry = std::move(PendingRetry());
    PendingRetry() = nullptr;
    if (!retry) return false;
    ShowStatus("");
    Note("retry");
    retry();
    return true;
}

// Puts back the mark that RunAsync removed before the load. It returns unchanged when the load
// failed altogether or found the player's data. When the load went through without finding any,
// the mark stays off and ServerRecordUnseenKey is set for TryLoginAccount. A device that had no
// mark is left alone.
void StartSequence::SettleOwnRecordMark(bool wasMarked) {
    if (!wasMarked) return;
    if (!saveLoaded_ || DataManager::ExistPlayerData) {
        engine::PlayerPrefs::SetInt(DataManager::InitDataLocalKey, 1);
    } else {
        // This device held the player's record and can no longer read it: the server's copy is the
        // player's, so the server is asked before a new account could replace it.
        engine::Log::Warning(
            "Start-up: the player's save is unreadable; the game server's record is asked for first");
        engine::PlayerPrefs::SetInt(ServerRecordUnseenKey, 1);
    }
    // Written out at once, so the decision survives if the game is closed later in this start.
    engine::PlayerPrefs::Save();
}

// Runs one step and turns any exception into a log line and false, so a broken service does not
// stop the start. The hook runs inside the try, so a hook that throws fails the step without
// running it.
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

// Wraps the action as a check that answers true, so both kinds of step share one path for hooks
// and errors. An outcome with a value means the action ran to its end.
engine::Task<bool> StartSequence::RunStepAsync(std::string name, std::function<engine::Task<void>()> action) {
    std::function<engine::Task<bool>()> check = [action = std::move(action)]() -> engine::Task<bool> {
        engine::Task<void> step = action();
        co_await std::move(step);
        co_return true;
    };
    engine::Task<std::optional<bool>> attempt = RunCheckAsync(std::move(name), std::move(check));
    const std::optional<bool> outcome = co_await std::move(attempt);
    co_return outcome.has_value();
}

// Gives three results: the action's own true or false, or nullopt when a hook or the action threw.
// The callers choose what nullopt means for them.
engine::Task<std::optional<bool>> StartSequence::RunCheckAsync(std::string name,
                                                               std::function<engine::Task<bool>()> action) {
    std::string failure;
    try {
        if (BeforeStep) BeforeStep(name);
        if (BeforeStepAsync) {
            engine::Task<void> before = BeforeStepAsync(name);
            co_await std::move(before);
        }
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
    // Keeps the sequence alive across the waits below, even if the caller lets go of it.
    const std::shared_ptr<StartSequence> self = shared_from_this();
    SetProgress(0.0f);
    // Nothing uploads while the save loads: an account the load makes for an unreadable save must not
    // replace the server's record. The mark is given back once the load found the save readable.
    const bool ownRecordMarked = engine::PlayerPrefs::HasKey(DataManager::InitDataLocalKey);
    engine::PlayerPrefs::DeleteKey(DataManager::InitDataLocalKey);
    const std::function<void()> loadSave = [] { DataManager::InitData(); };
    // The second attempt runs only if the first one threw. Finding no save is not a failure and is
    // not repeated.
    saveLoaded_ = RunStep("InitData", loadSave) || RunStep("InitData", loadSave);
    if (!saveLoaded_) {
        engine::Log::Error("Start-up: the save could not be loaded; no account is written during this start");
    }
    SettleOwnRecordMark(ownRecordMarked);
    // Taken before the transfers begin; WaitForCoreRemoteDataAsync subtracts the time since then
    // from its limit.
    remoteDataBegun_ = engine::WallClock::Now();
    RunStep("RemoteDataBegin", [] { RemoteDataManager::Instance().Begin(CurrentStageProvider()); });
    RunStep("TimeService", [] { TimeService::Init(); });
    RunStep("FeatureServices", [] {
        PiggyBankEnergyService::Init();
        CardPassService::Init();
        DeluxeStarterPackService::Init();
    });
    RunStep("StageOfferRules", [] { StageOfferRules::Init(); });
    RunStep("GrowthFundStageService", [] { GrowthFundStageService::Init(); });
    // A failed load says nothing about the player, so it must not count as new: a returning player
    // would be sent straight into a first run. TryLoginAccount clears the flag if the server does
    // hold a record.
    isNewPlayer = saveLoaded_ && !DataManager::ExistPlayerData;
    RunStep("SignInProviders",
            [] { AccountLinkManager::Register(std::make_shared<GooglePlayGamesAuthProvider>(), nullptr); });
    // The pauses between steps give the loading screen frames in which to draw the progress just
    // set.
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

    // Three ways to settle the account. Without a loaded save nothing is written, because an
    // existing save could be replaced. Offline, the local save or a new local account is used.
    // Online, the server is asked first.
    if (!saveLoaded_) {
        Note("login: save not loaded, nothing written");
    } else if (GameConfig::NoInternet()) {
        if (DataManager::ExistPlayerData) {
            Note("login: offline, local save");
        } else {
            std::function<engine::Task<void>()> create = [self] { return self->CreateNewAccountLocal(); };
            engine::Task<bool> created = RunStepAsync("CreateNewAccountLocal", std::move(create));
            co_await std::move(created);
            // newAccountWritten_ is set only after the write returns, so a step that threw earlier
            // is told with the flag as it was.
            Note(NewAccountMilestone("offline", newAccountWritten_));
        }
    } else {
        RunStep("Ads", [] { AdMediationManager::Instance()->Initialize(); });
        co_await engine::DelayFrame(kStepFrames);
        std::function<engine::Task<void>()> fetch = [self] { return self->FetchServerRecordAsync(); };
        engine::Task<bool> fetched = RunStepAsync("ServerRecord", std::move(fetch));
        // The result is not looked at: a failed fetch leaves serverAnswered unset, and
        // TryLoginAccount then goes by the local save.
        co_await std::move(fetched);
        RunStep("ServerLoginStep", [] {
            UserBehaviorTracker::SendLoginLoadStepTracking("Get PlayerData from Server", kStatusOk);
        });
        SetProgress(0.5f);
        RunStep("Login", [self] {
            // Set before the decision. A server answer that arrives later is ignored by the fetch
            // callbacks and cannot change the record under a running game.
            self->loginSettled_ = true;
            self->TryLoginAccount();
        });
        // An upload the server missed last time goes out now, not only with the next change of the record.
        RunStep("PendingUpload", [] { DataManager::FlushPendingServerSaveAsync().Forget(); });
    }
    engine::Task<void> last = LoadingLastStep();
    co_await std::move(last);
}

// Asks the server for the player's record and waits a bounded time for it. The answer arrives
// through the two callbacks, not as a result, and an answer after the limit is still taken until
// the login step settles the account.
engine::Task<void> StartSequence::FetchServerRecordAsync() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    engine::Task<void> fetch = DataManager::GetPlayerData(
        [self](PlayerData record) {
            if (!self->loginSettled_) self->OnGetPlayerDataDone(std::move(record));
        },
        [self](int64_t code) {
            if (!self->loginSettled_) self->OnGetPlayerDataFail(code);
        });
    // A request that is over at once needs no countdown. It is still awaited, so that an exception
    // it holds reaches the step's error handling.
    if (fetch.IsCompleted()) {
        co_await std::move(fetch);
        co_return;
    }
    // The request has its own time-out; the start never waits much longer than that, in any frame mode.
    const double limit = GameServerSettings::Current().RequestTimeoutSeconds + kServerWaitMarginSeconds;
    Note(fmt::format("waiting: connecting to the game server, at most {} s", std::ceil(limit)));
    // Lives on the heap because the countdown task may look at it after this coroutine has
    // returned.
    auto ended = std::make_shared<bool>(false);
    ShowServerWait(ended,
                   engine::WallClock::Now() + std::chrono::duration_cast<engine::WallClock::Clock::duration>(
                                                  engine::WallClock::Seconds(limit)))
        .Forget();
    engine::Task<bool> limited =
        engine::WithWallClockLimit(std::move(fetch), engine::WallClock::Seconds(limit));
    bool inTime = false;
    // The flag has to be set on the failure path too, otherwise the countdown would go on
    // rewriting the status line. The exception then goes on to RunCheckAsync.
    try {
        inTime = co_await std::move(limited);
    } catch (...) {
        *ended = true;
        throw;
    }
    *ended = true;
    if (!inTime) {
        engine::Log::Warning(
            "Start-up: the game server did not answer within {} s; the start goes on without it", limit);
        Note("game server: no answer in time");
    }
}

void StartSequence::OnGetPlayerDataDone(PlayerData record) {
    DownloadDataManager::ServerPlayerData = std::move(record);
    // This flag, not the presence of a record, tells TryLoginAccount that the server was heard.
    serverAnswered = true;
}

void StartSequence::OnGetPlayerDataFail(int64_t code) {
    // Any other code, such as 500, leaves serverAnswered alone, so the login does not mistake an
    // error for a missing record.
    if (code != kNoRecordStatus) return;
    // Drops a record kept from before, so the login sees an answer without a record.
    DownloadDataManager::ServerPlayerData.reset();
    serverAnswered = true;
}

engine::Task<void> StartSequence::CreateNewAccountLocal() {
    // An account already in memory is preferred to making another one, so what is written matches
    // what the game is using.
    std::optional<PlayerData> record = DataManager::PlayerData;
    if (!record) record = LocalDatabaseManager::CreateNewAcc();
    if (!record) throw std::runtime_error("no new account could be made");
    const std::shared_ptr<StartSequence> self = shared_from_this();
    engine::Task<bool> write = WriteNewAccount(*record);
    newAccountWritten_ = co_await std::move(write);
    // Sent whether or not the write succeeded, since the account is played either way.
    UserBehaviorTracker::SendNewAccountTracking();
}

// Takes the record by value because the write goes on after the caller has returned. Its milestone
// can therefore come later than those of the steps that follow.
engine::Task<void> StartSequence::WriteNewAccountInBackground(PlayerData record) {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    // Without an address no request was made, so none can have gone unanswered.
    const bool serverConfigured = !GameServerSettings::Current().GameServerBaseUrl.empty();
    engine::Task<bool> write = WriteNewAccount(std::move(record));
    const bool written = co_await std::move(write);
    Note(NewAccountMilestone(serverConfigured ? "no server answer" : "no game server configured", written));
}

void StartSequence::TryLoginAccount() {
    // A reference to the shared slot, so assigning to it further down also updates what
    // DownloadDataManager holds.
    std::optional<PlayerData>& server = DownloadDataManager::ServerPlayerData;
    // Without an answer nothing is overridden. A local save stays as it is, and a new account in
    // memory is written in the background.
    if (!serverAnswered) {
        if (DataManager::ExistPlayerData) {
            Note("login: local save kept");
        } else if (DataManager::PlayerData) {
            WriteNewAccountInBackground(*DataManager::PlayerData).Forget();
        }
        return;
    }
    // Read and removed only once the server has answered. A start without an answer keeps the
    // mark, so the next one asks again before trusting the local account.
    const bool serverRecordUnseen = engine::PlayerPrefs::HasKey(ServerRecordUnseenKey);
    engine::PlayerPrefs::DeleteKey(ServerRecordUnseenKey);
    if (DataManager::ExistPlayerData && serverRecordUnseen && server) {
        // The local save is an account made while the player's own record could not be read.
        DataManager::SetPlayerDataOverride(server);
        Note("login: server record installed over the account made without it");
        return;
    }
    // Apart from the case above, a local save wins over the server's record. Setting it again as
    // the override makes it the settled record.
    if (DataManager::ExistPlayerData) {
        std::optional<PlayerData> local = DataManager::PlayerData;
        if (!local) local = LocalDatabaseManager::CreateNewAcc();
        DataManager::SetPlayerDataOverride(std::move(local));
        Note(server ? "login: local save kept over the server's record"
                    : "login: the server has no record, local save kept");
        return;
    }
    if (server) {
        // The player has an account after all, so the start no longer goes to a first run on that
        // ground alone.
        isNewPlayer = false;
        DataManager::SetPlayerDataOverride(server);
        Note("login: server record installed");
        return;
    }
    // Neither side holds a record. isNewPlayer keeps its value, so a player found to be new by the
    // load is still sent into the first run.
    server = LocalDatabaseManager::CreateNewAcc();
    UserBehaviorTracker::SendNewAccountTracking();
    DataManager::SetPlayerDataOverride(server);
    Note("login: the server has no record, new account installed");
}

engine::Task<void> StartSequence::LoadingLastStep() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    std::function<engine::Task<bool>()> applyServerSave = [] {
        return AccountSyncFlow::TryApplyServerSaveOnOpenAsync();
    };
    engine::Task<std::optional<bool>> applied = RunCheckAsync("ApplyServerSave", std::move(applyServerSave));
    const std::optional<bool> reloading = co_await std::move(applied);
    // A failed check counts as no reload, so the start goes on with the record it has. After a
    // real reload nothing more may run here, because the game starts over.
    if (reloading.value_or(false)) {
        Note("server save applied, the game reloads");
        End(StartEnd::Reloading);
        co_return;
    }

    std::function<engine::Task<void>()> conflict = [] { return AccountSyncFlow::CheckSaveConflictAsync(); };
    engine::Task<bool> conflictChecked = RunStepAsync("SaveConflict", std::move(conflict));
    co_await std::move(conflictChecked);

    // Asked after the conflict check, and tied to the lifetime token so the wait can end with the
    // sequence.
    std::function<engine::Task<bool>()> choice = [self] {
        return AccountSyncFlow::WaitForSaveChoiceAsync(self->lifetimeToken);
    };
    engine::Task<std::optional<bool>> chosen = RunCheckAsync("SaveChoice", std::move(choice));
    const std::optional<bool> goOn = co_await std::move(chosen);
    // The default is the reverse of the reload check: a failed wait for the choice counts as going
    // on, and only a plain false ends the start.
    if (!goOn.value_or(true)) {
        Note("the save choice ended this start");
        End(StartEnd::SaveChoiceEnded);
        co_return;
    }

    std::function<engine::Task<void>()> coreData = [self] { return self->WaitForCoreRemoteDataAsync(); };
    engine::Task<bool> coreWaited = RunStepAsync("CoreRemoteData", std::move(coreData));
    co_await std::move(coreWaited);
    RemoteDataManager& remoteData = RemoteDataManager::Instance();
    Note("remote data: " + RemoteDataText(remoteData));
    // Note is static, so the detached task needs no pointer to this sequence.
    if (remoteData.IsBusy()) NoteRemoteDataOutcomeWhenDone(&StartSequence::Note).Forget();

    engine::Task<void> finish = LoadMainSceneAndFinishAsync();
    co_await std::move(finish);
}

engine::Task<void> StartSequence::WaitForCoreRemoteDataAsync() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    engine::Task<bool> ready = RemoteDataManager::Instance().WaitForCoreReadyAsync();
    const bool inTime = co_await std::move(ready);
    // Nothing is left to wait for once the core is ready or the check has ended, even without
    // success.
    if (inTime || !RemoteDataManager::Instance().IsBusy()) co_return;
    // The check bounds its wait by frame time, which a fixed step races through; the transfers run on the
    // wall clock, so the start grants them their time on that clock, counted from the check's start.
    const double waited = std::chrono::duration<double>(engine::WallClock::Now() - remoteDataBegun_).count();
    // Being no longer busy also ends the wait, so a check that failed does not use up the whole
    // limit.
    std::function<bool()> settled = [] {
        const RemoteDataManager& manager = RemoteDataManager::Instance();
        return manager.IsCoreReady() || !manager.IsBusy();
    };
    // Only the remainder is granted: if 4 s have passed since the check began, the wait gets the
    // limit less 4 s.
    engine::Task<bool> wait = engine::WaitUntilOrWallClockLimit(
        std::move(settled), engine::WallClock::Seconds(CoreRemoteDataWaitSeconds - waited));
    co_await std::move(wait);
}

engine::Task<void> StartSequence::LoadMainSceneAndFinishAsync() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    SetProgress(0.6f);
    bool loading = false;
    // The variable tells that a load was started, not that the scene is there. The attempts are a
    // frame apart, so a loader that was only briefly unable to start gets another chance.
    for (int attempt = 1; attempt <= kEssentialStepAttempts && !loading; ++attempt) {
        if (attempt > 1) co_await engine::NextFrame();
        std::function<engine::Task<void>()> start = [self] { return self->StartGame(); };
        engine::Task<bool> started = RunStepAsync("LoadMainScene", std::move(start));
        loading = co_await std::move(started);
    }
    if (!loading) {
        // The retry runs this method again from progress 0.6, without repeating the save, the
        // login or the remote data wait. Its closure owns the sequence until the player taps or
        // the offer is dropped.
        OfferRetry("the main scene could not be loaded",
                   [self] { self->LoadMainSceneAndFinishAsync().Forget(); });
        co_return;
    }

    SetProgress(0.7f);
    co_await engine::DelayFrame(kStepFrames);
    RunStep("LoginTracking", [] {
        if (auto analytics = AnalyticsServiceManager::Instance()) analytics->TrackingFirstLogin();
    });
    co_await engine::Delay(kStepSeconds);

    SetProgress(0.8f);
    // OnLoadSMainComplete runs the same pair of steps. This path does not wait for that callback,
    // and it also brings the bar to its end.
    engine::Task<void> settled = SettleStageAndPrewarm();
    co_await std::move(settled);
    SetProgress(1.0f);
}

// Makes the plain call a task, so that a refusal thrown by LoadSceneMain reaches RunStepAsync and
// counts as a failed attempt.
engine::Task<void> StartSequence::StartGame() {
    LoadSceneMain();
    co_return;
}

void StartSequence::LoadSceneMain() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    SceneLoadConfig config(SCENE_NAME::S_Main);
    // The callbacks own the sequence, since the load outlives this call. OnSceneLoaded decides
    // whether a first run is due, and OnLoadFinished acts on it, so that order matters.
    config.OnSceneLoaded = [self](const std::string&) { return self->OnLoadSMainComplete(); };
    config.OnLoadingProgress = &StartSequence::OnLoadSMainProgress;
    config.OnLoadFinished = [self] { return self->OnLoadSceneMainFinished(); };
    engine::Task<void> load = SceneLoader::LoadScene(std::move(config));
    // A real load waits frames; one that is over at once was refused.
    if (load.IsCompleted()) throw std::runtime_error("the scene loader refused to load S_Main");
    // The load goes on by itself; its later results arrive through the callbacks and not through
    // the step that began it.
    load.Forget();
}

// The loader's own progress is left out, because the bar follows the fixed fractions set by the
// start.
engine::Task<void> StartSequence::OnLoadSMainProgress(float /*progress*/) {
    co_return;
}

engine::Task<void> StartSequence::OnLoadSMainComplete() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    // The sequence may have been cancelled while the scene loaded; nothing is spawned or shown
    // then.
    if (lifetimeToken.IsCancellationRequested()) co_return;
    Note("scene S_Main loaded");
    RunStep("LoadMap", [] {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (gameplay && gameplay->environmentControl)
            gameplay->environmentControl->LoadMapForCurrentLevelProgress();
    });
    // Comes after the map so the player is placed in a loaded environment. A failure in either
    // step is logged, and the start still reaches the menu or a run.
    RunStep("SpawnPlayer", [] {
        if (auto gameplay = GameplayManager::Instance()) gameplay->SpawnPlayerInstance(nullptr);
    });
    engine::Task<void> settled = SettleStageAndPrewarm();
    co_await std::move(settled);

    // The run is not started inside this callback. The flag leaves it to OnLoadSceneMainFinished,
    // when the loader is done.
    if (ShouldStartGameplayImmediately()) {
        startGameplayOnFinish = true;
        co_return;
    }
    engine::Task<void> menu = ShowMainMenu();
    co_await std::move(menu);
}

engine::Task<void> StartSequence::SettleStageAndPrewarm() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    // The stage comes first because the prewarm reads GameplayManager::CurrentStageConfig. If
    // settling the stage fails, the prewarm still runs with the config that is set.
    std::function<engine::Task<void>()> stage = [self] { return self->GetStageConfigAsync(); };
    engine::Task<bool> stageSettled = RunStepAsync("StageConfig", std::move(stage));
    co_await std::move(stageSettled);
    std::function<engine::Task<void>()> prewarm = [self] { return self->PrewarmGameplayAsync(); };
    engine::Task<bool> prewarmed = RunStepAsync("Prewarm", std::move(prewarm));
    co_await std::move(prewarmed);
}

// Tries to show the menu up to kEssentialStepAttempts times, one frame apart. It ends the start
// with MainMenu on success and with an offered retry after the last failure.
engine::Task<void> StartSequence::ShowMainMenu() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    for (int attempt = 1; attempt <= kEssentialStepAttempts; ++attempt) {
        if (attempt > 1) co_await engine::NextFrame();
        if (RunStep("ShowMainMenu", [self] { self->ShowMainMenuOnce(); })) {
            // The menu's group goes through the layer queue; the start ends once the queue is idle.
            co_await engine::WaitUntil([] {
                engine::Ref<LayerManager> layers = LayerManager::Instance();
                // A missing layer manager counts as idle, otherwise this wait would not end.
                return !layers || !layers->IsShowing();
            });
            if (std::string depths = MainMenuDepths(); !depths.empty()) Note("main menu layers: " + depths);
            Note("main menu shown");
            End(StartEnd::MainMenu);
            co_return;
        }
    }
    // The retry repeats only the showing of the menu; the scene, the map and the player stay as
    // they are.
    OfferRetry("the main menu could not be shown", [self] { self->ShowMainMenu().Forget(); });
}

std::string StartSequence::MainMenuDepths() {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    // Gives an empty text unless the menu is the top layer, and the caller then tells no depths.
    if (!layers || !layers->IsTopLayer(LayerType::MainMenuLayer)) return "";
    std::string depths;
    for (LayerType layerType : LayerManager::MainMenuLayerTypes()) {
        const LayerBase* layer = layers->GetLayerBase(layerType);
        if (layer == nullptr) continue;
        // Entries are joined as name and sorting order, so layers A at 10 and B at 20 read "A 10,
        // B 20". Layer types without a layer are left out.
        depths += fmt::format("{}{} {}", depths.empty() ? "" : ", ", LayerTypeName(layerType),
                              layer->GetSortingOrder());
    }
    return depths;
}

// One attempt at the menu. The state and layer managers are required, and lacking either fails the
// attempt, while music is optional. A repeated attempt runs everything again from the top, the
// tracking call included.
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
    // Cleared before the attempt, so a run is tried once for each request.
    startGameplayOnFinish = false;
    bool started = false;
    // Capturing the local by reference is sound here because RunStep calls the action before it
    // returns. If the action throws, started stays false.
    const bool ran = RunStep("StartFirstRun", [self, &started] { started = self->StartFirstRunOnce(); });
    if (started) {
        Note("first run started");
        End(StartEnd::FirstRun);
        co_return;
    }
    // Energy is asked about only when the attempt ran to its end. After an exception the refusal
    // may have another cause, so the main menu is shown instead.
    if (ran && StartGameButton::HasInsufficientEnergy()) {
        Note("first run not started: not enough energy, energy offered");
        End(StartEnd::EnergyOffered);
        co_return;
    }
    engine::Log::Warning("Start-up: the first run could not start; showing the main menu");
    engine::Task<void> menu = ShowMainMenu();
    co_await std::move(menu);
}

// Puts the game into its main menu state without showing the menu, then starts a run the way the
// start button does. TryStartGame comes last because it relies on the states and layers set here,
// and its answer tells whether a run began.
bool StartSequence::StartFirstRunOnce() {
    UserBehaviorTracker::SendLoginLoadStepTracking("Show Game Play", kStatusOk);
    if (auto gameplay = GameplayManager::Instance()) gameplay->ChangeState(GameplayState::MainMenu);
    Required(GameStateManager::Instance(), "GameStateManager").SetGameState(GameState::MainMenu);
    if (auto menu = UIMainMenuLayer::ActiveInstance()) menu->HideLayerWithoutEvent();
    if (auto sound = SoundManager::Instance()) sound->PlayBackGroundMusic();
    Required(LayerManager::Instance(), "LayerManager").SetActiveLayerAll(true);
    return StartGameButton::TryStartGame();
}

engine::Task<void> StartSequence::GetStageConfigAsync() {
    const int stage = CurrentStage();
    engine::Task<bool> ensure = RemoteDataManager::Instance().EnsureStageAsync(stage);
    // The answer is not used: if the stage's remote data did not arrive, the config already in the
    // holder serves.
    co_await std::move(ensure);
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) co_return;
    // Done after the wait and before the lookup, so the lookup works on dictionaries built from
    // the latest data.
    holder->InitializeDictionaries();
    // A stage without a config leaves the current one in place instead of clearing it.
    if (std::shared_ptr<StageConfigSO> config = holder->GetStageConfig(stage)) {
        GameplayManager::CurrentStageConfig = std::move(config);
    }
}

engine::Task<void> StartSequence::PrewarmGameplayAsync() {
    const std::shared_ptr<StartSequence> self = shared_from_this();
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // Prewarming belongs to the time before a run. SettleStageAndPrewarm is called from two paths,
    // and by the later call a run may already have begun; the work is skipped then.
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
        // Stops between the two halves even if the enemy prewarm returned normally after a
        // cancellation.
        token.ThrowIfCancellationRequested();
        engine::Task<void> objects = MobileGameplayPrewarm::PrewarmAsync(
            GameplayManager::CurrentStageConfig, GP_Utitlities::GetPlayerControl(), token);
        co_await std::move(objects);
    } catch (const engine::OperationCanceledException&) {
        // A cancellation that neither source asked for is a real failure and goes on to the step's
        // error log. An expected one ends quietly with a debug line.
        if (!linked.IsCancellationRequested()) throw;
        cancelledQuietly = true;
    }
    if (cancelledQuietly) engine::Log::Debug("Start-up: the prewarm was cancelled");
}

engine::Task<void> StartSequence::PrewarmEnemiesAsync(engine::CancellationToken token) {
    engine::Task<void> prewarm = EnemyPoolPrewarm::PrewarmAsync(GameplayManager::CurrentStageConfig, token);
    co_await std::move(prewarm);
}

// Sends new players and those still below the return level straight into a run. With a return
// level of 3, a LevelDisplay of 2 starts a run and 3 opens the menu. Without player data the
// answer is the menu, unless the player is new.
bool StartSequence::ShouldStartGameplayImmediately() const {
    if (isNewPlayer) return true;
    return DataManager::PlayerData &&
           DataManager::PlayerData->LevelDisplay < RemoteConfigDatas::LevelReturnMainMenu;
}

}  // namespace game
