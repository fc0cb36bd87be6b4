// Index:
//   Construction, start and stop
//   The loop and its commands
//   Finished requests
//   Persistence cycle
//   Upload waves
//   Store failures
#include "analytics_sdk/event_pipeline_worker.h"

#include <algorithm>
#include <random>
#include <vector>

#include "analytics_sdk/country_response_parser.h"
#include "analytics_sdk/upload_outcome.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// Gives completion_ a finished state while no loop runs, so that waiting on it returns at once.
std::shared_future<void> CompletedPipelineLoop() {
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

std::vector<std::string> EventIdsOf(const EventPayloadBatch& batch) {
    std::vector<std::string> ids;
    ids.reserve(batch.Events.size());
    for (const AnalyticsEventPtr& event : batch.Events) ids.push_back(event->Id());
    return ids;
}

}  // namespace

// ---- Construction, start and stop ----

EventPipelineWorker::EventPipelineWorker(std::shared_ptr<BoundedEventBuffer> memoryQueue,
                                         std::function<EventUploadCredentials()> credentials,
                                         std::function<void(std::string_view)> storeResolvedCountry,
                                         std::filesystem::path databasePath,
                                         std::unique_ptr<IEventHttpClient> httpClient,
                                         EventPipelineOptions options)
    : memoryQueue_(std::move(memoryQueue)),
      credentials_(std::move(credentials)),
      storeResolvedCountry_(std::move(storeResolvedCountry)),
      databasePath_(std::move(databasePath)),
      options_(std::move(options)),
      uploadPause_(options_.Pause ? options_.Pause
                                  : std::make_shared<UploadPause>(UploadPause::RecordPathFor(databasePath_))),
      batchByteLimit_(options_.MaxPayloadBytes),
      backoff_(options_.FirstBackoff, options_.MaxBackoff),
      completion_(CompletedPipelineLoop()),
      httpClient_(std::move(httpClient)) {
    // Wall-clock time, used for the retention cutoff only. The current device clock is looked up
    // on every call, so one installed later is followed.
    if (!options_.UnixMillis) {
        options_.UnixMillis = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       engine::DeviceClock::Current()->UtcNow().time_since_epoch())
                .count();
        };
    }
    // The lambda is mutable because the generator's state must carry over from call to call.
    // Values lie from 0 up to, but not including, 1.
    if (!options_.UnitRandom) {
        options_.UnitRandom = [engine = std::minstd_rand(std::random_device{}())]() mutable {
            return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
        };
    }
}

EventPipelineWorker::~EventPipelineWorker() {
    // The order matters. The loop is joined first because it may still start requests, then the
    // client is closed, whose completions still push into commands_, and only then is the queue
    // drained.
    if (loop_.joinable()) {
        loop_.request_stop();
        commandSignal_.Release();
        loop_.join();
    }
    if (httpClient_) httpClient_->Dispose();
    // Whoever still waits for a persistence learns that it did not happen.
    while (std::optional<WorkerCommand> command = commands_.TryPop()) {
        if (auto* persist = std::get_if<PersistNowCommand>(&*command)) persist->Completion.set_value(false);
    }
}

bool EventPipelineWorker::Start() {
    // A finished loop stays joinable until it is joined, so after Stop this returns false and no
    // second loop starts. While the loop runs, a repeated Start just returns true.
    if (loop_.joinable()) return completion_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    ReviewUploadPause();
    try {
        // Set up before the thread starts, since the loop fulfils this promise as its last step.
        completionPromise_ = std::promise<void>();
        completion_ = completionPromise_.get_future().share();
        loop_ = std::jthread([this](std::stop_token stop) { Loop(stop); });
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not start its pipeline: {}", error.what());
        // No loop will fulfil the new promise, so a finished one takes its place.
        completion_ = CompletedPipelineLoop();
        Dispose();
        return false;
    }
}

std::future<bool> EventPipelineWorker::PersistNowAsync() {
    PersistNowCommand command;
    // Taken before the push, which moves the promise away. The signal follows the push, so the
    // woken loop finds the command.
    std::future<bool> completed = command.Completion.get_future();
    commands_.Push(std::move(command));
    commandSignal_.Release();
    return completed;
}

// The future becomes ready when no request is in flight any more, whether the uploads succeeded or
// not. It does not mean that the store or the queue is empty.
std::future<void> EventPipelineWorker::UploadNowAsync() {
    UploadNowCommand command;
    std::future<void> completed = command.Completion.get_future();
    commands_.Push(std::move(command));
    commandSignal_.Release();
    return completed;
}

void EventPipelineWorker::ReviewUploadPause() {
    uploadPause_->ReviewAtStart(credentials_().ApiKey);
}

void EventPipelineWorker::Dispose() {
    try {
        // Closes the HTTP client only. The loop goes on, and its later posts complete with no
        // answer.
        if (httpClient_) httpClient_->Dispose();
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin's HTTP client failed to close: {}", error.what());
    }
}

// Asks the loop to end and waits for it until the deadline; false means it is still finishing, and
// the destructor joins it. Requests under way are not waited for, because the loop's last
// persistence cycle also offers their memory events to the store.
bool EventPipelineWorker::Stop(std::chrono::steady_clock::time_point deadline) {
    if (!loop_.joinable()) return true;
    loop_.request_stop();
    commandSignal_.Release();
    return completion_.wait_until(deadline) == std::future_status::ready;
}

// ---- The loop and its commands ----

void EventPipelineWorker::Loop(std::stop_token stop) {
    // The loop's schedule is real time: it sleeps on a semaphore until a real deadline.
    const auto origin = engine::RealDeviceClock::SystemMonotonicNow();
    auto elapsed = [origin] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            engine::RealDeviceClock::SystemMonotonicNow() - origin);
    };
    while (!stop.stop_requested()) {
        RunOnce(elapsed());
        // Sleeps until the nearer deadline or a signal, whichever comes first. One pass drains all
        // commands, so signals left over only cause passes that find nothing to do.
        commandSignal_.TryAcquireUntil(origin + NextDeadline());
    }
    // What was recorded until now reaches the store, and every waiting PersistNowAsync is answered.
    HandleCommands(elapsed());
    try {
        RunPersistenceCycle();
        if (sqliteStore_.IsOpen()) sqliteStore_.Close();
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not persist its events at shutdown: {}", error.what());
    }
    // Stands outside the try, so a failed last persistence still ends the wait in Stop.
    completionPromise_.set_value();
}

std::chrono::milliseconds EventPipelineWorker::NextDeadline() const {
    return std::min(persistenceDeadline_, uploadDeadline_);
}

void EventPipelineWorker::RunOnce(std::chrono::milliseconds now) {
    // Intervals count from the first reading: at 5 ms with an interval of 1,000 ms the first step
    // is due at 1,005, not at once.
    if (!deadlinesSet_) {
        deadlinesSet_ = true;
        persistenceDeadline_ = now + options_.PersistenceInterval;
        uploadDeadline_ = now + options_.UploadInterval;
    }
    HandleCommands(now);
    try {
        // Deadlines follow the reading, not the last deadline: a slow step never causes a burst.
        if (now >= persistenceDeadline_) {
            // Moved on before the step runs. If the step throws, the next try waits a full
            // interval instead of repeating at once.
            persistenceDeadline_ = now + options_.PersistenceInterval;
            RunPersistenceCycle();
        }
        if (now >= uploadDeadline_) {
            uploadDeadline_ = now + options_.UploadInterval;
            // A new wave starts only when the last one is fully settled. Otherwise this turn is
            // skipped and the next interval tries again.
            if (InFlightCount() == 0) RunUploadWave();
        }
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin's pipeline step failed: {}", error.what());
    }
}

void EventPipelineWorker::HandleCommands(std::chrono::milliseconds now) {
    while (std::optional<WorkerCommand> command = commands_.TryPop()) {
        if (auto* persist = std::get_if<PersistNowCommand>(&*command)) {
            // Stays false when the cycle throws, so the waiting caller gets an answer either way.
            bool persisted = false;
            try {
                persisted = RunPersistenceCycle();
            } catch (const std::exception& error) {
                engine::Log::Error("Tallybin could not persist its events: {}", error.what());
            }
            persist->Completion.set_value(persisted);
        } else if (auto* uploadNow = std::get_if<UploadNowCommand>(&*command)) {
            try {
                RunPersistenceCycle();
                if (InFlightCount() == 0) RunUploadWave();
            } catch (const std::exception& error) {
                engine::Log::Error("Tallybin could not upload its events now: {}", error.what());
            }
            // Zero here means that no request was started, for example because nothing was waiting
            // or uploads are paused. Otherwise the promise is parked until HandleUploadCompleted
            // settles the last request.
            if (InFlightCount() == 0) {
                uploadNow->Completion.set_value();
            } else {
                uploadWaiters_.push_back(std::move(uploadNow->Completion));
            }
        } else {
            HandleUploadCompleted(std::get<UploadCompletedCommand>(*command), now);
        }
    }
}

// ---- Finished requests ----

void EventPipelineWorker::HandleUploadCompleted(const UploadCompletedCommand& command,
                                                std::chrono::milliseconds now) {
    const UploadBatch& batch = command.Batch;
    const HttpPostResult& result = command.Result;
    try {
        switch (ClassifyUploadResult(result)) {
            case UploadOutcome::Delivered:
                backoff_.Reset();
                uploadPause_->Lift();
                SettleDelivered(batch);
                break;
            case UploadOutcome::RefusedForGood:
                engine::Log::Warning("Tallybin dropped {} events the collector refused with status {}.",
                                     batch.Payload->Events.size(), result.StatusCode());
                SettleDelivered(batch);
                break;
            case UploadOutcome::TooLarge:
                // A single event cannot be split any further, so sending it again would meet the
                // same refusal.
                if (batch.Payload->Events.size() == 1) {
                    engine::Log::Warning(
                        "Tallybin dropped an event of {} bytes the collector refused as too large.",
                        batch.Payload->Body.size());
                    SettleDelivered(batch);
                } else {
                    const auto refusedBytes = static_cast<int64_t>(batch.Payload->Body.size());
                    // Halves the smaller of the limit and the refused size. With a limit of
                    // 2,097,152, a refused body of 1,000,000 bytes gives 500,000; another of
                    // 900,000 from the same wave then gives 250,000. Even at 1 the builder still
                    // sends events one at a time.
                    batchByteLimit_ = std::max<int64_t>(1, std::min(batchByteLimit_, refusedBytes) / 2);
                    KeepForRetry(batch);
                }
                break;
            case UploadOutcome::KeyRefused:
                uploadPause_->Refuse(batch.ApiKey, result.StatusCode());
                KeepForRetry(batch);
                break;
            case UploadOutcome::Retry:
                BackOff(batch, now);
                KeepForRetry(batch);
                break;
        }
        // Runs after every outcome, but the parser accepts 2xx answers only, so a refusal never
        // stores a country.
        if (batch.Payload->RequiresCountryResolution && storeResolvedCountry_) {
            if (const std::optional<std::string> country = CountryResponseParser::TryParse(result))
                storeResolvedCountry_(*country);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not settle a finished upload: {}", error.what());
    }
    // fetch_sub returns the value before the subtraction, so 1 means this was the last request. It
    // stands outside the try because a count that never fell back to zero would block all further
    // waves.
    if (inFlightCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        for (std::promise<void>& waiter : uploadWaiters_) waiter.set_value();
        uploadWaiters_.clear();
    }
}

void EventPipelineWorker::SettleDelivered(const UploadBatch& batch) {
    // Memory events may have reached the store while they were under way.
    if (batch.Source == UploadSource::Ram) memoryQueue_->ReleaseUploaded(batch.Payload->Events);
    // Stored rows can be removed only through an open store, so it is reopened if needed. A memory
    // batch does not open it for this.
    if (batch.Source == UploadSource::SQLite && !EnsureStoreOpen()) return;
    if (!sqliteStore_.IsOpen()) return;
    try {
        sqliteStore_.DeleteEvents(EventIdsOf(*batch.Payload));
    } catch (const std::exception& error) {
        HandleStoreFailure(error);  // the rows stay and are sent again later
    }
}

void EventPipelineWorker::KeepForRetry(const UploadBatch& batch) {
    // Stored rows keep their raised attempt count and come back as a retry tier.
    if (batch.Source == UploadSource::Ram) memoryQueue_->ReturnToHead(batch.Payload->Events);
}

void EventPipelineWorker::BackOff(const UploadBatch& batch, std::chrono::milliseconds now) {
    // When four requests of one wave fail, the first sets the delay and the other three return
    // here, so the backoff grows by one step and not by four.
    if (backedOffWave_ == batch.Wave) return;  // one step per wave
    backedOffWave_ = batch.Wave;
    // The delay can only postpone the next wave. With the deadline at 60,000 and now at 10,000, a
    // delay of 5,000 changes nothing, while 80,000 moves it to 90,000. UploadNowAsync does not
    // wait for this deadline.
    uploadDeadline_ = std::max(uploadDeadline_, now + backoff_.NextDelay(options_.UnitRandom()));
}

// ---- Persistence cycle ----

bool EventPipelineWorker::RunPersistenceCycle() {
    // Events under way from memory count too: until their upload is settled, only the store keeps them.
    std::vector<AnalyticsEventPtr> events = memoryQueue_->HeldForUpload();
    const std::vector<AnalyticsEventPtr> queued = memoryQueue_->Snapshot();
    if (queued.empty() && events.empty()) return true;
    // Held events are stored as copies and stay held; only the queued ones leave memory
    // afterwards. With 2 held and 3 queued, 5 are offered to the store and 3 are taken, while
    // events recorded in the meantime stay behind them.
    events.insert(events.end(), queued.begin(), queued.end());
    if (!EnsureStoreOpen()) return false;
    try {
        const bool inserted = sqliteStore_.TryInsertEvents(
            events, RetentionCutoffMillis(), options_.MaxStoredPayloadBytes, InFlightCount() == 0);
        // Nothing has been taken from the queue yet, so a refused insert loses nothing and the
        // next cycle offers the same events again.
        if (!inserted) return false;
    } catch (const std::exception& error) {
        HandleStoreFailure(error);
        return false;
    }
    // Only the loop removes events, so the head holds exactly the ones just stored.
    memoryQueue_->Take(static_cast<int32_t>(queued.size()));
    return true;
}

// ---- Upload waves ----

void EventPipelineWorker::RunUploadWave() {
    const int slots = uploadPause_->WaveSlots(MaxInFlightRequests);
    if (slots == 0) return;
    // Raised before any request starts, because each batch carries this number and BackOff uses it
    // to tell waves apart.
    ++wave_;
    if (!EnsureStoreOpen()) {
        RunMemoryWave(slots);
        return;
    }
    try {
        sqliteStore_.MaintainStorage(RetentionCutoffMillis(), options_.MaxStoredPayloadBytes);
    } catch (const std::exception& error) {
        HandleStoreFailure(error);
    }
    // Moves memory events into the store first, so the wave can be built from there. A failure
    // inside closes the store, which is why it is tested again below.
    if (sqliteStore_.IsOpen()) RunPersistenceCycle();
    if (!sqliteStore_.IsOpen()) {
        RunMemoryWave(slots);
        return;
    }
    // With no batch from the store, events still in memory, such as those of a refused insert, are
    // sent directly.
    if (StartStoreBatches(slots) == 0) RunMemoryWave(slots);
}

int EventPipelineWorker::StartStoreBatches(int slots) {
    int started = 0;
    try {
        const bool unattempted = sqliteStore_.HasUnattemptedEvents();
        const std::optional<int32_t> retryTier = sqliteStore_.GetLowestRetryTier();
        // The split is fixed first: slots one kind leaves empty are not given to the other.
        const int half = std::max(slots / 2, 1);
        // With 4 slots and both kinds present each gets 2; with one kind present it gets all 4.
        // With 1 slot, half is still 1, so the sum of 2 exceeds the slots and the unattempted
        // share drops to 0.
        int retrySlots = !retryTier ? 0 : (unattempted ? half : slots);
        int unattemptedSlots = !unattempted ? 0 : (retryTier ? half : slots);
        if (retrySlots + unattemptedSlots > slots) unattemptedSlots = 0;  // a single probe retries first
        for (int i = 0; i < retrySlots; ++i) {
            EventPayloadBatchPtr batch = sqliteStore_.BuildRetryPayload(*retryTier, batchByteLimit_);
            if (!batch) break;
            StartRequest(UploadSource::SQLite, std::move(batch));
            ++started;
        }
        for (int i = 0; i < unattemptedSlots; ++i) {
            EventPayloadBatchPtr batch = sqliteStore_.BuildUnattemptedPayload(batchByteLimit_);
            if (!batch) break;
            StartRequest(UploadSource::SQLite, std::move(batch));
            ++started;
        }
    } catch (const std::exception& error) {
        HandleStoreFailure(error);
    }
    // Requests started before a failure still count, so the caller does not add a memory wave on
    // top of them.
    return started;
}

void EventPipelineWorker::RunMemoryWave(int slots) {
    for (int i = 0; i < slots; ++i) {
        EventPayloadBatchPtr batch =
            EventPayloadBuilder::BuildPayload(memoryQueue_->Snapshot(), batchByteLimit_);
        if (!batch) return;
        // Takes as many events as the batch holds. These are the same ones, because new events
        // join at the tail and only the loop removes any from the head.
        memoryQueue_->TakeForUpload(static_cast<int32_t>(batch->Events.size()));
        StartRequest(UploadSource::Ram, std::move(batch));
    }
}

void EventPipelineWorker::StartRequest(UploadSource source, EventPayloadBatchPtr payload) {
    // Read once per request, so a refusal is recorded against the very key that was sent.
    EventUploadCredentials credentials = credentials_();
    UploadBatch batch{source, std::move(payload), wave_, credentials.ApiKey};
    // Lowered again only in HandleUploadCompleted. A post that throws is therefore reported as a
    // completion too, or the count would never return to zero.
    inFlightCount_.fetch_add(1, std::memory_order_acq_rel);
    try {
        EventPayloadBatchPtr body = batch.Payload;
        httpClient_->PostAsync(credentials.ApiEndpoint, credentials.ApiKey, body,
                               body->RequiresCountryResolution,
                               [this, batch](const HttpPostResult& result) { PostCompleted(batch, result); });
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin could not send an upload: {}", error.what());
        PostCompleted(std::move(batch), HttpPostResult::NoResponse());
    }
}

// May run on a thread of the HTTP client, so it only queues the result. The loop does the
// settling, which keeps the store and the upload state on one thread.
void EventPipelineWorker::PostCompleted(UploadBatch batch, const HttpPostResult& result) {
    commands_.Push(UploadCompletedCommand{std::move(batch), result});
    commandSignal_.Release();
}

// ---- Store failures ----

bool EventPipelineWorker::EnsureStoreOpen() {
    if (sqliteStore_.IsOpen()) return true;
    try {
        // Tried again on each call, so a store closed after a failure comes back the next time it
        // is needed.
        sqliteStore_.Open(databasePath_);
        return true;
    } catch (const std::exception& error) {
        HandleStoreFailure(error);
        return false;
    }
}

void EventPipelineWorker::HandleStoreFailure(const std::exception& error) {
    engine::Log::Error("Tallybin's event store failed: {}", error.what());
    bool quarantine = false;
    // Only the first corruption moves the database aside; a later one just closes the store.
    if (SQLiteStore::IsCorruption(error) && !corruptionRecoveryAttempted_) {
        corruptionRecoveryAttempted_ = true;
        quarantine = true;
    }
    try {
        // The store must be closed before its file is moved, so a failed close ends the recovery
        // here.
        sqliteStore_.Close();
    } catch (const std::exception& closeError) {
        engine::Log::Warning("Tallybin's event store did not close cleanly: {}", closeError.what());
        return;
    }
    if (!quarantine) return;
    std::filesystem::path quarantinePath;
    std::string failure;
    if (SQLiteStore::TryQuarantineCorruptDatabase(databasePath_, quarantinePath, failure)) {
        engine::Log::Warning("Tallybin moved a corrupt event store aside to {}.", quarantinePath.string());
    } else {
        engine::Log::Warning("Tallybin could not move a corrupt event store aside: {}", failure);
    }
}

// Worked out anew for each use, since it moves with the clock: a time of 1,000,000 and a retention
// count of 400,000 give 600,000.
int64_t EventPipelineWorker::RetentionCutoffMillis() const {
    return options_.UnixMillis() - options_.EventRetention.count();
}

}  // namespace game
