/*
 * Checks how MediationAdsConfigSO turns tier lists and single ids into the unit ids of a platform,
 * and how AttributionConfigSO chooses its token and event name. Most tests fill a config by hand,
 * then compare the calls that name a platform with those that follow the running one; one test
 * loads the shipped content objects instead. The running platform is static state in
 * AdPlatformSetting, shared by the whole process. A test that changes it therefore belongs on the
 * fixture, which resets it afterwards.
 */
#include "config/ads/mediation_ads_config_so.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/ads/attribution_config_so.h"
#include "config/content_object.h"

namespace game {
namespace {

using Ids = std::vector<std::string>;

// Each tier gets the same first field, since the expected lists compare ids only.
MediationAdsWaterfallUnitId Tier(std::string android, std::string ios = "") {
    return {"tier", std::move(android), std::move(ios)};
}

MediationAdsUnitId Single(AdsType type, std::string android, std::string ios = "") {
    return {type, std::move(android), std::move(ios)};
}

class MediationAdsConfigTest : public ::testing::Test {
protected:
    // A test that leaves the platform on IOS or Other would change the result of every later call
    // that takes no platform argument.
    ~MediationAdsConfigTest() override { AdPlatformSetting::ResetStatics(); }
};

// Tiers win over the single id, and the first appearance of an id fixes its place: b, empty, null,
// a, b gives b, a.
TEST_F(MediationAdsConfigTest, TierListsDropEmptiesAndRepeatsElseTakeTheFallbacksSingleId) {
    struct Case {
        const char* name;
        MediationAdsConfigSO::Tiers tiers;
        Ids expected;
    };
    const Case cases[] = {
        {"tiers in order, empties and repeats dropped",
         std::vector<std::optional<MediationAdsWaterfallUnitId>>{Tier("b"), Tier(""), std::nullopt, Tier("a"),
                                                                 Tier("b")},
         {"b", "a"}},
        {"all tiers empty: the single id",
         std::vector<std::optional<MediationAdsWaterfallUnitId>>{Tier("")},
         {"single"}},
        {"no tier array: the single id", std::nullopt, {"single"}},
        {"empty array: the single id", std::vector<std::optional<MediationAdsWaterfallUnitId>>{}, {"single"}},
    };
    for (const Case& c : cases) {
        MediationAdsConfigSO config;
        // The single id is present in each case, so the first case also shows that it is not
        // appended to tiers that are usable.
        config.unitIds = {{Single(AdsType::Interstitial, "single", "single-ios")}};
        config.interstitialWaterfallUnitIds = c.tiers;
        EXPECT_EQ(config.InterstitialUnitIds(), c.expected) << c.name;
        // True asks for the Android ids, so both calls agree only while the running platform is
        // Android.
        EXPECT_EQ(config.GetInterstitialUnitIds(true), c.expected) << c.name;
    }

    MediationAdsConfigSO none;
    // With neither tiers nor entries the result is an empty list. An entry whose id is empty gives
    // the same, not a list holding one empty string.
    EXPECT_EQ(none.RewardedUnitIds(), Ids{});
    none.unitIds = {{Single(AdsType::Rewarded, "")}};
    EXPECT_EQ(none.RewardedUnitIds(), Ids{}) << "an empty single id";
}

TEST_F(MediationAdsConfigTest, RewardInterstitialsBorrowTheInterstitialIdAndPlatformsPickTheirFields) {
    MediationAdsConfigSO config;
    config.unitIds = {{Single(AdsType::Interstitial, "inter", "inter-ios"),
                       Single(AdsType::Rewarded, "rew", "rew-ios"), Single(AdsType::Banner, "banner", "")}};
    config.rewardedWaterfallUnitIds =
        std::vector<std::optional<MediationAdsWaterfallUnitId>>{Tier("rew-high", "rew-high-ios")};
    EXPECT_EQ(config.RewardInterUnitIds(), Ids{"inter"});
    EXPECT_EQ(config.GetRewardInterUnitIds(false), Ids{"inter-ios"});
    EXPECT_EQ(config.GetRewardedUnitIds(false), Ids{"rew-high-ios"});
    // Unlike GetRewardedUnitIds, this list holds the tier ids and the single id of a type
    // together. The borrowed "inter" still appears just once.
    EXPECT_EQ(config.GetSelectiveInitAdUnitIds(), (Ids{"inter", "rew-high", "rew", "banner"}));

    // The banner's iOS id is empty, so it drops out and three ids remain where Android had four.
    AdPlatformSetting::SetRunning(AdPlatform::IOS);
    EXPECT_EQ(config.GetSelectiveInitAdUnitIds(), (Ids{"inter-ios", "rew-high-ios", "rew-ios"}));
    // On a platform with no id field the entries themselves remain, so a count of configured
    // entries does not show that there is an id to use.
    AdPlatformSetting::SetRunning(AdPlatform::Other);
    EXPECT_EQ(config.InterstitialUnitIds(), Ids{});
    EXPECT_EQ(config.GetAllConfiguredUnitIds().size(), 3u) << "the three entries, each without an id";
    EXPECT_EQ(config.GetSelectiveInitAdUnitIds(), Ids{});
}

TEST_F(MediationAdsConfigTest, SingleIdsAndTheMapsFailures) {
    MediationAdsConfigSO config;
    config.unitIds = {{Single(AdsType::Rewarded, "rew", "")}};
    EXPECT_EQ(config.GetUnitId(AdsType::Rewarded, true), "rew");
    // A missing entry and an entry without an id for the platform give the same text. Callers have
    // to compare with that text, as the result is not empty.
    EXPECT_EQ(config.GetUnitId(AdsType::Rewarded, false), "NOT CONFIGURED");
    EXPECT_EQ(config.GetUnitId(AdsType::Banner, true), "NOT CONFIGURED");

    // Returns the exception's text, or "no failure" when the mapping succeeds, so a missing throw
    // shows up as a plain text mismatch.
    const auto failure = [](std::vector<std::optional<MediationAdsUnitId>> entries) {
        MediationAdsConfigSO broken;
        broken.unitIds = std::move(entries);
        try {
            broken.UnitIdsMapping();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    // A null entry is an error here, whereas the tier lists skip theirs.
    EXPECT_EQ(failure({Single(AdsType::Banner, "a"), std::nullopt}), "List contains null items");
    EXPECT_EQ(failure({Single(AdsType::Banner, "a"), Single(AdsType::Banner, "b")}),
              "Duplicate key found: Banner");
}

TEST_F(MediationAdsConfigTest, TheContentHoldsSandboxIdsAndTokens) {
    const auto ads = LoadContentObject<MediationAdsConfigSO>(OSTIV_CONTENT_DIR, "MediationAdsConfigSO");
    ASSERT_TRUE(ads);
    // An empty list would let the loop below pass without checking a single id.
    EXPECT_FALSE(ads->GetSelectiveInitAdUnitIds().empty());
    for (const std::string& id : ads->GetSelectiveInitAdUnitIds())
        EXPECT_EQ(id.rfind("sandbox-", 0), 0u) << id;
    EXPECT_FALSE(ads->RewardInterUnitIds().empty());

    const auto attribution = LoadContentObject<AttributionConfigSO>(OSTIV_CONTENT_DIR, "AttributionConfigSO");
    ASSERT_TRUE(attribution);
    EXPECT_EQ(attribution->environment, engine::AttributionEnvironment::Sandbox);
    EXPECT_EQ(attribution->AppToken().rfind("sandbox-", 0), 0u);
}

// The first flag picks Android, the second asks for the test token. Only iOS has one set here, so
// Android falls back to its normal name even when asked for the test one.
TEST(AttributionConfigTest, TheTestTokenOnlyWhenAskedForAndSet) {
    AttributionConfigSO config;
    config.androidIapEventName = "iap";
    config.iosIapEventName = "iap-ios";
    config.iosIAPTestToken = "test-ios";
    EXPECT_EQ(config.GetIapEventName(true, true), "iap");
    EXPECT_EQ(config.GetIapEventName(false, true), "test-ios");
    EXPECT_EQ(config.GetIapEventName(false, false), "iap-ios");
    EXPECT_EQ(config.IapEventName(), "iap");
}

}  // namespace
}  // namespace game
