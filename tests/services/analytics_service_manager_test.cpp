/*
 * Runs the analytics manager against a recording analytics service whose answers, server values
 * and failures the tests set. Calls made before the service is available are held in a static
 * queue, StartAnalytics brings the service up, and GrantAnalyticsConsent opens the gate that holds
 * back events, properties and the user id. Many cases depend on the order of those two steps, so
 * swapping them changes what a test proves. Time moves as the host is stepped, and results are
 * read back from the recording service.
 */
#include "services/analytics_service_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <thread>

#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_config_datas.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/device_info.h"
#include "engine/platform/player_prefs.h"
#include "engine/services/sandbox_attribution.h"
#include "engine/text/date_time.h"
#include "services/analytics_event_name.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class AnalyticsServiceManagerTest : public testing::ServicesFixture {};

TEST_F(AnalyticsServiceManagerTest, QueuedPropertiesAndReadinessArriveOnTheMainThread) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    // The call is static and needs no running service. The value has to survive until start and
    // consent, and turns up as "energy" in the map compared below.
    AnalyticsServiceManager::SetUserProperty("energy", "5");  // before the service is available
    int readyCount = 0;
    manager->OnAnalyticsInitialized += engine::Action::Closure([&] { ++readyCount; });
    analytics->SetServerValue(RemoteConfigDatas::UpdateVersionKey, "{1.0.5(105)}");
    analytics->SetServerValue(RemoteConfigDatas::HeroIDStartKey, "7");
    // The server already holds the version, but nothing has been fetched yet, so the getter must
    // still answer with an empty string.
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "");

    StartAnalytics(*manager);
    manager->StartInitAnalyticsApp();  // a second start does nothing
    // The extra frames give a second initialisation time to answer. Had the repeated start
    // launched one, the ready count would be 2.
    host.Step(5);
    EXPECT_EQ(readyCount, 1);
    GrantAnalyticsConsent();
    AnalyticsServiceManager::SetUserProperty("gold", "9");
    // The whole map is compared, so a property nobody expected fails the test as well as a missing
    // one. The test never sets allow_personalized_ads or data_version itself; they arrive through
    // start and consent.
    EXPECT_EQ(analytics->UserProperties(),
              (std::map<std::string, std::string>{{"allow_personalized_ads", "true"},
                                                  {"data_version", "100-000"},
                                                  {"energy", "5"},
                                                  {"gold", "9"}}));
    EXPECT_EQ(AnalyticsServiceManager::PendingAnalyticsCount(), 0u);  // sent, not queued again
    EXPECT_EQ(AnalyticsServiceManager::GetUpdateVersionValue(), "{1.0.5(105)}");
    EXPECT_EQ(RemoteConfigDatas::GetHeroIDStart(), 7);
}

TEST_F(AnalyticsServiceManagerTest, AFailedCheckIsTriedAgainAfterSixtyRealSeconds) {
    analytics->options.fail = true;
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    bool ready = false;
    manager->OnAnalyticsInitialized += engine::Action::Closure([&] { ready = true; });
    manager->StartInitAnalyticsApp();
    // Ten frames are enough for the failing answer to come back, so the checks below see a
    // finished failure and not a request still under way.
    host.Step(10);
    EXPECT_FALSE(ready);
    EXPECT_FALSE(manager->IsAnalyticsAvailable());
    EXPECT_FALSE(manager->GetRemoteConfigValueComplete());

    // The service is healthy again from here, yet the manager can notice it only at its next
    // attempt.
    analytics->options.fail = false;
    host.host().SetTimeScale(0);  // a paused game: the wait is in real seconds
    // Adding 0.5 before the cast rounds to the nearest whole number. With frames of 1/60 second
    // the float quotient may land just under 60, and a bare cast would cut it to 59, making the
    // waits below too short.
    const int framesPerSecond = static_cast<int>(1.0f / host.frameSeconds() + 0.5f);
    // Together with the ten frames above this stays under the minute. At 60 frames per second it
    // is 3480 frames, and the next 180 bring the total past 61 seconds, so the retry must fall
    // between the two checks.
    host.Step(58 * framesPerSecond);
    EXPECT_FALSE(ready) << "not before the minute";
    host.Step(3 * framesPerSecond);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(manager->IsAnalyticsAvailable());
}

TEST_F(AnalyticsServiceManagerTest, AnswerAfterTheManagerIsGoneIsDropped) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    manager->StartInitAnalyticsApp();
    // No frame is stepped between the start and the destruction, so the answer is still
    // outstanding when its receiver goes away.
    engine::DestroyImmediate(manager->gameObject());
    host.Step(10);  // must not touch the destroyed manager
    EXPECT_FALSE(AnalyticsServiceManager::Instance());
}

TEST_F(AnalyticsServiceManagerTest,
       CrashReportingAndMessagingStartAfterAnalyticsAndTheCrashUserWaitsForConsent) {
    // Installed before the manager exists, so the push token that arrives later has a recording
    // service to land in.
    auto attribution = std::make_shared<engine::SandboxAttribution>();
    engine::OutsideServices::Install(attribution);
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    // Both flags begin as true, so a ready callback that never runs fails the test instead of
    // passing unnoticed.
    bool crashReportingBeforeReady = true;
    bool permissionBeforeReady = true;
    manager->OnAnalyticsInitialized += engine::Action::Closure([&] {
        // Sampled inside the callback: false here and true once StartAnalytics returns fixes the
        // order, with readiness announced first and crash reporting and messaging after it.
        crashReportingBeforeReady = analytics->Crashes().fatal;
        permissionBeforeReady = analytics->MessagingPermissionRequested();
    });
    StartAnalytics(*manager);
    EXPECT_FALSE(crashReportingBeforeReady);
    EXPECT_FALSE(permissionBeforeReady);
    EXPECT_TRUE(analytics->Crashes().fatal);
    EXPECT_TRUE(analytics->Crashes().collectionEnabled);
    EXPECT_EQ(analytics->Crashes().userId, "") << "held until consent";
    EXPECT_TRUE(analytics->MessagingPermissionRequested());
    EXPECT_TRUE(analytics->Topics().empty()) << "the topic \"\" faults";
    // The token comes from the messaging worker and goes to the attribution service only.
    ASSERT_TRUE(host.StepUntil([&] { return !attribution->PushToken().empty(); }, 30));
    EXPECT_EQ(attribution->PushToken(), analytics->messagingToken);

    GrantAnalyticsConsent();
    EXPECT_EQ(analytics->Crashes().userId, engine::DeviceInfo::UniqueIdentifier());
    // Looks through the parameters of all recorded events, because the token must not reach
    // analytics under any event or parameter name.
    for (const auto& event : analytics->Events()) {
        for (const auto& parameter : event.ordered)
            EXPECT_NE(parameter.ValueText(), analytics->messagingToken) << event.name;
    }
}

TEST_F(AnalyticsServiceManagerTest, TheDataVersionPropertyFollowsTheBundleVersion) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    StartAnalytics(*manager);
    GrantAnalyticsConsent();
    auto versionData = std::make_shared<VersionDataSO>();
    versionData->BundleVersion = "1.2.3";
    manager->VersionData = versionData;
    // The version data is swapped after start, when the property has already been sent once, so it
    // has to be computed and sent again by this explicit call.
    manager->UpdateDataVersionProperty();
    EXPECT_EQ(analytics->UserProperties().at("data_version"), manager->GetDataVersion());
    // "1.2.3" loses its dots and becomes "123". The part after the dash belongs to the master
    // version, which this test leaves open.
    EXPECT_EQ(manager->GetDataVersion().substr(0, 4), "123-");
}

TEST(AnalyticsTaskCompletionTest, OnlyACompletedRequestCounts) {
    EXPECT_TRUE(AnalyticsServiceManager::LogTaskCompletion(engine::ServiceTaskStatus::Completed, "topic"));
    EXPECT_FALSE(AnalyticsServiceManager::LogTaskCompletion(engine::ServiceTaskStatus::Faulted, "topic"));
    EXPECT_FALSE(AnalyticsServiceManager::LogTaskCompletion(engine::ServiceTaskStatus::Canceled, "topic"));
}

TEST(AnalyticsDataVersionTest, DigitsOfTheBundleVersionAndThreeOfTheMasterVersion) {
    struct Case {
        const char* bundleVersion;
        int masterVersion;
        const char* dataVersion;
    };
    // The master version is padded to three digits, so 12 becomes "012", and a negative one counts
    // as zero, so -1 gives "000". The bundle part has no fixed width: "2.0" gives two digits and
    // "1.10.2" gives four.
    const Case cases[] = {{"1.2.3", 7, "123-007"}, {"1.10.2", 12, "1102-012"}, {"2.0", -1, "20-000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsServiceManager::FormatDataVersion(c.bundleVersion, c.masterVersion),
                  c.dataVersion);
    }
}

TEST_F(AnalyticsServiceManagerTest, BalancesAreReportedNotBelowZeroForTheTrackedResourcesOnly) {
    AnalyticsServiceManager* manager = AddAnalyticsManager();
    StartAnalytics(*manager);
    GrantAnalyticsConsent();
    // A balance below zero is reported as "0" and not skipped; the energy call with -1 checks the
    // same floor on its own method.
    AnalyticsServiceManager::UpdateResourceBalanceUserProperty(ResourceTypes::Gold, -5);
    AnalyticsServiceManager::UpdateResourceBalanceUserProperty(ResourceTypes::Food, 12);
    AnalyticsServiceManager::UpdateResourceBalanceUserProperty(ResourceTypes::Key, 3);  // not tracked
    AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(-1);
    AnalyticsServiceManager::UpdateTokenBalanceUserProperty(4);
    const auto properties = analytics->UserProperties();
    EXPECT_EQ(properties.at("gold_balance"), "0");
    EXPECT_EQ(properties.at("food_balance"), "12");
    EXPECT_EQ(properties.at("energy_balance"), "0");
    EXPECT_EQ(properties.at("token_balance"), "4");
    EXPECT_FALSE(properties.contains("key_balance"));
}

// Events logged before the service is available wait in the deferred queue.
class AnalyticsDeferredQueueTest : public testing::ServicesFixture {
protected:
    // Consent known before the service starts: the flushed events pass the gate at once.
    void StartAndGrant() {
        GrantAnalyticsConsent();
        manager = AddAnalyticsManager();
        StartAnalytics(*manager);
    }

    // Stays null until a test adds the manager, which is why the early events below go through the
    // static calls.
    AnalyticsServiceManager* manager = nullptr;
};

TEST_F(AnalyticsDeferredQueueTest, AnEarlyEventCarriesItsOwnTimeLastUnlessItIsFull) {
    engine::AnalyticsParameters full;
    // Twenty-five parameters fill an event to its limit, leaving no room for the added time.
    for (int i = 0; i < 25; ++i) full.push_back({fmt::format("p{}", i), int64_t{i}});
    // The stamp must be this moment, when the event was logged, and not the later one when
    // StartAndGrant flushes the queue.
    const int64_t calledAt = engine::DateTime::UtcNow().ToUnixMilliseconds();
    ASSERT_TRUE(AnalyticsServiceManager::AnalyticsLogEvent("early", {{"a", std::string("x")}}));
    ASSERT_TRUE(AnalyticsServiceManager::AnalyticsLogEvent("early_full", full));
    AnalyticsServiceManager::AnalyticsLogEventWithoutParam("early_plain");
    StartAndGrant();

    const auto early = EventsNamed("early");
    ASSERT_EQ(early.size(), 1u);
    ASSERT_EQ(early[0].ordered.size(), 2u);
    EXPECT_EQ(early[0].ordered[1].name, "event_time_utc");
    EXPECT_EQ(std::get<int64_t>(early[0].ordered[1].value), calledAt);
    const auto earlyFull = EventsNamed("early_full");
    ASSERT_EQ(earlyFull.size(), 1u);
    // Still 25: on a full event the time is left out, and none of the caller's parameters is given
    // up for it.
    EXPECT_EQ(earlyFull[0].ordered.size(), 25u);
    const auto plain = EventsNamed("early_plain");
    ASSERT_EQ(plain.size(), 1u);
    // An event logged without parameters arrives with its own name under both keys.
    EXPECT_EQ(plain[0].parameters,
              (engine::EventParameters{{"action", "early_plain"}, {"event_name", "early_plain"}}));
    EXPECT_EQ(AnalyticsServiceManager::PendingAnalyticsCount(), 0u);
}

TEST_F(AnalyticsDeferredQueueTest, TheThreeHundredAndFirstPushesOutTheOldest) {
    for (int i = 0; i < 301; ++i) AnalyticsServiceManager::AnalyticsLogEvent("queued", {{"n", int64_t{i}}});
    EXPECT_EQ(AnalyticsServiceManager::PendingAnalyticsCount(), 300u);
    StartAndGrant();
    const auto queued = EventsNamed("queued");
    ASSERT_EQ(queued.size(), 300u);
    // The values 0 to 300 were logged into a queue of 300, so 0 was pushed out. A first value of 1
    // and a last of 300 also show that the flush keeps the order of logging.
    EXPECT_EQ(std::get<int64_t>(queued.front().ordered[0].value), 1);
    EXPECT_EQ(std::get<int64_t>(queued.back().ordered[0].value), 300);
}

TEST_F(AnalyticsDeferredQueueTest, AnEarlyLogEventNeverGoes) {
    AnalyticsServiceManager* early = AddAnalyticsManager();
    // Unlike the static AnalyticsLogEvent, this member call does not queue. Before the service is
    // available the event is dropped, and neither start nor consent brings it back.
    early->LogEvent("attribution_early", {{"a", std::string("x")}});
    StartAnalytics(*early);
    GrantAnalyticsConsent();
    early->LogEvent("attribution_late", {{"a", std::string("y")}});
    EXPECT_TRUE(EventsNamed("attribution_early").empty());
    EXPECT_EQ(EventsNamed("attribution_late").size(), 1u);
}

TEST_F(AnalyticsDeferredQueueTest, TheSessionDefaultTimeAndTheUserIdWaitForConsent) {
    // Start comes before consent here, the reverse of StartAndGrant, to open the gap in which the
    // default time must still be missing.
    manager = AddAnalyticsManager();
    StartAnalytics(*manager);
    EXPECT_TRUE(analytics->DefaultEventParameters().empty());
    GrantAnalyticsConsent();
    const auto defaults = analytics->DefaultEventParameters();
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(defaults[0].name, "event_time_utc");
    EXPECT_FALSE(analytics->UserId().empty());
}

TEST_F(AnalyticsDeferredQueueTest, ThreadsAWorkersImpressionsReachAnalyticsOnMainOnceInOrder) {
    StartAndGrant();
    std::thread worker([this] {
        for (const char* unit : {"unit-1", "unit-2", "unit-3"}) {
            AdImpressionData impression;
            impression.AdUnitIdentifier = unit;
            impression.Revenue = 0.01;
            manager->OnAdImpression(impression);
        }
    });
    // Joining first means all three impressions have been handed over, so the empty result below
    // is not just a matter of the worker being slow.
    worker.join();
    EXPECT_TRUE(EventsNamed("ad_impression").empty()) << "nothing sent from the reporting thread";
    // A single frame on the main thread must send everything the worker left.
    host.Step();
    std::vector<std::string> units;
    for (const auto& event : EventsNamed("ad_impression"))
        units.push_back(event.parameters.at("ad_unit_name"));
    EXPECT_EQ(units, (std::vector<std::string>{"unit-1", "unit-2", "unit-3"}));
}

TEST_F(AnalyticsDeferredQueueTest, ASegmentIsLoggedOncePerApplicationVersionAndItsPropertyEveryTime) {
    StartAndGrant();
    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    // A missing segment and one made of blanks both count as "default". The first pass logs the
    // event; the second finds the same application version in the player record and sets only the
    // property.
    for (const std::optional<std::string>& blank :
         {std::optional<std::string>{}, std::optional<std::string>{"  "}}) {
        AnalyticsServiceManager::TrackUserSegment(blank);
        EXPECT_EQ(analytics->UserProperties().at("segment_exp"), "default");
    }
    AnalyticsServiceManager::TrackUserSegment("whales");
    // The property follows at once, but the version has already been logged, so no event goes out
    // and the record keeps "default".
    EXPECT_EQ(analytics->UserProperties().at("segment_exp"), "whales");
    const auto logs = EventsNamed("segment_log");
    ASSERT_EQ(logs.size(), 1u) << "once per application version";
    EXPECT_EQ(logs[0].parameters.at("segment_id"), "default");
    EXPECT_EQ(logs[0].parameters.at("previous_segment_id"), "default");
    EXPECT_EQ(logs[0].parameters.at("current_app_version"), AppIdentity::Version());
    EXPECT_EQ(DataManager::PlayerData->FirstAppVersion, AppIdentity::Version());
    EXPECT_EQ(DataManager::PlayerData->TrackedSegmentId, "default");

    // An older version in the record makes the next call look like the first one after an update,
    // which allows a second event.
    DataManager::PlayerData->TrackedAppVersion = "0.9.0";  // an update
    AnalyticsServiceManager::TrackUserSegment("whales");
    ASSERT_EQ(EventsNamed("segment_log").size(), 2u);
    // The previous segment comes from the record, not from the property. "whales" was only set as
    // a property before, so the record still said "default".
    EXPECT_EQ(EventsNamed("segment_log")[1].parameters.at("previous_segment_id"), "default");
    EXPECT_EQ(DataManager::PlayerData->TrackedSegmentId, "whales");
    // The player record is static and would otherwise outlive this test.
    DataManager::PlayerData.reset();
}

TEST(AnalyticsEventNameTest, NamesAreTheirLowerCaseExceptTheListedOnes) {
    // The first two entries follow the lower-case rule. The other six do not and are pinned letter
    // by letter, including the capitals and spelling of "callback_Adjust_atributes", since a
    // changed name would arrive as a different event or parameter.
    const std::pair<const char*, const char*> cases[] = {
        {AnalyticsEventName::GAME_START, "game_start"},
        {AnalyticsEventName::IS_DAY_UNLOCKED, "is_day_unlocked"},
        {AnalyticsEventName::AD_REVENUE, "value"},
        {AnalyticsEventName::MOVE_WOOL, "move_len"},
        {AnalyticsEventName::IAP, "iap_purchase"},
        {AnalyticsEventName::CALLBACK_ADJUST_ATTRIBUTES, "callback_Adjust_atributes"},
        {AnalyticsEventName::CLAIMACTION, "claim"},
        {AnalyticsEventName::TIMEUTC, "time_UTC"}};
    // Compares the characters; a plain equality check on two char pointers would compare
    // addresses.
    for (const auto& [name, text] : cases) EXPECT_STREQ(name, text);
}

}  // namespace
}  // namespace game
