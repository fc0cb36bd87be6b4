/*
 * Wires a service manager to sandbox analytics, attribution, ad mediation and a services core,
 * then follows what passes between them. Attributions wait until analytics is ready, ads becoming
 * ready starts attribution, and ad impressions go on to the analytics, attribution and Tallybin
 * sinks. The sandboxes record what they receive, and the tests step the host until the answers
 * have arrived. Further tests cover teardown, a duplicate manager and a failing core.
 */
#include "services/service_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "analytics_sdk/tallybin_manager.h"
#include "analytics_sdk/tallybin_offline_sdk.h"
#include "engine/platform/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/services/sandbox_attribution.h"
#include "engine/services/sandbox_services_core.h"
#include "services/ad_manager_scene.h"
#include "services/ad_mediation_manager.h"
#include "services/ad_revenue_cap.h"
#include "services/attribution_manager.h"
#include "services/services_fixture.h"

namespace game {
namespace {

engine::Attribution Named(const char* network) {
    engine::Attribution attribution;
    attribution.network = network;
    return attribution;
}

class ServiceManagerTest : public testing::ServicesFixture {
protected:
    // The base fixture has already installed the analytics sandbox. These two are installed before
    // a test body runs, so they are in place when it adds its managers.
    ServiceManagerTest() {
        engine::OutsideServices::Install(core);
        engine::OutsideServices::Install(attributionService);
    }

    ServiceManager* AddServiceManager() {
        return engine::GameObject::Create("services")->AddComponent<ServiceManager>();
    }
    AttributionManager* AddAttributionManager() {
        return engine::GameObject::Create("attribution")->AddComponent<AttributionManager>();
    }
    std::vector<std::string> AnalyticsNetworks() const {
        std::vector<std::string> networks;
        for (const auto& attribution : analytics->Attributions()) networks.push_back(attribution.network);
        return networks;
    }

    // The last event of that name the service got.
    std::optional<engine::SandboxAnalytics::LoggedEvent> Last(const std::string& name) const {
        std::optional<engine::SandboxAnalytics::LoggedEvent> last;
        for (const auto& event : analytics->Events()) {
            // Later matches overwrite earlier ones, and no match leaves the result empty.
            if (event.name == name) last = event;
        }
        return last;
    }

    std::shared_ptr<engine::SandboxServicesCore> core = std::make_shared<engine::SandboxServicesCore>();
    std::shared_ptr<engine::SandboxAttribution> attributionService =
        std::make_shared<engine::SandboxAttribution>();
};

TEST_F(ServiceManagerTest, EarlyAttributionIsHandedOverOnceWhenAnalyticsIsReady) {
    attributionService->options.fail = true;  // only the attributions raised here
    AnalyticsServiceManager* analyticsManager = AddAnalyticsManager();
    AttributionManager* attribution = AddAttributionManager();
    ServiceManager* services = AddServiceManager();

    engine::Attribution first = Named("first"), second = Named("second"), late = Named("late");
    // Only one attribution can wait. The event passes a pointer to a local object, which lives
    // until the test ends.
    attribution->OnAttributionChanged.Invoke(&first);
    attribution->OnAttributionChanged.Invoke(&second);  // replaces the first
    EXPECT_EQ(services->PendingAttribution()->network, "second");

    StartAnalytics(*analyticsManager);
    EXPECT_TRUE(services->AnalyticsReady());
    EXPECT_FALSE(services->PendingAttribution());
    // The handover above emptied the pending slot, so this finds nothing to send. From here on an
    // attribution goes straight through, which is why "late" arrives without another readiness.
    analyticsManager->OnAnalyticsInitialized.Invoke();  // a second readiness hands nothing over again
    attribution->OnAttributionChanged.Invoke(&late);
    EXPECT_EQ(AnalyticsNetworks(), (std::vector<std::string>{"second", "late"}));
}

TEST_F(ServiceManagerTest, ReadinessBeforeAnyAttributionHandsOverNone) {
    attributionService->options.fail = true;
    AnalyticsServiceManager* analyticsManager = AddAnalyticsManager();
    AddAttributionManager();
    ServiceManager* services = AddServiceManager();
    StartAnalytics(*analyticsManager);
    EXPECT_TRUE(services->AnalyticsReady());
    // An empty list, not one blank attribution: readiness must not send a value that was never
    // set.
    EXPECT_TRUE(AnalyticsNetworks().empty());
}

TEST_F(ServiceManagerTest, AdsReadyStartsAttributionWhoseAnswerReachesAnalytics) {
    auto ads = std::make_shared<engine::SandboxAdMediation>();
    // Attribution must not start before the ads answer, and the zero start count below would prove
    // nothing if they had answered while analytics was starting.
    ads->options.answerFrames = 20;  // analytics is ready first
    engine::OutsideServices::Install(ads);
    AnalyticsServiceManager* analyticsManager = AddAnalyticsManager();
    AddAttributionManager();
    AddServiceManager();
    StartAnalytics(*analyticsManager);
    EXPECT_EQ(attributionService->StartCount(), 0);

    // Waits for the end of the chain: the ads answer, attribution starts, and its result is passed
    // on to analytics.
    ASSERT_TRUE(host.StepUntil([&] { return !AnalyticsNetworks().empty(); }, 30));
    EXPECT_EQ(attributionService->StartCount(), 1);
    EXPECT_EQ(AnalyticsNetworks(), std::vector<std::string>{"Organic"});
    EXPECT_EQ(core->Environments(), std::vector<std::string>{"production"});
}

TEST_F(ServiceManagerTest, ImpressionsReachEveryWiredSinkUntilDestroyed) {
    AnalyticsServiceManager* analyticsManager = AddAnalyticsManager();
    AddAttributionManager();
    TallybinManager* tallybin = engine::GameObject::Create("sdk")->AddComponent<TallybinManager>();
    // Tallybin is started and stepped before the service manager is added, so it is running when
    // the impressions are sent.
    testing::StartOfflineTallybin(*tallybin);
    host.Step(testing::kTallybinStartFrames);
    ServiceManager* services = AddServiceManager();
    EXPECT_TRUE(services->AdEventsHooked());
    StartAnalytics(*analyticsManager);
    GrantAnalyticsConsent();

    BaseAdManager& ads = *AdMediationManager::Instance();
    AdImpressionData impression;
    impression.Revenue = 0.5;
    ads.OnBackgroundAdImpression.Invoke(impression);
    host.Step();  // the analytics event is built on the main thread
    auto impressionEvents = [&] {
        size_t count = 0;
        // The comparison is a bool, which adds 1 for a match and 0 otherwise.
        for (const auto& event : analytics->Events()) count += event.name == "ad_impression";
        return count;
    };
    EXPECT_EQ(impressionEvents(), 1u);
    EXPECT_EQ(attributionService->ReportedRevenue().size(), 1u);
    EXPECT_EQ(testing::QueuedTallybinEventCount("ad_impression"), 1u);

    // Destroys at once rather than at the end of the frame, so the next Invoke already runs
    // without the manager. The ad manager is a separate object and outlives it, which keeps the
    // ads reference usable.
    engine::DestroyImmediate(services->gameObject());
    ads.OnBackgroundAdImpression.Invoke(impression);
    host.Step();
    // No listener is left on either event, so the manager has to remove each subscription it made.
    // The second impression then leaves both counts at 1.
    EXPECT_FALSE(ads.OnBackgroundAdImpression.HasListeners());
    EXPECT_FALSE(ads.OnAdInitialized.HasListeners());
    EXPECT_EQ(impressionEvents(), 1u);
    EXPECT_EQ(testing::QueuedTallybinEventCount("ad_impression"), 1u);
}

TEST_F(ServiceManagerTest, WithoutAttributionManagerAdsReadyDoesNothing) {
    AddServiceManager();
    // Checked before any frame is stepped: adding the manager is enough to load the cap.
    EXPECT_TRUE(AdRevenueCap::IsLoaded());
    host.Step(10);
    // Instance() gives the base type, and the cast reaches IsInitialized. Ads still become ready
    // here, and only the start of attribution is left out.
    EXPECT_TRUE(static_cast<AdMediationManager*>(AdMediationManager::Instance())->IsInitialized());
    EXPECT_EQ(attributionService->StartCount(), 0);
}

TEST_F(ServiceManagerTest, SecondManagerDestroysItselfBeforeWiring) {
    ServiceManager* first = AddServiceManager();
    engine::GameObject* secondObject = engine::GameObject::Create("second");
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle. The
    // component returned below is not kept for the same reason.
    engine::Ref<engine::GameObject> second = secondObject;
    secondObject->AddComponent<ServiceManager>();
    EXPECT_FALSE(second);
    EXPECT_EQ(ServiceManager::Instance().Get(), first);
    // Only the first subscribed to the ad manager.
    BaseAdManager& ads = *AdMediationManager::Instance();
    // Had the second manager subscribed before destroying itself, its listener would still be
    // there after the first is gone.
    engine::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(ads.OnAdInitialized.HasListeners());
    // Set and alive are different states: the instance slot still counts as set after its object
    // is destroyed, but converts to false.
    EXPECT_TRUE(ServiceManager::Instance().IsSet());
    EXPECT_FALSE(ServiceManager::Instance());
}

TEST_F(ServiceManagerTest, ServicesCoreFailureStillReportsSuccessAndAThrowReportsError) {
    ServiceManager* services = AddServiceManager();
    struct Outcome {
        int successes = 0;
        std::vector<std::string> errors;
    };
    // Without the throw, the core answers with a failure and Initialize still calls success once,
    // with no error. With the throw, the error callback runs once and success does not.
    for (bool throws : {false, true}) {
        core->options.fail = true;
        core->throwOnStart = throws;
        Outcome outcome;
        services->Initialize([&] { ++outcome.successes; },
                             [&](const std::string& message) { outcome.errors.push_back(message); });
        // The callbacks write to outcome by reference, so the answer has to arrive within this
        // pass of the loop.
        host.Step(core->options.answerFrames);
        EXPECT_EQ(outcome.successes, throws ? 0 : 1);
        EXPECT_EQ(outcome.errors.size(), throws ? 1u : 0u);
    }
}

// The ad manager's records of one shown rewarded ad: one session, the kind and placement throughout, the
// service's fields on the impression and its revenue counted once.
TEST_F(ServiceManagerTest, AShownAdsEventsShareASessionAndTheImpressionIsCountedOnce) {
    auto ads = std::make_shared<engine::SandboxAdMediation>();
    engine::SandboxAdUnitScript video = testing::AdManagerScene::QuickVideo();
    video.record.revenue = 0.5;
    // The script is tied to the unit id "R", the same id UseUnits puts in its middle list, so the
    // rewarded ad that loads is this one with a revenue of 0.5.
    ads->Script("R", video);
    engine::OutsideServices::Install(ads);
    testing::AdManagerScene::UseUnits(*engine::GameObject::Create("config")->AddComponent<ConfigHolder>(),
                                      {{}, {"R"}, {}});
    // Fixes the reachability answer, so loading does not depend on the machine's network. The
    // override is static and is therefore taken back at the end.
    engine::DeviceInfo::SetReachabilityOverride(true);
    AddAttributionManager();
    AnalyticsServiceManager* analyticsManager = AddAnalyticsManager();
    AddServiceManager();
    GrantAnalyticsConsent();
    StartAnalytics(*analyticsManager);
    BaseAdManager& adManager = *AdMediationManager::Instance();
    ASSERT_TRUE(host.StepUntil([&] { return adManager.IsRewardedVideoLoaded(); }, 300));

    bool closed = false;
    ASSERT_TRUE(adManager.TryRequestShowRewardedVideo("ad_free_gold", {},
                                                      engine::Action::Closure([&] { closed = true; })));
    // The events are read only after the close callback, as the list below runs from the display
    // trigger to the hidden event.
    ASSERT_TRUE(host.StepUntil([&] { return closed; }, 30));

    std::vector<std::string> sessions;
    for (const char* name : {"ad_display_trigger", "ad_impression", "ad_paid", "ad_displayed",
                             "ad_reward_received", "ad_hidden"}) {
        const auto event = Last(name);
        ASSERT_TRUE(event) << name;
        EXPECT_EQ(event->parameters.at("placement"), "ad_free_gold") << name;
        sessions.push_back(event->parameters.at("ad_session_id"));
    }
    // Without a length check, six empty session ids would also count as equal.
    EXPECT_EQ(sessions.front().size(), 36u);
    // std::count returns a signed number, so the size is cast to compare like with like.
    EXPECT_EQ(std::count(sessions.begin(), sessions.end(), sessions.front()),
              static_cast<long>(sessions.size()));
    EXPECT_EQ(Last("ad_impression")->parameters.at("value"), "0.5");
    EXPECT_EQ(Last("ad_impression")->parameters.at("ad_source"), "sandbox");
    EXPECT_EQ(Last("ad_paid")->parameters.at("value"), "0.5");
    // The ad raises both an impression and a paid event, each with the value 0.5, yet the counter
    // goes up by one.
    EXPECT_EQ(adManager.AdsRewardedCount, 1) << "counted once";
    engine::DeviceInfo::SetReachabilityOverride(std::nullopt);
}

}  // namespace
}  // namespace game
