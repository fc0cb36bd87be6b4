/*
 * Drives the analytics gate through each way of settling consent: the mediation's answer, the
 * timeout and a direct decision. Events logged while the gate is pending are held; a grant
 * delivers them in order and a denial drops them. The fixture starts analytics without granting
 * consent, so each test begins with a pending gate and settles it itself. Numbered events make
 * loss and reordering visible in what the sandbox service received. The last tests cover logging
 * from several threads and the sandbox's own hold on the user id and properties.
 */
#include "services/analytics_gate.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/consent_preferences.h"
#include "engine/platform/device_region.h"
#include "engine/time.h"
#include "services/analytics_consent.h"
#include "services/services_fixture.h"

namespace game::testing {
namespace {

using Consent = engine::ConsentMap;
constexpr auto kGranted = engine::ConsentStatus::Granted;
constexpr auto kDenied = engine::ConsentStatus::Denied;

// The ads flag sets all three ad consent types together, so an expected map never has them differ.
Consent ConsentOf(bool analytics, bool ads) {
    const auto status = [](bool granted) { return granted ? kGranted : kDenied; };
    return {{engine::ConsentType::AnalyticsStorage, status(analytics)},
            {engine::ConsentType::AdStorage, status(ads)},
            {engine::ConsentType::AdUserData, status(ads)},
            {engine::ConsentType::AdPersonalization, status(ads)}};
}

class AnalyticsGateTest : public ServicesFixture {
protected:
    AnalyticsGateTest() {
        manager = AddAnalyticsManager();
        StartAnalytics(*manager);
    }

    void LogNumbered(const std::string& name, int count) {
        for (int i = 0; i < count; ++i) AnalyticsGate::Log(name, {{"n", int64_t{i}}});
    }

    // The "n" parameters of the events named `name`, in the order the service got them.
    std::vector<int64_t> Delivered(const std::string& name) const {
        // Relies on the number being the first parameter and a 64-bit integer; at and std::get
        // throw otherwise. LogNumbered sends events of that form.
        std::vector<int64_t> numbers;
        for (const auto& event : analytics->Events()) {
            if (event.name == name) numbers.push_back(std::get<int64_t>(event.ordered.at(0).value));
        }
        return numbers;
    }

    // Sequence(3) is 0, 1, 2, which is what LogNumbered sends for a count of 3.
    static std::vector<int64_t> Sequence(int count) {
        std::vector<int64_t> numbers(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) numbers[static_cast<size_t>(i)] = i;
        return numbers;
    }

    AnalyticsServiceManager* manager = nullptr;
};

struct ConsentReadyCase {
    const char* region;
    // No values placed when empty.
    engine::MemoryPreferenceStore::Values tcf;
    bool analytics;
    bool ads;
};

class AnalyticsConsentReadyTest : public AnalyticsGateTest,
                                  public ::testing::WithParamInterface<ConsentReadyCase> {};

TEST_P(AnalyticsConsentReadyTest, TheRegionAndTcfValuesDecide) {
    const ConsentReadyCase& c = GetParam();
    engine::DeviceRegion::Set(c.region);
    engine::ConsentPreferences::Place(c.tcf);
    // Logged before the decision, so the events have to pass through the queue of held events.
    LogNumbered("held", 3);

    AnalyticsGate::OnMediationConsentReady(AnalyticsConsent::DeviceRegionIsGdpr());

    EXPECT_EQ(analytics->Consent(), ConsentOf(c.analytics, c.ads));
    // Denied analytics storage lets no property through.
    EXPECT_EQ(analytics->UserProperties()["allow_personalized_ads"],
              c.analytics ? (c.ads ? "true" : "false") : "");
    // Collection stays on even in the denied cases; consent alone decides what gets through.
    EXPECT_TRUE(analytics->CollectionEnabled());
    EXPECT_EQ(Delivered("held"), c.analytics ? Sequence(3) : std::vector<int64_t>{});
}

const engine::MemoryPreferenceStore::Values kDenyingTcf = {{"IABTCF_gdprApplies", 1},
                                                           {"IABTCF_PurposeConsents", std::string("0000")}};

// The purpose string is read by position. 1011 grants both kinds although its second digit is 0,
// 1000 grants analytics without ads, and 0111 grants neither, so the first digit is needed for ads
// too. A region of 001 or an empty one is treated like a listed region, and missing values there
// count as a denial. The lower-case de shows that the case of the code does not matter.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsConsentReadyTest,
    ::testing::Values(
        ConsentReadyCase{"US", kDenyingTcf, true, true},  // outside the list the values are not read
        ConsentReadyCase{"FR", {{"IABTCF_gdprApplies", 0}}, true, true},
        ConsentReadyCase{
            "FR", {{"IABTCF_gdprApplies", 1}, {"IABTCF_PurposeConsents", std::string("1011")}}, true, true},
        ConsentReadyCase{
            "de", {{"IABTCF_gdprApplies", 1}, {"IABTCF_PurposeConsents", std::string("1000")}}, true, false},
        ConsentReadyCase{
            "FR", {{"IABTCF_gdprApplies", 1}, {"IABTCF_PurposeConsents", std::string("0111")}}, false, false},
        ConsentReadyCase{"FR", {{"IABTCF_gdprApplies", 1}}, false, false},  // no purposes
        ConsentReadyCase{"FR", {}, false, false},                           // no keys
        ConsentReadyCase{"001", {}, false, false}, ConsentReadyCase{"", {}, false, false}));

struct TimeoutCase {
    const char* region;
    bool granted;
};

class AnalyticsConsentTimeoutTest : public AnalyticsGateTest,
                                    public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(AnalyticsConsentTimeoutTest, DecidesByRegionAfterNinetyUnscaledSeconds) {
    engine::DeviceRegion::Set(GetParam().region);
    // Scaled time stands still, so the timeout can end only if it counts unscaled time.
    engine::Time::SetTimeScale(0);
    LogNumbered("held", 2);

    AnalyticsGate::StartConsentTimeout(90);
    // If this second call replaced the first, the gate would settle after one second and the
    // IsPending check below would fail.
    AnalyticsGate::StartConsentTimeout(1);  // started once only
    // Seconds are turned into frames by dividing by the frame length. The gate must be pending
    // after 89 seconds and settled within 2 more, which brackets the 90.
    host.Step(static_cast<int>(89 / host.frameSeconds()));
    EXPECT_TRUE(AnalyticsGate::IsPending());
    ASSERT_TRUE(host.StepUntil([] { return !AnalyticsGate::IsPending(); },
                               static_cast<int>(2 / host.frameSeconds())));

    EXPECT_EQ(analytics->Consent(), ConsentOf(GetParam().granted, GetParam().granted));
    EXPECT_EQ(Delivered("held"), GetParam().granted ? Sequence(2) : std::vector<int64_t>{});
}

// No TCF values play a part in these cases: the region alone grants for US and denies for FR and
// 001.
INSTANTIATE_TEST_SUITE_P(Regions, AnalyticsConsentTimeoutTest,
                         ::testing::Values(TimeoutCase{"US", true}, TimeoutCase{"FR", false},
                                           TimeoutCase{"001", false}));

TEST_F(AnalyticsGateTest, HoldsTwoHundredEventsAndDeliversThemInOrder) {
    // One more than the queue holds. Numbers 0 to 199 are delivered, so the newest event is lost
    // when the queue is full, not the oldest.
    LogNumbered("held", 201);
    EXPECT_TRUE(analytics->Events().empty());

    AnalyticsGate::Resolve(true, true);
    AnalyticsGate::Log("later", {});

    EXPECT_EQ(Delivered("held"), Sequence(200));
    // The 200 held events and the later one, which must come last because the held ones go out
    // first.
    ASSERT_EQ(analytics->Events().size(), 201u);
    EXPECT_EQ(analytics->Events().back().name, "later");
}

TEST_F(AnalyticsGateTest, ADenialDropsTheHeldEventsAndALaterGrantWins) {
    LogNumbered("held", 2);
    AnalyticsGate::Resolve(false, false);
    EXPECT_EQ(AnalyticsGate::State(), AnalyticsGate::GateState::Denied);
    AnalyticsGate::Log("after_denial", {});
    EXPECT_TRUE(Delivered("held").empty());
    // The one event is after_denial: the two held events were dropped, but an event logged after
    // the denial is still passed on to the service.
    ASSERT_EQ(analytics->Events().size(), 1u);  // sent under the denied consent

    AnalyticsGate::Resolve(false, true);  // analytics still denied: ignored
    EXPECT_EQ(analytics->Consent(), ConsentOf(false, false));
    // A denial is not final: granting analytics afterwards moves the gate to Granted and sends the
    // new consent. The next test shows that the reverse does not happen.
    AnalyticsGate::Resolve(true, false);
    EXPECT_EQ(AnalyticsGate::State(), AnalyticsGate::GateState::Granted);
    EXPECT_EQ(analytics->Consent(), ConsentOf(true, false));
}

TEST_F(AnalyticsGateTest, ADenialAfterAGrantChangesNothing) {
    AnalyticsGate::Resolve(true, true);
    AnalyticsGate::Resolve(false, false);
    EXPECT_EQ(AnalyticsGate::State(), AnalyticsGate::GateState::Granted);
    EXPECT_EQ(analytics->Consent(), ConsentOf(true, true));
}

TEST_F(AnalyticsGateTest, ADecisionTakenBeforeTheServiceWasReadyIsAppliedAgain) {
    AnalyticsGate::Resolve(true, false);
    // Stands for a service that has not got the decision. The gate keeps its own record, from
    // which ApplyResolvedConsentIfAny sends the same consent again.
    analytics->SetConsent({});
    AnalyticsGate::ApplyResolvedConsentIfAny();
    EXPECT_EQ(analytics->Consent(), ConsentOf(true, false));
}

// Two threads log while a third grants: every event arrives, each thread's in the order it logged them.
TEST_F(AnalyticsGateTest, ThreadsNoEventOvertakesAHeldOne) {
    // Two threads log 180 events together, below the 200 the gate holds, so nothing is dropped
    // even if the grant comes last.
    constexpr int kPerThread = 90;
    std::thread first([this] { LogNumbered("first", kPerThread); });
    std::thread second([this] { LogNumbered("second", kPerThread); });
    std::thread resolver([] { AnalyticsGate::Resolve(true, true); });
    // All three threads must end before the events are read, or the list could still be
    // incomplete.
    first.join();
    second.join();
    resolver.join();

    // Each thread's events are compared on their own, since how the two mix differs from run to
    // run.
    EXPECT_EQ(Delivered("first"), Sequence(kPerThread));
    EXPECT_EQ(Delivered("second"), Sequence(kPerThread));
}

// The user id and properties set before consent is known wait for it, and never go out on a denial.
TEST_F(AnalyticsGateTest, TheUserIdWaitsForAGrant) {
    for (const bool granted : {true, false}) {
        // Without the reset the grant of the first round would still stand, and the denial of the
        // second would change nothing.
        AnalyticsGate::ResetStatics();
        analytics = std::make_shared<engine::SandboxAnalytics>();
        engine::OutsideServices::Install(analytics);
        analytics->SetUserId("player-1");
        analytics->SetUserProperty("gold_balance", "3");
        EXPECT_EQ(analytics->UserId(), "");

        AnalyticsGate::Resolve(granted, granted);
        // Set after the decision: it goes out under a grant and is kept back under a denial, like
        // the values set before.
        analytics->SetUserProperty("gem_balance", "4");

        EXPECT_EQ(analytics->UserId(), granted ? "player-1" : "") << granted;
        // The three are gold_balance, gem_balance and allow_personalized_ads, which the grant
        // itself sets.
        EXPECT_EQ(analytics->UserProperties().size(), granted ? 3u : 0u)
            << granted;  // with ad personalisation
    }
}

}  // namespace
}  // namespace game::testing
