// AnalyticsServiceManager, in this order:
//   start-up: the dependency check and its retry, the ready sequence, the user id and session defaults
//   crash reporting and messaging
//   consent
//   event logging and the deferred queue
//   user properties: the segment, the balances, the data version, the purchase count, the launch's ones
// The ad events are in analytics_ad_events.cpp, the attribution events in analytics_attribution_events.cpp,
// the remote configuration in analytics_remote_config.cpp.
#include "services/analytics_service_manager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "analytics_sdk/tallybin_manager.h"
#include "config/config_holder.h"
#include "config/game_config.h"
#include "config/remote_data/app_identity.h"
#include "config/remote_data/remote_config_datas.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/text_trim.h"
#include "core/time/game_time_manager.h"
#include "data/data_manager.h"
#include "engine/platform/device_info.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "services/analytics_gate.h"
#include "services/remote_show_inter_lose_game.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker.h"

namespace game {

namespace {

// Each entry needs a name in TrackedBalanceName; for a type without one,
// UpdateResourceBalanceUserProperty sets nothing.
constexpr ResourceTypes kTrackedResources[] = {ResourceTypes::Gold, ResourceTypes::Gem,
                                               ResourceTypes::Ruby, ResourceTypes::Diamond,
                                               ResourceTypes::Egg,  ResourceTypes::Food};

constexpr const char* kAttributionDeviceIdKey = "adjust_device_id";

const char* TrackedBalanceName(ResourceTypes type) {
    switch (type) {
        case ResourceTypes::Gold:
            return "gold";
        case ResourceTypes::Gem:
            return "gem";
        case ResourceTypes::Ruby:
            return "ruby";
        case ResourceTypes::Diamond:
            return "diamond";
        case ResourceTypes::Egg:
            return "egg";
        case ResourceTypes::Food:
            return "food";
        default:
            return nullptr;
    }
}

// Compares without regard to case; only the id is lowered, so kPrefix has to stay in lower case.
// "Restore_17" matches, and an id shorter than 8 characters is refused before std::equal would
// read past its end.
bool StartsWithRestore(const std::string& id) {
    static constexpr std::string_view kPrefix = "restore_";
    if (id.size() < kPrefix.size()) return false;
    return std::equal(kPrefix.begin(), kPrefix.end(), id.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

const engine::StaticResetRegistration kAnalyticsServiceManagerReset{"AnalyticsServiceManager",
                                                                    &AnalyticsServiceManager::ResetOnPlay};

// Runs `work` on the main thread while `manager` lives.
void OnMainThread(engine::Ref<AnalyticsServiceManager> manager, void (AnalyticsServiceManager::*work)()) {
    GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([manager, work] {
        if (manager) (manager.Get()->*work)();
    }));
}

// Real seconds: a paused game does not hold the next check back.
engine::Task<void> CheckDependenciesAfter(engine::Ref<AnalyticsServiceManager> manager, double seconds) {
    co_await engine::Delay(seconds, engine::DelayType::Unscaled);
    if (manager) manager->CheckDependencies();
}

}  // namespace

void AnalyticsServiceManager::ResetOnPlay() {
    pending_.clear();
    serviceAvailable_ = false;
}

void AnalyticsServiceManager::StartInitAnalyticsApp() {
    if (initStarted_) return;
    initStarted_ = true;
    engine::Ref<AnalyticsServiceManager> self = this;
    // The rule source is set before the check, so the rule can be read while the service is still
    // unavailable. After the manager is gone the source falls back to the stored text.
    RemoteShowInterLoseGame::SetRuleSource([self] {
        if (self) return self->GetRemoteInterLoseGame();
        return engine::PlayerPrefs::GetString(RemoteConfigDatas::InterLoseGameAndroidKey,
                                              RemoteConfigDatas::InterLoseGameAndroidValue);
    });
    CheckDependencies();
}

// Asks the service to start and goes on to OnServiceReady or to a later check, both on the main
// thread. A throw means no callback, so it takes the retry path directly. The number of retries
// has no limit: the loop ends with the first success or with the manager.
void AnalyticsServiceManager::CheckDependencies() {
    engine::Ref<AnalyticsServiceManager> self = this;
    try {
        engine::OutsideServices::Analytics()->Initialize([self](bool ok) {
            OnMainThread(self, ok ? &AnalyticsServiceManager::OnServiceReady
                                  : &AnalyticsServiceManager::CheckDependenciesLater);
        });
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: the service's check did not start: {}", error.what()));
        CheckDependenciesLater();
    }
}

void AnalyticsServiceManager::CheckDependenciesLater() {
    engine::Log::Warning("analytics: the service is unavailable, checked again in {} s",
                         kDependencyRetrySeconds);
    CheckDependenciesAfter(this, kDependencyRetrySeconds).Forget();
}

// The order matters. The flags come first, because some steps below return early or queue their
// work while AnalyticsAvailable() is false. The user id, the default parameters and an earlier
// consent decision are set before the deferred events go out, and listeners are told after that,
// so events they log follow the older ones.
void AnalyticsServiceManager::OnServiceReady() {
    available_ = true;
    serviceAvailable_ = true;
    InitializeAnalytics();
    FlushPendingAnalytics();
    OnAnalyticsInitialized.Invoke();
    InitializeCrashReporting();
    InitializeCloudMessaging();
    InitializeRemoteConfig();
}

void AnalyticsServiceManager::InitializeAnalytics() {
    // A failure here must not stop the two calls below: without the consent timeout, events could
    // stay held in the gate for as long as no decision arrives.
    try {
        ReenablePersonalizedAdvertising();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: user id and defaults not set: {}", error.what()));
    }
    AnalyticsGate::StartConsentTimeout(kConsentTimeoutSeconds);
    // The timeout call acts only while consent is pending, this one only after a decision; a
    // decision taken before the service was available was not passed on by ApplyConsent.
    AnalyticsGate::ApplyResolvedConsentIfAny();
}

void AnalyticsServiceManager::ReenablePersonalizedAdvertising() {
    if (!AnalyticsAvailable()) return;
    auto service = engine::OutsideServices::Analytics();
    const std::string deviceId = GameConfig::DeviceId();
    if (!deviceId.empty()) service->SetUserId(deviceId);
    UpdateDataVersionProperty();
    if (AnalyticsGate::AdsConsentGranted()) SetTallybinUserId();
    // Taken once: the session's default for every event.
    service->SetDefaultEventParameters({{"event_time_utc", engine::DateTime::UtcNow().ToUnixMilliseconds()}});
}

// Does not test the consent itself, so a caller must: ReenablePersonalizedAdvertising and
// ApplyConsent do so first. Nothing is set when the SDK has no instance or the id is empty.
void AnalyticsServiceManager::SetTallybinUserId() {
    // The install's random id (never a hardware id), and only once personalised ads are consented to.
    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    const std::string deviceId = GameConfig::DeviceId();
    if (sdk && !deviceId.empty()) sdk->SetUserId(deviceId);
}

void AnalyticsServiceManager::InitializeCrashReporting() {
    try {
        auto service = engine::OutsideServices::Analytics();
        service->SetCrashReportsFatal(true);
        service->SetCrashCollectionEnabled(true);
        service->SetCrashUserId(engine::DeviceInfo::UniqueIdentifier());
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: crash reporting not started: {}", error.what()));
    }
}

void AnalyticsServiceManager::InitializeCloudMessaging() {
    try {
        auto service = engine::OutsideServices::Analytics();
        // The attribution service is looked up once and kept in the token callback, which can run
        // long after this method has returned.
        service->SubscribeMessaging(&AnalyticsServiceManager::OnMessageReceived,
                                    [attribution = engine::OutsideServices::Attribution()](
                                        const std::string& token) { OnTokenReceived(*attribution, token); });
        service->SubscribeTopic("", [](engine::ServiceTaskStatus status) {
            LogTaskCompletion(status, "messaging topic subscription");
        });
        service->RequestMessagingPermission([](engine::ServiceTaskStatus status) {
            LogTaskCompletion(status, "messaging permission request");
        });
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: messaging not started: {}", error.what()));
    }
}

bool AnalyticsServiceManager::LogTaskCompletion(engine::ServiceTaskStatus status,
                                                const std::string& operation) {
    // Outcomes are only noted: the topic "" faults on every launch by design.
    const char* outcome = status == engine::ServiceTaskStatus::Completed  ? "completed"
                          : status == engine::ServiceTaskStatus::Canceled ? "canceled"
                                                                          : "faulted";
    engine::Log::Debug("analytics: {} {}", operation, outcome);
    return status == engine::ServiceTaskStatus::Completed;
}

void AnalyticsServiceManager::OnMessageReceived(const std::map<std::string, std::string>& data) {
    (void)data;
}

void AnalyticsServiceManager::OnTokenReceived(engine::AttributionService& attribution,
                                              const std::string& token) {
    try {
        attribution.SetPushToken(token);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: the push token was not passed on: {}", error.what()));
    }
}

// Passes a consent decision to the service. AnalyticsGate::Resolve calls this with the gate's
// mutex held, so nothing here may ask the gate for its state; the decision has to come in through
// the arguments.
void AnalyticsServiceManager::ApplyConsent(bool analyticsGranted, bool adsGranted) {
    if (!AnalyticsAvailable()) return;
    SetConsent(analyticsGranted, adsGranted);
    if (adsGranted) SetTallybinUserId();
    auto service = engine::OutsideServices::Analytics();
    try {
        service->SetUserProperty("allow_personalized_ads", adsGranted ? "true" : "false");
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: ad personalisation not set: {}", error.what()));
    }
    // A try of its own, so a failed user property does not keep collection off. Collection is
    // switched on after a denial too; the denial is carried by the consent types.
    try {
        service->SetAnalyticsCollectionEnabled(true);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: collection not enabled: {}", error.what()));
    }
}

// One ads decision sets all three ad types: (true, false) grants AnalyticsStorage and denies
// AdStorage, AdUserData and AdPersonalization.
void AnalyticsServiceManager::SetConsent(bool analyticsGranted, bool adsGranted) {
    if (!AnalyticsAvailable()) return;
    const auto status = [](bool granted) {
        return granted ? engine::ConsentStatus::Granted : engine::ConsentStatus::Denied;
    };
    try {
        engine::OutsideServices::Analytics()->SetConsent(
            {{engine::ConsentType::AnalyticsStorage, status(analyticsGranted)},
             {engine::ConsentType::AdStorage, status(adsGranted)},
             {engine::ConsentType::AdUserData, status(adsGranted)},
             {engine::ConsentType::AdPersonalization, status(adsGranted)}});
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: consent not set: {}", error.what()));
    }
}

// Sends through the gate when the service is available and defers otherwise. True means accepted,
// not delivered: the gate may still hold or drop the event, and a full deferred queue may push it
// out. False means an exception was caught.
bool AnalyticsServiceManager::AnalyticsLogEvent(const std::string& name,
                                                const engine::AnalyticsParameters& parameters) {
    try {
        if (AnalyticsAvailable()) {
            AnalyticsGate::Log(name, parameters);
            return true;
        }
        // Taken now and not when the queue is flushed, which can be much later. The closure copies
        // the name and the parameters, since the caller's references may be gone by then.
        const int64_t calledAt = engine::DateTime::UtcNow().ToUnixMilliseconds();
        EnqueuePendingAnalytics("event " + name, [name, parameters, calledAt] {
            AnalyticsGate::Log(name, WithOriginalEventTime(parameters, calledAt));
        });
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: {} not logged: {}", name, error.what()));
        return false;
    }
}

bool AnalyticsServiceManager::AnalyticsLogEventWithoutParam(const std::string& name) {
    try {
        if (AnalyticsAvailable()) {
            AnalyticsGate::Log(name, {{"event_name", name}, {"action", name}});
        } else {
            // The closure calls this method again; a flush starts only when the service is
            // available, so that call takes the branch above and does not queue itself anew.
            EnqueuePendingAnalytics("event " + name, [name] { AnalyticsLogEventWithoutParam(name); });
        }
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: {} not logged: {}", name, error.what()));
        return false;
    }
}

// Unlike with AnalyticsLogEvent, an event that comes before the service is available is not kept,
// and the caller is not told.
void AnalyticsServiceManager::LogEvent(const std::string& name,
                                       const engine::AnalyticsParameters& parameters) {
    if (!AnalyticsAvailable()) return;
    try {
        AnalyticsGate::Log(name, parameters);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("analytics: {} not logged: {}", name, error.what()));
    }
}

engine::AnalyticsParameters AnalyticsServiceManager::WithOriginalEventTime(
    engine::AnalyticsParameters parameters, int64_t unixMilliseconds) {
    // At the limit the event goes out without its call time and keeps the parameters it came with.
    // With room left, the added parameter has the same name as the session default from
    // ReenablePersonalizedAdvertising but holds the time of this event.
    if (parameters.size() >= kMaxEventParameters) return parameters;
    parameters.push_back({"event_time_utc", unixMilliseconds});
    return parameters;
}

void AnalyticsServiceManager::EnqueuePendingAnalytics(std::string label, std::function<void()> action) {
    // The oldest entry makes room, so a long wait for the service loses the earliest work and
    // keeps the latest. The label is only for the log.
    if (pending_.size() >= kMaxPendingAnalytics) {
        engine::Log::Warning("analytics: deferred queue full, {} dropped", pending_.front().label);
        pending_.pop_front();
    }
    pending_.push_back({std::move(label), std::move(action)});
}

void AnalyticsServiceManager::FlushPendingAnalytics() {
    if (!AnalyticsAvailable()) return;
    while (!pending_.empty()) {
        // Taken out before it runs: an action that throws is not tried again, and one that adds
        // work finds the queue in order. Entries run first in, first out, and one failure does not
        // stop the rest.
        PendingAnalytics work = std::move(pending_.front());
        pending_.pop_front();
        try {
            work.action();
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("analytics: deferred {} failed: {}", work.label, error.what()));
        }
    }
}

void AnalyticsServiceManager::SetUserProperty(const std::string& name, const std::string& value) {
    // Captures copies because it may run from the queue after the caller has returned. Its own
    // catch covers the direct call, which has no FlushPendingAnalytics around it.
    const auto set = [name, value] {
        try {
            engine::OutsideServices::Analytics()->SetUserProperty(name, value);
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("analytics: user property {} not set: {}", name, error.what()));
        }
    };
    if (AnalyticsAvailable()) {
        set();
    } else {
        EnqueuePendingAnalytics("user property " + name, set);
    }
}

// Sets the segment property at each call, but logs segment_log once per app version: with "1.0"
// tracked and "1.1" running the event goes out, and once it is accepted the next call finds "1.1"
// and logs nothing, even for another segment. Without loaded player data nothing happens.
void AnalyticsServiceManager::TrackUserSegment(const std::optional<std::string>& segmentName) {
    if (!DataManager::PlayerData) return;
    PlayerData& player = *DataManager::PlayerData;
    const std::string segment = !segmentName || IsBlank(*segmentName) ? "default" : *segmentName;
    SetUserProperty("segment_exp", segment);
    const std::string appVersion = AppIdentity::Version();
    bool changed = false;
    if (player.FirstAppVersion.value_or("").empty()) {
        player.FirstAppVersion = appVersion;
        changed = true;
    }
    // Read before TrackedSegmentId is overwritten below, otherwise the event would give the new
    // segment as the previous one.
    const std::string previous =
        player.TrackedSegmentId.value_or("").empty() ? "default" : *player.TrackedSegmentId;
    if (player.TrackedAppVersion.value_or("") != appVersion) {
        TrackingEvent event("segment_log");
        event.AddParameter("segment_id", segment);
        event.AddParameter("previous_segment_id", previous);
        event.AddParameter("current_app_version", appVersion);
        event.AddParameter("first_app_version", player.FirstAppVersion.value_or(""));
        // The tracked fields move on only when the event was accepted, so a refused one is tried
        // again at the next call. The save also covers a FirstAppVersion set above, hence the
        // return.
        if (event.TrackEventAnalytics()) {
            player.TrackedSegmentId = segment;
            player.TrackedAppVersion = appVersion;
            DataManager::SavePlayerData().Forget();
            return;
        }
    }
    if (changed) DataManager::SavePlayerData().Forget();
}

void AnalyticsServiceManager::UpdateResourceBalanceUserProperty(ResourceTypes resourceType, int balance) {
    if (const char* name = TrackedBalanceName(resourceType)) SetBalanceUserProperty(name, balance);
}

void AnalyticsServiceManager::SetBalanceUserProperty(const std::string& prefix, int balance) {
    // A negative balance is reported as 0: ("gold", -5) sets gold_balance to "0".
    SetUserProperty(prefix + "_balance", std::to_string(std::max(0, balance)));
}

void AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(int balance) {
    SetBalanceUserProperty("energy", balance);
}

void AnalyticsServiceManager::UpdateTokenBalanceUserProperty(int balance) {
    SetBalanceUserProperty("token", balance);
}

std::string AnalyticsServiceManager::GetDataVersion() const {
    std::string bundleVersion = VersionData ? VersionData->BundleVersion : "";
    if (IsBlank(bundleVersion)) bundleVersion = AppIdentity::Version();
    return FormatDataVersion(bundleVersion, RemoteDataManager::Instance().InstalledMasterVersion());
}

void AnalyticsServiceManager::UpdateDataVersionProperty() {
    SetUserProperty("data_version", GetDataVersion());
}

// Dots and white space are removed and the master version is padded to three digits: ("1.4.2", 7)
// gives "142-007". A negative master version counts as 0, and one above 999 keeps all its digits.
std::string AnalyticsServiceManager::FormatDataVersion(std::string_view bundleVersion, int masterVersion) {
    std::string digits;
    for (char c : bundleVersion) {
        if (c != '.' && !std::isspace(static_cast<unsigned char>(c))) digits.push_back(c);
    }
    return fmt::format("{}-{:03}", digits, std::max(0, masterVersion));
}

// Counts the whole list anew, so repeated calls do not add up. Null entries and restored purchases
// are left out, while a transaction without an id counts: "A1", "Restore_A1" and a missing id give
// 2.
void AnalyticsServiceManager::UpdatePurchaseCountUserProperty() {
    int count = 0;
    if (DataManager::PlayerData && DataManager::PlayerData->TransactionDataList) {
        for (const auto& transaction : *DataManager::PlayerData->TransactionDataList) {
            if (transaction && !StartsWithRestore(transaction->TransactionId.value_or(""))) ++count;
        }
    }
    SetUserProperty("purchase_count", std::to_string(count));
}

void AnalyticsServiceManager::UpdateEconomyUserProperties() {
    for (ResourceTypes type : kTrackedResources) {
        UpdateResourceBalanceUserProperty(type, DataManager::GetResourceAmount(type, 0));
    }
    UpdateEnergyBalanceUserProperty(DataManager::PlayerData ? DataManager::PlayerData->CurrentHeart : 0);
    UpdatePurchaseCountUserProperty();
}

void AnalyticsServiceManager::TrackingFirstLogin() {
    UserBehaviorTracker::SendLoginTracking();
    const int levelDisplay = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
    // A stored preference wins; the displayed level only supplies the fallback. Level 5 gives 4
    // started and 5 unlocked, and level 0 gives 0 and 1, as max keeps both from falling lower.
    SetUserProperty("highest_stage_start", std::to_string(engine::PlayerPrefs::GetInt(
                                               "highest_stage_start", std::max(0, levelDisplay - 1))));
    SetUserProperty("highest_stage_unlock", std::to_string(engine::PlayerPrefs::GetInt(
                                                "highest_stage_unlock", std::max(1, levelDisplay))));
    SetUserProperty(
        "stage_attempt",
        std::to_string(std::max(0, DataManager::PlayerData ? DataManager::PlayerData->StageAttempt : 0)));
    UpdateEconomyUserProperties();
    if (auto holder = ConfigHolder::Instance()) holder->RefreshUserSegment();
    engine::PlayerPrefs::SetInt("login_time", engine::PlayerPrefs::GetInt("login_time", 0) + 1);

    const std::string storedId = engine::PlayerPrefs::GetString(kAttributionDeviceIdKey, "");
    if (!storedId.empty()) {
        SetUserProperty(kAttributionDeviceIdKey, storedId);
        return;
    }
    engine::OutsideServices::Attribution()->GetDeviceId([](const std::string& answer) {
        const std::string id = answer.empty() ? "Unknown" : answer;
        // The answer may come on another thread and after this method has returned, so the
        // property and the preference are set on the main thread, and the id is captured by value.
        GameTimeManager::ExecuteOnMainThread(engine::Action::Closure([id] {
            SetUserProperty(kAttributionDeviceIdKey, id);
            engine::PlayerPrefs::SetString(kAttributionDeviceIdKey, id);
            engine::PlayerPrefs::Save();
        }));
    });
}

}  // namespace game
