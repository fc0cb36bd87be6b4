/*
 * Measures three costs of the analytics pipeline: building and queuing an event, recording one
 * through the tracker, and inserting batches into the SQLite store. The tracker and the store are
 * each interleaved with a bare version of the same work, and a ratio is reported. Those two work
 * in a temporary folder named after the process id, which is emptied before use and deleted at the
 * end. The percentile counters come from samples taken with a steady clock inside the loop,
 * separate from the library's own timing.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analytics_sdk/analytics_event.h"
#include "analytics_sdk/bounded_event_buffer.h"
#include "analytics_sdk/sdk_main_thread_guard.h"
#include "analytics_sdk/sdk_state_snapshot.h"
#include "analytics_sdk/sqlite_store.h"
#include "analytics_sdk/tallybin_tracker.h"
#include "engine/platform/persistent_files.h"
#include "engine/sqlite/sqlite_database.h"
#include "percentile.h"

namespace {

using PipelineClock = std::chrono::steady_clock;

double PipelineMicroseconds(PipelineClock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

// Callers build this map once before their loop, so filling it is not part of a sample.
game::AnalyticsPropertyMap EightCanonicalProperties() {
    game::AnalyticsPropertyMap properties;
    properties.Set("level", int64_t{57});
    properties.Set("stage", int64_t{12});
    properties.Set("hero", std::string("knight"));
    properties.Set("mode", std::string("endless"));
    properties.Set("won", true);
    properties.Set("duration_s", 183.5);
    properties.Set("coins", int64_t{12'450});
    properties.Set("booster", std::string("magnet"));
    return properties;
}

// The game thread's cost of one event: the record built from canonical properties, then queued.
void BM_EventEnqueuePath(benchmark::State& state) {
    const game::AnalyticsPropertyMap properties = EightCanonicalProperties();
    const game::SdkStateSnapshot snapshot = game::SdkStateSnapshot::Fresh(1'700'000'000'000);
    game::BoundedEventBuffer queue;
    std::vector<double> samples;
    std::vector<double> enqueueSamples;
    // Matches the fixed iteration count. The push_back calls fall outside the samples but inside
    // the library's own timing, which a regrowing vector would disturb.
    samples.reserve(200'000);
    enqueueSamples.reserve(200'000);
    for (auto _ : state) {
        const auto start = PipelineClock::now();
        auto event = game::AnalyticsEvent::TryCreateNormalFromCanonicalProperties(
            "run_end", properties, &snapshot, nullptr, 1'700'000'000'000, 0);
        // This middle stamp splits the sample: start to end is the whole path, built to end the
        // enqueue alone.
        const auto built = PipelineClock::now();
        const bool queued = queue.TryEnqueue(std::move(event));
        const auto end = PipelineClock::now();
        samples.push_back(PipelineMicroseconds(end - start));
        enqueueSamples.push_back(PipelineMicroseconds(end - built));
        benchmark::DoNotOptimize(queued);
        // Emptying the queue at 5,000 keeps later samples from being taken on an ever longer
        // queue. It happens after the end stamp and with the timer paused, so neither timing
        // includes it.
        if (queue.Count() >= 5'000) {
            state.PauseTiming();
            queue.Take(queue.Count());
            state.ResumeTiming();
        }
    }
    state.counters["median_us"] = bench::Percentile(samples, 0.5);
    state.counters["p99_us"] = bench::Percentile(samples, 0.99);
    state.counters["enqueue_median_us"] = bench::Percentile(enqueueSamples, 0.5);
    state.counters["enqueue_p99_us"] = bench::Percentile(enqueueSamples, 0.99);
}
BENCHMARK(BM_EventEnqueuePath)->Iterations(200'000)->Unit(benchmark::kMicrosecond);

// The same eight keys and values as EightCanonicalProperties, with whole numbers as int32_t. The
// tracker is given this map and the baseline the canonical one, so a value changed in one must
// change in the other or the ratio compares different events.
game::PropertyMap EightGameProperties() {
    return {{"level", int32_t{57}},     {"stage", int32_t{12}}, {"hero", "knight"},
            {"mode", "endless"},        {"won", true},          {"duration_s", 183.5},
            {"coins", int32_t{12'450}}, {"booster", "magnet"}};
}

// TallybinTracker::Record of eight properties on the main thread with the pipeline and the start-up batch
// running (against a port where nothing listens), interleaved with the bare enqueue path above as the
// baseline.
void BM_TrackerRecordWithPipeline(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("ostiv_tracker_bench_{}", ::getpid());
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The old root is kept for the teardown. The new one is set before Init, so that whatever the
    // tracker opens under the root lands in the temporary folder.
    const auto previousRoot = engine::PersistentFiles::Root();
    engine::PersistentFiles::SetRoot(folder);
    game::SdkMainThreadGuard::CaptureCurrentThread();
    // The runtime state has to be installed before Init and before its event queue is fetched
    // below.
    game::TallybinTracker::InstallRuntimeState(std::make_unique<game::SdkRuntimeState>());
    game::TallybinTracker::Init("http://127.0.0.1:1/c", "bench-key");
    // Holding the tracker's own queue lets the loop drain it, and the shared pointer keeps the
    // buffer alive after the runtime state is removed.
    const std::shared_ptr<game::BoundedEventBuffer> queue =
        game::TallybinTracker::RuntimeState().EventQueue();
    const game::PropertyMap properties = EightGameProperties();
    const game::AnalyticsPropertyMap canonical = EightCanonicalProperties();
    const game::SdkStateSnapshot snapshot = game::SdkStateSnapshot::Fresh(1'700'000'000'000);
    game::BoundedEventBuffer bareQueue;
    std::vector<double> recordSamples;
    std::vector<double> bareSamples;
    recordSamples.reserve(100'000);
    bareSamples.reserve(100'000);
    for (auto _ : state) {
        const auto start = PipelineClock::now();
        game::TallybinTracker::Record("run_end", properties);
        // One stamp ends the tracker's span and starts the baseline's, which covers building the
        // event as well as queuing it.
        const auto between = PipelineClock::now();
        bareQueue.TryEnqueue(game::AnalyticsEvent::TryCreateNormalFromCanonicalProperties(
            "run_end", canonical, &snapshot, nullptr, 1'700'000'000'000, 0));
        const auto end = PipelineClock::now();
        recordSamples.push_back(PipelineMicroseconds(between - start));
        bareSamples.push_back(PipelineMicroseconds(end - between));
        if (queue && queue->Count() >= 5'000) {
            state.PauseTiming();
            queue->Take(queue->Count());
            bareQueue.Take(bareQueue.Count());
            state.ResumeTiming();
        }
    }
    // The order matters: the tracker is shut down with a deadline, its state is dropped, the root
    // is restored, and the folder is deleted last, once the pipeline using it has been told to
    // stop.
    game::TallybinTracker::Shutdown(PipelineClock::now() + game::TallybinTracker::QuitShutdownBound);
    game::TallybinTracker::InstallRuntimeState(nullptr);
    engine::PersistentFiles::SetRoot(previousRoot);
    std::filesystem::remove_all(folder);
    state.counters["record_median_us"] = bench::Percentile(recordSamples, 0.5);
    state.counters["record_p99_us"] = bench::Percentile(recordSamples, 0.99);
    state.counters["baseline_median_us"] = bench::Percentile(bareSamples, 0.5);
    state.counters["baseline_p99_us"] = bench::Percentile(bareSamples, 0.99);
    // Percentiles are divided by each other, not taken over per-event ratios: a median of 6 us
    // against 2 us gives 3, and above 1 means the tracker costs more.
    state.counters["ratio_median"] =
        bench::Percentile(recordSamples, 0.5) / bench::Percentile(bareSamples, 0.5);
    state.counters["ratio_p99"] =
        bench::Percentile(recordSamples, 0.99) / bench::Percentile(bareSamples, 0.99);
}
BENCHMARK(BM_TrackerRecordWithPipeline)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

constexpr int kInsertBatch = 500;

std::vector<game::AnalyticsEventPtr> InsertBatch(int64_t batch) {
    std::vector<game::AnalyticsEventPtr> events;
    for (int i = 0; i < kInsertBatch; ++i) {
        // Batch 2, event 7 becomes 0000000000000002 followed by 0000000000000007. Ids must differ
        // across a run because the bare table has a unique index on them.
        const std::string id = fmt::format("{:016d}{:016d}", batch, i);
        std::string json = fmt::format(R"({{"event_id":"{}","event_name":"run_end","p":")", id);
        // Pads the payload to exactly 600 bytes: the text so far is 75 bytes, 523 fill characters
        // make 598, and the closing quote and brace add two. The text before the padding must not
        // exceed 598 bytes, or the unsigned subtraction wraps.
        json.append(600 - json.size() - 2, 'x');
        json += "\"}";
        events.push_back(game::AnalyticsEvent::FromStored(id, json, 1'700'000'000'000));
    }
    return events;
}

// The bare loop: the same table and file settings, prepared inserts in one transaction.
class BareEventInserts {
public:
    explicit BareEventInserts(const std::filesystem::path& path)
        : database_(engine::SqliteDatabase::OpenReadWrite(path)) {
        engine::SqliteStatement journal = database_.Prepare("PRAGMA journal_mode=WAL");
        journal.Run();
        // In WAL mode, FULL makes SQLite sync the log at each commit, so a batch pays for one
        // sync. Relaxing it here would tilt the comparison toward the bare side.
        database_.Execute("PRAGMA synchronous=FULL");
        database_.Execute(
            "CREATE TABLE IF NOT EXISTS tallybin_events (sequence INTEGER PRIMARY KEY AUTOINCREMENT NOT "
            "NULL, "
            "event_id TEXT, payload TEXT, attempt_count INTEGER, created_at_ms INTEGER, payload_bytes "
            "INTEGER)");
        // The indexes are part of the cost, since each inserted row updates all three.
        database_.Execute("CREATE UNIQUE INDEX IF NOT EXISTS bare_event_id ON tallybin_events(event_id)");
        database_.Execute("CREATE INDEX IF NOT EXISTS bare_created ON tallybin_events(created_at_ms)");
        database_.Execute(
            "CREATE INDEX IF NOT EXISTS bare_attempt ON tallybin_events(attempt_count, sequence DESC)");
        // Prepared last, because the statement names a table that must exist by then.
        insert_ = database_.Prepare(
            "INSERT INTO tallybin_events (event_id, payload, attempt_count, created_at_ms, payload_bytes) "
            "VALUES (?, ?, 0, ?, ?)");
    }
    // All rows of a batch share one transaction, so the commit is spread over 500 inserts. The one
    // prepared statement is bound again for each event, with parameters numbered from 1; the
    // attempt count is a literal 0 in the SQL.
    void Insert(const std::vector<game::AnalyticsEventPtr>& events) {
        engine::SqliteTransaction transaction(database_);
        for (const auto& event : events) {
            insert_.Bind(1, event->Id());
            insert_.Bind(2, event->Json());
            insert_.Bind(3, event->CreatedAtMillis());
            insert_.Bind(4, static_cast<int64_t>(event->Json().size()));
            insert_.Run();
        }
        transaction.Commit();
    }

private:
    // Declared before insert_, so the statement is destroyed while its database still exists.
    engine::SqliteDatabase database_;
    engine::SqliteStatement insert_;
};

// Batches of 500 events of 600 bytes through the store against the bare loop, interleaved on one disk.
void BM_StoreInsertAgainstBareLoop(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("ostiv_pipeline_bench_{}", ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The enclosing block ends the lifetime of both databases before the folder is deleted.
        BareEventInserts bare(folder / "bare.db");
        game::SQLiteStore store;
        store.Open(folder / game::SQLiteStore::DatabaseFileName);
        std::vector<double> bareSeconds;
        std::vector<double> storeSeconds;
        int64_t batch = 0;
        for (auto _ : state) {
            // Built before the first stamp, so making the events is not timed. Both sides insert
            // the same batch, and the rising number gives every batch new ids.
            const auto events = InsertBatch(++batch);
            const auto start = PipelineClock::now();
            bare.Insert(events);
            const auto between = PipelineClock::now();
            if (!store.TryInsertEvents(events, 0, 67'108'864, true))
                state.SkipWithError("the store refused a batch");
            const auto end = PipelineClock::now();
            bareSeconds.push_back(std::chrono::duration<double>(between - start).count());
            storeSeconds.push_back(std::chrono::duration<double>(end - between).count());
        }
        // Rows per second from the median batch time: 500 rows in 0.01 s give 50,000.
        const double bareRows = kInsertBatch / bench::Percentile(bareSeconds, 0.5);
        const double storeRows = kInsertBatch / bench::Percentile(storeSeconds, 0.5);
        state.counters["bare_rows_per_s"] = bareRows;
        state.counters["store_rows_per_s"] = storeRows;
        // A ratio of throughputs, so here above 1 means the store is faster than the bare loop,
        // the reverse of the tracker's time ratio.
        state.counters["ratio_median"] = storeRows / bareRows;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreInsertAgainstBareLoop)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
