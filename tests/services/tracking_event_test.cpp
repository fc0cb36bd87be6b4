/*
 * Checks how a TrackingEvent gathers named, typed parameters and hands them to analytics as one
 * ordered event. The fixture puts a new account in place and starts analytics with consent
 * granted, so whatever the event sends can be read back from the recorded events. Most checks go
 * through SentParameters, which turns the single recorded event into texts; the last test reads
 * the Parameters list directly and sends nothing, so it needs no fixture.
 */
#include "services/tracking_event.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "services/services_fixture.h"
#include "support/analytics_ready.h"

namespace game::testing {
namespace {

class TrackingEventTest : public ServicesFixture {
protected:
    TrackingEventTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        StartAnalyticsGranted(host);
    }
    // PlayerData is static, so without the reset the next test in the process would start with
    // this account and its changed flags.
    ~TrackingEventTest() override { DataManager::PlayerData.reset(); }

    // The typed parameters of the only event sent, as "name=value" texts in order.
    std::vector<std::string> SentParameters() const {
        const auto events = analytics->Events();
        // An ASSERT macro cannot be used in a function that returns a value, so this check only
        // records the failure and the empty test below keeps front() from being called on an empty
        // list.
        EXPECT_EQ(events.size(), 1u);
        std::vector<std::string> texts;
        if (events.empty()) return texts;
        for (const auto& parameter : events.front().ordered)
            texts.push_back(parameter.name + "=" + parameter.ValueText());
        return texts;
    }
};

TEST_F(TrackingEventTest, AnEventWithoutParametersCarriesItsName) {
    TrackingEvent event("login");
    EXPECT_TRUE(event.TrackEventAnalytics());
    // With no parameters the event's name is sent as event_name; the next test shows that this
    // filler is absent once real parameters exist.
    EXPECT_EQ(SentParameters(), (std::vector<std::string>{"event_name=login"}));
}

TEST_F(TrackingEventTest, ParametersGoInOrderWithTheirTypesAndEmptyNamesDropped) {
    TrackingEvent event("game_end");
    event.AddParameter("level", int32_t{3});
    // Of the six parameters added, four are sent: this one goes for its empty name and "source"
    // for its empty optional value. The repeated "level" stays, so 3 and 5 both arrive in the
    // order they were added.
    event.AddParameter("", int32_t{4});
    event.AddParameter("ratio", 2.5);
    event.AddParameter("level", int32_t{5});
    event.AddOptionalParameter("source", "");
    event.AddOptionalParameter("placement", "shop");
    EXPECT_TRUE(event.TrackEventAnalytics());

    EXPECT_EQ(SentParameters(),
              (std::vector<std::string>{"level=3", "ratio=2.5", "level=5", "placement=shop"}));
    const auto sent = analytics->Events().front().ordered;
    // Stops the test on a wrong count, because the indexes below would otherwise reach past the
    // end.
    ASSERT_EQ(sent.size(), 4u);
    // An int32_t parameter is sent widened to int64_t, while the double and the text keep their
    // own types.
    EXPECT_TRUE(std::holds_alternative<int64_t>(sent[0].value));
    EXPECT_TRUE(std::holds_alternative<double>(sent[1].value));
    EXPECT_TRUE(std::holds_alternative<std::string>(sent[3].value));
}

TEST_F(TrackingEventTest, AnInternalTesterSendsNothing) {
    // The flag is set after the fixture has granted consent, so it alone is what keeps both send
    // paths silent.
    DataManager::PlayerData->IsNative = true;
    TrackingEvent event("login");
    EXPECT_FALSE(event.TrackEventAnalytics());
    event.TrackEventWithoutParam();
    EXPECT_TRUE(TrackingEvent::IsBlockAdjustTracking());
    EXPECT_TRUE(analytics->Events().empty());
}

TEST_F(TrackingEventTest, WithoutParamSendsTheNameAsEventNameAndAction) {
    TrackingEvent("open_shop").TrackEventWithoutParam();
    EXPECT_EQ(SentParameters(), (std::vector<std::string>{"event_name=open_shop", "action=open_shop"}));
}

TEST(TrackingParameterTest, GetValueWritesEachTypeAsText) {
    TrackingEvent event("values");
    event.AddParameter("int", int32_t{-3});
    event.AddParameter("double", 2.5);
    event.AddParameter("string", "gold");
    ASSERT_EQ(event.Parameters.size(), 3u);
    EXPECT_EQ(event.Parameters[0].GetValue(), "-3");
    // GetValue writes a double with two decimals, so 2.5 becomes "2.50", whereas the sent
    // parameter's ValueText gives "2.5".
    EXPECT_EQ(event.Parameters[1].GetValue(), "2.50");
    EXPECT_EQ(event.Parameters[2].GetValue(), "gold");
}

}  // namespace
}  // namespace game::testing
