/*
 * Checks the ad events of the analytics manager by calling its handlers and comparing the logged
 * parameter names, their order and chosen values with the expected ones. The fixture grants
 * consent and starts analytics before each test, so events reach the sandbox service, from which
 * the tests read them back. One filled ad record feeds both the table of handlers and the
 * impression test, and shared name groups build the expected orders. The table reads each event
 * right after its call, while the impression test steps the host first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/analytics_service_manager.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class AnalyticsAdEventsTest : public testing::ServicesFixture {
protected:
    AnalyticsAdEventsTest() {
        GrantAnalyticsConsent();
        manager = AddAnalyticsManager();
        StartAnalytics(*manager);
    }

    // The one event of that name: its parameter names in the order sent.
    std::vector<std::string> NamesOf(const std::string& event) const {
        std::vector<std::string> names;
        int found = 0;
        for (const auto& logged : analytics->Events()) {
            if (logged.name != event) continue;
            ++found;
            for (const auto& parameter : logged.ordered) names.push_back(parameter.name);
        }
        // An event logged twice would append its names twice and one never logged would give an
        // empty list, so the count tells these cases from a wrong order. EXPECT is used because
        // ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(found, 1) << event;
        return names;
    }

    const engine::SandboxAnalytics::LoggedEvent* Last(const std::string& event) const {
        // The list is kept in the member so that the returned pointer stays valid after the
        // return. The next call replaces the list, so a pointer from an earlier call must not be
        // used after it.
        events_ = analytics->Events();
        for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
            if (it->name == event) return &*it;
        }
        return nullptr;
    }

    AnalyticsServiceManager* manager = nullptr;

private:
    // Mutable because Last is const and still refills it.
    mutable std::vector<engine::SandboxAnalytics::LoggedEvent> events_;
};

AdImpressionData ChallengeAd() {
    AdImpressionData data;
    data.AdsType = AdmobType::REWARDED;
    data.AdSessionId = "session-1";
    data.Platform = "mediation";
    data.NetworkName = "network";
    data.DspName = "dsp";
    data.NetworkPlacement = "network-placement";
    data.AdUnitIdentifier = "unit";
    data.AdFormat = "REWARDED";
    data.Placement = "ad_free_gold";
    data.RevenuePrecision = "exact";
    // Above the 2.5 that the impression test expects from the cap, so a capped and an uncapped
    // report give different values. TrackedRevenue stays unset here.
    data.Revenue = 4.0;
    data.StageId = 12;
    data.StageNumber = 3;
    data.GameMode = "challenge";
    data.ChallengeType = "boss_rush";
    data.ChallengeDifficulty = 2;
    // Set for every handler, though the expected names hold error_code for ad_display_failed
    // alone. An event that sends it without need fails the comparison.
    data.ErrorCode = -5;
    return data;
}

using Names = std::vector<std::string>;
// The order inside these groups counts, because the name lists are compared element by element.
const Names kLifecycle = {"ad_session_id", "ad_platform",  "ad_source",         "dsp_name",
                          "ad_format",     "ad_unit_name", "network_placement", "placement"};
const Names kContext = {"stage_id",  "stage_number",   "stage_config_version",
                        "game_mode", "challenge_type", "challenge_difficulty"};
const Names kRevenue = {"value", "currency", "precision"};

// Appends the groups in argument order and keeps duplicates. For ad_display_failed this gives 8
// lifecycle names, 6 context names and error_code, 15 in all.
Names Joined(std::initializer_list<Names> groups) {
    Names all;
    for (const Names& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

struct AdHandlerCase {
    const char* event;
    void (AnalyticsServiceManager::*handler)(const AdImpressionData&);
    Names parameters;
};

TEST_F(AnalyticsAdEventsTest, EachHandlerSendsItsGroupsInItsOrder) {
    using A = AnalyticsServiceManager;
    // The place of the revenue group differs: ad_paid sends it before the context, while
    // ad_clicked, ad_hidden and ad_reward_received send it after. The ad_display event has an
    // order of its own, without dsp_name and network_placement.
    const AdHandlerCase cases[] = {
        {"ad_display", &A::OnAdDisplay,
         Joined({{"ad_session_id", "ad_platform", "ad_source", "ad_unit_name", "precision", "placement",
                  "ad_format", "value", "currency"},
                 kContext})},
        {"ad_display_trigger", &A::OnAdDisplayTrigger, Joined({kLifecycle, kContext})},
        {"ad_displayed", &A::OnAdDisplayed, Joined({kLifecycle, kContext})},
        {"ad_display_failed", &A::OnAdDisplayFailed, Joined({kLifecycle, kContext, {"error_code"}})},
        {"ad_paid", &A::OnAdPaid, Joined({kLifecycle, kRevenue, kContext})},
        {"ad_clicked", &A::OnAdClicked, Joined({kLifecycle, kContext, kRevenue})},
        {"ad_hidden", &A::OnAdHidden, Joined({kLifecycle, kContext, kRevenue})},
        {"ad_reward_received", &A::OnAdRewardReceived, Joined({kLifecycle, kContext, kRevenue})},
    };
    const AdImpressionData data = ChallengeAd();
    for (const AdHandlerCase& c : cases) {
        // Events pile up in one service over the loop. NamesOf still finds a single match, since
        // each event name stands once in the table.
        std::invoke(c.handler, *manager, data);
        EXPECT_EQ(NamesOf(c.event), c.parameters) << c.event;
        const auto* event = Last(c.event);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->parameters.at("stage_config_version"),
                  AnalyticsServiceManager::CurrentDataVersion());
        // Three of the events carry no revenue, so the value is checked where it was sent. 4.0
        // reads back as the text 4.
        if (event->parameters.contains("value")) {
            EXPECT_EQ(event->parameters.at("value"), "4") << c.event << ": the uncapped revenue";
        }
    }
    EXPECT_EQ(Last("ad_display_failed")->parameters.at("error_code"), "-5");
    EXPECT_EQ(Last("ad_paid")->parameters.at("currency"), "USD");
}

TEST_F(AnalyticsAdEventsTest, TheImpressionReportsTheCappedRevenueAndTheContextOnlyWhereItIsKnown) {
    AdImpressionData data = ChallengeAd();
    // ChallengeType keeps its text, yet challenge_type is missing from the expected names along
    // with game_mode and challenge_difficulty. The stage fields stay.
    data.GameMode.clear();
    data.ChallengeDifficulty.reset();
    manager->OnAdImpression(data);  // no tracked revenue: 4.0 through the cap
    // Takes the place of Revenue, which is still 4.0, so the second event reports 0.5.
    data.TrackedRevenue = 0.5;
    manager->OnAdImpression(data);
    host.Step();

    // Two impressions are logged, so NamesOf, which demands exactly one, does not fit here. The
    // names are taken from the second event instead.
    std::vector<std::string> values;
    for (const auto& event : analytics->Events()) {
        if (event.name == "ad_impression") values.push_back(event.parameters.at("value"));
    }
    EXPECT_EQ(values, (std::vector<std::string>{"2.5", "0.5"}));
    const auto* event = Last("ad_impression");
    Names names;
    for (const auto& parameter : event->ordered) names.push_back(parameter.name);
    EXPECT_EQ(names, (Names{"ad_session_id", "ad_platform", "ad_source", "dsp_name", "ad_unit_name",
                            "precision", "placement", "ad_format", "value", "currency", "stage_id",
                            "stage_number", "stage_config_version"}));
}

TEST_F(AnalyticsAdEventsTest, ATrackingEventNamesItsAdKind) {
    // The empty placement is sent as the text unknown rather than left out, so the event keeps its
    // four parameters.
    manager->SendTrackingAdsEvent({.AdsType = AdmobType::MREC,
                                   .EventName = "ad_load_failed",
                                   .ErrorCode = "3",
                                   .ErrorMessage = "no fill",
                                   .Placement = ""});
    EXPECT_EQ(NamesOf("ad_load_failed"), (Names{"ad_platform", "error_code", "error_message", "placement"}));
    const auto& parameters = Last("ad_load_failed")->parameters;
    EXPECT_EQ(parameters.at("ad_platform"), "ad_mrec");
    EXPECT_EQ(parameters.at("placement"), "unknown");
    // A number without a name gives Unknown with a capital letter, unlike the lower-case text for
    // an empty placement.
    EXPECT_EQ(AnalyticsServiceManager::GetAdmobTypeTxt(static_cast<AdmobType>(9)), "Unknown");
    EXPECT_EQ(AnalyticsServiceManager::GetAdmobTypeTxt(AdmobType::APP_OPEN), "ad_app_open");
}

}  // namespace
}  // namespace game
