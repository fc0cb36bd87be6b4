/*
 * Builds the texts the account flows show to the player. Most getters hand a localisation term and
 * an English fallback to Get, or to Format when the text takes a value, so a missing translation
 * shows English and not a raw term. Format's arguments arrive in FormatList, which looks the text
 * up through Get and then fills the placeholders. ProviderName supplies the account name for those
 * placeholders, while ForProvider rewrites a finished text that may name the other provider.
 * Nothing is kept between calls.
 */
#include "account/account_sync_text.h"

#include "core/text/text_utility.h"
#include "engine/text/culture.h"
#include "engine/text/format_error.h"
#include "engine/text/string_format.h"

namespace game {

namespace {

// "ui_{provider}_{action}_fail" with the provider's enumeration name.
std::string ProviderFailureTerm(ExternalAuthProvider provider, std::string_view action) {
    // Google with "link" gives "ui_Google_link_fail". The enumeration name goes in with its
    // capitals; the display name from ProviderName has spaces and would give a different term.
    std::string term = "ui_";
    term.append(ExternalAuthProviderName(provider)).append("_").append(action).append("_fail");
    return term;
}

}  // namespace

std::string AccountSyncText::Get(std::string_view term, std::string_view fallback) {
    std::string localised = TextUtility::GetI2(term);
    // A lookup that echoes the term counts as missing, so a translation spelt exactly like its
    // term also gives way to the fallback.
    if (localised.empty() || localised == term) return std::string(fallback);
    return localised;
}

std::string AccountSyncText::FormatList(std::string_view term, std::string_view fallbackFormat,
                                        std::span<const engine::FormatArg> args) {
    const engine::Culture& culture = engine::Culture::Current();
    try {
        return engine::FormatComposite(culture, Get(term, fallbackFormat), args);
    } catch (const engine::FormatError&) {
        // This call is outside the try block, so a FormatError raised here reaches the caller. The
        // placeholders of every English fallback must therefore fit the arguments passed with it.
        // The same culture is used as in the first attempt.
        return engine::FormatComposite(culture, fallbackFormat, args);
    }
}

std::string AccountSyncText::ProviderName(ExternalAuthProvider provider) {
    // These names do not go through Get, so they read the same in every language.
    return provider == ExternalAuthProvider::Google ? "Google Play Games" : "Game Center";
}

std::string AccountSyncText::ForProvider(std::string text, ExternalAuthProvider provider) {
    if (provider != ExternalAuthProvider::GameCenter) return text;
    constexpr std::string_view kGoogle = "Google";
    constexpr std::string_view kGameCenter = "Game Center";
    // Each search resumes behind the text just inserted. In "Unlink Google" the match is at 7;
    // after the replacement `at` is 18, the new length, and the next find ends the loop. The match
    // is case-sensitive.
    for (size_t at = text.find(kGoogle); at != std::string::npos; at = text.find(kGoogle, at)) {
        text.replace(at, kGoogle.size(), kGameCenter);
        at += kGameCenter.size();
    }
    return text;
}

std::string AccountSyncText::SaveChoiceTitle() {
    return Get("ui_account_save_choice_title", "Choose your save");
}

std::string AccountSyncText::SaveChoiceDescription(ExternalAuthProvider provider) {
    return Format("ui_account_save_choice_content",
                  "The cloud save of your {0} account was updated from another device. Which data do you "
                  "want to use?",
                  ProviderName(provider));
}

std::string AccountSyncText::UseCloud() {
    return Get("ui_account_use_cloud", "Use cloud data");
}

std::string AccountSyncText::KeepThisDevice() {
    return Get("ui_account_keep_device", "Keep this device's data");
}

// The provider is ignored: both sign-ins share one title.
std::string AccountSyncText::Title(ExternalAuthProvider) {
    return Get("ui_account_sync_title", "Account");
}

std::string AccountSyncText::ConflictContent(ExternalAuthProvider provider) {
    return Format("ui_account_conflict_content",
                  "This {0} account already has saved progress. Which data do you want to use?",
                  ProviderName(provider));
}

std::string AccountSyncText::KeepDevicePushFail() {
    return Get("ui_account_keep_device_push_fail",
               "Could not upload this device's data to the cloud. Please try again.");
}

std::string AccountSyncText::LinkFail(ExternalAuthProvider provider) {
    // The term differs by provider but the fallback does not, so the English text has to stay free
    // of provider names.
    return Get(ProviderFailureTerm(provider, "link"), "Could not link account. Please try again.");
}

std::string AccountSyncText::UnlinkFail(ExternalAuthProvider provider) {
    return Get(ProviderFailureTerm(provider, "unlink"), "Could not unlink account. Please try again.");
}

std::string AccountSyncText::AuthUnavailable() {
    return Get("ui_external_auth_unavailable", "This sign-in method is not available.");
}

std::string AccountSyncText::UnlinkTitle(ExternalAuthProvider provider) {
    // Both providers share this term, so a translation that names Google is reworded for the game
    // centre. The English fallback contains no "Google" and passes unchanged.
    return ForProvider(Get("ui_setting_unlink_account", "Unlink account"), provider);
}

std::string AccountSyncText::UnlinkContent(ExternalAuthProvider provider) {
    // The account name enters as an argument here, so translations need "{0}" where it belongs.
    return Format(
        "ui_setting_unlink_account_noti",
        "Local data on this device will be deleted and you will start over from the beginning. Your "
        "progress stays in the cloud for your {0} account. Continue?",
        ProviderName(provider));
}

std::string AccountSyncText::UnlinkYes() {
    return Get("ui_setting_unlink_account_unlink", "Unlink");
}

std::string AccountSyncText::UnlinkNo() {
    // The term really is "not"; changing it to match its neighbours would lose the translation
    // stored under it.
    return Get("not", "No");
}

std::string AccountSyncText::SourceLocal() {
    return Get("ui_account_source_local", "This device (Local)");
}

std::string AccountSyncText::SourceServer() {
    return Get("ui_account_source_server", "Cloud (Server)");
}

std::string AccountSyncText::CardLevel(int level) {
    // With the fallback, level 12 gives "Stage 12".
    return Format("ui_account_card_level", "Stage {0}", level);
}

std::string AccountSyncText::CardGem(int gem) {
    return Format("ui_account_card_gem", "Gem: {0}", gem);
}

}  // namespace game
