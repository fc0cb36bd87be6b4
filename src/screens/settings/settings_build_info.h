#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/version_data_so.h"

namespace game {

// What the settings screens say about the build: its name, the maker's legal pages and support address,
// and the public ids the support mail's tester block lists. Authored content ("SettingsContentSO.json").
struct SettingsContentSO {
    std::string ProductName;
    std::string PrivacyPolicyUrl;
    std::string TermsUrl;
    std::string SupportEmail;
    // Public ad-unit ids by format; none configured prints "NOT CONFIGURED".
    std::vector<std::string> InterstitialAdUnits;
    std::vector<std::string> RewardedAdUnits;
    std::vector<std::string> RewardInterAdUnits;
    std::string BannerAdUnit;
    std::string AppOpenAdUnit;
    std::string SocialAppId;
    std::string AttributionEnvironment;
    // The attribution service's two public event tokens.
    std::string AttributionInstallToken;
    std::string AttributionPurchaseToken;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ProductName", self.ProductName);
        v.Member("PrivacyPolicyUrl", self.PrivacyPolicyUrl);
        v.Member("TermsUrl", self.TermsUrl);
        v.Member("SupportEmail", self.SupportEmail);
        v.Member("InterstitialAdUnits", self.InterstitialAdUnits);
        v.Member("RewardedAdUnits", self.RewardedAdUnits);
        v.Member("RewardInterAdUnits", self.RewardInterAdUnits);
        v.Member("BannerAdUnit", self.BannerAdUnit);
        v.Member("AppOpenAdUnit", self.AppOpenAdUnit);
        v.Member("SocialAppId", self.SocialAppId);
        v.Member("AttributionEnvironment", self.AttributionEnvironment);
        v.Member("AttributionInstallToken", self.AttributionInstallToken);
        v.Member("AttributionPurchaseToken", self.AttributionPurchaseToken);
    }
};

// The build's settings content and version, installed once at set-up; empty ones until then (the screens
// then print empty texts and open nothing).
class SettingsBuildInfo {
public:
    SettingsBuildInfo() = delete;

    static void Install(std::shared_ptr<const SettingsContentSO> content,
                        std::shared_ptr<const VersionDataSO> version);
    static const SettingsContentSO& Content();
    static const VersionDataSO& Version();
    // "{0} ({1})": the version and its build code.
    static std::string VersionText();
};

}  // namespace game
