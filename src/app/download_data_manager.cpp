/*
 * Ties the start sequence to a scene component: Awake hands the sequence its lifetime token before
 * Start runs it, and OnDestroy cancels that lifetime.
 */
#include "app/download_data_manager.h"

#include "engine/platform/static_resets.h"

namespace game {

namespace {

const engine::StaticResetRegistration kDownloadDataManagerReset{
    "DownloadDataManager", [] { DownloadDataManager::ServerPlayerData.reset(); }};

}  // namespace

void DownloadDataManager::Awake() {
    sequence_->lifetimeToken = sequence_->lifetime.Token();
}

void DownloadDataManager::Start() {
    sequence_->RunAsync().Forget();
}

void DownloadDataManager::OnDestroy() {
    sequence_->lifetime.Cancel();
}

}  // namespace game
