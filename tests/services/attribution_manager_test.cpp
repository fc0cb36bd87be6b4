/*
 * Checks the attribution manager against a sandbox service that records starts, sharing choices,
 * ad revenue and purchase events. Each test configures the service first, then adds a manager, and
 * either starts it or hands it revenue directly. Start results, ids and attribution records arrive
 * over later frames, so those tests step the host, while sharing, revenue and purchases are
 * checked straight after the call. The player record, the consent gate and the stored preferences
 * are shared static state, which has to be reset between cases.
 */
#include "services/attribution_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/destroy.h"
#include "engine/services/sandbox_attribution.h"
#include "services/ad_revenue_cap.h"
#include "services/analytics_gate.h"
#include "services/services_fixture.h"

namespace game {
namespace {

class AttributionManagerTest : public testing::ServicesFixture {
protected:
    // The service member is already constructed when this body runs, so it can be installed before
    // any manager exists. Preferences are cleared because the manager writes ids there, and a
    // leftover key would satisfy a wait too early.
    AttributionManagerTest() {
        engine::OutsideServices::Install(service);
        engine::PlayerPrefs::DeleteAll();
    }
    ~AttributionManagerTest() override {
        DataManager::PlayerData.reset();
        engine::PlayerPrefs::DeleteAll();
    }

    // Builds a configured manager without starting it. A test that needs a tester must set the
    // player record before calling this, because the blocked flag is published at the end.
    AttributionManager* AddManager(
        engine::AttributionEnvironment environment = engine::AttributionEnvironment::Sandbox) {
        auto* manager = engine::GameObject::Create("attribution")->AddComponent<AttributionManager>();
        auto settings = std::make_shared<AttributionConfigSO>();
        settings->androidAppToken = "app-token";
        settings->androidIapEventName = "iap-token";
        settings->environment = environment;
        manager->Configuration = settings;
        // Publishes the flag from the settings and player record as they stand, so an impression
        // can be reported right away without stepping a frame.
        manager->PublishTrackingBlocked();
        return manager;
    }

    // TrackedRevenue is left unset, so the amount given here is subject to the cap.
    static AdImpressionData Impression(double revenue) {
        AdImpressionData data;
        data.Revenue = revenue;
        data.NetworkName = "network";
        data.AdUnitIdentifier = "unit";
        data.Placement = "revive";
        return data;
    }

    std::shared_ptr<engine::SandboxAttribution> service = std::make_shared<engine::SandboxAttribution>();
};

TEST_F(AttributionManagerTest, ThreeFailedStartsThenNone) {
    // More failures than the manager has attempts, so the count stops at three because of its own
    // limit and not because a start succeeded.
    service->failingSessions = 10;
    AttributionManager* manager = AddManager();
    manager->InitAttributionApp();
    ASSERT_TRUE(host.StepUntil([&] { return service->StartCount() == 3; }, 60));
    // Gives a fourth attempt time to show itself if the limit did not hold.
    host.Step(30);
    EXPECT_EQ(service->StartCount(), 3);
    EXPECT_EQ(manager->StartAttempts(), 3);
    EXPECT_FALSE(manager->IsInitialized());
    manager->InitAttributionApp();  // once per life
    EXPECT_EQ(service->StartCount(), 3);

    const engine::AttributionConfig config = *service->LastConfig();
    EXPECT_EQ(config.appToken, "app-token");
    EXPECT_EQ(config.environment, engine::AttributionEnvironment::Sandbox);
    EXPECT_EQ(config.logLevel, engine::AttributionLogLevel::Verbose);
    EXPECT_TRUE(config.sendInBackground);
}

TEST_F(AttributionManagerTest, AThrowingStartIsTriedAgainAtOnceWithinTheThreeAttempts) {
    service->throwingStarts = 5;
    AttributionManager* manager = AddManager();
    engine::LogCapture log;
    manager->InitAttributionApp();
    // No frame has been stepped since the call, so the attempts after an exception all ran inside
    // InitAttributionApp. Failed sessions, by contrast, are retried over later frames.
    EXPECT_EQ(service->StartCount(), 3);
    EXPECT_FALSE(service->IsStarted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "attribution: start attempt 3 failed"));
}

TEST_F(AttributionManagerTest, TheCampaignIsUnknownUntilTheRecordNamesOneAndNoneBeforeIt) {
    // An empty campaign in a received record must read as "Unknown", which stays distinct from the
    // nullopt that means no record has arrived.
    service->attribution->campaign = "";
    AttributionManager* manager = AddManager();
    std::vector<std::string> raised;
    manager->OnAttributionChanged += engine::Delegate<const engine::Attribution*>::Closure(
        [&](const engine::Attribution* attribution) { raised.push_back(attribution->network); });
    EXPECT_EQ(AttributionManager::CAMPAIGN, std::nullopt);
    manager->InitAttributionApp();
    ASSERT_TRUE(host.StepUntil([&] { return !raised.empty(); }, 60));
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(AttributionManager::CAMPAIGN, "Unknown");

    engine::Attribution named;
    named.network = "ads";
    named.campaign = "Summer_Push_US";
    service->ChangeAttribution(named);
    ASSERT_TRUE(host.StepUntil([&] { return raised.size() == 2; }, 60));
    EXPECT_EQ(AttributionManager::CAMPAIGN, "Summer_Push_US");
    // Exactly one notification per record, in order of arrival. The first carries the sandbox's
    // own network, since the test replaced only its campaign.
    EXPECT_EQ(raised, (std::vector<std::string>{"Organic", "ads"}));
}

TEST_F(AttributionManagerTest, TheIdsAreStoredAndNeverLogged) {
    const engine::LogLevel level = engine::Log::Level();
    // Lowered to Debug so that detailed lines are captured too; an id printed only at that level
    // would otherwise slip past the check.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    engine::LogCapture log;
    AttributionManager* manager = AddManager();
    manager->InitAttributionApp();
    ASSERT_TRUE(host.StepUntil([&] { return engine::PlayerPrefs::HasKey("advertising_id"); }, 60));
    // The wait above ends with the advertising id; these frames leave time for the device id and
    // for any late log lines.
    host.Step(5);
    EXPECT_EQ(engine::PlayerPrefs::GetString("adjust_device_id"), service->deviceId);
    EXPECT_EQ(engine::PlayerPrefs::GetString("advertising_id"), service->advertisingId);
    for (const auto& line : log.Lines()) {
        // Searches inside the text, so an id embedded in a longer message also counts.
        EXPECT_EQ(line.text.find(service->deviceId), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(service->advertisingId), std::string::npos) << line.text;
    }
    // The level is global and would stay at Debug for the tests that follow.
    engine::Log::SetLevel(level);
}

TEST_F(AttributionManagerTest, EmptyIdsAreDropped) {
    service->deviceId = "";
    service->advertisingId = "";
    AttributionManager* manager = AddManager();
    manager->InitAttributionApp();
    ASSERT_TRUE(host.StepUntil([&] { return manager->IsInitialized(); }, 60));
    // Ids may arrive after initialisation is reported, so a few frames pass before their absence
    // means anything. The keys must be missing altogether, not stored with empty text.
    host.Step(10);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("adjust_device_id"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("advertising_id"));
}

TEST_F(AttributionManagerTest, SharingFollowsTheResolvedAdsConsentOffWhilePending) {
    struct Case {
        const char* name;
        // Passed to AnalyticsGate::Resolve in this order; the second flag is the ads answer, as
        // the "ads denied" case with {true, false} shows. Without a value the gate is left
        // pending.
        std::optional<std::pair<bool, bool>> consent;
        bool sharing;
    };
    const Case cases[] = {{"pending", std::nullopt, false},
                          {"ads denied", std::pair{true, false}, false},
                          {"both denied", std::pair{false, false}, false},
                          {"granted", std::pair{true, true}, true}};
    for (const Case& c : cases) {
        // The gate is static, so the answer of the previous case would otherwise still apply, and
        // the pending case could not be relied on wherever it stood in the table.
        AnalyticsGate::ResetStatics();
        if (c.consent) AnalyticsGate::Resolve(c.consent->first, c.consent->second);
        auto fresh = std::make_shared<engine::SandboxAttribution>();
        engine::OutsideServices::Install(fresh);
        auto* object = engine::GameObject::Create("attribution");
        auto* manager = object->AddComponent<AttributionManager>();
        manager->InitAttributionApp();
        // The choice is sent during InitAttributionApp, before any frame, and exactly once. A
        // pending consent sends an explicit false instead of nothing.
        EXPECT_EQ(fresh->ThirdPartySharing(), std::vector<bool>{c.sharing}) << c.name;
        engine::DestroyImmediate(object);
    }
}

TEST_F(AttributionManagerTest, TestersAreBlockedInProductionOnlyAndTheCapAppliesToUntrackedRevenue) {
    struct Case {
        engine::AttributionEnvironment environment;
        bool tester;
        bool reported;
    };
    // Of these combinations only a tester in production is blocked; a tester in the sandbox still
    // reports, so test devices can be used to check the revenue path.
    const Case cases[] = {{engine::AttributionEnvironment::Sandbox, true, true},
                          {engine::AttributionEnvironment::Production, true, false},
                          {engine::AttributionEnvironment::Production, false, true}};
    for (const Case& c : cases) {
        auto fresh = std::make_shared<engine::SandboxAttribution>();
        engine::OutsideServices::Install(fresh);
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        // Must be set before AddManager, which publishes the blocked flag from this record.
        DataManager::PlayerData->IsNative = c.tester;
        auto* manager = AddManager(c.environment);
        manager->OnAdImpression(Impression(4.0));
        ASSERT_EQ(fresh->ReportedRevenue().size(), c.reported ? 1u : 0u) << c.tester;
        if (c.reported) {
            const engine::AttributionAdRevenue revenue = fresh->ReportedRevenue()[0];
            EXPECT_EQ(revenue.source, "applovin_max_sdk");
            // The impression was worth 4.0 and carries no tracked amount, so it is cut to the cap
            // of 2.5.
            EXPECT_DOUBLE_EQ(revenue.revenue, 2.5);
            EXPECT_EQ(revenue.currency, "USD");
            EXPECT_EQ(revenue.adNetwork, "network");
            EXPECT_EQ(revenue.adUnit, "unit");
            EXPECT_EQ(revenue.placement, "revive");
        }
        engine::DestroyImmediate(manager->gameObject());
    }
    auto fresh = std::make_shared<engine::SandboxAttribution>();
    engine::OutsideServices::Install(fresh);
    AttributionManager* manager = AddManager();
    AdImpressionData tracked = Impression(4.0);
    // A tracked amount takes the place of Revenue: 0.5 is reported, neither the 4.0 nor the capped
    // 2.5.
    tracked.TrackedRevenue = 0.5;
    manager->OnAdImpression(tracked);
    EXPECT_DOUBLE_EQ(fresh->ReportedRevenue().at(0).revenue, 0.5);
}

TEST_F(AttributionManagerTest, APurchaseIsSentUnderItsTokenWithTheQuantityInTwoDecimals) {
    AttributionManager* manager = AddManager(engine::AttributionEnvironment::Sandbox);
    manager->TrackPurchaseRevenue(1.99, "EUR", "gold_300", "order-7", "purchase-token", 2);
    ASSERT_EQ(service->TrackedEvents().size(), 1u);
    const engine::AttributionEvent event = service->TrackedEvents()[0];
    EXPECT_EQ(event.token, "iap-token");
    EXPECT_EQ(event.revenue, 1.99);
    EXPECT_EQ(event.currency, "EUR");
    EXPECT_EQ(event.productId, "gold_300");
    EXPECT_EQ(event.transactionId, "order-7");
    EXPECT_EQ(event.purchaseToken, "purchase-token");
    // The quantity travels as text, 2 becoming "2.00", while the revenue stays at 1.99 and is not
    // multiplied by it.
    EXPECT_EQ(event.callbackParameters,
              (std::vector<std::pair<std::string, std::string>>{{"quantity", "2.00"}}));

    // A tester's purchase is never sent, even in the sandbox environment.
    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    DataManager::PlayerData->IsNative = true;
    // Neither PublishTrackingBlocked nor a frame follows the change of the record, so the purchase
    // cannot rest on the flag published earlier. Purchases are also stricter than impressions,
    // which a tester may report in the sandbox.
    manager->TrackPurchaseRevenue(1.99, "EUR", "gold_300", "order-8", "purchase-token", 1);
    EXPECT_EQ(service->TrackedEvents().size(), 1u);
}

TEST_F(AttributionManagerTest, ThreadsImpressionsFromAWorkerReadTheFlagTheMainThreadPublishes) {
    DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
    AttributionManager* manager = AddManager(engine::AttributionEnvironment::Production);
    constexpr int kImpressions = 200;
    // Holds the worker back until the main thread is about to enter its loop, so that the two
    // really overlap.
    std::atomic<bool> go = false;
    std::thread worker([&] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < kImpressions; ++i) manager->OnAdImpression(Impression(0.1));
    });
    go = true;
    // The record changes on the main thread while the worker reports.
    for (int i = 0; i < 50; ++i) {
        // Flips on each pass, so the flag that the worker reads keeps changing while it reports.
        DataManager::PlayerData->IsNative = i % 2 == 0;
        host.Step();
    }
    worker.join();
    DataManager::PlayerData->IsNative = false;
    // This frame publishes the unblocked state; without it the last impression could still meet
    // the blocked flag from the loop.
    host.Step();
    const size_t reported = service->ReportedRevenue().size();
    // How many impressions get through depends on how the threads interleave, so only the upper
    // bound is fixed. The exact check is the single impression below, made after the worker has
    // ended.
    EXPECT_LE(reported, static_cast<size_t>(kImpressions));
    manager->OnAdImpression(Impression(0.1));
    EXPECT_EQ(service->ReportedRevenue().size(), reported + 1);
}

}  // namespace
}  // namespace game
