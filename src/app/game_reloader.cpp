/*
 * Tears down the state that outlives a scene, then loads the loading scene in single mode and
 * waits for it. One file-level flag spans the whole coroutine, the wait included: a second request
 * returns at once while it is set, and IsReloading answers from it. The teardown comes before the
 * load is requested, so the new start does not meet the old services.
 */
#include "app/game_reloader.h"

#include <memory>

#include "account/account_sync_flow.h"
#include "app/download_data_manager.h"
#include "core/scene/scene_loader.h"
#include "core/scene/scene_name.h"
#include "core/time/time_service.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/scene_manager.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "offers/passes/card_pass_service.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"

namespace game {
namespace {

bool gameReloading = false;

const engine::StaticResetRegistration kGameReloaderReset{"GameReloader", [] { gameReloading = false; }};

// Clears the flag however the reload ends.
struct ReloadingMark {
    ReloadingMark() { gameReloading = true; }
    ~ReloadingMark() { gameReloading = false; }
    // A copy's destructor would clear the flag while the original still stood for a running
    // reload.
    ReloadingMark(const ReloadingMark&) = delete;
    ReloadingMark& operator=(const ReloadingMark&) = delete;
};

}  // namespace

engine::Task<void> GameReloader::ReloadAsync() {
    if (gameReloading) co_return;
    // Lives in the coroutine's frame, so the flag holds across the wait below and also clears on
    // the early return.
    const ReloadingMark mark;
    engine::Log::Info("game: reloading from the loading scene on the new save");
    TimeService::Dispose();
    CardPassService::Dispose();
    PiggyBankEnergyService::Dispose();
    DeluxeStarterPackService::Dispose();
    SceneLoader::ResetState();
    DownloadDataManager::ServerPlayerData.reset();
    AccountSyncFlow::ResetState();
    // A reload asked for at another scale, such as 0 in a pause, must not carry it into the new
    // start.
    engine::Time::SetTimeScale(1.0f);
    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(
        SceneNameText(SCENE_NAME::S_Loading), engine::LoadSceneMode::Single);
    if (!load) {
        engine::Log::Error("game: the loading scene could not be loaded; the reload is dropped");
        co_return;
    }
    // A plain pointer in the wait: the frame keeps the operation alive.
    const engine::AsyncOperation* operation = load.get();
    co_await engine::WaitUntil([operation] { return operation->isDone(); });
}

bool GameReloader::IsReloading() {
    return gameReloading;
}

}  // namespace game
