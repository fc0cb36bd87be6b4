/*
 * Feeds attribution answers and conversion data straight into the analytics manager and reads the
 * resulting user properties and events from the sandbox service. The attribution test sends an
 * answer without a raw response, then with one, then null, and expects a single event from the
 * three calls. The conversion test runs a table of install kinds, each against a newly installed
 * sandbox, while the manager stays the same throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics_service_manager.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class AnalyticsAttributionEventsTest : public testing::ServicesFixture {
protected:
    AnalyticsAttributionEventsTest() {
        GrantAnalyticsConsent();
        manager = AddAnalyticsManager();
        StartAnalytics(*manager);
    }

    AnalyticsServiceManager* manager = nullptr;
};

TEST_F(AnalyticsAttributionEventsTest, AnAttributionOfTheServiceSetsItsPropertiesAndOneEvent) {
    engine::Attribution settled;
    settled.network = "network-1";
    settled.trackerToken = "token-1";
    settled.costAmount = 1.25;
    manager->OnAttributionChanged(&settled);  // not the service's own answer: no properties, no event
    EXPECT_FALSE(analytics->UserProperties().contains("network"));
    EXPECT_TRUE(EventsNamed("callback_adjust_atributes").empty());

    // The raw response alone makes this call count; the other fields are the same as in the first
    // call.
    settled.rawResponse = "{}";
    manager->OnAttributionChanged(&settled);
    const auto properties = analytics->UserProperties();
    EXPECT_EQ(properties.at("network"), "network-1");
    // Fields that were left unset are still written, with the text Unknown, so each property
    // exists after an attribution.
    for (const char* missing : {"campaign", "adgroup", "creative", "clicklabel"})
        EXPECT_EQ(properties.at(missing), "Unknown") << missing;
    const auto events = EventsNamed("callback_adjust_atributes");
    // ASSERT ends the test here if the list is empty, before events[0] is read.
    ASSERT_EQ(events.size(), 1u);
    std::vector<std::string> names, values;
    for (const auto& parameter : events[0].ordered) {
        names.push_back(parameter.name);
        // Turns each value into text so that the number 1.25 can be compared in one list with the
        // strings.
        values.push_back(parameter.ValueText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"trackertoken", "trackername", "fbInstallReferrer", "costType",
                                               "costAmount", "costCurrency"}));
    EXPECT_EQ(values,
              (std::vector<std::string>{"token-1", "Unknown", "Unknown", "Unknown", "1.25", "Unknown"}));
    // Null is accepted and adds nothing: the count stays at the one event from the second call.
    manager->OnAttributionChanged(nullptr);
    EXPECT_EQ(EventsNamed("callback_adjust_atributes").size(), 1u);
}

struct ConversionCase {
    const char* label;
    AnalyticsServiceManager::ConversionData data;
    // first_campaign, first_media_source, retarget_media_source, other_media_source ("" for not set)
    std::vector<std::string> install;
    // The expected af_cost_value: the parsed number, 0 for text that is no number, such as twelve,
    // and -1 when the key is missing.
    int64_t costValue;
};

TEST_F(AnalyticsAttributionEventsTest, ConversionDataClassifiesTheInstallAndSendsTwentyParameters) {
    using Data = AnalyticsServiceManager::ConversionData;
    // The launch flag is read without regard to case or outer spaces, as True and the padded false
    // show. A first launch fills the first_ properties, a later one goes by is_retargeting, and a
    // flag without a value leaves all four unset, so m4 appears in none of them.
    const ConversionCase cases[] = {
        {"first launch",
         Data{{"is_first_launch", "True"},
              {"media_source", "m1"},
              {"campaign", "c1"},
              {"af_cost_value", "12"}},
         {"c1", "m1", "", ""},
         12},
        {"retargeted",
         Data{{"is_first_launch", "false"},
              {"is_retargeting", "true"},
              {"media_source", "m2"},
              {"af_cost_value", "twelve"}},
         {"", "", "m2", ""},
         0},
        {"organic return",
         Data{{"is_first_launch", " false "}, {"is_retargeting", "false"}, {"media_source", "m3"}},
         {"", "", "", "m3"},
         -1},
        {"unknown launch",
         Data{{"is_first_launch", std::nullopt}, {"media_source", "m4"}},
         {"", "", "", ""},
         -1},
    };
    for (const ConversionCase& c : cases) {
        // A new service per case keeps the properties and events of earlier cases out of the
        // checks. Consent has to be granted again because it was given to the replaced instance.
        analytics = std::make_shared<engine::SandboxAnalytics>();
        engine::OutsideServices::Install(analytics);
        analytics->SetConsent({{engine::ConsentType::AnalyticsStorage, engine::ConsentStatus::Granted}});
        manager->OnConversionDataSuccess(&c.data);

        const auto properties = analytics->UserProperties();
        std::vector<std::string> install;
        for (const char* name :
             {"first_campaign", "first_media_source", "retarget_media_source", "other_media_source"})
            install.push_back(properties.contains(name) ? properties.at(name) : "");
        EXPECT_EQ(install, c.install) << c.label;
        EXPECT_TRUE(properties.contains("af_channel")) << c.label << ": always set";
        const auto events = EventsNamed("af_conversion_data");
        ASSERT_EQ(events.size(), 1u) << c.label;
        // Must hold before the fixed positions up to 19 are read.
        ASSERT_EQ(events[0].ordered.size(), 20u) << c.label;
        EXPECT_EQ(events[0].ordered[0].name, "adgroup_id");
        EXPECT_EQ(events[0].ordered[9].name, "af_cost_value");
        // std::get throws if the value is held as another type, so this also checks that the cost
        // is sent as a 64-bit integer.
        EXPECT_EQ(std::get<int64_t>(events[0].ordered[9].value), c.costValue) << c.label;
        EXPECT_EQ(events[0].ordered[19].name, "af_ad_type");
    }
    // Has no expectation after it: the test passes if the call with null returns.
    manager->OnConversionDataSuccess(nullptr);
}

}  // namespace
}  // namespace game
