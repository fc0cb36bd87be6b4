/*
 * Sends the start-up batch, sdk_init plus first_open while that one is still unsent, and repeats
 * it until it is delivered or the worker is stopped. Start builds the batch once and hands it to a
 * thread running SendLoop, which waits for its turn at the shared upload pause, posts, waits for
 * the answer and then either records the delivery in the state store or delays and tries again.
 * Stop and the destructor request a stop before they dispose the client, so a loop waiting
 * anywhere wakes up. The completion future becomes ready only after the status is final and the
 * client disposed.
 */
#include "analytics_sdk/sdk_bootstrap_worker.h"

#include <algorithm>
#include <condition_variable>
#include <optional>
#include <stdexcept>

#include "analytics_sdk/country_response_parser.h"
#include "analytics_sdk/event_payload_builder.h"
#include "analytics_sdk/sdk_event_fields.h"
#include "analytics_sdk/upload_outcome.h"
#include "engine/json/compact_json_writer.h"
#include "engine/platform/guid.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// An already finished future, so that waiting on a worker whose loop never ran returns at once.
std::shared_future<void> CompletedBootstrapLoop() {
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

// Parsing alone would also accept other spellings of the same id; printing it back and comparing
// admits just the one form ToStringN produces.
bool IsCanonicalEventId(std::string_view eventId) {
    if (eventId.size() != 32) return false;
    const std::optional<engine::Guid> guid = engine::Guid::Parse(eventId);
    return guid && guid->ToStringN() == eventId;
}

template <class T>
T RequireArgument(T value, const char* name) {
    if (!value) throw std::invalid_argument(name);
    return value;
}

// One post's answer, shared with the client's thread, which may answer after the worker gave up on it.
struct BootstrapPostWait {
    std::mutex lock;
    std::condition_variable_any answered;
    // Empty until the answer arrives, which makes it the condition the waiting thread checks.
    std::optional<HttpPostResult> result;
};

}  // namespace

std::vector<std::chrono::milliseconds> SdkBootstrapWorker::DefaultRetryDelays() {
    using std::chrono::milliseconds;
    return {milliseconds(1'000), milliseconds(2'000), milliseconds(5'000), milliseconds(10'000),
            milliseconds(30'000)};
}

// Returns true when the full delay has passed and false when a stop cut it short.
SdkBootstrapWorker::DelayFunction SdkBootstrapWorker::WallClockDelay() {
    return [](std::chrono::milliseconds delay, std::stop_token stop) {
        std::mutex lock;
        std::condition_variable_any never;
        std::unique_lock guard(lock);
        // Nobody notifies this condition and its predicate is constantly false, so only the time
        // or the stop token ends the wait.
        never.wait_for(guard, stop, delay, [] { return false; });
        return !stop.stop_requested();
    };
}

SdkBootstrapWorker::SdkBootstrapWorker(std::shared_ptr<SdkStateStore> stateStore,
                                       std::shared_ptr<const SdkStateSnapshot> snapshot,
                                       std::shared_ptr<const SdkRuntimeMetadata> runtimeMetadata,
                                       SdkCredentials credentials, int64_t initializationTimestampMillis,
                                       std::unique_ptr<IEventHttpClient> httpClient,
                                       std::shared_ptr<UploadPause> uploadPause,
                                       std::vector<std::chrono::milliseconds> retryDelays,
                                       JitterFunction applyJitter, DelayFunction delayAsync)
    : stateStore_(RequireArgument(std::move(stateStore), "stateStore")),
      snapshot_(RequireArgument(std::move(snapshot), "snapshot")),
      runtimeMetadata_(RequireArgument(std::move(runtimeMetadata), "runtimeMetadata")),
      credentials_(std::move(credentials)),
      initializationTimestampMillis_(initializationTimestampMillis),
      uploadPause_(RequireArgument(std::move(uploadPause), "uploadPause")),
      retryDelays_(std::move(retryDelays)),
      applyJitter_(std::move(applyJitter)),
      delayAsync_(RequireArgument(std::move(delayAsync), "delayAsync")),
      random_(std::random_device{}()),
      completion_(CompletedBootstrapLoop()),
      httpClient_(RequireArgument(std::move(httpClient), "httpClient")) {
    // SendLoop picks its delay with size() - 1, which would wrap around for an empty list.
    if (retryDelays_.empty()) throw std::invalid_argument("retryDelays");
    if (!applyJitter_) {
        applyJitter_ = [this](std::chrono::milliseconds delay) {
            // Spreads each delay by up to a fifth either way: 5,000 ms becomes something between
            // 4,000 and 6,000 ms. The random engine has no lock, as only the loop's thread draws
            // from it.
            const double factor = std::uniform_real_distribution<double>(0.8, 1.2)(random_);
            return std::chrono::milliseconds(
                static_cast<int64_t>(static_cast<double>(delay.count()) * factor));
        };
    }
}

// The order matters: without the stop request and the disposal first, the join could wait through
// a whole pause, request or delay.
SdkBootstrapWorker::~SdkBootstrapWorker() {
    loop_.request_stop();
    DisposeClient();
    if (loop_.joinable()) loop_.join();
}

// Writes one event as JSON, or returns null when the id, the time or the snapshot's user pseudo id
// is unusable or the writer failed. Both events of a batch share the snapshot and differ in name,
// id and timestamp.
AnalyticsEventPtr SdkBootstrapWorker::BuildEvent(std::string_view name, std::string_view eventId,
                                                 int64_t timestampMillis) const {
    if (!IsCanonicalEventId(eventId) || timestampMillis <= 0) return nullptr;
    const std::optional<std::string>& userPseudoId = snapshot_->UserPseudoId();
    if (!userPseudoId || !SdkStateSnapshot::IsCanonicalUserPseudoId(*userPseudoId)) return nullptr;
    engine::json::CompactJsonWriter writer;
    writer.BeginObject();
    writer.Key("event_id");
    writer.String(eventId);
    writer.Key("event_name");
    writer.String(name);
    writer.Key("_ts");
    writer.Integer(timestampMillis);
    writer.Key("user_pseudo_id");
    writer.String(*userPseudoId);
    writer.Key("session_number");
    writer.Integer(snapshot_->SessionNumber);
    writer.Key("country");
    writer.String(snapshot_->Country());
    runtimeMetadata_->AddReservedProperties(writer);
    WriteRetentionAndContextFields(writer, snapshot_->FirstOpenTimestampMillis, *userPseudoId,
                                   initializationTimestampMillis_, timestampMillis,
                                   runtimeMetadata_->TimezoneOffsetSeconds);
    writer.EndObject();
    if (writer.Failed()) return nullptr;
    return AnalyticsEvent::FromStored(std::string(eventId), writer.TakeText(), timestampMillis);
}

std::shared_ptr<const SdkBootstrapBatch> SdkBootstrapWorker::BuildBatch() const {
    try {
        std::vector<AnalyticsEventPtr> events;
        // sdk_init gets a new id per batch, while first_open below uses the id kept in the
        // snapshot. Retries resend the finished body, so the ids stay the same from one attempt to
        // the next.
        AnalyticsEventPtr init =
            BuildEvent("sdk_init", engine::Guid::NewGuid().ToStringN(), initializationTimestampMillis_);
        if (!init) return nullptr;
        events.push_back(std::move(init));
        const bool containsFirstOpen = !snapshot_->IsFirstOpenSent;
        if (containsFirstOpen) {
            AnalyticsEventPtr firstOpen =
                BuildEvent("first_open", snapshot_->FirstOpenEventId, snapshot_->FirstOpenTimestampMillis);
            if (!firstOpen) return nullptr;
            events.push_back(std::move(firstOpen));
        }
        const EventPayloadBatchPtr payload =
            EventPayloadBuilder::BuildPayload(events, EventPayloadBuilder::MaxPayloadBytes);
        // The batch goes out whole or not at all: a payload that had room for only one of two
        // events is refused, since delivery later marks first_open as sent.
        if (!payload || payload->Events.size() != events.size()) return nullptr;
        auto batch = std::make_shared<SdkBootstrapBatch>();
        batch->Body = payload->Body;
        batch->Events = payload->Events;
        batch->ContainsFirstOpen = containsFirstOpen;
        batch->RequiresCountryResolution = payload->RequiresCountryResolution;
        return batch;
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin could not build its start-up batch: {}", error.what());
        return nullptr;
    }
}

bool SdkBootstrapWorker::Start() {
    // A loop is started once. Later calls only report on it: true while it is sending or has
    // delivered, false after it failed or was cancelled.
    if (loop_.joinable()) {
        const Status status = CurrentStatus();
        return status != Status::Failed && status != Status::Cancelled;
    }
    std::shared_ptr<const SdkBootstrapBatch> batch = BuildBatch();
    if (!batch) {
        DisposeClient();
        return false;
    }
    try {
        // Promise, future and status are set before the thread exists, because a fast loop could
        // otherwise finish first and have its final status overwritten with Sending.
        completionPromise_ = std::promise<void>();
        completion_ = completionPromise_.get_future().share();
        status_.store(Status::Sending, std::memory_order_release);
        loop_ = std::jthread(
            [this, batch = std::move(batch)](std::stop_token stop) { SendLoop(std::move(stop), batch); });
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not start its start-up batch: {}", error.what());
        status_.store(Status::Failed, std::memory_order_release);
        completion_ = CompletedBootstrapLoop();
        DisposeClient();
        return false;
    }
}

// False means the loop was still running at the deadline; the destructor then joins it without a
// time limit.
bool SdkBootstrapWorker::Stop(std::chrono::steady_clock::time_point deadline) {
    if (!loop_.joinable()) return true;
    loop_.request_stop();
    DisposeClient();
    return completion_.wait_until(deadline) == std::future_status::ready;
}

void SdkBootstrapWorker::DisposeClient() {
    // Runs from Stop, the destructor and the end of the loop, so the client can be disposed more
    // than once. The lock keeps a disposal from overlapping a post being started.
    std::lock_guard guard(clientLock_);
    try {
        if (httpClient_) httpClient_->Dispose();
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin's start-up HTTP client failed to close: {}", error.what());
    }
}

// Turns the asynchronous post into a blocking call. An empty return means a stop came before any
// answer, whereas NoResponse is a failed attempt that is retried.
std::optional<HttpPostResult> SdkBootstrapWorker::PostAndWait(const SdkBootstrapBatch& batch,
                                                              const std::stop_token& stop) {
    auto wait = std::make_shared<BootstrapPostWait>();
    auto payload = std::make_shared<EventPayloadBatch>();
    payload->Body = batch.Body;
    payload->Events = batch.Events;
    payload->RequiresCountryResolution = batch.RequiresCountryResolution;
    try {
        // Held only while the post is started, not while waiting for its answer, so DisposeClient
        // can get the lock and end the request.
        std::lock_guard guard(clientLock_);
        httpClient_->PostAsync(credentials_.ApiEndpoint, credentials_.ApiKey, std::move(payload),
                               batch.RequiresCountryResolution, [wait](const HttpPostResult& result) {
                                   {
                                       std::lock_guard answeredGuard(wait->lock);
                                       wait->result = result;
                                   }
                                   wait->answered.notify_all();
                               });
    } catch (const std::exception&) {
        return HttpPostResult::NoResponse();
    }
    std::unique_lock guard(wait->lock);
    // The predicate catches an answer that came before the wait began, and an answer already
    // present wins over a stop.
    if (!wait->answered.wait(guard, stop, [&wait] { return wait->result.has_value(); })) return std::nullopt;
    return wait->result;
}

// Time-outs and missing answers stay silent. Each status is logged once per worker: 503, 503, 429
// gives two warnings.
void SdkBootstrapWorker::WarnOnce(const HttpPostResult& result) {
    if (!result.HasResponse()) return;
    const int status = result.StatusCode();
    if (!warnedStatuses_.insert(status).second) return;
    engine::Log::Warning("Tallybin's collector refused the start-up batch with status {}; it is retried",
                         status);
}

void SdkBootstrapWorker::SendLoop(std::stop_token stop, std::shared_ptr<const SdkBootstrapBatch> batch) {
    try {
        size_t failures = 0;
        while (!stop.stop_requested()) {
            // Asked before each attempt, so a pause set after a refused key also holds back this
            // batch.
            if (!uploadPause_->WaitForTurn(stop)) break;
            const std::optional<HttpPostResult> result = PostAndWait(*batch, stop);
            if (!result) break;
            const UploadOutcome outcome = ClassifyUploadResult(*result);
            if (outcome == UploadOutcome::Delivered) {
                // A delivery proves the key is accepted, so the shared pause ends for its other
                // users too.
                uploadPause_->Lift();
                if (batch->ContainsFirstOpen) stateStore_->MarkFirstOpenSent();
                if (batch->RequiresCountryResolution) {
                    if (const std::optional<std::string> country = CountryResponseParser::TryParse(*result))
                        stateStore_->TrySetResolvedCountry(*country);
                }
                // Set after the state store calls, so whoever sees Delivered knows they have been
                // made.
                status_.store(Status::Delivered, std::memory_order_release);
                break;
            }
            if (outcome == UploadOutcome::KeyRefused) {
                uploadPause_->Refuse(credentials_.ApiKey, result->StatusCode());
            } else {
                WarnOnce(*result);
            }
            // The last delay repeats once the list is used up: with the defaults the waits before
            // jitter are 1, 2, 5, 10 and 30 seconds, then 30 each time.
            const std::chrono::milliseconds delay =
                applyJitter_(retryDelays_[std::min(failures, retryDelays_.size() - 1)]);
            ++failures;
            if (!delayAsync_(delay, stop)) break;
        }
        // Leaving the loop without a delivery means it was stopped, or that the pause or the delay
        // returned false.
        if (CurrentStatus() != Status::Delivered) status_.store(Status::Cancelled, std::memory_order_release);
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin's start-up batch failed: {}", error.what());
        status_.store(Status::Failed, std::memory_order_release);
    }
    DisposeClient();
    // Comes last and outside the try block, so waiters are released after a failure as well.
    completionPromise_.set_value();
}

}  // namespace game
