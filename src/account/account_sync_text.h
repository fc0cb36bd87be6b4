#pragma once

#include <span>
#include <string>
#include <string_view>

#include "account/external_auth_provider.h"
#include "engine/text/format_arg.h"

namespace game {

// The texts of the account flows: each a localisation term with an English fallback, looked up afresh at
// every call.
class AccountSyncText {
public:
    AccountSyncText() = delete;

    // The term's localised text; the fallback when it has none (or only the term itself).
    static std::string Get(std::string_view term, std::string_view fallback);
    // Get, formatted with the arguments ("{0}", "{1}" ...); a localised format that does not format
    // gives the formatted fallback.
    template <class... Args>
    static std::string Format(std::string_view term, std::string_view fallbackFormat, const Args&... args) {
        const engine::FormatArg list[] = {engine::FormatArg(), engine::FormatArg(args)...};
        return FormatList(term, fallbackFormat, std::span<const engine::FormatArg>(list).subspan(1));
    }
    static std::string FormatList(std::string_view term, std::string_view fallbackFormat,
                                  std::span<const engine::FormatArg> args);

    // "Google Play Games" for Google, "Game Center" for any other provider.
    static std::string ProviderName(ExternalAuthProvider provider);
    // For the game centre every "Google" becomes "Game Center"; Google's texts pass unchanged.
    static std::string ForProvider(std::string text, ExternalAuthProvider provider);

    static std::string SaveChoiceTitle();
    static std::string SaveChoiceDescription(ExternalAuthProvider provider);
    static std::string UseCloud();
    static std::string KeepThisDevice();
    static std::string Title(ExternalAuthProvider provider);
    static std::string ConflictContent(ExternalAuthProvider provider);
    static std::string KeepDevicePushFail();
    static std::string LinkFail(ExternalAuthProvider provider);
    static std::string UnlinkFail(ExternalAuthProvider provider);
    static std::string AuthUnavailable();
    static std::string UnlinkTitle(ExternalAuthProvider provider);
    static std::string UnlinkContent(ExternalAuthProvider provider);
    static std::string UnlinkYes();
    static std::string UnlinkNo();
    static std::string SourceLocal();
    static std::string SourceServer();
    static std::string CardLevel(int level);
    static std::string CardGem(int gem);
};

}  // namespace game
