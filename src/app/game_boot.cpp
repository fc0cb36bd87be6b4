/*
 * Builds the persistent root object, fills its configuration holder from the content folder, loads
 * the player data and then starts the remote data check. The check may still be running when
 * BootGame returns, so callers poll RemoteDataCheckEnded.
 */
#include "app/game_boot.h"

#include "account/request_response_handler.h"
#include "config/build_enemy_source.h"
#include "config/builtin/builtin_content.h"
#include "config/config_holder.h"
#include "config/game_config.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_data_settings.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace app {

namespace {

void RefreshSegmentAfterInstall() {
    if (auto holder = game::ConfigHolder::Instance()) holder->RefreshUserSegment();
}

}  // namespace

void BootGame(const std::filesystem::path& contentFolder) {
    auto* root = engine::GameObject::Create("GameRoot");
    // Keeps the holder alive when scenes change.
    engine::SceneManager::DontDestroyOnLoad(root);
    auto* holder = root->AddComponent<game::ConfigHolder>();
    game::BuiltInContent::Load(contentFolder).AssignTo(*holder);
    game::UseConfigHolderEnemiesForValidation();
    game::RequestResponseHandler::SetDeviceIdSource(&game::GameConfig::DeviceId);

    game::DataManager::InitData();

    auto& remoteData = game::RemoteDataManager::Instance();
    game::RemoteDataManager::SetSettingsSource(
        [contentFolder] { return game::RemoteDataSettingsSO::Load(contentFolder); });
    // Subscribed before Begin, so no install that it starts can be missed.
    remoteData.OnInstalled += engine::Action::Static<&RefreshSegmentAfterInstall>();
    // Reads the level at the time of the call, and gives 1 while there is no player data.
    remoteData.Begin(
        [] { return game::DataManager::PlayerData ? game::DataManager::PlayerData->LevelProgress : 1; });
}

bool RemoteDataCheckEnded() {
    // True says only that the manager is not busy, not that new data was installed.
    return !game::RemoteDataManager::Instance().IsBusy();
}

}  // namespace app
