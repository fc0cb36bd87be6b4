#include "account/game_server_settings.h"

#include <cstdlib>

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

GameServerSettings& Installed() {
    static GameServerSettings settings = GameServerSettings::FromEnvironment();
    return settings;
}

const engine::StaticResetRegistration kGameServerSettingsReset{
    "GameServerSettings", [] { GameServerSettings::Install(GameServerSettings::FromEnvironment()); }};

std::string_view Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool IsLoopbackHost(std::string_view rest) {
    if (rest.starts_with("[::1]")) return rest.size() == 5 || rest[5] == ':' || rest[5] == '/';
    const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
    if (host == "localhost") return true;
    const bool dottedDigits = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return dottedDigits && host.starts_with("127.");
}

}  // namespace

GameServerSettings GameServerSettings::Defaults() {
    GameServerSettings settings;
    settings.GameServerApiKey = "00000000-0000-0000-0000-000000000000";
    settings.RecordMediaType = "application/octet-stream";
    settings.AccountRemovalKey = "00000000000000000000000000000000";
    return settings;
}

GameServerSettings GameServerSettings::FromEnvironment() {
    GameServerSettings settings = Defaults();
    if (const char* url = std::getenv(kBaseUrlVariable)) settings.GameServerBaseUrl = NormaliseBaseUrl(url);
    if (const char* key = std::getenv(kApiKeyVariable)) settings.GameServerApiKey = Trim(key);
    return settings;
}

const GameServerSettings& GameServerSettings::Current() {
    return Installed();
}

void GameServerSettings::Install(GameServerSettings settings) {
    Installed() = std::move(settings);
}

std::string GameServerSettings::NormaliseBaseUrl(std::string_view url) {
    url = Trim(url);
    if (url.empty()) return {};
    const bool secure = url.starts_with("https://") && url.size() > 8;
    const bool local = url.starts_with("http://") && IsLoopbackHost(url.substr(7));
    if (!secure && !local) {
        engine::Log::Warning("Game server address refused: only https, or http to this machine, is used");
        return {};
    }
    std::string normalised(url);
    if (!normalised.ends_with('/')) normalised += '/';
    return normalised;
}

}  // namespace game
