/*
 * Holds one process-wide SDK state and one pause handler, and keeps standard exceptions from
 * initialisation, recording, properties, answers and pauses away from the game. Init checks the
 * thread and the credentials, gathers metadata and any legacy state, initialises the SDK state,
 * then starts the background work and adds the pause handler. Later calls reach the state through
 * RuntimeState, which creates an uninitialised one when none is installed. Replacing the state or
 * shutting it down works against a deadline on the monotonic clock.
 */
#include "analytics_sdk/tallybin_tracker.h"

#include <exception>

#include "analytics_sdk/legacy_sdk_state_migration.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sdk_main_thread_guard.h"
#include "analytics_sdk/tallybin_pause_handler.h"
#include "engine/host.h"
#include "engine/object.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

namespace tracker_warning {
constexpr std::string_view kInitRequiresMainThread = "init_requires_main_thread";
constexpr std::string_view kInitRequiresMainThreadMessage =
    "Tallybin SDK initialization must be called on the engine's main thread.";
constexpr std::string_view kInvalidSdkConfiguration = "invalid_sdk_configuration";
constexpr std::string_view kInvalidSdkConfigurationMessage =
    "Tallybin SDK initialization ignored an invalid endpoint or API key.";
constexpr std::string_view kReinitializedWithDifferentCredentials =
    "sdk_reinitialized_with_different_credentials";
constexpr std::string_view kReinitializedWithDifferentCredentialsMessage =
    "Tallybin ignored repeated initialization with different credentials.";
constexpr std::string_view kRecordRejected = "record_rejected";
constexpr std::string_view kRecordRejectedMessage =
    "Tallybin rejected an invalid event or the RAM event queue is unavailable or full.";
// Used by both the single and the bulk setter, so the two report under one code.
constexpr std::string_view kCommonPropertiesBeforeInit = "common_properties_before_init";
constexpr std::string_view kCommonPropertiesBeforeInitMessage =
    "Tallybin ignored common properties set before SDK initialization.";
}  // namespace tracker_warning

// A function-local static is built on first use, so it does not depend on the order in which
// static objects of different source files are constructed. The reference to the pointer lets
// callers replace the state.
std::unique_ptr<SdkRuntimeState>& InstalledSdkRuntimeState() {
    static std::unique_ptr<SdkRuntimeState> state;
    return state;
}

engine::Ref<TallybinPauseHandler>& TrackerPauseHandlerRef() {
    static engine::Ref<TallybinPauseHandler> handler;
    return handler;
}

// Wall-clock time in whole milliseconds, with any fraction cut off. Shutdown deadlines use the
// monotonic clock instead.
int64_t TrackerNowUnixMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               engine::DeviceClock::Current()->UtcNow().time_since_epoch())
        .count();
}

// At every boot, on the main thread before the first scene loads: the main thread is recorded and the
// former boot's SDK (if any) is shut down for a fresh one.
const engine::StaticResetRegistration kTallybinTrackerReset{"TallybinTracker", [] {
                                                                // Init refuses to run on any thread but the one
                                                                // recorded here.
                                                                SdkMainThreadGuard::CaptureCurrentThread();
                                                                // Emptying the reference lets the next Init add a
                                                                // new handler; the old object is not destroyed here.
                                                                TrackerPauseHandlerRef() = {};
                                                                TallybinTracker::InstallRuntimeState(nullptr);
                                                            }};

}  // namespace

// Never returns null, but the state may be uninitialised: a call before Init creates one. Callers
// that need a working SDK check IsInitialized themselves.
SdkRuntimeState& TallybinTracker::RuntimeState() {
    std::unique_ptr<SdkRuntimeState>& state = InstalledSdkRuntimeState();
    if (!state) state = std::make_unique<SdkRuntimeState>();
    return *state;
}

void TallybinTracker::InstallRuntimeState(std::unique_ptr<SdkRuntimeState> state) {
    // The new state is in place before the former one is shut down, so a lookup made during that
    // shutdown does not find the state that is ending. The former one is destroyed on return,
    // after its Shutdown.
    std::unique_ptr<SdkRuntimeState> former = std::move(InstalledSdkRuntimeState());
    InstalledSdkRuntimeState() = std::move(state);
    if (former) former->Shutdown(engine::RealDeviceClock::SystemMonotonicNow() + QuitShutdownBound);
}

void TallybinTracker::Init(std::string_view apiEndpoint, std::string_view apiKey) {
    try {
        if (!SdkMainThreadGuard::IsCurrentThread()) {
            SdkDiagnostics::WarningOnce(tracker_warning::kInitRequiresMainThread,
                                        tracker_warning::kInitRequiresMainThreadMessage);
            return;
        }
        // Checked before RuntimeState, so a refused configuration neither creates nor changes a
        // state.
        if (!SdkRuntimeState::IsValidConfiguration(apiEndpoint, apiKey)) {
            SdkDiagnostics::WarningOnce(tracker_warning::kInvalidSdkConfiguration,
                                        tracker_warning::kInvalidSdkConfigurationMessage);
            return;
        }
        SdkRuntimeState& state = RuntimeState();
        // A repeated Init keeps the first credentials and warns only if the new ones differ. In
        // both cases it goes on to the calls below, which can add a pause handler that an earlier
        // Init could not.
        if (state.IsInitialized()) {
            if (state.ApiEndpoint() != apiEndpoint || state.ApiKey() != apiKey)
                SdkDiagnostics::WarningOnce(tracker_warning::kReinitializedWithDifferentCredentials,
                                            tracker_warning::kReinitializedWithDifferentCredentialsMessage);
        } else {
            std::filesystem::path folder;
            int64_t nowMillis = 0;
            try {
                folder = engine::PersistentFiles::Root();
                nowMillis = TrackerNowUnixMillis();
            } catch (const std::exception&) {
                // Without a folder or a time the state stays uninitialised, and a later Init can
                // try again.
                return;
            }
            auto metadata =
                std::make_shared<const SdkRuntimeMetadata>(SdkRuntimeMetadata::Capture(nowMillis));
            // Captured before TryInitialize, which takes the result together with the same folder
            // and time.
            const std::optional<LegacySdkState> legacy =
                LegacySdkStateMigration::TryCapture(folder, nowMillis);
            state.TryInitialize(apiEndpoint, apiKey, folder, nowMillis, std::move(metadata), legacy);
        }
        // IsInitialized decides here for both branches, so no background work or pause handler is
        // started for a state that failed to initialise.
        if (!state.IsInitialized()) return;
        state.StartBackgroundWork();
        EnsurePauseHandler();
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin initialization failed: {}", error.what());
    }
}

// A refusal by the state and an exception end in the same warning, and the caller gets no result.
// There is no separate check for initialisation here; the state's own Record decides.
void TallybinTracker::Record(std::string_view eventName, const PropertyMap* eventParams) {
    bool accepted = false;
    try {
        accepted = RuntimeState().Record(eventName, eventParams);
    } catch (const std::exception&) {
        accepted = false;
    }
    if (!accepted)
        SdkDiagnostics::WarningOnce(tracker_warning::kRecordRejected,
                                    tracker_warning::kRecordRejectedMessage);
}

void TallybinTracker::SetCommonProperty(std::string_view key, PropertyValue value) {
    try {
        SdkRuntimeState& state = RuntimeState();
        if (!state.IsInitialized()) {
            SdkDiagnostics::WarningOnce(tracker_warning::kCommonPropertiesBeforeInit,
                                        tracker_warning::kCommonPropertiesBeforeInitMessage);
            return;
        }
        state.StateStore().SetCommonProperty(key, std::move(value));
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin could not set a common property: {}", error.what());
    }
}

void TallybinTracker::SetCommonProperties(const PropertyMap& properties) {
    try {
        SdkRuntimeState& state = RuntimeState();
        if (!state.IsInitialized()) {
            SdkDiagnostics::WarningOnce(tracker_warning::kCommonPropertiesBeforeInit,
                                        tracker_warning::kCommonPropertiesBeforeInitMessage);
            return;
        }
        state.StateStore().SetCommonProperties(properties);
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin could not set common properties: {}", error.what());
    }
}

// The output is cleared first, so every false return leaves it empty, whatever the caller passed
// in.
bool TallybinTracker::TryGetUserPseudoId(std::string& userPseudoId) {
    userPseudoId.clear();
    try {
        SdkRuntimeState& state = RuntimeState();
        if (!state.IsInitialized()) return false;
        // The shared pointer keeps this snapshot alive, so the presence check, the format check
        // and the copy all read the same one.
        const std::shared_ptr<const SdkStateSnapshot> snapshot = state.StateStore().GetSnapshot();
        if (!snapshot || !snapshot->UserPseudoId() ||
            !SdkStateSnapshot::IsCanonicalUserPseudoId(*snapshot->UserPseudoId()))
            return false;
        userPseudoId = *snapshot->UserPseudoId();
        return true;
    } catch (const std::exception&) {
        userPseudoId.clear();
        return false;
    }
}

bool TallybinTracker::TryGetCountry(std::string& country) {
    country.clear();
    try {
        SdkRuntimeState& state = RuntimeState();
        if (!state.IsInitialized()) return false;
        const std::shared_ptr<const SdkStateSnapshot> snapshot = state.StateStore().GetSnapshot();
        if (!snapshot) return false;
        // The copy that passes the check is the one handed out.
        const std::string resolved = snapshot->Country();
        if (!SdkStateSnapshot::IsCanonicalResolvedCountry(resolved)) return false;
        country = resolved;
        return true;
    } catch (const std::exception&) {
        country.clear();
        return false;
    }
}

// Has no initialised check of its own, so a pause before Init goes to a newly created,
// uninitialised state.
void TallybinTracker::HandleApplicationPause(bool isPaused) {
    try {
        RuntimeState().HandleApplicationPause(isPaused);
    } catch (const std::exception& error) {
        engine::Log::Warning("Tallybin could not handle a pause: {}", error.what());
    }
}

bool TallybinTracker::Shutdown(std::chrono::steady_clock::time_point deadline) {
    try {
        // Looks at the holder directly, since RuntimeState would create a state only to shut it
        // down. With none installed the answer is true at once.
        std::unique_ptr<SdkRuntimeState>& state = InstalledSdkRuntimeState();
        return !state || state->Shutdown(deadline);
    } catch (const std::exception& error) {
        engine::Log::Error("Tallybin's shutdown failed: {}", error.what());
        return false;
    }
}

void TallybinTracker::EnsurePauseHandler() {
    engine::Ref<TallybinPauseHandler>& handler = TrackerPauseHandlerRef();
    // An existing handler is kept, so repeated Init calls do not add a second object. Without a
    // host nothing is created, and a later Init can try again.
    if (handler || !engine::Host::Current()) return;
    engine::GameObject* object = engine::GameObject::Create(TallybinPauseHandler::ObjectName);
    try {
        // The object has to outlive scene changes, or pauses would stop reaching the tracker after
        // the next load.
        engine::SceneManager::DontDestroyOnLoad(object);
        TallybinPauseHandler* component = object->AddComponent<TallybinPauseHandler>();
        if (!component) throw std::runtime_error("the pause handler could not be added");
        // Stored only once every step has worked, so a failure leaves the reference empty for
        // another try.
        handler = component;
    } catch (const std::exception& error) {
        // Removes the half-built object. The SDK keeps running without pause notices, since the
        // exception is not passed on to Init.
        engine::DestroyImmediate(object);
        engine::Log::Warning("Tallybin could not watch for pauses: {}", error.what());
    }
}

}  // namespace game
