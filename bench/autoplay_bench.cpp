// The auto-play bot playing the whole game headless: from the main menu of a returning player's save it
// starts stage 1, takes the level-up cards, presses through the end screens to the claim and returns to the
// menu, in fixed 1/60 s steps on a test host. "gameplay s per wall s" is the game time stepped over the wall
// time it took; the baseline is the same number of frames stepped on an empty host in the same iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/game_setup.h"
#include "app/start_sequence.h"
#include "config/stage_config.h"
#include "core/scene/scene_name.h"
#include "data/local_database_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/device_info.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/test_host.h"
#include "frame_figures.h"
#include "run/auto_play/auto_play_service.h"
#include "run/gameplay_manager.h"
#include "screens/auto_play/auto_play_runner.h"

namespace {

// Game time the start may take to reach the menu, and the run to come back to it.
constexpr int kStartFrameLimit = 60 * 60;
constexpr int kRunFrameLimit = 15 * 60 * 60;

// Where the game stands, read once per frame.
enum class Phase { Menu, Run, Elsewhere };

Phase CurrentPhase() {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (!gameplay) return Phase::Elsewhere;
    return gameplay->CurrentState() == game::GameplayState::MainMenu ? Phase::Menu : Phase::Run;
}

// The game started offline as `ostiv --offline` starts it, on a device that already holds a save of its
// own (a returning player on stage 1, so the start ends on the main menu), with the bot on: its settings
// at their defaults, which the `--autoplay` job writes too, and its player passes on, as on every menu
// visit of the job. The data folder is the host's scratch folder: the bot's own.
class OfflineGame {
public:
    OfflineGame() {
        engine::DeviceInfo::SetReachabilityOverride(false);
        std::optional<game::PlayerData> record = game::LocalDatabaseManager::CreateNewAcc();
        if (!record) return;
        engine::Task<game::LocalDatabaseManager::SaveOutcome> save =
            game::LocalDatabaseManager::SavePlayerData(std::move(*record));
        if (!host_.StepUntil([&] { return save.IsCompleted(); }, kStartFrameLimit)) return;
        game::StartSequence::OnEnded = [this](game::StartEnd end) { ended_ = end; };
        game::SetUpGame(OSTIV_CONTENT_DIR);
        game::AutoPlayRunner::Configure({.ownFolder = true, .playerPasses = true, .tell = nullptr});
        game::AutoPlayService::SetAutoPlayEnabled(true);
        engine::SceneManager::LoadSceneAsync(game::SceneNameText(game::SCENE_NAME::S_Loading),
                                             engine::LoadSceneMode::Single);
        host_.StepUntil([this] { return ended_.has_value(); }, kStartFrameLimit);
    }
    ~OfflineGame() {
        game::StartSequence::OnEnded = nullptr;
        engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
    }
    OfflineGame(const OfflineGame&) = delete;
    OfflineGame& operator=(const OfflineGame&) = delete;

    bool OnMenu() const { return ended_ == game::StartEnd::MainMenu && CurrentPhase() == Phase::Menu; }
    engine::TestHost& host() { return host_; }

private:
    engine::TestHost host_;
    std::optional<game::StartEnd> ended_;
};

// What one played run told, read as it ends.
struct PlayedRun {
    int frames = 0;
    double gameSeconds = 0;
    int stage = 0;
    bool won = false;
    int kills = 0;
    int picks = 0;
    // The menu visit: the frames until the run began, and their wall time.
    int menuFrames = 0;
    double menuWallSeconds = 0;
    bool backOnMenu = false;
};

// Steps the game, each frame timed, until the bot has started a run, ended it and brought the game back
// to the main menu, or the frame limit ran out.
PlayedRun PlayOneRun(engine::TestHost& host, bench::FrameFigures& figures, double& wallSeconds) {
    using Clock = std::chrono::steady_clock;
    PlayedRun run;
    bool started = false;
    const int picksBefore = game::AutoPlayService::TotalAutoPicksCount();
    const Clock::time_point start = Clock::now();
    Clock::time_point runStart = start;
    while (run.frames < kRunFrameLimit) {
        figures.TimeMeasured([&] { host.Step(); });
        ++run.frames;
        const Phase phase = CurrentPhase();
        if (phase == Phase::Run) {
            if (!started) {
                started = true;
                run.menuFrames = run.frames;
                runStart = Clock::now();
            }
            const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
            if (gameplay->CurrentState() == game::GameplayState::EndGame) {
                const std::shared_ptr<game::StageConfigSO> stage = gameplay->CurrentStage();
                run.stage = stage ? stage->StageID : 0;
                run.won = !gameplay->LastRunIsLoss();
                const game::EnemiesController* enemies = gameplay->Enemies();
                run.kills = enemies != nullptr ? enemies->TotalKill : 0;
            }
        } else if (phase == Phase::Menu && started) {
            run.backOnMenu = true;
            break;
        }
    }
    const Clock::time_point end = Clock::now();
    wallSeconds = std::chrono::duration<double>(end - start).count();
    run.menuWallSeconds = std::chrono::duration<double>(runStart - start).count();
    run.gameSeconds = static_cast<double>(run.frames) * host.frameSeconds();
    run.picks = game::AutoPlayService::TotalAutoPicksCount() - picksBefore;
    return run;
}

// The bare baseline: a host with nothing loaded, stepped the same frames.
double StepEmptyHost(int frames, bench::FrameFigures& figures) {
    using Clock = std::chrono::steady_clock;
    engine::TestHost host;
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) figures.TimeBaseline([&] { host.Step(); });
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One iteration: the game started offline to its main menu (not timed), then one run played by the bot
// from the menu back to it (the iteration's time), then the empty host's frames. "us_median"/"us_p99" are
// of the game's frames, "ratio" their median over the empty host's; "game_s" is the game time of a run,
// "won" the share of runs won, "kills" and "picks" the enemies killed and the cards the bot took per run,
// "menu_frames" the frames of the menu visit before the run began and "menu_wall_share" their share of the
// wall time.
void BM_AutoPlayStageOneFromTheMenu(benchmark::State& state) {
    // The game's info lines would bury the figures.
    const engine::LogLevel logLevel = engine::Log::Level();
    engine::Log::SetLevel(engine::LogLevel::Warning);
    bench::FrameFigures figures(bench::FrameFigures::Unit::Microseconds);
    double gameSeconds = 0;
    double wallSeconds = 0;
    double baselineWallSeconds = 0;
    int wins = 0;
    int kills = 0;
    int picks = 0;
    int menuFrames = 0;
    double menuWallSeconds = 0;
    for (auto _ : state) {
        PlayedRun run;
        double runWallSeconds = 0;
        {
            OfflineGame game;
            if (!game.OnMenu()) {
                state.SkipWithError("the start did not end on the main menu");
                break;
            }
            run = PlayOneRun(game.host(), figures, runWallSeconds);
        }
        if (!run.backOnMenu || run.stage != 1) {
            state.SkipWithError(run.backOnMenu ? "the bot played another stage than stage 1"
                                               : "the bot did not come back to the menu");
            break;
        }
        state.SetIterationTime(runWallSeconds);
        gameSeconds += run.gameSeconds;
        wallSeconds += runWallSeconds;
        wins += run.won ? 1 : 0;
        kills += run.kills;
        picks += run.picks;
        menuFrames += run.menuFrames;
        menuWallSeconds += run.menuWallSeconds;
        baselineWallSeconds += StepEmptyHost(run.frames, figures);
    }
    engine::Log::SetLevel(logLevel);
    if (wallSeconds <= 0) return;
    const double runs = static_cast<double>(state.iterations());
    figures.Report(state);
    state.counters["gameplay s per wall s"] = gameSeconds / wallSeconds;
    state.counters["baseline gameplay s per wall s"] = gameSeconds / baselineWallSeconds;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["won"] = wins / runs;
    state.counters["kills"] = kills / runs;
    state.counters["picks"] = picks / runs;
    state.counters["menu_frames"] = menuFrames / runs;
    state.counters["menu_wall_share"] = menuWallSeconds / wallSeconds;
}
BENCHMARK(BM_AutoPlayStageOneFromTheMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
