#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/player_data.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/tasks/wall_clock_wait.h"

namespace game {

// Where a start left the player. Every start that runs its course ends in exactly one of these; a failure
// leaves a retry offered (StartSequence::RetryFailedStep).
enum class StartEnd { MainMenu, FirstRun, EnergyOffered, SaveChoiceEnded, Reloading, Failed };

// The whole start of the game, run by the loading scene: load the save, start the services, settle
// whose record is the player's, load the main scene and show the main menu or start a new player's first
// run. It outlives the loading scene, whose destruction only cancels its lifetime. Main thread only.
//
// A failing step is logged with its name and the start goes on with what it has (local save, built-in
// data); the load of the main scene and the showing of the main menu are retried a few frames apart, and
// when every attempt failed the start ends on that error with a retry offered. Waits on the outside world
// (the game server, the core remote data) are bounded in wall-clock time, whatever the frame step.
class StartSequence : public std::enable_shared_from_this<StartSequence> {
public:
    // Told of each milestone: progress, scene, login outcome and how the start ended.
    static inline std::function<void(const std::string&)> OnMilestone;
    // Runs before every named step; a step whose hook throws fails like a step that throws.
    static inline std::function<void(std::string_view)> BeforeStep;
    // Awaited before every asynchronous named step, after BeforeStep; fails like BeforeStep.
    static inline std::function<engine::Task<void>(std::string_view)> BeforeStepAsync;
    // Told each time the start ends somewhere (again after a successful retry).
    static inline std::function<void(StartEnd)> OnEnded;
    // Wall-clock bound of the wait for the core remote data, counted from the start of the check.
    static inline double CoreRemoteDataWaitSeconds = 3;
    // Extra wall-clock time granted to the game server's record request beyond its own time-out.
    static constexpr double kServerWaitMarginSeconds = 2;
    // Set while this device's own record was lost and the game server has not been asked since: an account
    // made meanwhile must not replace the server's record.
    static constexpr const char* ServerRecordUnseenKey = "ServerRecordUnseen_VQ";

    static constexpr int kEssentialStepAttempts = 3;

    bool isNewPlayer = false;
    bool startGameplayOnFinish = false;
    bool serverAnswered = false;
    engine::CancellationTokenSource lifetime;
    engine::CancellationToken lifetimeToken;

    // The start sequence, from the first progress value to the main scene's load and the last milestone.
    engine::Task<void> RunAsync();

    void OnGetPlayerDataDone(PlayerData record);
    void OnGetPlayerDataFail(int64_t code);
    engine::Task<void> CreateNewAccountLocal();
    void TryLoginAccount();
    engine::Task<void> LoadingLastStep();
    engine::Task<void> StartGame();
    void LoadSceneMain();
    engine::Task<void> OnLoadSMainComplete();
    engine::Task<void> OnLoadSceneMainFinished();
    // The main scene's own progress is not shown.
    static engine::Task<void> OnLoadSMainProgress(float progress);
    engine::Task<void> GetStageConfigAsync();
    engine::Task<void> PrewarmGameplayAsync();
    engine::Task<void> PrewarmEnemiesAsync(engine::CancellationToken token);
    bool ShouldStartGameplayImmediately() const;
    // Forwards to the loading screen when one exists; a value set after it is gone is dropped.
    static void SetProgress(float fraction);
    // Runs the step whose failure ended the start again; false when no retry is offered.
    static bool RetryFailedStep();

private:
    static void Note(const std::string& milestone);
    static void End(StartEnd end);
    // Ends the start on an error the player can act on: logged, shown on the loading screen when there is
    // one, with `retry` kept for RetryFailedStep.
    static void OfferRetry(const std::string& error, std::function<void()> retry);
    // After the load: gives the "InitDataLocalKey_VQ" mark back when the save was readable (or not loaded
    // at all); for a save that became unreadable it stays away, so the server is asked before any upload.
    void SettleOwnRecordMark(bool wasMarked);
    engine::Task<void> FetchServerRecordAsync();
    engine::Task<void> WaitForCoreRemoteDataAsync();
    engine::Task<void> WriteNewAccountInBackground(PlayerData record);
    // From the main scene's load to the end of the start; a retry runs it again.
    engine::Task<void> LoadMainSceneAndFinishAsync();
    // Runs one step; a failure is logged and answered false.
    static bool RunStep(std::string_view name, const std::function<void()>& action);
    static engine::Task<bool> RunStepAsync(std::string name, std::function<engine::Task<void>()> action);
    // Runs one step that answers a bool; none when it failed (logged).
    static engine::Task<std::optional<bool>> RunCheckAsync(std::string name,
                                                           std::function<engine::Task<bool>()> action);
    // The current stage, then the prewarm, each as its own step.
    engine::Task<void> SettleStageAndPrewarm();
    engine::Task<void> ShowMainMenu();
    void ShowMainMenuOnce();
    // "MainMenuLayer 101, ...": the depths of the main menu's layers while its group is on top, else "".
    static std::string MainMenuDepths();
    bool StartFirstRunOnce();

    // False when loading the save failed: nothing may then overwrite what is on disk.
    bool saveLoaded_ = true;
    bool newAccountWritten_ = false;
    // Set once the login has settled: a server answer arriving later is ignored.
    bool loginSettled_ = false;
    engine::WallClock::Clock::time_point remoteDataBegun_;
};

}  // namespace game
