#include "app/headless_run.h"

#include <fmt/format.h>

#include <memory>

#include "config/config_holder.h"
#include "config/stage_config.h"
#include "data/data_manager.h"
#include "enemies/enemies_controller.h"
#include "run/gameplay_manager.h"
#include "screens/main_menu/start_game_button.h"

namespace app {

namespace {

int RunStageId(const game::GameplayManager& gameplay) {
    const std::shared_ptr<game::StageConfigSO> stage = gameplay.CurrentStage();
    return stage ? stage->StageID : 0;
}

}  // namespace

RunReport::RunReport(std::ostream& out)
    : out_(out),
      waveHandler_(
          game::MulticastDelegate<int>::Handler::Closure([this](int wave) { OnWaveStarted(wave); })) {
    game::GameplayManager::OnWaveStarted += waveHandler_;
}

RunReport::~RunReport() {
    game::GameplayManager::OnWaveStarted -= waveHandler_;
}

void RunReport::OnWaveStarted(int wave) {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    out_ << fmt::format("run: stage {} wave {} started\n", gameplay ? RunStageId(*gameplay) : 0, wave);
}

void RunReport::Update() {
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (!gameplay) return;
    const game::GameplayState state = gameplay->CurrentState();
    if (state == game::GameplayState::Loop) inRun_ = true;
    if (!inRun_ || state != game::GameplayState::EndGame) return;
    inRun_ = false;
    ended_ = true;
    const game::EnemiesController* enemies = gameplay->Enemies();
    out_ << fmt::format("run: {} stage {}, {} kills, {:.2f} gameplay seconds\n",
                        gameplay->LastRunIsLoss() ? "lost" : "won", RunStageId(*gameplay),
                        enemies != nullptr ? enemies->TotalKill : 0, gameplay->TotalTime());
    out_.flush();
}

bool StageExists(int32_t stage) {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    return holder && holder->GetStageConfig(stage) != nullptr;
}

void UseStageForNextRun(int32_t stage) {
    if (!game::DataManager::PlayerData) return;
    game::DataManager::PlayerData->LevelProgress = stage;
    game::DataManager::PlayerData->LevelDisplay = stage;
}

bool PressStartButton() {
    return game::StartGameButton::TryStartGame();
}

}  // namespace app
