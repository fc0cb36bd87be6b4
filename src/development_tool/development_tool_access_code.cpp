/*
 * Resolves a four-digit code from the settings once and keeps the outcome, including the outcome
 * that there is no code. Current fills the store through FromSettings on its first call, Install
 * puts a value in directly, and the registered reset empties the store so that the next Current
 * reads the settings again.
 */
#include "development_tool/development_tool_access_code.h"

#include <algorithm>
#include <utility>

#include "account/game_server_settings.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The outer optional says whether an outcome is stored yet, the inner one whether that outcome has
// a code. An empty inner value therefore does not make Current read the settings again.
std::optional<std::optional<std::string>>& InstalledAccessCode() {
    static std::optional<std::optional<std::string>> code;
    return code;
}

const engine::StaticResetRegistration kAccessCodeReset{"DevelopmentToolAccessCode",
                                                       [] { InstalledAccessCode().reset(); }};

}  // namespace

bool DevelopmentToolAccessCode::IsWellFormed(std::string_view code) {
    return code.size() == 4 && std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::string> DevelopmentToolAccessCode::FromSettings() {
    std::string code = GameServerSettings::ReadSecretSetting(kVariable, kSetting);
    if (code.empty()) return std::nullopt;
    if (!IsWellFormed(code)) {
        engine::Log::Warning(
            "The development tool's access code ({} or \"{}\") is not four digits; the tool has "
            "no code",
            kVariable, kSetting);
        return std::nullopt;
    }
    return code;
}

const std::optional<std::string>& DevelopmentToolAccessCode::Current() {
    auto& installed = InstalledAccessCode();
    if (!installed) installed = FromSettings();
    return *installed;
}

void DevelopmentToolAccessCode::Install(std::optional<std::string> code) {
    if (code && !IsWellFormed(*code)) code.reset();
    InstalledAccessCode() = std::move(code);
}

}  // namespace game
