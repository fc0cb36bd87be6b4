/*
 * Steps an EventPipelineWorker by hand through RunOnce on a fake millisecond clock and checks what
 * it stores, posts and logs. Events enter the shared queue_, move to the SQLite file on the
 * one-second cycle and leave in upload waves every ten seconds; the scripted client holds each
 * post until a test answers it, and the worker takes in the answer at a following step. The
 * database and the refused-key record live in the scratch folder, so a second worker on that
 * folder plays a restart. One test leaves the stepping to the worker's own loop.
 */
#include "analytics_sdk/event_pipeline_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "analytics_sdk/scripted_event_http_client.h"
#include "analytics_sdk/sdk_event_samples.h"
#include "engine/platform/log.h"
#include "engine/platform/scratch_folder.h"

namespace game {
namespace {

using std::chrono::milliseconds;
using testing::ScriptedEventHttpClient;
using testing::SeqSdkEvent;
using testing::SizedSdkEvent;

constexpr int64_t kPipelineNowMillis = 1'700'000'000'000;
constexpr const char* kPipelineApiKey = "key-5b8e04d1";

// The worker stepped on a fake clock; its posts wait until the test completes them.
class EventPipelineWorkerTest : public ::testing::Test {
protected:
    void SetUp() override { MakeWorker({}); }

    // Replaces the worker and its client, so client_->PostCount() starts again at 0, while queue_
    // and the folder carry over. The clock and the random source in the options are overwritten
    // whatever the caller set.
    void MakeWorker(EventPipelineOptions options, std::filesystem::path databasePath = {}) {
        options.UnixMillis = [] { return kPipelineNowMillis; };
        options.UnitRandom = [this] { return unitRandom_; };
        auto client = std::make_unique<ScriptedEventHttpClient>();
        client_ = client.get();
        // The assignment alone would build the new worker before destroying the old one, with both
        // on the same database file for a moment.
        worker_.reset();
        worker_ = std::make_unique<EventPipelineWorker>(
            queue_,
            [this] {
                // Reads apiKey_ at the time of the call, so a test can change the key without
                // rebuilding the worker.
                return EventUploadCredentials{"http://collector.test/c", apiKey_};
            },
            [this](std::string_view country) { countries_.emplace_back(country); },
            databasePath.empty() ? DatabasePath() : databasePath, std::move(client), options);
        // The first reading anchors both timers at 0: persistence is first due at 1,000 and a wave
        // at 10,000.
        At(milliseconds(0));
    }

    std::filesystem::path DatabasePath() const { return folder_.Path() / SQLiteStore::DatabaseFileName; }

    void At(milliseconds now) {
        now_ = now;
        worker_->RunOnce(now);
    }
    // Enqueues seq firstSeq to firstSeq + count - 1, so Record(3, 1) adds seq 3 alone. A failed
    // ASSERT ends this helper, not the test that called it.
    void Record(int64_t firstSeq, int64_t count) {
        for (int64_t seq = firstSeq; seq < firstSeq + count; ++seq)
            ASSERT_TRUE(queue_->TryEnqueue(SeqSdkEvent(seq)));
    }
    // Completes the posts under way and lets the worker handle the results at the current time.
    void Answer(const HttpPostResult& result) {
        client_->CompleteAll(result);
        worker_->RunOnce(now_);
    }
    // (seq, attempt count) of the stored rows, oldest first.
    std::vector<std::pair<std::string, int32_t>> StoredRows() {
        // Opens the file a second time beside the worker, so it sees committed rows only.
        SQLiteStore reader;
        reader.Open(DatabasePath());
        std::vector<std::pair<std::string, int32_t>> rows;
        for (const SQLiteEventRow& row : reader.ReadOldestEvents(10'000))
            rows.emplace_back(row.EventId, row.AttemptCount);
        return rows;
    }
    size_t EventsPosted(size_t post) const { return client_->PostAt(post).payload->Events.size(); }

    // Members are destroyed from the bottom up, so the worker goes before the folder and before
    // the members that its callbacks use.
    engine::testing::ScratchFolder folder_;
    std::shared_ptr<BoundedEventBuffer> queue_ = std::make_shared<BoundedEventBuffer>();
    std::string apiKey_ = kPipelineApiKey;
    double unitRandom_ = 0.5;  // a jitter of exactly 1
    std::vector<std::string> countries_;
    ScriptedEventHttpClient* client_ = nullptr;
    std::unique_ptr<EventPipelineWorker> worker_;
    milliseconds now_{0};
};

TEST_F(EventPipelineWorkerTest, PersistsEverySecondAndUploadsEveryTenFromTheReading) {
    Record(1, 2);
    At(milliseconds(999));
    EXPECT_EQ(queue_->Count(), 2);
    // The reading at 1,500 puts the next cycle at 2,500. Counted from the deadline at 1,000 it
    // would be 2,000, and the step at 2,499 would already empty the queue.
    At(milliseconds(1'500));
    EXPECT_EQ(queue_->Count(), 0);
    EXPECT_EQ(StoredRows().size(), 2u);

    Record(3, 1);
    At(milliseconds(2'499));
    EXPECT_EQ(queue_->Count(), 1) << "the next cycle is a second after the reading, not after the deadline";
    At(milliseconds(2'500));
    EXPECT_EQ(queue_->Count(), 0);

    At(milliseconds(9'999));
    EXPECT_EQ(client_->PostCount(), 0u);
    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 1u);
    EXPECT_EQ(EventsPosted(0), 3u);
    EXPECT_EQ(worker_->InFlightCount(), 1);

    Record(4, 1);
    // The tick at 20,000 is used up although nothing is sent: the answer comes at the same time,
    // yet the next wave waits for 30,000.
    At(milliseconds(20'000));
    EXPECT_EQ(client_->PostCount(), 1u) << "no wave while a request is in flight";
    Answer(HttpPostResult::Response(204, std::nullopt));
    EXPECT_EQ(worker_->InFlightCount(), 0);
    At(milliseconds(29'999));
    EXPECT_EQ(client_->PostCount(), 1u);
    At(milliseconds(30'000));
    ASSERT_EQ(client_->PostCount(), 2u);
    EXPECT_EQ(EventsPosted(1), 1u);
    EXPECT_EQ(client_->PostAt(1).apiKey, kPipelineApiKey);
}

// Rows are prepared in the store first: each event is its own batch.
TEST_F(EventPipelineWorkerTest, AWaveSplitsItsFourSlotsBetweenRetriesAndNewRows) {
    struct Case {
        const char* name;
        int unattempted;
        std::vector<int> retryTiers;  // one row per entry
        size_t retriesSent;
        size_t unattemptedSent;
    };
    // With both kinds waiting, each gets two of the four slots, and a kind with fewer rows leaves
    // its slots empty: one retry and five new rows send 1 + 2 = 3 posts. A kind that waits alone
    // may fill all four.
    const Case cases[] = {
        {"only new rows", 6, {}, 0, 4},
        {"tiers 1 and 3 only: tier 1", 0, {1, 1, 1, 1, 1, 3}, 4, 0},
        {"both kinds: two each", 5, {2, 2, 2}, 2, 2},
        {"an empty slot is not given away", 5, {1}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The worker must let go of the database before its files are removed. The -wal and -shm
        // files go too, as SQLite would otherwise find a leftover log beside the next database of
        // that name.
        worker_.reset();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(DatabasePath().string() + suffix);
        {
            SQLiteStore store;
            store.Open(DatabasePath());
            int64_t number = 1000;
            for (int tier : c.retryTiers) {
                ASSERT_TRUE(
                    store.TryInsertEvents(std::vector{SizedSdkEvent(++number, 100)}, 0, 1'000'000, false));
                // Each payload built moves a row from tier n to n + 1, so tier 3 takes calls with
                // 0, 1 and 2. Retries go newest first, which keeps the climb on the row just
                // inserted when older rows share its tier.
                for (int attempt = 0; attempt < tier; ++attempt)
                    ASSERT_NE(store.BuildRetryPayload(attempt, 1), nullptr);
            }
            // New rows go in last: they sit at tier 0, where the calls above could pick them up.
            for (int i = 0; i < c.unattempted; ++i)
                ASSERT_TRUE(store.TryInsertEvents(std::vector{SizedSdkEvent(i, 100)}, 0, 1'000'000, false));
        }
        EventPipelineOptions options;
        // Smaller than any event. An event over the limit still goes out alone, so the posts can
        // be counted as rows.
        options.MaxPayloadBytes = 1;
        MakeWorker(options);
        At(milliseconds(10'000));
        size_t retries = 0;
        size_t fresh = 0;
        for (size_t i = 0; i < client_->PostCount(); ++i) {
            // Retry rows are numbered from 1001 and new ones from 0. The ids are compared as
            // strings, which needs sample ids that sort in number order.
            const auto& id = client_->PostAt(i).payload->Events.at(0)->Id();
            (id >= SizedSdkEvent(1000, 100)->Id() ? retries : fresh) += 1;
        }
        EXPECT_EQ(retries, c.retriesSent);
        EXPECT_EQ(fresh, c.unattemptedSent);
        // 1006 is the sixth retry row, which only the second case has: its one row of tier 3,
        // passed over while rows of tier 1 wait.
        if (c.retryTiers.size() > 1) {
            for (size_t i = 0; i < client_->PostCount(); ++i)
                EXPECT_NE(client_->PostAt(i).payload->Events.at(0)->Id(), SizedSdkEvent(1006, 100)->Id())
                    << "the lowest tier goes first";
        }
    }
}

struct UploadResultCase {
    const char* name;
    HttpPostResult result;
    bool kept;
    bool backsOff;  // no wave at the next tick
};

void PrintTo(const UploadResultCase& c, std::ostream* out) {
    *out << c.name;
}

class EventPipelineResultTest : public EventPipelineWorkerTest,
                                public ::testing::WithParamInterface<UploadResultCase> {};

TEST_P(EventPipelineResultTest, TheResultDecidesTheRowsAndTheNextWave) {
    const UploadResultCase& c = GetParam();
    // A factor of 0.8 + 0.4 * 0.999 = 1.1996 turns 10 s into 11.996 s, so the back-off that starts
    // at 10,000 ends at 21,996, between the steps at 20,000 and 21,999.
    unitRandom_ = 0.999;  // jitter just under 1.2: the first back-off ends at just under 12 s
    engine::LogCapture log;
    Record(1, 2);
    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 1u);
    Answer(c.result);
    const auto rows = StoredRows();
    if (c.kept) {
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].second, 1);
    } else {
        EXPECT_TRUE(rows.empty());
    }
    // Timeout and NoResponse carry no status, so HasResponse() has to be asked first.
    if (c.result.HasResponse() && c.result.StatusCode() == 400) {
        EXPECT_TRUE(log.Contains("status 400"));
    }

    Record(3, 1);
    At(milliseconds(20'000));
    EXPECT_EQ(client_->PostCount(), c.backsOff ? 1u : 2u);
    if (!c.backsOff) return;
    At(milliseconds(21'999));
    ASSERT_EQ(client_->PostCount(), 3u) << "the back-off ends before the second tick";
    // Retry slots go first: the kept rows as tier 1, newest first; then the new row.
    EXPECT_EQ(EventsPosted(1), 2u);
    EXPECT_EQ(client_->PostAt(1).payload->Events.at(0)->Id(), SeqSdkEvent(2)->Id());
    EXPECT_EQ(client_->PostAt(2).payload->Events.at(0)->Id(), SeqSdkEvent(3)->Id());
}

// Only 200 and 400 clear the rows here; the rest, a 302 included, keep them and back off. The
// names become part of the test names, where GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(
    Results, EventPipelineResultTest,
    ::testing::Values(
        UploadResultCase{"Delivered", HttpPostResult::Response(200, "OK"), false, false},
        UploadResultCase{"ServiceUnavailable", HttpPostResult::Response(503, std::nullopt), true, true},
        UploadResultCase{"BadRequest", HttpPostResult::Response(400, std::nullopt), false, false},
        UploadResultCase{"RequestTimeout", HttpPostResult::Response(408, std::nullopt), true, true},
        UploadResultCase{"TooManyRequests", HttpPostResult::Response(429, std::nullopt), true, true},
        UploadResultCase{"Redirect", HttpPostResult::Response(302, std::nullopt), true, true},
        UploadResultCase{"Timeout", HttpPostResult::Timeout(), true, true},
        UploadResultCase{"NoResponse", HttpPostResult::NoResponse(), true, true}),
    [](const ::testing::TestParamInfo<UploadResultCase>& param) { return std::string(param.param.name); });

// Six one-event batches meet four slots, so four posts are refused and two rows are not yet tried.
// A refusal stops the waves but deletes nothing.
TEST_F(EventPipelineWorkerTest, ARefusedKeyPausesUploadsUntilAStartWithAnotherKey) {
    engine::LogCapture log;
    EventPipelineOptions options;
    options.MaxPayloadBytes = 1;
    MakeWorker(options);
    Record(1, 6);
    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 4u);
    Answer(HttpPostResult::Response(401, std::nullopt));
    At(milliseconds(20'000));
    At(milliseconds(30'000));
    EXPECT_EQ(client_->PostCount(), 4u);
    EXPECT_EQ(StoredRows().size(), 6u) << "rows stay, and persistence goes on";

    // This grants one batch, not a whole wave, so a key that is still refused costs a single post;
    // the 403 below puts the pause back.
    worker_->ReviewUploadPause();  // a start with the same key
    At(milliseconds(40'000));
    ASSERT_EQ(client_->PostCount(), 5u) << "one batch tries the same key";
    Answer(HttpPostResult::Response(403, std::nullopt));
    At(milliseconds(50'000));
    EXPECT_EQ(client_->PostCount(), 5u);

    apiKey_ = "key-rotated";
    worker_->ReviewUploadPause();
    // A different key lifts the pause in full: the wave has four posts again, 5 + 4 = 9, and their
    // delivery leaves 6 - 4 = 2 rows.
    At(milliseconds(60'000));
    ASSERT_EQ(client_->PostCount(), 9u);
    EXPECT_EQ(client_->PostAt(8).apiKey, "key-rotated");
    Answer(HttpPostResult::Response(200, std::nullopt));
    EXPECT_EQ(StoredRows().size(), 2u);

    // Five refusals, four at once and one later, give one error line, since they concern the same
    // key.
    size_t errors = 0;
    for (const engine::LogLine& line : log.Lines()) {
        errors += line.level == engine::LogLevel::Error ? 1 : 0;
        EXPECT_EQ(line.text.find(kPipelineApiKey), std::string::npos) << "the key is never logged";
    }
    EXPECT_EQ(errors, 1u);
}

// A new worker on the same folder stands for the next process.
TEST_F(EventPipelineWorkerTest, ARefusedKeyStaysPausedAcrossARestart) {
    EventPipelineOptions options;
    options.MaxPayloadBytes = 1;
    MakeWorker(options);
    Record(1, 6);
    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 4u);
    Answer(HttpPostResult::Response(403, std::nullopt));

    // Plays a new process: a fresh worker and client on the old folder, stepped from 0 to the
    // first wave. Without started nothing calls ReviewUploadPause, and a recorded pause stays in
    // force.
    auto restart = [&](std::string key, bool started) {
        apiKey_ = std::move(key);
        MakeWorker(options);
        if (started) worker_->ReviewUploadPause();
        At(milliseconds(10'000));
    };
    restart(kPipelineApiKey, false);
    EXPECT_EQ(client_->PostCount(), 0u) << "still paused without a start";
    restart(kPipelineApiKey, true);
    ASSERT_EQ(client_->PostCount(), 1u) << "one batch tries the refused key";
    Answer(HttpPostResult::Response(401, std::nullopt));
    At(milliseconds(20'000));
    EXPECT_EQ(client_->PostCount(), 1u);

    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content.find(kPipelineApiKey), std::string::npos) << entry.path() << " holds the key";
    }

    restart("key-rotated", true);
    EXPECT_EQ(client_->PostCount(), 4u) << "another key lifts the pause";
    Answer(HttpPostResult::Response(200, std::nullopt));
    restart(kPipelineApiKey, false);
    // Two rows are left, one at tier 1 and one at tier 2 after its extra try. A wave takes its
    // retries from the lowest tier alone, hence one post.
    EXPECT_EQ(client_->PostCount(), 1u) << "a lifted pause stays lifted";
}

TEST_F(EventPipelineWorkerTest, AnUnreadablePauseRecordIsLoggedAndIgnored) {
    // The temporary stream closes at the end of the statement, so the record is complete before
    // MakeWorker. The worker from SetUp was built before the record existed, so a new one is
    // needed to read it.
    std::ofstream(DatabasePath().string() + ".refused-key") << "not a digest";
    engine::LogCapture log;
    MakeWorker({});
    Record(1, 1);
    At(milliseconds(10'000));
    EXPECT_EQ(client_->PostCount(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "upload pause record"));
}

// A 413 keeps a batch that can be split and sends its halves at the next tick, with no back-off.
// An event that is already alone cannot be split further and is dropped with a warning.
TEST_F(EventPipelineWorkerTest, TooLargeHalvesTheBatchesAndDropsALoneEvent) {
    queue_->TryEnqueue(SizedSdkEvent(1, 1'000));
    queue_->TryEnqueue(SizedSdkEvent(2, 1'000));
    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 1u);
    Answer(HttpPostResult::Response(413, std::nullopt));
    At(milliseconds(20'000));
    ASSERT_EQ(client_->PostCount(), 3u) << "two half batches";
    EXPECT_EQ(EventsPosted(1), 1u);
    EXPECT_EQ(EventsPosted(2), 1u);
    Answer(HttpPostResult::Response(200, std::nullopt));
    EXPECT_TRUE(StoredRows().empty());

    engine::LogCapture log;
    queue_->TryEnqueue(SizedSdkEvent(3, 1'000));
    At(milliseconds(30'000));
    ASSERT_EQ(client_->PostCount(), 4u);
    Answer(HttpPostResult::Response(413, std::nullopt));
    EXPECT_TRUE(StoredRows().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "too large"));
}

TEST_F(EventPipelineWorkerTest, PersistNowCompletesWithItsOwnCycle) {
    Record(1, 3);
    std::future<bool> persisted = worker_->PersistNowAsync();
    EXPECT_EQ(persisted.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // The request alone writes nothing; a step completes the future. At 10 ms the regular cycle at
    // 1,000 is far off, so the request is what causes this one.
    At(milliseconds(10));
    ASSERT_EQ(persisted.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(persisted.get());
    EXPECT_EQ(StoredRows().size(), 3u);
}

// On its own thread: PersistNowAsync answers without a tick, and Stop persists what is left.
TEST_F(EventPipelineWorkerTest, TheStartedLoopPersistsOnRequestAndOnStop) {
    constexpr auto kLoopBound = std::chrono::seconds(10);
    ASSERT_TRUE(worker_->Start());
    Record(1, 5);
    std::future<bool> persisted = worker_->PersistNowAsync();
    ASSERT_EQ(persisted.wait_for(kLoopBound), std::future_status::ready);
    EXPECT_TRUE(persisted.get());
    // No request follows for these two, so Stop has to write them: 5 + 2 = 7 rows.
    Record(6, 2);
    EXPECT_TRUE(worker_->Stop(std::chrono::steady_clock::now() + kLoopBound));
    EXPECT_EQ(worker_->Completion().wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_FALSE(worker_->Start()) << "an ended loop does not start again";
    EXPECT_EQ(StoredRows().size(), 7u);
    EXPECT_EQ(queue_->Count(), 0);
}

TEST_F(EventPipelineWorkerTest, AStoreThatCannotOpenFailsPersistenceAndUploadsFromMemory) {
    const auto blocked = folder_.Path() / "blocked";
    // A directory stands at the database path, which SQLite cannot open as a file.
    std::filesystem::create_directories(blocked / SQLiteStore::DatabaseFileName);
    EventPipelineOptions options;
    options.MaxPayloadBytes = 120;  // two of the small events
    MakeWorker(options, blocked / SQLiteStore::DatabaseFileName);
    Record(1, 3);
    std::future<bool> persisted = worker_->PersistNowAsync();
    At(milliseconds(10));
    EXPECT_FALSE(persisted.get());

    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 2u) << "memory batches within the byte limit";
    // Added while both batches are out, so a failure has to put seq 1 to 3 back in front of these,
    // in their old order.
    Record(4, 2);
    client_->CompleteAll(HttpPostResult::Timeout());
    At(milliseconds(10'001));
    std::vector<std::string> order;
    for (const auto& event : queue_->Snapshot()) order.push_back(event->Id());
    EXPECT_EQ(order,
              (std::vector<std::string>{SeqSdkEvent(1)->Id(), SeqSdkEvent(2)->Id(), SeqSdkEvent(3)->Id(),
                                        SeqSdkEvent(4)->Id(), SeqSdkEvent(5)->Id()}))
        << "a failed memory batch goes back ahead of newer events";
}

TEST_F(EventPipelineWorkerTest, AGarbageStoreIsQuarantinedOnceAndMemoryDeliversMeanwhile) {
    std::ofstream(DatabasePath()) << std::string(4096, 'a');
    Record(1, 2);
    At(milliseconds(1'000));
    const auto quarantined = folder_.Path() / "tallybin.db.corrupt";
    ASSERT_TRUE(std::filesystem::exists(quarantined));
    EXPECT_EQ(queue_->Count(), 2) << "the events wait in memory";

    // The content differs from the first file, so the first byte in quarantine tells whether this
    // one replaced it.
    std::ofstream(DatabasePath()) << std::string(4096, 'b');
    At(milliseconds(2'000));
    std::ifstream first(quarantined);
    EXPECT_EQ(static_cast<char>(first.get()), 'a') << "a second corruption is not quarantined";
    EXPECT_TRUE(std::filesystem::exists(DatabasePath()));

    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 1u);
    EXPECT_EQ(EventsPosted(0), 2u);
    Answer(HttpPostResult::Response(200, std::nullopt));
    EXPECT_EQ(queue_->Count(), 0);
    EXPECT_EQ(queue_->HeldCount(), 0);
}

TEST_F(EventPipelineWorkerTest, AScaledDownBudgetEvictsOnlyWithNothingInFlight) {
    EventPipelineOptions options;
    // Room for exactly three events, which relies on seq 1 to 4 having JSON of equal length; the
    // fourth needs an eviction.
    options.MaxStoredPayloadBytes = 3 * static_cast<int64_t>(SeqSdkEvent(1)->Json().size());
    MakeWorker(options);
    Record(1, 3);
    At(milliseconds(10'000));
    ASSERT_EQ(worker_->InFlightCount(), 1);
    Record(4, 1);
    At(milliseconds(11'000));
    EXPECT_EQ(queue_->Count(), 1) << "no eviction while a request is in flight";
    EXPECT_EQ(StoredRows().size(), 3u);

    // With the answer in, nothing is in flight, and the cycle at 12,000 may evict: seq 1 goes,
    // while seq 2, 3 and 4 stay.
    Answer(HttpPostResult::Response(503, std::nullopt));
    At(milliseconds(12'000));
    EXPECT_EQ(queue_->Count(), 0);
    const auto rows = StoredRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.front().first, SeqSdkEvent(2)->Id()) << "the oldest row made room";
}

TEST_F(EventPipelineWorkerTest, TheResolvedCountryIsStoredFromAnAnswerThatAskedForIt) {
    // The country "__" marks one not yet known, and a batch with such an event asks the collector
    // to resolve it. Building the event from stored JSON gives the field exactly this value.
    queue_->TryEnqueue(AnalyticsEvent::FromStored("a", R"({"country":"__"})", kPipelineNowMillis));
    At(milliseconds(10'000));
    ASSERT_EQ(client_->PostCount(), 1u);
    EXPECT_TRUE(client_->PostAt(0).resolveCountry);
    Answer(HttpPostResult::Response(200, "COUNTRY:VN"));
    EXPECT_EQ(countries_, std::vector<std::string>{"VN"});

    queue_->TryEnqueue(AnalyticsEvent::FromStored("b", R"({"country":"VN"})", kPipelineNowMillis));
    At(milliseconds(20'000));
    ASSERT_EQ(client_->PostCount(), 2u);
    EXPECT_FALSE(client_->PostAt(1).resolveCountry);
    Answer(HttpPostResult::Response(200, "COUNTRY:GB"));
    EXPECT_EQ(countries_, std::vector<std::string>{"VN"}) << "only an answer that was asked is read";
}

}  // namespace
}  // namespace game
