/*
 * Holds the one installed set of game server settings and builds it from the environment and the
 * user's settings file. The first call to Current or Install creates the shared object, and the
 * registered reset later replaces its contents with freshly read values. An address passes through
 * NormaliseBaseUrl, which trims it, checks it and closes it with a slash; a refused one becomes
 * empty. A key comes from its environment variable first and from the file only when that variable
 * is not set.
 */
#include "account/game_server_settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

// Created on first use, so the environment and the file are not read before something asks for the
// settings.
GameServerSettings& Installed() {
    static GameServerSettings settings = GameServerSettings::FromEnvironment();
    return settings;
}

const engine::StaticResetRegistration kGameServerSettingsReset{
    "GameServerSettings", [] { GameServerSettings::Install(GameServerSettings::FromEnvironment()); }};

// The result is a view into the argument and lives no longer than it, so callers copy it into a
// string. In "\t key \n" begin is 2 and end is 4, which gives a length of 3; a text of blanks
// alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool IsLoopbackHost(std::string_view rest) {
    // The bracketed form has to come first, because cutting at the first colon below would leave
    // only "[". The character after the five of "[::1]" must start a port or a path, so "[::1]x"
    // is refused.
    if (rest.starts_with("[::1]")) return rest.size() == 5 || rest[5] == ':' || rest[5] == '/';
    const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
    if (host == "localhost") return true;
    // Digits and dots alone are accepted here, so a name that merely begins with "127." does not
    // pass as this machine.
    const bool dottedDigits = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return dottedDigits && host.starts_with("127.");
}

// The user's settings file as a JSON object; an empty one when it is missing or unreadable (logged
// without its content, which holds keys).
nlohmann::json ReadUserSettingsFile() {
    std::error_code missing;
    const std::filesystem::path file =
        engine::PersistentFiles::Resolve(GameServerSettings::kSettingsFileName);
    // With the error code argument a failed lookup does not throw; it counts as a missing file.
    if (!std::filesystem::exists(file, missing)) return nlohmann::json::object();
    const std::optional<std::string> text = engine::PersistentFiles::ReadText(file);
    if (!text) return nlohmann::json::object();
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the same branch as a wrong top-level type.
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        engine::Log::Error("The user's {} is not a JSON object; its game server keys are ignored",
                           GameServerSettings::kSettingsFileName);
        return nlohmann::json::object();
    }
    return document;
}

// The environment's value, else the settings file's text member; trimmed, empty when neither has one.
std::string SecretSetting(const char* variable, const nlohmann::json& file, const char* member) {
    // A variable that is set but blank still wins: the result is empty and the file is not
    // consulted.
    if (const char* value = std::getenv(variable)) return std::string(Trim(value));
    const auto found = file.find(member);
    if (found == file.end()) return {};
    if (!found->is_string()) {
        engine::Log::Error("The user's {} member \"{}\" is not a text; it is ignored",
                           GameServerSettings::kSettingsFileName, member);
        return {};
    }
    return std::string(Trim(found->get_ref<const std::string&>()));
}

}  // namespace

GameServerSettings GameServerSettings::Defaults() {
    GameServerSettings settings;
    settings.RecordMediaType = "application/octet-stream";
    return settings;
}

GameServerSettings GameServerSettings::FromEnvironment() {
    GameServerSettings settings = Defaults();
    // The address has no counterpart in the file; without the variable it stays empty.
    if (const char* url = std::getenv(kBaseUrlVariable)) settings.GameServerBaseUrl = NormaliseBaseUrl(url);
    const nlohmann::json file = ReadUserSettingsFile();
    settings.GameServerApiKey = SecretSetting(kApiKeyVariable, file, kApiKeySetting);
    settings.AccountRemovalKey = SecretSetting(kRemovalKeyVariable, file, kRemovalKeySetting);
    return settings;
}

std::string GameServerSettings::ReadSecretSetting(const char* variable, const char* member) {
    return SecretSetting(variable, ReadUserSettingsFile(), member);
}

// Refers to the shared object itself, which Install assigns in place, so a reference kept across
// an Install shows the new values.
const GameServerSettings& GameServerSettings::Current() {
    return Installed();
}

void GameServerSettings::Install(GameServerSettings settings) {
    Installed() = std::move(settings);
}

std::string GameServerSettings::NormaliseBaseUrl(std::string_view url) {
    // Trimming comes before the check, which compares prefixes from the first character.
    url = Trim(url);
    if (url.empty()) return {};
    if (!IsAllowedAddress(url)) {
        engine::Log::Warning("Game server address refused: only https, or http to this machine, is used");
        return {};
    }
    std::string normalised(url);
    // The request paths, such as "api/player/remove", have no leading slash, so the base must
    // supply it.
    if (!normalised.ends_with('/')) normalised += '/';
    return normalised;
}

bool GameServerSettings::IsAllowedAddress(std::string_view url) {
    const bool secure = url.starts_with("https://") && url.size() > 8;
    const bool local = url.starts_with("http://") && IsLoopbackHost(url.substr(7));
    return secure || local;
}

}  // namespace game
