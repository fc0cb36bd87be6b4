#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "analytics_sdk/event_http_client.h"
#include "analytics_sdk/sdk_credentials.h"
#include "analytics_sdk/sdk_runtime_metadata.h"
#include "analytics_sdk/sdk_state_snapshot.h"
#include "analytics_sdk/sdk_state_store.h"
#include "analytics_sdk/upload_pause.h"

namespace game {

// The start-up request: "sdk_init", then "first_open" while it was never delivered, as one body.
struct SdkBootstrapBatch {
    std::string Body;
    std::vector<AnalyticsEventPtr> Events;
    int EventCount() const { return static_cast<int>(Events.size()); }
    bool ContainsFirstOpen = false;
    bool RequiresCountryResolution = false;
};

// Sends the start-up batch on its own thread until the collector takes it (2xx), then marks the first open
// as delivered and takes over the resolved country. Every other outcome, a 4xx included, is retried after
// the next delay of the list times the jitter; a status is warned of once. A refused key (401/403) pauses
// the process's uploads, and the batch waits with the pipeline's until the pause lets it try again. Stop
// (or the destructor) ends the loop at once, also during a wait or a post that hangs.
class SdkBootstrapWorker {
public:
    // Waits one delay; false when the wait ended because stop was requested.
    using DelayFunction = std::function<bool(std::chrono::milliseconds delay, std::stop_token stop)>;
    using JitterFunction = std::function<std::chrono::milliseconds(std::chrono::milliseconds delay)>;

    enum class Status { NotStarted, Sending, Delivered, Failed, Cancelled };

    static std::vector<std::chrono::milliseconds> DefaultRetryDelays();

    // Null stateStore, snapshot, runtimeMetadata, httpClient, uploadPause, delayAsync or an empty
    // retryDelays throw std::invalid_argument naming them. Empty jitter: a factor in [0.8, 1.2); empty delay:
    // a wall-clock wait.
    SdkBootstrapWorker(std::shared_ptr<SdkStateStore> stateStore,
                       std::shared_ptr<const SdkStateSnapshot> snapshot,
                       std::shared_ptr<const SdkRuntimeMetadata> runtimeMetadata, SdkCredentials credentials,
                       int64_t initializationTimestampMillis, std::unique_ptr<IEventHttpClient> httpClient,
                       std::shared_ptr<UploadPause> uploadPause,
                       std::vector<std::chrono::milliseconds> retryDelays = DefaultRetryDelays(),
                       JitterFunction applyJitter = {}, DelayFunction delayAsync = WallClockDelay());
    ~SdkBootstrapWorker();
    SdkBootstrapWorker(const SdkBootstrapWorker&) = delete;
    SdkBootstrapWorker& operator=(const SdkBootstrapWorker&) = delete;

    // True when the loop runs or has delivered; false when there is no batch or the thread cannot start.
    bool Start();
    // Ready once the loop has ended (at once before Start).
    std::shared_future<void> Completion() const { return completion_; }
    Status CurrentStatus() const { return status_.load(std::memory_order_acquire); }
    // Nothing when an event cannot be built or the body would not hold them all.
    std::shared_ptr<const SdkBootstrapBatch> BuildBatch() const;
    // Ends the loop and the post under way; false when it had not ended by the deadline.
    bool Stop(std::chrono::steady_clock::time_point deadline);

    static DelayFunction WallClockDelay();

private:
    AnalyticsEventPtr BuildEvent(std::string_view name, std::string_view eventId,
                                 int64_t timestampMillis) const;
    void SendLoop(std::stop_token stop, std::shared_ptr<const SdkBootstrapBatch> batch);
    // The post's result; none when stop was requested first.
    std::optional<HttpPostResult> PostAndWait(const SdkBootstrapBatch& batch, const std::stop_token& stop);
    void WarnOnce(const HttpPostResult& result);
    void DisposeClient();

    std::shared_ptr<SdkStateStore> stateStore_;
    std::shared_ptr<const SdkStateSnapshot> snapshot_;
    std::shared_ptr<const SdkRuntimeMetadata> runtimeMetadata_;
    SdkCredentials credentials_;
    int64_t initializationTimestampMillis_;
    std::shared_ptr<UploadPause> uploadPause_;
    std::vector<std::chrono::milliseconds> retryDelays_;
    JitterFunction applyJitter_;
    DelayFunction delayAsync_;
    std::minstd_rand random_;
    std::set<int> warnedStatuses_;
    std::atomic<Status> status_{Status::NotStarted};
    std::promise<void> completionPromise_;
    std::shared_future<void> completion_;
    std::mutex clientLock_;
    std::unique_ptr<IEventHttpClient> httpClient_;
    // Last: joined before the members the loop uses go.
    std::jthread loop_;
};

}  // namespace game
