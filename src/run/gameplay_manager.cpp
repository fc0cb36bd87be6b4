#include "run/gameplay_manager.h"

#include "config/hero_database.h"
#include "config/remote_data/remote_config_datas.h"
#include "config/stage_config.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "run/environment_control.h"

namespace game {

namespace {

const engine::StaticResetRegistration kReset{"GameplayManager",
                                             [] { GameplayManager::CurrentStageConfig.reset(); }};

int SelectedHeroId() {
    return DataManager::PlayerData ? DataManager::PlayerData->SelectedHeroId
                                   : RemoteConfigDatas::GetHeroIDStart();
}

}  // namespace

void GameplayManager::ChangeState(GameplayState state) {
    state_ = state;
    if (state != GameplayState::MainMenu) CancelPrewarm();
}

engine::CancellationToken GameplayManager::PrewarmCancellationToken() {
    if (state_ != GameplayState::MainMenu) {
        engine::CancellationTokenSource cancelled;
        cancelled.Cancel();
        return cancelled.Token();
    }
    if (!prewarmSource_) prewarmSource_ = std::make_unique<engine::CancellationTokenSource>();
    return prewarmSource_->Token();
}

void GameplayManager::CancelPrewarm() {
    if (!prewarmSource_) return;
    prewarmSource_->Cancel();
    prewarmSource_.reset();
}

void GameplayManager::OnDestroy() {
    CancelPrewarm();
}

void GameplayManager::SpawnPlayerInstance(const HeroConfig* heroOverride) {
    const int heroId = heroOverride != nullptr ? heroOverride->HeroID : SelectedHeroId();
    const engine::Vector3 start =
        environmentControl ? environmentControl->PlayerStartPosition() : engine::Vector3(0.0f);
    if (playerInstance_ && playerHeroId_ == heroId) {
        playerInstance_->transform()->SetPosition(start);
        return;
    }
    if (playerInstance_) engine::Destroy(playerInstance_.Get());
    engine::GameObject* hero = engine::GameObject::Create("Hero_" + std::to_string(heroId));
    if (environmentControl) hero->transform()->SetParent(environmentControl->transform());
    hero->transform()->SetPosition(start);
    playerInstance_ = hero;
    playerHeroId_ = heroId;
}

bool GameplayManager::StartNewRun(const std::string& playType) {
    if (!CurrentStageConfig || state_ != GameplayState::MainMenu) {
        engine::Log::Warning("GameplayManager: a run cannot start {}",
                             CurrentStageConfig ? "outside the main menu" : "without a stage");
        return false;
    }
    runEntry_ = playType;
    ChangeState(GameplayState::LoadLevel);
    return true;
}

}  // namespace game
