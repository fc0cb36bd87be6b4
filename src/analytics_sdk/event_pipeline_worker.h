#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "analytics_sdk/bounded_event_buffer.h"
#include "analytics_sdk/event_http_client.h"
#include "analytics_sdk/pipeline_commands.h"
#include "analytics_sdk/sdk_credentials.h"
#include "analytics_sdk/sqlite_store.h"
#include "analytics_sdk/upload_backoff.h"
#include "analytics_sdk/upload_pause.h"
#include "engine/threading/counting_semaphore.h"
#include "engine/threading/lock_free_queue.h"

namespace game {

// Where uploads go. Read for every request, so a new key applies from the next one on.
using EventUploadCredentials = SdkCredentials;

struct EventPipelineOptions {
    std::chrono::milliseconds PersistenceInterval{1'000};
    std::chrono::milliseconds UploadInterval{10'000};
    std::chrono::milliseconds EventRetention{std::chrono::hours(24 * 7)};
    int64_t MaxStoredPayloadBytes = 67'108'864;
    int64_t MaxPayloadBytes = EventPayloadBuilder::MaxPayloadBytes;
    std::chrono::milliseconds FirstBackoff = UploadBackoff::DefaultFirstDelay;
    std::chrono::milliseconds MaxBackoff = UploadBackoff::DefaultMaxDelay;
    // Unix milliseconds for the retention cutoff; the system clock when empty.
    std::function<int64_t()> UnixMillis;
    // A number in [0, 1) for the back-off jitter; a random engine when empty.
    std::function<double()> UnitRandom;
    // The process's pause after a refused key, shared with the start-up batch; the worker's own (its
    // record beside the store) when empty.
    std::shared_ptr<UploadPause> Pause;
};

// Moves events from the memory queue into the local store every second and from there to the collector
// in waves every ten seconds (at most four requests, none while one is in flight), and survives a broken
// store by uploading from memory meanwhile. One thread, the loop, owns the store and all the worker's
// state; finished requests and PersistNowAsync reach it through a lock-free command queue. RunOnce is one
// step of that loop, for a caller that drives the worker itself on its own clock instead of Start.
class EventPipelineWorker {
public:
    static constexpr int MaxInFlightRequests = 4;

    EventPipelineWorker(std::shared_ptr<BoundedEventBuffer> memoryQueue,
                        std::function<EventUploadCredentials()> credentials,
                        std::function<void(std::string_view country)> storeResolvedCountry,
                        std::filesystem::path databasePath, std::unique_ptr<IEventHttpClient> httpClient,
                        EventPipelineOptions options = {});
    // Stops the loop (after one more persistence cycle) and ends the requests under way.
    ~EventPipelineWorker();
    EventPipelineWorker(const EventPipelineWorker&) = delete;
    EventPipelineWorker& operator=(const EventPipelineWorker&) = delete;

    // Starts the loop on its thread; true while a started loop runs. A start also reviews the upload
    // pause (ReviewUploadPause). False when the thread cannot start.
    bool Start();
    // Ready once the loop has ended (at once when none was started).
    std::shared_future<void> Completion() const { return completion_; }
    // Completes after a persistence cycle run for this call: true once the events queued so far are
    // committed to the store, false when the store refused them or failed (they stay in memory).
    std::future<bool> PersistNowAsync();
    // For the tracker's shutdown: persists and starts an upload wave now (when none is in flight); ready
    // once that wave's requests have come back, at once when it started none.
    std::future<void> UploadNowAsync();
    // Ends the requests under way; they come back without an answer. The loop goes on.
    void Dispose();
    int InFlightCount() const { return inFlightCount_.load(std::memory_order_acquire); }
    // For the tracker's shutdown: ends the loop after one more persistence cycle; false when the loop had
    // not ended by the deadline.
    bool Stop(std::chrono::steady_clock::time_point deadline);
    // A start's review of the upload pause, also of one a former process left: another key lifts it, the
    // same key lets one batch try. Start calls it; a caller that drives RunOnce calls it itself.
    void ReviewUploadPause();

    // One step of the loop at `now` (time since the first step): handles the queued commands, then runs
    // the persistence cycle and the upload wave whose times have come. Never throws.
    void RunOnce(std::chrono::milliseconds now);
    // When the loop next has work without a command: the earlier of the two deadlines.
    std::chrono::milliseconds NextDeadline() const;

private:
    void Loop(std::stop_token stop);
    void HandleCommands(std::chrono::milliseconds now);
    void HandleUploadCompleted(const UploadCompletedCommand& command, std::chrono::milliseconds now);
    void KeepForRetry(const UploadBatch& batch);
    void SettleDelivered(const UploadBatch& batch);
    void BackOff(const UploadBatch& batch, std::chrono::milliseconds now);

    bool RunPersistenceCycle();
    void RunUploadWave();
    // Starts up to `slots` batches from the store: retries of the lowest tier first, then unattempted rows.
    int StartStoreBatches(int slots);
    void RunMemoryWave(int slots);
    void StartRequest(UploadSource source, EventPayloadBatchPtr payload);
    void PostCompleted(UploadBatch batch, const HttpPostResult& result);

    bool EnsureStoreOpen();
    void HandleStoreFailure(const std::exception& error);
    int64_t RetentionCutoffMillis() const;

    std::shared_ptr<BoundedEventBuffer> memoryQueue_;
    std::function<EventUploadCredentials()> credentials_;
    std::function<void(std::string_view)> storeResolvedCountry_;
    std::filesystem::path databasePath_;
    EventPipelineOptions options_;
    SQLiteStore sqliteStore_;
    engine::LockFreeQueue<WorkerCommand> commands_;
    engine::CountingSemaphore commandSignal_{0, 1};
    std::atomic<int> inFlightCount_{0};
    std::shared_ptr<UploadPause> uploadPause_;

    // Loop state.
    bool deadlinesSet_ = false;
    std::chrono::milliseconds persistenceDeadline_{0};
    std::chrono::milliseconds uploadDeadline_{0};
    bool corruptionRecoveryAttempted_ = false;
    // UploadNowAsync callers waiting for the requests in flight.
    std::vector<std::promise<void>> uploadWaiters_;
    int64_t batchByteLimit_;
    UploadBackoff backoff_;
    uint64_t wave_ = 0;
    uint64_t backedOffWave_ = 0;

    std::shared_future<void> completion_;
    std::promise<void> completionPromise_;
    // Its threads call back into the command queue: disposed before the queue goes.
    std::unique_ptr<IEventHttpClient> httpClient_;
    // Last: joined before the members the loop uses go.
    std::jthread loop_;
};

}  // namespace game
