/*
 * Sets up the auto-play bot, watches it frame by frame and reports what it did. Prepare configures
 * and enables the bot; Update then follows the gameplay state, adding one RunLine per finished
 * run, and watches for a standstill by comparing a text fingerprint of the game between calls.
 * Finish sums up the collected runs together with the bot's own stage and pass statistics, as text
 * and, if a path was given, as JSON. The runs gathered by Update are the only source for the won
 * and lost totals.
 */
#include "app/autoplay_report.h"

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "config/stage_config.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/player_prefs.h"
#include "run/auto_play/auto_play_service.h"
#include "run/auto_play/auto_play_stage_death_stats.h"
#include "run/gameplay_manager.h"
#include "screens/auto_play/auto_play_runner.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace app {
namespace {

int RunStage(const game::GameplayManager& gameplay) {
    const std::shared_ptr<game::StageConfigSO> stage = gameplay.CurrentStage();
    // 0 stands for no current stage, which keeps the report line printable.
    return stage ? stage->StageID : 0;
}

}  // namespace

AutoPlayReport::AutoPlayReport(std::ostream& out, Options options)
    : out_(out), options_(std::move(options)) {}

void AutoPlayReport::Prepare() {
    using game::AutoPlayService;
    AutoPlayService::SetPickDelay(0.2f);
    AutoPlayService::SetPickStrategy(game::AutoCardPickStrategy::DamageFirst);
    AutoPlayService::SetAutoContinueEndGame(true);
    AutoPlayService::SetAutoUpgradeMastery(true);
    AutoPlayService::SetAutoUpgradeMainMenu(true);
    AutoPlayService::SetAutoStartFromMainMenu(true);
    AutoPlayService::SetMainMenuStartDelay(1.5f);
    AutoPlayService::SetAutoRefillEnergy(true);
    AutoPlayService::SetAutoCloseMainMenuPopups(true);
    AutoPlayService::SetLimitGpuWorkload(true);
    // Enabled only after the settings above, so the bot does not begin with other delays or
    // strategies.
    AutoPlayService::SetAutoPlayEnabled(true);
    // The callback captures this, so the report must stay alive and in place for as long as the
    // runner may still call it.
    game::AutoPlayRunner::Configure(
        {.ownFolder = options_.ownFolder, .tell = [this](const std::string& line) { out_ << line << "\n"; }});
}

void AutoPlayReport::StopBot() {
    // Checked first, so stopping a bot that is already off does not call the setter again.
    if (game::AutoPlayService::IsAutoPlayEnabled()) game::AutoPlayService::SetAutoPlayEnabled(false);
}

// Builds the fingerprint from the gameplay state, the top group's layers, the number of showing
// groups and the kill count, joined by bars. With no gameplay and a layer manager showing nothing
// it is "none|0". The screen parameter receives a readable name for the same moment.
std::string AutoPlayReport::Situation(std::string& screen) const {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    std::string situation =
        gameplay ? std::string(game::GameplayStateName(gameplay->CurrentState())) : std::string("none");
    // A fallback name; the first layer of the top group replaces it below.
    screen =
        gameplay && gameplay->CurrentState() == game::GameplayState::MainMenu ? "MainMenuLayer" : situation;
    if (layers) {
        if (const game::ShowLayerGroupDataPtr top = layers->TopLayerGroup();
            top && !top->LayerTypes.empty()) {
            screen = game::LayerTypeName(top->LayerTypes.front());
            for (game::LayerType type : top->LayerTypes) {
                situation += '|';
                situation += game::LayerTypeName(type);
            }
        }
        situation += fmt::format("|{}", layers->ShowingGroupCount());
    }
    if (gameplay) {
        // Kills count as progress, so a long fight in one unchanged state does not look like a
        // standstill.
        if (const game::EnemiesController* enemies = gameplay->Enemies())
            situation += fmt::format("|{}", enemies->TotalKill);
    }
    return situation;
}

void AutoPlayReport::Update(float unscaledDt) {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (gameplay) {
        const game::GameplayState state = gameplay->CurrentState();
        // Acts on the change into Loop, not on each frame in it. Since only EndGame clears inRun_,
        // a return to Loop from another state, such as after a break in play, continues the same
        // run.
        if (!inRun_ && state == game::GameplayState::Loop) {
            inRun_ = true;
            // The service's pick counter runs on across runs, so the starting value is kept: 12 at
            // the start and 20 at the end give 8 picks.
            picksAtStart_ = game::AutoPlayService::TotalAutoPicksCount();
        } else if (inRun_ && state == game::GameplayState::EndGame) {
            inRun_ = false;
            const game::EnemiesController* enemies = gameplay->Enemies();
            // Taken before the push below, so the first run is numbered 1.
            RunLine line{.run = static_cast<int>(runs_.size()) + 1,
                         .stage = RunStage(*gameplay),
                         .won = !gameplay->LastRunIsLoss(),
                         .seconds = gameplay->TotalTime(),
                         .kills = enemies != nullptr ? enemies->TotalKill : 0,
                         .picks = game::AutoPlayService::TotalAutoPicksCount() - picksAtStart_};
            out_ << fmt::format("autoplay: run {} stage {} {} {:.1f} s kills {} picks {}\n", line.run,
                                line.stage, line.won ? "won" : "lost", line.seconds, line.kills, line.picks);
            // Flushed at once, so finished runs are already in the output if the process ends
            // early.
            out_.flush();
            runs_.push_back(line);
        }
    }
    std::string screen;
    const std::string situation = Situation(screen);
    // Any difference restarts the clock, and the frame that brings the change adds no time.
    if (situation != lastSituation_) {
        lastSituation_ = situation;
        unchangedSeconds_ = 0;
        return;
    }
    unchangedSeconds_ += unscaledDt;
    // The stored screen doubles as the "already told" mark, so only the first standstill is
    // printed, even if play resumes and stops again.
    if (unchangedSeconds_ >= kStallSeconds && stalledScreen_.empty()) {
        stalledScreen_ = screen;
        out_ << fmt::format("autoplay: no state change for {:.0f} s of game time on {}\n", kStallSeconds,
                            screen);
    }
}

// Prints the summary and returns false only when the statistics file was asked for and could not
// be written; lost runs or a standstill do not affect the result.
bool AutoPlayReport::Finish() {
    int won = 0;
    for (const RunLine& run : runs_) won += run.won ? 1 : 0;
    // The stage comes from the player's data, not from the last run, and is 0 when no data is
    // loaded.
    const int stage = game::DataManager::PlayerData ? game::DataManager::PlayerData->LevelDisplay : 0;
    out_ << fmt::format("autoplay: {} runs, {} won, {} lost, stage {}\n", runs_.size(), won,
                        static_cast<int>(runs_.size()) - won, stage);
    nlohmann::json stages = nlohmann::json::array();
    for (const game::StageDeathStatsEntry& entry : game::AutoPlayStageDeathStats::Entries()) {
        out_ << fmt::format("autoplay: stage {}: attempts {}, deaths {}, wins {}, first win {}\n",
                            entry.StageID, entry.Attempts, entry.Deaths, entry.Wins,
                            entry.HasFirstWin()
                                ? fmt::format("at attempt {} after {} deaths", entry.AttemptsToFirstWin,
                                              entry.DeathsBeforeFirstWin)
                                : std::string("none"));
        // The JSON keeps the raw first-win numbers even without a win, where the text line above
        // says "none".
        stages.push_back({{"stage", entry.StageID},
                          {"attempts", entry.Attempts},
                          {"deaths", entry.Deaths},
                          {"wins", entry.Wins},
                          {"attemptsToFirstWin", entry.AttemptsToFirstWin},
                          {"deathsBeforeFirstWin", entry.DeathsBeforeFirstWin}});
    }
    const game::AutoPlayRunner* runner = game::AutoPlayRunner::Instance();
    // Copied, with an empty map when no runner exists, so the text and the JSON below use the same
    // counts.
    const std::map<std::string, int> passes =
        runner != nullptr ? runner->PassCounts() : std::map<std::string, int>{};
    std::string passLine;
    for (const auto& [kind, count] : passes)
        passLine += fmt::format("{}{} {}", passLine.empty() ? "" : ", ", kind, count);
    out_ << "autoplay: passes " << (passLine.empty() ? std::string("none") : passLine) << "\n";
    if (!options_.statsOut) return true;
    nlohmann::json runList = nlohmann::json::array();
    for (const RunLine& run : runs_)
        runList.push_back({{"run", run.run},
                           {"stage", run.stage},
                           {"won", run.won},
                           {"seconds", run.seconds},
                           {"kills", run.kills},
                           {"picks", run.picks}});
    const int lost = static_cast<int>(runs_.size()) - won;
    const nlohmann::json stats = {{"runs", runs_.size()}, {"won", won},         {"lost", lost},
                                  {"stage", stage},       {"runList", runList}, {"stages", stages},
                                  {"passes", passes}};
    std::ofstream file(*options_.statsOut, std::ios::binary | std::ios::trunc);
    file << stats.dump(2) << "\n";
    // Closing flushes the buffer, so the check below also catches errors that appear only on the
    // final write, such as a full disk.
    file.close();
    if (!file) {
        out_ << "autoplay: the statistics could not be written to " << options_.statsOut->string() << "\n";
        return false;
    }
    return true;
}

}  // namespace app
