// The menu's prewarm of the next run.
#include <algorithm>

#include "config/config_holder.h"
#include "config/stage_config.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "enemies/enemy_pool_prewarm.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "run/gameplay_manager.h"
#include "run/mobile_gameplay_prewarm.h"

namespace game {

namespace {

std::shared_ptr<StageConfigSO> NextRunStage() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return nullptr;
    const int progress = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 1;
    return holder->GetStageConfig(std::max(progress, 1));
}

}  // namespace

// `this` is not touched once the first frame was awaited: the manager's destruction cancels the token.
engine::Task<void> GameplayManager::PrewarmNextRunAsync() {
    const engine::CancellationToken token = PrewarmCancellationToken();
    bool cancelled = false;
    try {
        co_await engine::NextFrame(token);
        const std::shared_ptr<StageConfigSO> stage = NextRunStage();
        engine::Task<void> trim = EnemyPoolPrewarm::TrimInactiveForStageAsync(stage, token);
        co_await std::move(trim);
        token.ThrowIfCancellationRequested();
        engine::Task<void> enemies = EnemyPoolPrewarm::PrewarmAsync(stage, token);
        co_await std::move(enemies);
        token.ThrowIfCancellationRequested();
        engine::Task<void> objects =
            MobileGameplayPrewarm::PrewarmAsync(stage, GP_Utitlities::GetPlayerControl(), token);
        co_await std::move(objects);
    } catch (const engine::OperationCanceledException&) {
        // Another token's cancellation is a failure of a step; the menu's own ends the prewarm quietly.
        if (!token.IsCancellationRequested()) throw;
        cancelled = true;
    }
    if (cancelled) engine::Log::Debug("GameplayManager: the menu prewarm was cancelled");
}

}  // namespace game
