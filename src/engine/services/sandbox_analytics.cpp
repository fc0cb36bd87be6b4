/*
 * Plays an analytics, crash reporting, messaging and remote configuration backend in memory,
 * answering each request later through DeliverLater. Everything recorded sits in one shared State
 * behind its mutex; methods ending in Locked expect the caller to hold it. Requests settle their
 * outcome when called, while the state change and the callback happen at delivery, and those
 * callbacks capture the State rather than the object, so they can outlive it. Identity values pass
 * through the consent gate, which SetConsent opens or closes. Remote values move from server to
 * fetched to active, and a read falls back to the defaults.
 */
#include "engine/services/sandbox_analytics.h"

#include <fstream>
#include <regex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/services/sandbox_delivery.h"

namespace engine {

namespace {

constexpr size_t kSandboxMaxEventParameters = 25;

// The whole name must match: one letter, then up to 39 letters, digits or underscores, 40 in all.
// "level_up" passes; "Level", "2nd" and "" do not. The pattern is static so that it is compiled
// once, not for each name.
bool IsSandboxAnalyticsName(const std::string& name) {
    static const std::regex kLowerSnake("[a-z][a-z0-9_]{0,39}");
    return std::regex_match(name, kLowerSnake);
}

std::string SandboxEventLine(const SandboxAnalytics::LoggedEvent& event, bool anonymous) {
    nlohmann::json parameters = nlohmann::json::object();
    // An event with no typed parameters takes the text branch, where each value is written as it
    // is stored in the map. Typed ones are parsed back from their JSON text so that they nest as
    // an object instead of a quoted string.
    if (event.ordered.empty()) {
        for (const auto& [name, value] : event.parameters) parameters[name] = value;
    } else {
        parameters = nlohmann::json::parse(ParametersAsJson(event.ordered));
    }
    // A braced list in which each element is a pair starting with a string becomes a JSON object,
    // here with three keys. dump() without an indent keeps it on one line, which the
    // one-event-per-line file relies on.
    return nlohmann::json{
        {"event", event.name}, {"parameters", std::move(parameters)}, {"anonymous", anonymous}}
        .dump();
}

// Only warns: the event is recorded whatever is found here.
void WarnAboutSandboxEvent(const SandboxAnalytics::LoggedEvent& event) {
    if (!IsSandboxAnalyticsName(event.name))
        Log::Warning("analytics sandbox: event name \"{}\" is not lower_snake_case up to 40 characters",
                     event.name);
    // Typed events are counted by their ordered list, text events by their map. 25 parameters pass
    // silently, 26 warn.
    const size_t count = event.ordered.empty() ? event.parameters.size() : event.ordered.size();
    if (count > kSandboxMaxEventParameters)
        Log::Warning("analytics sandbox: {} has {} parameters, more than {}", event.name, count,
                     kSandboxMaxEventParameters);
    for (const auto& [name, value] : event.parameters) {
        if (!IsSandboxAnalyticsName(name))
            Log::Warning(
                "analytics sandbox: parameter name \"{}\" of {} is not lower_snake_case up to 40 characters",
                name, event.name);
    }
}

// The server values of the data folder's file; none without it, none (logged) when it is malformed.
std::map<std::string, std::string> ReadSandboxRemoteConfigFile() {
    std::map<std::string, std::string> values;
    if (!PersistentFiles::Exists(SandboxAnalytics::kRemoteConfigFile)) return values;
    const std::optional<std::string> text = PersistentFiles::ReadText(SandboxAnalytics::kRemoteConfigFile);
    if (!text) return values;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the check below covers both broken JSON and a valid array or number.
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        Log::Error("analytics sandbox: {} is not a JSON object; it serves no values",
                   SandboxAnalytics::kRemoteConfigFile);
        return values;
    }
    // Texts are taken without their quotes and everything else as its JSON text: "5" and 5 both
    // give 5, true gives true, and a nested object keeps its braces.
    for (const auto& [key, value] : root.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

}  // namespace

void SandboxAnalytics::SetServerValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(state_->mutex);
    state_->serverValues[key] = value;
}

// The outcome is fixed now but IsInitialized() changes only at delivery. A later failing call sets
// it back to false.
void SandboxAnalytics::Initialize(std::function<void(bool)> done) {
    const bool ok = !options.NextRequestFails("analytics initialize");
    DeliverLater(
        options,
        [state = state_, ok, done = std::move(done)] {
            {
                std::lock_guard lock(state->mutex);
                state->initialized = ok;
            }
            // Called after the lock is released: the mutex is not recursive, so a callback that
            // calls back into this object, even just a getter, would otherwise deadlock.
            if (done) done(ok);
        },
        "analytics initialize");
}

bool SandboxAnalytics::IsInitialized() const {
    std::lock_guard lock(state_->mutex);
    return state_->initialized;
}

void SandboxAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    std::lock_guard lock(state_->mutex);
    RecordEventLocked({name, parameters, {}});
}

void SandboxAnalytics::LogTypedEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::lock_guard lock(state_->mutex);
    RecordEventLocked({name, ParametersAsText(parameters), parameters});
}

// The caller's lock also covers the file, so concurrent events cannot interleave their lines and
// the file keeps the order of Events(). The file is opened in append mode and closed again for
// each event, so a line is written out by the time the call returns.
void SandboxAnalytics::RecordEventLocked(LoggedEvent event) {
    WarnAboutSandboxEvent(event);
    std::ofstream file(PersistentFiles::Resolve(kEventFile), std::ios::app);
    if (file) {
        // Undecided storage counts as anonymous too, since an empty optional never equals Granted.
        file << SandboxEventLine(event, AnalyticsStorageLocked() != ConsentStatus::Granted) << '\n';
    } else {
        Log::Error("analytics sandbox: {} not writable", kEventFile);
    }
    // Must come after the line is written, because the event is moved from here. An unwritable
    // file does not keep the event out of memory.
    state_->events.push_back(std::move(event));
}

// Tells three cases apart: nothing means no decision yet, which holds values, while a denial drops
// them.
std::optional<ConsentStatus> SandboxAnalytics::AnalyticsStorageLocked() const {
    auto found = state_->consent.find(ConsentType::AnalyticsStorage);
    if (found == state_->consent.end()) return std::nullopt;
    return found->second;
}

// Same rule as HoldUntilConsentLocked, but per name in a map: a repeated name overwrites its
// earlier held value, and other names stay held.
void SandboxAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(state_->mutex);
    const auto storage = AnalyticsStorageLocked();
    if (!storage) {
        state_->heldUserProperties[name] = value;
    } else if (*storage == ConsentStatus::Granted) {
        state_->userProperties[name] = value;
    }
}

template <typename T>
void SandboxAnalytics::HoldUntilConsentLocked(const T& value, std::optional<T>& held, T& applied) const {
    const auto storage = AnalyticsStorageLocked();
    if (!storage) {
        held = value;
    } else if (*storage == ConsentStatus::Granted) {
        applied = value;
    }
}

void SandboxAnalytics::SetUserId(const std::string& userId) {
    std::lock_guard lock(state_->mutex);
    HoldUntilConsentLocked(userId, state_->heldUserId, state_->userId);
}

void SandboxAnalytics::SetDefaultEventParameters(const AnalyticsParameters& parameters) {
    std::lock_guard lock(state_->mutex);
    HoldUntilConsentLocked(parameters, state_->heldDefaultParameters, state_->defaultParameters);
}

void SandboxAnalytics::SetAttribution(const Attribution& attribution) {
    std::lock_guard lock(state_->mutex);
    state_->attributions.push_back(attribution);
}

// The new map replaces the old one whole. For example, a user id "a" set before any decision is
// held, a grant applies it, a denial then clears it, and a second grant leaves it empty until it
// is set again.
void SandboxAnalytics::SetConsent(const ConsentMap& consent) {
    std::lock_guard lock(state_->mutex);
    state_->consent = consent;
    const auto storage = AnalyticsStorageLocked();
    // Without an entry for analytics storage the decision is open again: held values stay held,
    // and values already applied stay applied.
    if (!storage) return;
    if (*storage == ConsentStatus::Granted) {
        // Held properties are merged over those applied earlier, so names that were not held keep
        // their values.
        for (auto& [name, value] : state_->heldUserProperties)
            state_->userProperties[name] = std::move(value);
        if (state_->heldUserId) state_->userId = *state_->heldUserId;
        if (state_->heldDefaultParameters) state_->defaultParameters = *state_->heldDefaultParameters;
        if (state_->heldCrashUserId) state_->crashes.userId = *state_->heldCrashUserId;
    } else {
        state_->userProperties.clear();
        state_->userId.clear();
        state_->defaultParameters.clear();
        state_->crashes.userId.clear();
    }
    // Emptied after either decision. Otherwise a later SetConsent could apply an old held value
    // over a newer one, or revive one that was denied.
    state_->heldUserProperties.clear();
    state_->heldUserId.reset();
    state_->heldDefaultParameters.reset();
    state_->heldCrashUserId.reset();
}

void SandboxAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    std::lock_guard lock(state_->mutex);
    // Stored for CollectionEnabled() alone; RecordEventLocked does not consult it.
    state_->collectionEnabled = enabled;
}

void SandboxAnalytics::SetCrashReportsFatal(bool fatal) {
    std::lock_guard lock(state_->mutex);
    state_->crashes.fatal = fatal;
}

void SandboxAnalytics::SetCrashCollectionEnabled(bool enabled) {
    std::lock_guard lock(state_->mutex);
    state_->crashes.collectionEnabled = enabled;
}

void SandboxAnalytics::SetCrashUserId(const std::string& userId) {
    std::lock_guard lock(state_->mutex);
    HoldUntilConsentLocked(userId, state_->heldCrashUserId, state_->crashes.userId);
}

void SandboxAnalytics::SubscribeMessaging(
    std::function<void(const std::map<std::string, std::string>&)> onMessage,
    std::function<void(const std::string&)> onToken) {
    (void)onMessage;  // the sandbox receives no messages
    // Works on a copy so that the worker thread delivery applies to this token only and leaves the
    // delivery chosen in options alone. The token is captured now, so changing messagingToken
    // afterwards does not affect this answer.
    SandboxOptions worker = options;
    worker.delivery = SandboxDelivery::WorkerThread;
    DeliverLater(worker, [token = messagingToken, onToken = std::move(onToken)] {
        if (onToken) onToken(token);
    });
}

void SandboxAnalytics::SubscribeTopic(const std::string& topic, std::function<void(ServiceTaskStatus)> done) {
    {
        std::lock_guard lock(state_->mutex);
        if (!topic.empty()) state_->topics.push_back(topic);
    }
    // Asked for an empty topic as well, so that call still counts as a request. A topic that fails
    // here has already been added to Topics(), which lists the attempts.
    const bool failed = options.NextRequestFails("messaging topic");
    const ServiceTaskStatus status =
        topic.empty() || failed ? ServiceTaskStatus::Faulted : ServiceTaskStatus::Completed;
    DeliverLater(options, [status, done = std::move(done)] {
        if (done) done(status);
    });
}

void SandboxAnalytics::RequestMessagingPermission(std::function<void(ServiceTaskStatus)> done) {
    {
        std::lock_guard lock(state_->mutex);
        state_->permissionRequested = true;
    }
    const ServiceTaskStatus status = options.NextRequestFails("messaging permission")
                                         ? ServiceTaskStatus::Faulted
                                         : ServiceTaskStatus::Completed;
    DeliverLater(options, [status, done = std::move(done)] {
        if (done) done(status);
    });
}

void SandboxAnalytics::SetRemoteDefaults(const RemoteConfigDefaults& defaults,
                                         std::function<void(ServiceTaskStatus)> done) {
    const bool ok = !options.NextRequestFails("remote config defaults");
    DeliverLater(
        options,
        [state = state_, defaults, ok, done = std::move(done)] {
            // A failed registration keeps the earlier defaults; a successful one replaces them
            // all.
            if (ok) {
                std::lock_guard lock(state->mutex);
                state->defaults = defaults;
            }
            if (done) done(ok ? ServiceTaskStatus::Completed : ServiceTaskStatus::Faulted);
        },
        "remote config defaults");
}

// The forced outcomes go first, and options is asked only once both counters are at 0. With
// failingFetches 1 and throttledFetches 1, the first fetch faults, the second is throttled and the
// third follows options.
void SandboxAnalytics::FetchRemoteConfig(std::function<void(ServiceTaskStatus)> done) {
    RemoteFetchStatus status = RemoteFetchStatus::Success;
    if (failingFetches > 0) {
        --failingFetches;
        status = RemoteFetchStatus::Failure;
    } else if (throttledFetches > 0) {
        --throttledFetches;
        status = RemoteFetchStatus::Throttled;
    } else if (options.NextRequestFails("remote config fetch")) {
        status = RemoteFetchStatus::Failure;
    }
    // The values are gathered now, so a SetServerValue made before delivery waits for the next
    // fetch. Set values win over the file: "a" as 1 in the file and 2 set gives 2.
    std::map<std::string, std::string> server = ReadSandboxRemoteConfigFile();
    if (status == RemoteFetchStatus::Success) {
        std::lock_guard lock(state_->mutex);
        for (const auto& [key, value] : state_->serverValues) server[key] = value;
    }
    DeliverLater(
        options,
        [state = state_, status, server = std::move(server), done = std::move(done)] {
            {
                std::lock_guard lock(state->mutex);
                ++state->fetchCount;
                state->lastFetchStatus = status;
                // Replaces the whole set, so a key gone from the server is gone here too. A failed
                // or throttled fetch keeps the previous values for activation, though it still
                // counts in fetchCount.
                if (status == RemoteFetchStatus::Success) state->fetchedValues = server;
            }
            if (done)
                done(status == RemoteFetchStatus::Failure ? ServiceTaskStatus::Faulted
                                                          : ServiceTaskStatus::Completed);
        },
        "remote config fetch");
}

RemoteFetchStatus SandboxAnalytics::LastFetchStatus() const {
    std::lock_guard lock(state_->mutex);
    return state_->lastFetchStatus;
}

void SandboxAnalytics::ActivateRemoteConfig(std::function<void(ServiceTaskStatus)> done) {
    // options is asked before the counter is looked at, so one activation can use up a failure
    // from both.
    bool ok = !options.NextRequestFails("remote config activation");
    if (failingActivations > 0) {
        --failingActivations;
        ok = false;
    }
    DeliverLater(
        options,
        [state = state_, ok, done = std::move(done)] {
            {
                std::lock_guard lock(state->mutex);
                ++state->activationCount;
                // Copies rather than moves, so activating again without a new fetch gives the same
                // values. Before any successful fetch this leaves no active values, and reads come
                // from the defaults.
                if (ok) state->activeValues = state->fetchedValues;
            }
            if (done) done(ok ? ServiceTaskStatus::Completed : ServiceTaskStatus::Faulted);
        },
        "remote config activation");
}

// Active values win, then the first default with that name, then an empty RemoteConfigValue.
// Fetched values that are not yet activated are not seen here.
RemoteConfigValue SandboxAnalytics::GetRemoteValue(const std::string& key) const {
    std::lock_guard lock(state_->mutex);
    if (const auto found = state_->activeValues.find(key); found != state_->activeValues.end())
        return RemoteConfigValue(found->second);
    for (const auto& [name, value] : state_->defaults)
        if (name == key) return RemoteConfigValue(RemoteConfigValue::TextOf(value));
    return RemoteConfigValue();
}

RemoteConfigDefaults SandboxAnalytics::RemoteDefaults() const {
    std::lock_guard lock(state_->mutex);
    return state_->defaults;
}

int SandboxAnalytics::FetchCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->fetchCount;
}

int SandboxAnalytics::ActivationCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->activationCount;
}

// Returns a copy made under the lock, as the other getters do, so the caller can walk it while
// other threads go on recording.
std::vector<SandboxAnalytics::LoggedEvent> SandboxAnalytics::Events() const {
    std::lock_guard lock(state_->mutex);
    return state_->events;
}

std::map<std::string, std::string> SandboxAnalytics::UserProperties() const {
    std::lock_guard lock(state_->mutex);
    return state_->userProperties;
}

std::string SandboxAnalytics::UserId() const {
    std::lock_guard lock(state_->mutex);
    return state_->userId;
}

AnalyticsParameters SandboxAnalytics::DefaultEventParameters() const {
    std::lock_guard lock(state_->mutex);
    return state_->defaultParameters;
}

std::vector<Attribution> SandboxAnalytics::Attributions() const {
    std::lock_guard lock(state_->mutex);
    return state_->attributions;
}

ConsentMap SandboxAnalytics::Consent() const {
    std::lock_guard lock(state_->mutex);
    return state_->consent;
}

bool SandboxAnalytics::CollectionEnabled() const {
    std::lock_guard lock(state_->mutex);
    return state_->collectionEnabled;
}

SandboxAnalytics::CrashReporting SandboxAnalytics::Crashes() const {
    std::lock_guard lock(state_->mutex);
    return state_->crashes;
}

std::vector<std::string> SandboxAnalytics::Topics() const {
    std::lock_guard lock(state_->mutex);
    return state_->topics;
}

bool SandboxAnalytics::MessagingPermissionRequested() const {
    std::lock_guard lock(state_->mutex);
    return state_->permissionRequested;
}

}  // namespace engine
