#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "analytics_sdk/bounded_event_buffer.h"
#include "analytics_sdk/engagement_clock.h"
#include "analytics_sdk/event_pipeline_worker.h"
#include "analytics_sdk/property_value.h"
#include "analytics_sdk/sdk_bootstrap_worker.h"
#include "analytics_sdk/sdk_credentials.h"
#include "analytics_sdk/sdk_runtime_metadata.h"
#include "analytics_sdk/sdk_state_store.h"
#include "analytics_sdk/upload_pause.h"

namespace game {

// What the first successful initialization fixed; never changes once published.
struct InitializedContext {
    std::string ApiEndpoint;
    std::string ApiKey;
    // "tallybin.db" in the persistent data folder.
    std::filesystem::path DatabasePath;
    // Its readings and its Start and Stop run under the runtime state's engagement lock.
    std::unique_ptr<IEngagementClock> EngagementClock;
    int64_t InitializationTimestampMillis = 0;
    std::shared_ptr<const SdkRuntimeMetadata> RuntimeMetadata;
    std::shared_ptr<BoundedEventBuffer> EventQueue;
};

class SdkRuntimeState;

// How the runtime state makes what it owns; an empty member takes the default.
struct SdkRuntimeOptions {
    using EventWorkerFactory = std::function<std::unique_ptr<EventPipelineWorker>(SdkRuntimeState&)>;
    using BootstrapWorkerFactory = std::function<std::unique_ptr<SdkBootstrapWorker>(SdkRuntimeState&)>;

    int32_t RamEventCapacity = BoundedEventBuffer::DefaultRamEventCapacity;
    int64_t RamSerializedByteCapacity = BoundedEventBuffer::DefaultRamSerializedByteCapacity;
    std::shared_ptr<SdkStateStore> StateStore;
    EventWorkerFactory EventWorker;
    BootstrapWorkerFactory BootstrapWorker;
    std::function<std::unique_ptr<IEngagementClock>()> EngagementClock;
};

// Everything behind the tracker: the initialized context, the state store, the pipeline and start-up
// workers, the engagement split and the pause state. Record and the getters may come from any thread;
// initialization, pause handling, worker creation and Shutdown come from the main thread.
class SdkRuntimeState {
public:
    explicit SdkRuntimeState(SdkRuntimeOptions options = {});
    // Shuts down within a second and a half when Shutdown was not called.
    ~SdkRuntimeState();
    SdkRuntimeState(const SdkRuntimeState&) = delete;
    SdkRuntimeState& operator=(const SdkRuntimeState&) = delete;

    bool IsInitialized() const { return Context() != nullptr; }
    const InitializedContext* Context() const { return context_.load(std::memory_order_acquire); }
    // Empty before initialization.
    std::string ApiEndpoint() const;
    std::string ApiKey() const;
    SdkCredentials GetCredentials() const;
    std::shared_ptr<BoundedEventBuffer> EventQueue() const;
    const SdkRuntimeMetadata* RuntimeMetadata() const;
    SdkStateStore& StateStore() { return *stateStore_; }
    const std::shared_ptr<SdkStateStore>& SharedStateStore() const { return stateStore_; }
    // The one upload pause both workers honour; null before initialization.
    const std::shared_ptr<UploadPause>& SharedUploadPause() const { return uploadPause_; }
    // Asks the pipeline worker to persist; nothing without a running worker.
    std::optional<std::future<bool>> PersistNowAsync();

    // Step 4 of Init: false (nothing published) when anything is refused or throws.
    bool TryInitialize(std::string_view apiEndpoint, std::string_view apiKey,
                       const std::filesystem::path& dataFolder, int64_t nowMillis,
                       std::shared_ptr<const SdkRuntimeMetadata> metadata,
                       const std::optional<LegacySdkState>& legacyState);
    // Step 5 of Init: the state writer, "session_start" once, and the workers made again when they ended.
    void StartBackgroundWork();
    // Queues one event; false when refused.
    bool Record(std::string_view eventName, const PropertyMap* eventParams);
    void HandleApplicationPause(bool isPaused);
    // A final persistence, the state writer's last slot, then both workers stopped and joined, all by the
    // deadline as far as they are able. Afterwards nothing starts again and recorded events are refused;
    // events not yet delivered stay in the local store. True when everything ended in time.
    bool Shutdown(std::chrono::steady_clock::time_point deadline);
    bool IsShutDown() const { return isShutDown_.load(std::memory_order_acquire); }

    // For tests: the workers as they stand (null when none).
    EventPipelineWorker* PipelineWorker() const { return worker_.get(); }
    SdkBootstrapWorker* BootstrapWorker() const { return bootstrapWorker_.get(); }

    // Both not blank, the endpoint an absolute http or https address.
    static bool IsValidConfiguration(std::string_view apiEndpoint, std::string_view apiKey);

private:
    void EnsurePipelineWorker();
    void EnsureBootstrapWorker();
    void EnqueueSessionStart();
    // Under engagementLock_: captures and queues the event with the foreground time since the last one
    // (its text is written on the pipeline's worker).
    bool RecordLocked(std::string_view eventName, AnalyticsPropertyMap properties,
                      std::shared_ptr<const SdkStateSnapshot> snapshot, const InitializedContext& context);

    SdkRuntimeOptions options_;
    std::mutex engagementLock_;
    std::shared_ptr<SdkStateStore> stateStore_;
    std::shared_ptr<UploadPause> uploadPause_;
    bool isApplicationPaused_ = false;
    bool isSessionStartEnqueued_ = false;
    int64_t lastAcceptedEventElapsedMillis_ = 0;
    std::unique_ptr<InitializedContext> ownedContext_;
    std::atomic<const InitializedContext*> context_{nullptr};
    std::atomic<bool> isShutDown_{false};
    std::unique_ptr<EventPipelineWorker> worker_;
    std::unique_ptr<SdkBootstrapWorker> bootstrapWorker_;
};

}  // namespace game
