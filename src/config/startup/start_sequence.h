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

namespace game {

// The whole start of the game, run by the loading scene: load the save, start the services, settle
// whose record is the player's, load the main scene and show the main menu or start a new player's first
// run. It outlives the loading scene, whose destruction only cancels its lifetime. Main thread only.
//
// A failing step is logged with its name and the start goes on with what it has (local save, built-in
// data); the load of the main scene and the showing of the main menu are retried a few frames apart.
class StartSequence : public std::enable_shared_from_this<StartSequence> {
public:
    // Told of each milestone: progress, scene, login outcome and how the start ended.
    static inline std::function<void(const std::string&)> OnMilestone;
    // Runs before every named step; a step whose hook throws fails like a step that throws.
    static inline std::function<void(std::string_view)> BeforeStep;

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
    // Forwards to the loading screen when one exists.
    static void SetProgress(float fraction);

private:
    static void Note(const std::string& milestone);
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
    bool StartFirstRunOnce();

    // False when loading the save failed: nothing may then overwrite what is on disk.
    bool saveLoaded_ = true;
};

}  // namespace game
