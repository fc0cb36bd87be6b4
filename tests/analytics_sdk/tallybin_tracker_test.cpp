/*
 * Drives the static TallybinTracker through initialisation, recording, pausing and shutdown, and
 * reads the outcome back from its memory queue, the captured log, the SQLite store and a loopback
 * collector. The tracker works on one installed runtime state, so a test installs a state, calls
 * Init and only then records; the fixture takes the state out again. Tests about queue contents
 * use the offline SDK, which has no workers to drain the queue. The pause and shutdown tests run
 * the real event pipeline and afterwards count the rows it left in the database.
 */
#include "analytics_sdk/tallybin_tracker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "analytics_sdk/scripted_event_http_client.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sqlite_store.h"
#include "analytics_sdk/tallybin_offline_sdk.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"
#include "support/loopback_event_collector.h"

namespace game {
namespace {

// Ceiling for waits on other threads; a wait that succeeds ends as soon as its condition holds.
constexpr auto kTrackerBound = std::chrono::seconds(20);

// Foreground time the test sets; stopped and started like the real clock.
class SteppedEngagementClock : public IEngagementClock {
public:
    explicit SteppedEngagementClock(int64_t* now) : now_(now) {}
    // Running time is what earlier stretches left in held_ plus the current stretch. Stopped at
    // 5'000 and started again at 3'605'000, the clock reads 5'000 + 2'000 = 7'000 at 3'607'000.
    int64_t ElapsedMilliseconds() const override { return running_ ? held_ + (*now_ - since_) : held_; }
    void Start() override {
        // A repeated Start must not move since_ forward, or the time already run in this stretch
        // would be lost.
        if (running_) return;
        running_ = true;
        since_ = *now_;
    }
    void Stop() override {
        // Stop leaves since_ as it is, so without this check a second Stop would add the same
        // stretch to held_ again.
        if (!running_) return;
        held_ += *now_ - since_;
        running_ = false;
    }

private:
    // Not owned: it points at the fixture's counter, which has to outlive the clock.
    int64_t* now_;
    bool running_ = true;
    int64_t since_ = 0;
    int64_t held_ = 0;
};

class TallybinTrackerTest : public ::testing::Test {
protected:
    TallybinTrackerTest() { SdkDiagnostics::Reset(); }
    // The destructor body runs before the members go, so the state is uninstalled while the host
    // and the counter behind its clock still exist.
    ~TallybinTrackerTest() override { TallybinTracker::InstallRuntimeState(nullptr); }

    // Sets only the clock; InstallOfflineTallybin fills in the two worker factories left empty
    // here.
    void InstallWithSteppedClock() {
        SdkRuntimeOptions options;
        options.EngagementClock = [this] {
            return std::make_unique<SteppedEngagementClock>(&foregroundMillis_);
        };
        testing::InstallOfflineTallybin(std::move(options));
    }
    static std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const AnalyticsEventPtr& event : testing::QueuedTallybinEvents())
            names.push_back(*event->Name());
        return names;
    }
    // Reads the times from the serialised events, as they would be sent. A missing or non-numeric
    // field throws and so fails the test.
    static std::vector<int64_t> QueuedEngagement() {
        std::vector<int64_t> times;
        for (const AnalyticsEventPtr& event : testing::QueuedTallybinEvents())
            times.push_back(nlohmann::json::parse(event->Json())["engagement_time_msec"].get<int64_t>());
        return times;
    }

    // The events' clock is the store's: older events would expire from it at once.
    engine::TestHost host_{engine::TestHostOptions{.start = std::chrono::system_clock::now()}};
    // Tests move time by assigning to this; the stepped clock reads it through its pointer.
    int64_t foregroundMillis_ = 0;
};

TEST_F(TallybinTrackerTest, InitFromAWorkerThreadOnlyWarnsThenTheMainThreadInitializes) {
    testing::InstallOfflineTallybin();
    engine::LogCapture log;
    std::thread worker([] { TallybinTracker::Init("https://collector.example/c", "key"); });
    // Joined before the checks, so they see the state after the worker's Init has returned.
    worker.join();
    EXPECT_FALSE(TallybinTracker::RuntimeState().IsInitialized());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "must be called on the engine's main thread"));

    TallybinTracker::Init("https://collector.example/c", "key");
    EXPECT_TRUE(TallybinTracker::RuntimeState().IsInitialized());
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"session_start"});
    std::string id;
    EXPECT_TRUE(TallybinTracker::TryGetUserPseudoId(id));
    EXPECT_TRUE(SdkStateSnapshot::IsCanonicalUserPseudoId(id));
    // Starts non-empty to show that a failed lookup clears the output instead of leaving the
    // caller's old text in it.
    std::string country = "stale";
    EXPECT_FALSE(TallybinTracker::TryGetCountry(country));
    EXPECT_EQ(country, "");
}

TEST_F(TallybinTrackerTest, AnInvalidConfigurationOnlyWarns) {
    struct ConfigurationCase {
        const char* endpoint;
        const char* key;
    };
    // In turn: a scheme other than HTTP, a path alone, no scheme, a key of blanks only, and an
    // empty endpoint.
    for (const ConfigurationCase& c :
         {ConfigurationCase{"ftp://collector.example/c", "key"}, ConfigurationCase{"/c", "key"},
          ConfigurationCase{"collector/c", "key"}, ConfigurationCase{"https://collector.example/c", "  "},
          ConfigurationCase{"", "key"}}) {
        testing::InstallOfflineTallybin();
        SdkDiagnostics::Reset();
        // A capture for each case, so a warning logged for an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        TallybinTracker::Init(c.endpoint, c.key);
        EXPECT_FALSE(TallybinTracker::RuntimeState().IsInitialized()) << c.endpoint;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "Tallybin SDK initialization ignored an invalid endpoint or API key."))
            << c.endpoint;
    }
}

TEST_F(TallybinTrackerTest, SecondCredentialsWarnAndTheFirstStay) {
    testing::InstallOfflineTallybin();
    TallybinTracker::Init("https://collector.example/c", "first");
    // Capturing begins after the accepted Init, so the warning can only come from the second call.
    engine::LogCapture log;
    TallybinTracker::Init("https://other.example/c", "second");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Tallybin ignored repeated initialization with different credentials."));
    EXPECT_EQ(TallybinTracker::RuntimeState().ApiKey(), "first");
    EXPECT_EQ(TallybinTracker::RuntimeState().ApiEndpoint(), "https://collector.example/c");
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"session_start"}) << "session_start once per process";
}

TEST_F(TallybinTrackerTest, BeforeInitRecordsAndPropertiesChangeNothingAndWarn) {
    testing::InstallOfflineTallybin();
    engine::LogCapture log;
    TallybinTracker::Record("level_start", nullptr);
    TallybinTracker::SetCommonProperty("current_level", 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tallybin rejected an invalid event"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tallybin ignored common properties set before SDK"));
    TallybinTracker::Init("https://collector.example/c", "key");
    // Checked after Init, to show that the early event was dropped and not held back for later;
    // the same goes for the property below.
    EXPECT_EQ(QueuedNames(), std::vector<std::string>{"session_start"});
    EXPECT_EQ(testing::TallybinCommonProperty("current_level"), nullptr);
}

TEST_F(TallybinTrackerTest, EngagementTimesAddUpToTheForegroundTimeAndRepeatedPausesAreIgnored) {
    InstallWithSteppedClock();
    TallybinTracker::Init("https://collector.example/c", "key");
    foregroundMillis_ = 3'000;
    TallybinTracker::Record("first", nullptr);
    foregroundMillis_ = 5'000;
    TallybinTracker::HandleApplicationPause(true);
    TallybinTracker::HandleApplicationPause(true);  // no resume in between: nothing
    foregroundMillis_ = 3'605'000;                  // an hour in the background
    TallybinTracker::HandleApplicationPause(false);
    TallybinTracker::Record(std::string(200, 'n'), nullptr);  // refused: its time goes to the next one
    foregroundMillis_ = 3'607'000;
    TallybinTracker::Record("second", nullptr);

    EXPECT_EQ(QueuedNames(),
              (std::vector<std::string>{"session_start", "first", "application_pause", "second"}));
    // Each event carries the running time since the one before it: 3'000 - 0, 5'000 - 3'000, then
    // 3'607'000 - 3'605'000. The sum is 7'000, and the 3'600'000 spent in the background appear in
    // none of them.
    EXPECT_EQ(QueuedEngagement(), (std::vector<int64_t>{0, 3'000, 2'000, 2'000}));
}

TEST_F(TallybinTrackerTest, APauseQueuesApplicationPauseAndMovesTheQueueIntoTheStore) {
    auto client = std::make_unique<testing::ScriptedEventHttpClient>();
    SdkRuntimeOptions options;
    options.BootstrapWorker = [](SdkRuntimeState&) { return std::unique_ptr<SdkBootstrapWorker>(); };
    options.EventWorker = [](SdkRuntimeState& state) {
        EventPipelineOptions pipeline;
        // With both intervals at an hour, neither periodic cycle comes due during the test, which
        // leaves the pause as the reason for the queue to empty.
        pipeline.PersistenceInterval = std::chrono::hours(1);
        pipeline.UploadInterval = std::chrono::hours(1);
        // The worker drains the state's own queue, the one Record fills and the loop below
        // watches.
        return std::make_unique<EventPipelineWorker>(
            state.EventQueue(),
            [] {
                return SdkCredentials{"https://collector.example/c", "key"};
            },
            [](std::string_view) {}, state.Context()->DatabasePath,
            std::make_unique<testing::ScriptedEventHttpClient>(), pipeline);
    };
    TallybinTracker::InstallRuntimeState(std::make_unique<SdkRuntimeState>(std::move(options)));
    TallybinTracker::Init("https://collector.example/c", "key");
    TallybinTracker::Record("first", nullptr);
    TallybinTracker::HandleApplicationPause(true);

    // The pause's persistence empties the memory queue (the worker's own cycle waits an hour).
    const auto bound = std::chrono::steady_clock::now() + kTrackerBound;
    // Polls because persistence happens on the worker's thread. On a timeout the loop just ends
    // and the expectation after it reports the failure, so the test cannot hang.
    while (TallybinTracker::RuntimeState().EventQueue()->Count() > 0 &&
           std::chrono::steady_clock::now() < bound)
        std::this_thread::yield();
    EXPECT_EQ(TallybinTracker::RuntimeState().EventQueue()->Count(), 0);
    // The worker writes to the database from its own thread, so it is shut down before the rows
    // are counted.
    TallybinTracker::Shutdown(std::chrono::steady_clock::now() + TallybinTracker::QuitShutdownBound);
    const auto database = engine::PersistentFiles::Root() / SQLiteStore::DatabaseFileName;
    EXPECT_EQ(SQLiteStore::CountStoredEvents(database), 3) << "session_start, first, application_pause";
}

TEST_F(TallybinTrackerTest,
       ShutdownAgainstACollectorThatNeverAnswersEndsInTimeAndTheNextStartSendsTheEvents) {
    testing::LoopbackEventCollector hung;
    // Eight hanging answers, so that a retry or a further batch meets the same silence as the
    // first request.
    hung.Script(std::vector<testing::CollectorAnswer>(8, testing::CollectorAnswer{200, {}, true}));
    TallybinTracker::InstallRuntimeState(std::make_unique<SdkRuntimeState>());
    TallybinTracker::Init(hung.Endpoint(), "key");
    for (int i = 0; i < 5; ++i) TallybinTracker::Record("kept", nullptr);

    const auto started = std::chrono::steady_clock::now();
    // Shutdown takes a point in time, not a duration; it is derived from the same start the
    // elapsed time is measured from.
    TallybinTracker::Shutdown(started + TallybinTracker::QuitShutdownBound);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2'500));
    const auto database = engine::PersistentFiles::Root() / SQLiteStore::DatabaseFileName;
    // Events leave the store only once delivered, so an unanswered upload keeps all 1 + 5 of them.
    EXPECT_EQ(SQLiteStore::CountStoredEvents(database), 6) << "session_start and the five kept";

    testing::LoopbackEventCollector collector;
    // A new state stands for the next start of the app. Nothing records "kept" again, so the five
    // can reach this collector only through the database file the first state left behind.
    TallybinTracker::InstallRuntimeState(std::make_unique<SdkRuntimeState>());
    TallybinTracker::Init(collector.Endpoint(), "key");
    // The quit's last upload wave delivers them.
    EXPECT_TRUE(
        TallybinTracker::Shutdown(std::chrono::steady_clock::now() + TallybinTracker::QuitShutdownBound));
    const bool delivered = collector.WaitUntil(
        [](const std::vector<testing::CollectedRequest>& requests) {
            // At least five, not exactly five, so an event that is delivered twice does not fail
            // the test.
            size_t kept = 0;
            for (const testing::CollectedRequest& request : requests)
                for (const testing::CollectedEvent& event : request.events)
                    kept += event.line.find(R"("event_name":"kept")") != std::string::npos;
            return kept >= 5;
        },
        kTrackerBound);
    EXPECT_TRUE(delivered);
}

TEST_F(TallybinTrackerTest, AKeyRefusedToTheStartUpBatchHoldsThePipelinesUploadsToo) {
    testing::LoopbackEventCollector collector;
    // Enough refusals for every request the test could provoke; just one should be used up.
    collector.Script(std::vector<testing::CollectorAnswer>(8, testing::CollectorAnswer{401, {}, false}));
    TallybinTracker::InstallRuntimeState(std::make_unique<SdkRuntimeState>());
    TallybinTracker::Init(collector.Endpoint(), "key");
    for (int i = 0; i < 3; ++i) TallybinTracker::Record("kept", nullptr);
    const std::shared_ptr<UploadPause> pause = TallybinTracker::RuntimeState().SharedUploadPause();
    ASSERT_TRUE(pause);
    const auto bound = std::chrono::steady_clock::now() + kTrackerBound;
    while (!pause->IsPaused() && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
    // Must hold before Shutdown: without the pause in place, the last upload wave would be free to
    // send and the request count below would prove nothing.
    ASSERT_TRUE(pause->IsPaused());

    // The quit's last upload wave is held by the same pause.
    TallybinTracker::Shutdown(std::chrono::steady_clock::now() + TallybinTracker::QuitShutdownBound);
    // The single request is the start-up batch with sdk_init. A second one would mean that the
    // pipeline ignored the pause.
    ASSERT_EQ(collector.Requests().size(), 1u);
    EXPECT_NE(collector.Requests()[0].events.at(0).line.find(R"("event_name":"sdk_init")"),
              std::string::npos);
    const auto database = engine::PersistentFiles::Root() / SQLiteStore::DatabaseFileName;
    // Refused uploads lose nothing: 1 + 3 events wait in the store. The sdk_init event went out
    // with the start-up batch and is not among them.
    EXPECT_EQ(SQLiteStore::CountStoredEvents(database), 4) << "session_start and the three kept";
}

}  // namespace
}  // namespace game
