// Index:
//   Construction and getters
//   Initialization and background work
//   Recording and the engagement split
//   Pause and shutdown
#include "analytics_sdk/sdk_runtime_state.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "analytics_sdk/analytics_event.h"
#include "analytics_sdk/analytics_property_contract.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sqlite_store.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// The time the destructor allows when nobody called Shutdown before.
constexpr std::chrono::milliseconds kImplicitShutdownBound{1'500};
// What a shutdown keeps after its last upload wave for stopping and joining: an aborted transfer may take
// up to a second to notice.
constexpr std::chrono::milliseconds kShutdownStopMargin{1'200};

bool IsBlankSdkText(std::string_view text) {
    // all_of is true for an empty range, so an empty text counts as blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// ---- Construction and getters ----

SdkRuntimeState::SdkRuntimeState(SdkRuntimeOptions options) : options_(std::move(options)) {
    stateStore_ = options_.StateStore ? options_.StateStore : std::make_shared<SdkStateStore>();
    // Factories left empty get their defaults here, so later code calls them without a check. They
    // are only stored now and run once a context exists.
    if (!options_.EngagementClock)
        options_.EngagementClock = [] { return std::make_unique<StopwatchEngagementClock>(); };
    if (!options_.EventWorker) {
        options_.EventWorker = [](SdkRuntimeState& state) {
            // Dereferenced without a check because EnsurePipelineWorker calls the factory only
            // after it has found a context.
            const InitializedContext& context = *state.Context();
            // The country callback holds its own shared_ptr to the store. The credentials callback
            // holds only a reference to this state, so the worker must be gone before the state
            // is; Shutdown sees to that.
            std::shared_ptr<SdkStateStore> store = state.stateStore_;
            EventPipelineOptions pipelineOptions;
            // Both workers get the same pause object, so a pause set through one of them also
            // holds back the other.
            pipelineOptions.Pause = state.uploadPause_;
            return std::make_unique<EventPipelineWorker>(
                context.EventQueue, [&state] { return state.GetCredentials(); },
                [store](std::string_view country) { store->TrySetResolvedCountry(country); },
                context.DatabasePath, std::make_unique<EventHttpClient>(), std::move(pipelineOptions));
        };
    }
    if (!options_.BootstrapWorker) {
        options_.BootstrapWorker = [](SdkRuntimeState& state) {
            const InitializedContext& context = *state.Context();
            return std::make_unique<SdkBootstrapWorker>(
                state.stateStore_, state.stateStore_->GetSnapshot(), context.RuntimeMetadata,
                state.GetCredentials(), context.InitializationTimestampMillis,
                std::make_unique<EventHttpClient>(), state.uploadPause_);
        };
    }
}

SdkRuntimeState::~SdkRuntimeState() {
    // The workers refer back to this state, so they are stopped here if no explicit shutdown came
    // first.
    if (!IsShutDown()) Shutdown(engine::RealDeviceClock::SystemMonotonicNow() + kImplicitShutdownBound);
}

std::string SdkRuntimeState::ApiEndpoint() const {
    // With no context yet, this and the other getters answer with an empty value or null instead
    // of failing.
    const InitializedContext* context = Context();
    return context ? context->ApiEndpoint : std::string();
}

std::string SdkRuntimeState::ApiKey() const {
    const InitializedContext* context = Context();
    return context ? context->ApiKey : std::string();
}

SdkCredentials SdkRuntimeState::GetCredentials() const {
    const InitializedContext* context = Context();
    return context ? SdkCredentials{context->ApiEndpoint, context->ApiKey} : SdkCredentials{};
}

std::shared_ptr<BoundedEventBuffer> SdkRuntimeState::EventQueue() const {
    const InitializedContext* context = Context();
    return context ? context->EventQueue : nullptr;
}

const SdkRuntimeMetadata* SdkRuntimeState::RuntimeMetadata() const {
    const InitializedContext* context = Context();
    // The pointer is borrowed from the context, so a caller must not keep it longer than this
    // state lives.
    return context ? context->RuntimeMetadata.get() : nullptr;
}

std::optional<std::future<bool>> SdkRuntimeState::PersistNowAsync() {
    // nullopt means that no pipeline is there to ask, which differs from a future that yields
    // false.
    if (!worker_) return std::nullopt;
    return worker_->PersistNowAsync();
}

bool SdkRuntimeState::IsValidConfiguration(std::string_view apiEndpoint, std::string_view apiKey) {
    if (IsBlankSdkText(apiEndpoint) || IsBlankSdkText(apiKey)) return false;
    std::string_view rest;
    if (StartsWithNoCase(apiEndpoint, "https://")) {
        rest = apiEndpoint.substr(8);
    } else if (StartsWithNoCase(apiEndpoint, "http://")) {
        rest = apiEndpoint.substr(7);
    } else {
        return false;
    }
    // The host runs up to the first '/', '?' or '#', or to the end of the text, because substr
    // accepts npos as a length. A port stays part of it. A scheme followed directly by '/' leaves
    // an empty host and is refused.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find_first_of(" \t\r\n") == std::string_view::npos;
}

// ---- Initialization and background work ----

bool SdkRuntimeState::TryInitialize(std::string_view apiEndpoint, std::string_view apiKey,
                                    const std::filesystem::path& dataFolder, int64_t nowMillis,
                                    std::shared_ptr<const SdkRuntimeMetadata> metadata,
                                    const std::optional<LegacySdkState>& legacyState) {
    // A repeated call changes nothing and ignores its arguments; it only reports whether an
    // earlier one succeeded.
    if (IsInitialized() || IsShutDown()) return IsInitialized();
    try {
        if (!IsValidConfiguration(apiEndpoint, apiKey)) return false;
        if (IsBlankSdkText(dataFolder.string()) || !metadata) return false;
        auto context = std::make_unique<InitializedContext>();
        context->ApiEndpoint = std::string(apiEndpoint);
        context->ApiKey = std::string(apiKey);
        context->EngagementClock = options_.EngagementClock();
        context->EngagementClock->Start();
        context->InitializationTimestampMillis = nowMillis;
        context->RuntimeMetadata = std::move(metadata);
        context->EventQueue = std::make_shared<BoundedEventBuffer>(options_.RamEventCapacity,
                                                                   options_.RamSerializedByteCapacity);
        // On failure the half-filled context is dropped with its local owner and nothing is
        // published, so a later call can try again from the start.
        if (!stateStore_->Initialize(dataFolder, nowMillis, legacyState)) return false;
        context->DatabasePath = dataFolder / SQLiteStore::DatabaseFileName;
        // Has to exist before StartBackgroundWork runs, since the default factories of both
        // workers hand it on.
        uploadPause_ = std::make_shared<UploadPause>(UploadPause::RecordPathFor(context->DatabasePath));
        ownedContext_ = std::move(context);
        // Published last, when the fields are filled: a thread that loads the pointer with acquire
        // order then also sees everything written before this store.
        context_.store(ownedContext_.get(), std::memory_order_release);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not initialize: {}", error.what());
        return false;
    }
}

void SdkRuntimeState::StartBackgroundWork() {
    // The steps below can be repeated: the session start is queued once, a running worker is kept,
    // and one that has ended early is replaced.
    if (!IsInitialized() || IsShutDown()) return;
    stateStore_->TryEnsureWriterStarted();
    // Comes before the pipeline so that an accepted session start is already in the queue when the
    // worker's loop begins.
    EnqueueSessionStart();
    EnsurePipelineWorker();
    EnsureBootstrapWorker();
}

void SdkRuntimeState::EnqueueSessionStart() {
    if (isSessionStartEnqueued_) return;
    // The flag is set only when the event was accepted, so a refused session start is tried again
    // at the next call.
    if (Record("session_start", nullptr)) isSessionStartEnqueued_ = true;
}

void SdkRuntimeState::EnsurePipelineWorker() {
    if (worker_) {
        // A wait of zero only polls: while the loop still runs the worker is kept, and once it has
        // ended the worker is disposed of and a new one made below.
        if (worker_->Completion().wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        worker_->Dispose();
        worker_.reset();
    }
    const InitializedContext* context = Context();
    if (!context || context->DatabasePath.empty()) return;
    try {
        std::unique_ptr<EventPipelineWorker> worker = options_.EventWorker(*this);
        // A worker that does not start is destroyed at the end of this block and worker_ stays
        // empty, so the next call makes another attempt.
        if (worker && worker->Start()) worker_ = std::move(worker);
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not create its pipeline: {}", error.what());
    }
}

void SdkRuntimeState::EnsureBootstrapWorker() {
    if (bootstrapWorker_) {
        const SdkBootstrapWorker::Status status = bootstrapWorker_->CurrentStatus();
        // Delivered counts as a reason to keep the worker, just like Sending; otherwise the next
        // call would send the start-up batch a second time.
        if (status != SdkBootstrapWorker::Status::Failed && status != SdkBootstrapWorker::Status::Cancelled)
            return;
        bootstrapWorker_.reset();
    }
    if (!IsInitialized()) return;
    try {
        std::unique_ptr<SdkBootstrapWorker> worker = options_.BootstrapWorker(*this);
        // Start also returns false when there is no batch to send; nothing is stored then and a
        // later call builds the worker anew.
        if (worker && worker->Start()) bootstrapWorker_ = std::move(worker);
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin could not create its start-up batch: {}", error.what());
    }
}

// ---- Recording and the engagement split ----

bool SdkRuntimeState::Record(std::string_view eventName, const PropertyMap* eventParams) {
    const InitializedContext* context = Context();
    if (!context || !context->EngagementClock || IsShutDown()) return false;
    if (!AnalyticsPropertyContract::IsValidEventName(eventName)) return false;
    // The properties are checked and copied before the lock is taken, which then covers just the
    // clock reading, the enqueue and the move of the engagement mark.
    AnalyticsPropertyMap canonical;
    bool skippedReservedKey = false;
    std::string errorCode;
    if (!AnalyticsPropertyContract::TryCanonicalizeProperties(
            eventParams, AnalyticsPropertyContract::EventPropertyLimits, ScalarNull::Allowed, canonical,
            skippedReservedKey, errorCode)) {
        return false;
    }
    // Reserved keys do not cost the caller the event: it is still recorded, with one warning for
    // the whole process until the warnings are reset.
    if (skippedReservedKey)
        SdkDiagnostics::WarningOnce(sdk_warning::kReservedEventProperty,
                                    sdk_warning::kReservedEventPropertyMessage);
    std::shared_ptr<const SdkStateSnapshot> snapshot = stateStore_->GetSnapshot();
    std::lock_guard guard(engagementLock_);
    return RecordLocked(eventName, std::move(canonical), std::move(snapshot), *context);
}

bool SdkRuntimeState::RecordLocked(std::string_view eventName, AnalyticsPropertyMap properties,
                                   std::shared_ptr<const SdkStateSnapshot> snapshot,
                                   const InitializedContext& context) {
    // The caller must hold engagementLock_. One reading serves as the end of this event's share
    // and the start of the next, so no time is lost or counted twice between them. With the mark
    // at 5,000, an event at 12,000 carries 7,000 ms and one at 15,000 then carries 3,000.
    const int64_t elapsed = context.EngagementClock->ElapsedMilliseconds();
    AnalyticsEventPtr event = AnalyticsEvent::TryCaptureNormal(
        eventName, std::move(properties), std::move(snapshot), context.RuntimeMetadata,
        context.InitializationTimestampMillis, elapsed - lastAcceptedEventElapsedMillis_);
    // A refused event leaves the mark where it was, so its time passes to the next one: if the
    // event at 12,000 is refused, the one at 15,000 carries 10,000 ms.
    if (!event || !context.EventQueue->TryEnqueue(std::move(event))) return false;
    lastAcceptedEventElapsedMillis_ = elapsed;
    return true;
}

// ---- Pause and shutdown ----

void SdkRuntimeState::HandleApplicationPause(bool isPaused) {
    const InitializedContext* context = Context();
    if (!context || !context->EngagementClock || IsShutDown()) return;
    {
        std::lock_guard guard(engagementLock_);
        // Repeated notices of the same state are dropped, so one pause records at most one event
        // and the clock is not started or stopped twice in a row.
        if (isPaused == isApplicationPaused_) return;
        if (isPaused) {
            // Stopped before the event is recorded, so the time spent in the background does not
            // go into the engagement that follows.
            context->EngagementClock->Stop();
            // RecordLocked is called directly because the lock is already held; Record would try
            // to take it again. The pause goes ahead even if the event is refused.
            RecordLocked("application_pause", AnalyticsPropertyMap(), stateStore_->GetSnapshot(), *context);
        } else {
            context->EngagementClock->Start();
        }
        isApplicationPaused_ = isPaused;
    }
    // Asked for after the lock is released, so other threads can record meanwhile. The future is
    // dropped, as nobody here waits for the outcome.
    if (isPaused) (void)PersistNowAsync();
}

bool SdkRuntimeState::Shutdown(std::chrono::steady_clock::time_point deadline) {
    // Only the first caller does the work; a later one gets true at once, without waiting. Setting
    // the flag first also makes Record, pause handling and StartBackgroundWork turn new calls away
    // while the workers stop.
    if (isShutDown_.exchange(true, std::memory_order_acq_rel)) return true;
    bool inTime = true;
    // A last upload wave of what is recorded; what it does not deliver in time stays in the store.
    std::optional<std::future<void>> flushed;
    // Requested before the start-up worker is stopped, so the upload can proceed during that stop.
    if (worker_) flushed = worker_->UploadNowAsync();
    // The start-up batch changes the state no more; its events are sent again at the next start.
    if (bootstrapWorker_) inTime = bootstrapWorker_->Stop(deadline) && inTime;
    // With the destructor's 1,500 ms this wait ends after at most 300 ms, leaving 1,200 for the
    // joins. If less than the margin is left, the time point is already past and the wait returns
    // immediately.
    if (flushed) flushed->wait_until(deadline - kShutdownStopMargin);
    // The loop's last persistence cycle moves what is still in memory into the store.
    if (worker_) inTime = worker_->Stop(deadline) && inTime;
    // The state writer stops after both workers were told to, since each of them can still change
    // the stored state until then. Its outcome does not count towards the returned value.
    if (IsInitialized()) stateStore_->StopWriter(deadline);
    // Joins the threads; posts under way are aborted.
    bootstrapWorker_.reset();
    // Once this is gone, PersistNowAsync answers nullopt, and no callback is left that refers to
    // this state.
    worker_.reset();
    return inTime;
}

}  // namespace game
