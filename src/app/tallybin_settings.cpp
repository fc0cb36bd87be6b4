/*
 * Gathers what the event SDK is given: its collector settings and a few figures from the loaded
 * save. Both reads answer with an optional, so a caller must check for none before using the
 * result.
 */
#include "app/tallybin_settings.h"

#include <cstdint>

#include "account/game_server_settings.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"

namespace app {

std::optional<game::TallybinTrackingConfig> TallybinSettings::Read() {
    game::TallybinTrackingConfig config;
    config.ApiEndpoint = game::GameServerSettings::ReadSecretSetting(kEndpointVariable, kEndpointSetting);
    config.ApiKey = game::GameServerSettings::ReadSecretSetting(kApiKeyVariable, kApiKeySetting);
    if (config.ApiEndpoint.empty() || config.ApiKey.empty()) {
        engine::Log::Info("tallybin: no collection endpoint or API key is set; the event SDK stays off");
        return std::nullopt;
    }
    // Tested after the empty check, so an unset endpoint gets the info line above and not this
    // refusal warning.
    if (!game::GameServerSettings::IsAllowedAddress(config.ApiEndpoint)) {
        engine::Log::Warning(
            "tallybin: the collection endpoint was refused (https, or http to this machine); the event SDK "
            "stays off");
        return std::nullopt;
    }
    return config;
}

std::optional<game::TallybinSaveFacts> TallybinSettings::ReadSaveFacts() {
    const auto& save = game::DataManager::PlayerData;
    if (!save) return std::nullopt;
    game::TallybinSaveFacts facts;
    facts.LevelDisplay = save->LevelDisplay;
    facts.GoldBalance = game::DataManager::GetResourceAmount(game::ResourceTypes::Gold, 0);
    // A save without a transaction list reports 0; one with three entries reports 3.
    facts.TransactionCount =
        save->TransactionDataList ? static_cast<int32_t>(save->TransactionDataList->size()) : 0;
    facts.SampleBoosterCount = save->BoosterData ? save->BoosterData->SampleBooster : 0;
    return facts;
}

}  // namespace app
