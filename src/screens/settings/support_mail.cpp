/*
 * Composes the support mail as plain text and packs it into a "mailto:" link. Current takes a
 * snapshot of the outside services, Subject and Body format the content they are given, and Link
 * escapes the results. Apart from Current the functions depend on their arguments alone, so the
 * same input gives the same mail.
 */
#include "screens/settings/support_mail.h"

#include <fmt/format.h>

#include <vector>

#include "engine/services/outside_services.h"
#include "engine/text/uri_escape.h"

namespace game {
namespace {

constexpr const char* kSupportMailNotConfigured = "NOT CONFIGURED";

// Spells the flags with a capital letter, where fmt would print a bool as "true" or "false".
const char* SupportMailFlag(bool on) {
    return on ? "True" : "False";
}

// Units "a" and "b" give "a, b"; an empty list gives the not-configured text instead of a blank
// line.
std::string SupportMailAdUnits(const std::vector<std::string>& units) {
    if (units.empty()) return kSupportMailNotConfigured;
    std::string joined;
    for (const std::string& unit : units) {
        // The separator depends on the text joined so far, not on the position, so empty units at
        // the front add no comma.
        if (!joined.empty()) joined += ", ";
        joined += unit;
    }
    return joined;
}

std::string SupportMailAdUnit(const std::string& unit) {
    return unit.empty() ? std::string(kSupportMailNotConfigured) : unit;
}

}  // namespace

// The fields start as false and are overwritten only by a service that exists, so a missing
// service reads the same as one that has not started.
SupportMailServiceStatus SupportMailServiceStatus::Current() {
    SupportMailServiceStatus status;
    if (const auto ads = engine::OutsideServices::Ads()) status.AdsInitialized = ads->IsStarted();
    if (const auto analytics = engine::OutsideServices::Analytics())
        status.AnalyticsInitialized = analytics->IsInitialized();
    if (const auto social = engine::OutsideServices::SocialSdk())
        status.SocialInitialized = social->IsInitialized();
    if (const auto attribution = engine::OutsideServices::Attribution())
        status.AttributionInitialized = attribution->IsStarted();
    // No player is excluded from tracking in this build.
    status.TrackingBlocked = false;
    return status;
}

// Product "Game", version "1.2", code 34 and device "abc" give "Game - 1.2 - 34 - Android -
// USERID: abc". The platform name is fixed text.
std::string SupportMail::Subject(const SettingsContentSO& content, const VersionDataSO& version,
                                 const std::string& deviceId) {
    return fmt::format("{} - {} - {} - Android - USERID: {}", content.ProductName, version.BundleVersion,
                       version.BundleVersionCode, deviceId);
}

std::string SupportMail::Body(const std::string& nickName, bool isInternalTester,
                              const SettingsContentSO& content, const SupportMailServiceStatus& status) {
    std::string body = "Hi there!. My account is ";
    body += nickName;
    // Everything below is for testers only; other players' mails end with the nickname.
    if (!isInternalTester) return body;
    // The leading line break is needed because the greeting ends without one.
    body += "\n--- SDK Status ---\n";
    body += fmt::format("Ad mediation initialized: {}\n", SupportMailFlag(status.AdsInitialized));
    body += fmt::format("Interstitial: {}\n", SupportMailAdUnits(content.InterstitialAdUnits));
    body += fmt::format("Rewarded: {}\n", SupportMailAdUnits(content.RewardedAdUnits));
    body += fmt::format("RewardInter: {}\n", SupportMailAdUnits(content.RewardInterAdUnits));
    body += fmt::format("Banner: {}\n", SupportMailAdUnit(content.BannerAdUnit));
    body += fmt::format("AppOpen: {}\n", SupportMailAdUnit(content.AppOpenAdUnit));
    body += fmt::format("Analytics initialized: {}\n", SupportMailFlag(status.AnalyticsInitialized));
    body += fmt::format("Social SDK initialized: {}\n", SupportMailFlag(status.SocialInitialized));
    // This id and the attribution texts are printed as they are, so an empty one leaves the line
    // blank after its label, unlike the ad units.
    body += fmt::format("Social app id: {}\n", content.SocialAppId);
    body += fmt::format("Attribution initialized: {}\n", SupportMailFlag(status.AttributionInitialized));
    body += fmt::format("Attribution environment: {}\n", content.AttributionEnvironment);
    body += fmt::format("Attribution install token: {}\n", content.AttributionInstallToken);
    body += fmt::format("Attribution purchase token: {}\n", content.AttributionPurchaseToken);
    body += fmt::format("Block tracking: {}\n", SupportMailFlag(status.TrackingBlocked));
    return body;
}

// Subject and body must be escaped: a raw "&" in a nickname would end the body there, while
// escaped it travels as "%26", and a line break as "%0A". The address goes in unchanged, so it has
// to be valid in a URI already.
std::string SupportMail::Link(const std::string& address, const std::string& subject,
                              const std::string& body) {
    std::string link = "mailto:";
    link += address;
    link += "?subject=";
    link += engine::EscapeUriData(subject);
    link += "&body=";
    link += engine::EscapeUriData(body);
    return link;
}

}  // namespace game
