// Index:
//   Start-up and lifetime
//   Tracking operations
//   Common properties and their defaults
#include "analytics_sdk/tallybin_manager.h"

#include <exception>

#include "analytics_sdk/tallybin_tracker.h"
#include "core/time/energy_system_rules.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/date_time.h"

namespace game {
namespace {

// Update steps between the SDK start and initialized_ becoming true.
constexpr int kFramesBeforeInitialized = 2;

// An event's properties in the order they are added.
class TrackingProperties {
public:
    TrackingProperties& Int(const char* key, int32_t value) { return Add(key, value); }
    TrackingProperties& Long(const char* key, int64_t value) { return Add(key, value); }
    TrackingProperties& Double(const char* key, double value) { return Add(key, value); }
    TrackingProperties& Text(const char* key, const std::string& value) { return Add(key, value); }
    // An empty optional still adds its key, with a null value, so an event has the same keys
    // whether or not the value is known.
    TrackingProperties& Given(const char* key, const std::optional<std::string>& value) {
        return value ? Add(key, *value) : Add(key, nullptr);
    }
    TrackingProperties& Given(const char* key, const PropertyValue& value) { return Add(key, value); }
    // The flag goes out as the integer 1 or 0, not as a boolean.
    TrackingProperties& Flag(const char* key, bool value) { return Add(key, int32_t{value ? 1 : 0}); }
    // The reference is good only while this object lives. The tracking methods keep the builder as
    // a local until Record has returned.
    const PropertyMap& Map() const { return map_; }

private:
    // The typed adders all end here, where the value becomes a PropertyValue and is appended.
    // There is no search for an earlier entry, so a key added twice stands in the map twice;
    // callers must add each key once. Returning *this is what lets the calls be chained.
    TrackingProperties& Add(const char* key, PropertyValue value) {
        map_.emplace_back(key, std::move(value));
        return *this;
    }
    PropertyMap map_;
};

// Shared by level_end and level_exit, so a field added here reaches both. level_start and
// level_reopen list their own fields, because their order differs and level_reopen has no
// play_type.
void AddLevelPlayFields(TrackingProperties& properties, const LevelPlayFields& play) {
    properties.Int("level", play.Level)
        .Int("loop_by", play.LoopBy)
        .Text("play_type", play.PlayType)
        .Text("mode", play.Mode)
        .Int("play_index", play.PlayIndex)
        .Int("lose_index", play.LoseIndex);
}

// The second shared block of level_end and level_exit. In level_end it follows the play fields
// directly; in level_exit the exit_index stands between them.
void AddLevelOutcomeFields(TrackingProperties& properties, const LevelOutcomeFields& outcome) {
    properties.Long("duration_total_start", outcome.DurationTotalStart)
        .Long("duration_total_end", outcome.DurationTotalEnd)
        .Long("duration_remain", outcome.DurationRemain)
        .Long("duration_play", outcome.DurationPlay)
        .Int("items_total", outcome.ItemsTotal)
        .Int("items_cleared", outcome.ItemsCleared)
        .Text("action_seq", outcome.ActionSeq);
}

// The leading fields of the five iap_ events. The three arguments have the same type, so a swapped
// pair still compiles and sends values under the wrong keys.
void AddIapFields(TrackingProperties& properties, const std::string& placement, const std::string& showType,
                  const std::string& triggerType) {
    properties.Text("placement", placement).Text("show_type", showType).Text("trigger_type", triggerType);
}

// The leading fields of ad_request, ad_impression, ad_click and ad_complete. The four strings are
// told apart only by their position: format, platform, network, unit id.
void AddAdUnitFields(TrackingProperties& properties, const std::string& format, const std::string& platform,
                     const std::string& network, const std::string& unitId) {
    properties.Text("ad_format", format)
        .Text("ad_platform", platform)
        .Text("ad_network", network)
        .Text("ad_unit_id", unitId);
}

// These are the whole of feature_first_show; feature_open and feature_close append their own
// fields after them.
void AddFeatureFields(TrackingProperties& properties, const FeatureShowInfo& feature) {
    properties.Text("feature_name", feature.FeatureName)
        .Text("feature_category", feature.FeatureCategory)
        .Text("feature_schedule_type", feature.FeatureScheduleType)
        .Long("feature_start_date", feature.FeatureStartDate)
        .Long("feature_end_date", feature.FeatureEndDate)
        .Text("placement", feature.Placement);
}

// These are the whole of event_start and the first part of event_end, so both events describe the
// in-game event with the same keys.
void AddIngameEventFields(TrackingProperties& properties, const IngameEventStartInfo& event) {
    properties.Text("event_name_ingame", event.EventNameIngame)
        .Text("event_schedule_type", event.EventScheduleType)
        .Long("event_start_date", event.EventStartDate)
        .Long("event_end_date", event.EventEndDate)
        .Text("placement", event.Placement)
        .Int("event_start_index", event.EventStartIndex);
}

// loading_finish repeats these fields of loading_start before its result, so either event can be
// read without the other.
void AddLoadingFields(TrackingProperties& properties, const LoadingStartInfo& loading) {
    properties.Text("data_source", loading.DataSource)
        .Text("resource_type", loading.ResourceType)
        .Text("load_context", loading.LoadContext)
        .Text("trigger_source", loading.TriggerSource)
        .Long("load_id", loading.LoadId)
        .Text("priority", loading.Priority);
}

// With no default case, a compiler that warns about switches can point out an enumerator added
// later. A value outside the cases leaves the switch and becomes "unknown".
std::string AdTypeName(AdmobType type) {
    switch (type) {
        case AdmobType::INTERSTITIAL:
            return "interstitial";
        case AdmobType::REWARDED:
            return "rewarded";
        case AdmobType::BANNER:
            return "banner";
        case AdmobType::MREC:
            return "mrec";
        case AdmobType::APP_OPEN:
            return "app_open";
    }
    return "unknown";
}

// The "connection_type" default: "offline", "mobile_data" on a carrier's data network, else "wifi".
std::string ConnectionTypeOf(engine::NetworkReach reach) {
    switch (reach) {
        case engine::NetworkReach::NotReachable:
            return "offline";
        case engine::NetworkReach::ViaCarrierDataNetwork:
            return "mobile_data";
        case engine::NetworkReach::ViaLocalAreaNetwork:
            return "wifi";
    }
    // Reached only by a value outside the three cases above.
    return "wifi";
}

// Keeps the order and any duplicates. An empty vector gives an empty list, which is not the same
// as a null value.
PropertyValue TextList(const std::vector<std::string>& texts) {
    PropertyValue::List list;
    list.reserve(texts.size());
    for (const std::string& text : texts) list.emplace_back(text);
    return PropertyValue(std::move(list));
}

}  // namespace

// ---- Start-up and lifetime ----

void TallybinManager::Initialize() {
    // A repeated call does nothing while a start is under way or after it has finished. After a
    // start that ended early, startUp_ is Idle and initialized_ is false, so Initialize may be
    // called again.
    if (startUp_ != StartUp::Idle || initialized_) return;
    startUp_ = StartUp::StartSdk;
}

// Takes at most one step of the start-up per call: StartSdk, then WaitFrames until the count runs
// out, then Idle again. In Idle it costs only the switch.
void TallybinManager::Update() {
    switch (startUp_) {
        case StartUp::Idle:
            return;
        case StartUp::StartSdk:
            // Set back before the attempt, so each early return below leaves the start-up idle.
            // Otherwise a missing configuration would be tried and logged again on every frame.
            startUp_ = StartUp::Idle;
            try {
                // An empty endpoint or key counts the same as no configuration at all.
                if (!Configuration || Configuration->ApiEndpoint.empty() || Configuration->ApiKey.empty()) {
                    engine::Log::Debug("tallybin: not configured; the event SDK is not started");
                    return;
                }
                // Init returns no result, so the wait below follows whenever it returns normally.
                // The tracker applies its own initialised check to the calls that come later.
                TallybinTracker::Init(Configuration->ApiEndpoint, Configuration->ApiKey);
            } catch (const std::exception& error) {
                engine::Log::Warning("tallybin: the event SDK did not start: {}", error.what());
                return;
            }
            startUp_ = StartUp::WaitFrames;
            framesToWait_ = kFramesBeforeInitialized;
            return;
        case StartUp::WaitFrames:
            // With a wait of 2, the first Update after the start brings the count to 1 and
            // returns; the second brings it to 0 and goes on to finish the start-up.
            if (--framesToWait_ > 0) return;
            startUp_ = StartUp::Idle;
            // Must be set before the defaults: InitializeDefaultUserProperties and
            // SetCommonProperty both return at once while it is false.
            initialized_ = true;
            InitializeDefaultUserProperties();
            return;
    }
}

// Also cancels a start that is still pending. The tracker itself is left running; its shutdown
// belongs to OnApplicationQuit.
void TallybinManager::OnDestroy() {
    initialized_ = false;
    startUp_ = StartUp::Idle;
}

void TallybinManager::OnApplicationQuit() {
    if (!IsInstance()) return;
    // The deadline is a fixed point on the monotonic clock, so a change of the wall clock cannot
    // stretch or shorten it. The call does not depend on initialized_, so a quit during the wait
    // frames also ends the SDK, and it succeeds at once when no SDK state exists.
    if (!TallybinTracker::Shutdown(engine::RealDeviceClock::SystemMonotonicNow() +
                                   TallybinTracker::QuitShutdownBound))
        engine::Log::Warning("tallybin: the event SDK's threads did not all end in time at quit");
}

// The single way out for the tracking methods. Events that come before the start-up is finished
// are dropped, not queued for later.
void TallybinManager::Record(std::string_view eventName, const PropertyMap& properties) {
    if (!initialized_) return;
    try {
        // The sink runs first and therefore also sees events that the tracker then rejects. It
        // shares the try block, so an exception from the sink keeps the event from the tracker.
        if (recordSink_) recordSink_(eventName, properties);
        TallybinTracker::Record(eventName, &properties);
    } catch (const std::exception& error) {
        engine::Log::Warning("tallybin: the record {} was dropped: {}", eventName, error.what());
    }
}

// ---- Tracking operations ----

void TallybinManager::TrackEvent(std::string_view eventName, const PropertyMap& properties) {
    // The caller's name and properties go on unchanged, with no fields added here.
    Record(eventName, properties);
}

// Lists its fields itself instead of using AddLevelPlayFields, which would place mode before the
// two indexes; here mode comes last.
void TallybinManager::TrackLevelStart(const LevelStartInfo& info) {
    TrackingProperties properties;
    properties.Int("level", info.Level)
        .Int("loop_by", info.LoopBy)
        .Text("play_type", info.PlayType)
        .Int("play_index", info.PlayIndex)
        .Int("lose_index", info.LoseIndex)
        .Long("duration_total_start", info.DurationTotalStart)
        .Text("mode", info.Mode);
    Record("level_start", properties.Map());
}

// lose_by goes through Given, so its key is present in every level_end, whatever the result.
void TallybinManager::TrackLevelEnd(const LevelEndInfo& info) {
    TrackingProperties properties;
    AddLevelPlayFields(properties, info.Play);
    AddLevelOutcomeFields(properties, info.Outcome);
    properties.Text("result", info.Result).Given("lose_by", info.LoseBy);
    Record("level_end", properties.Map());
}

void TallybinManager::TrackLevelExit(const LevelExitInfo& info) {
    TrackingProperties properties;
    AddLevelPlayFields(properties, info.Play);
    // Added between the two shared blocks, since properties keep the order in which they are
    // added.
    properties.Int("exit_index", info.ExitIndex);
    AddLevelOutcomeFields(properties, info.Outcome);
    Record("level_exit", properties.Map());
}

// Like level_start but without play_type.
void TallybinManager::TrackLevelReopen(const LevelReopenInfo& info) {
    TrackingProperties properties;
    properties.Int("level", info.Level)
        .Int("loop_by", info.LoopBy)
        .Int("play_index", info.PlayIndex)
        .Int("lose_index", info.LoseIndex)
        .Long("duration_total_start", info.DurationTotalStart)
        .Text("mode", info.Mode);
    Record("level_reopen", properties.Map());
}

// Amount and balance go out as given. Only the event name tells an earning from a spending, so no
// sign is applied to the amount.
void TallybinManager::TrackResourceEarn(const ResourceEarnInfo& info) {
    TrackingProperties properties;
    properties.Text("resource_type", info.ResourceType)
        .Text("resource_name", info.ResourceName)
        .Double("resource_amount", info.ResourceAmount)
        .Double("resource_balance", info.ResourceBalance)
        .Text("placement", info.Placement)
        .Given("placement_detail", info.PlacementDetail)
        .Text("reason", info.Reason);
    Record("resource_earn", properties.Map());
}

// Has the same keys as resource_earn, but reason comes before the placement here and last there.
void TallybinManager::TrackResourceSpend(const ResourceSpendInfo& info) {
    TrackingProperties properties;
    properties.Text("resource_type", info.ResourceType)
        .Text("resource_name", info.ResourceName)
        .Double("resource_amount", info.ResourceAmount)
        .Double("resource_balance", info.ResourceBalance)
        .Text("reason", info.Reason)
        .Text("placement", info.Placement)
        .Given("placement_detail", info.PlacementDetail);
    Record("resource_spend", properties.Map());
}

void TallybinManager::TrackIapShow(const IapShowInfo& info) {
    TrackingProperties properties;
    AddIapFields(properties, info.Placement, info.ShowType, info.TriggerType);
    // Unlike in iap_click and the purchase events, the pack name goes through Given here and in
    // iap_close, so it may be sent as null.
    properties.Given("pack_name", info.PackName);
    Record("iap_show", properties.Map());
}

void TallybinManager::TrackIapClick(const IapClickInfo& info) {
    TrackingProperties properties;
    AddIapFields(properties, info.Placement, info.ShowType, info.TriggerType);
    properties.Text("pack_name", info.PackName);
    Record("iap_click", properties.Map());
}

void TallybinManager::TrackIapPurchaseSuccess(const IapPurchaseInfo& info) {
    TrackingProperties properties;
    AddIapFields(properties, info.Placement, info.ShowType, info.TriggerType);
    // "USD" stands in only when no currency is set. A currency that is set but empty is sent as it
    // is, because value_or looks only at whether a value is present.
    properties.Text("pack_name", info.PackName)
        .Double("price", info.Price)
        .Text("currency", info.Currency.value_or("USD"));
    Record("iap_purchase_success", properties.Map());
}

// Starts with the same fields as iap_purchase_success, with the same currency default, and adds
// the failure's reason and code. A change to the shared part has to be made in both methods.
void TallybinManager::TrackIapPurchaseFailed(const IapPurchaseFailedInfo& info) {
    TrackingProperties properties;
    AddIapFields(properties, info.Placement, info.ShowType, info.TriggerType);
    properties.Text("pack_name", info.PackName)
        .Double("price", info.Price)
        .Text("currency", info.Currency.value_or("USD"))
        .Text("fail_reason", info.FailReason)
        .Given("error_code", info.ErrorCode);
    Record("iap_purchase_failed", properties.Map());
}

void TallybinManager::TrackIapClose(const IapCloseInfo& info) {
    TrackingProperties properties;
    AddIapFields(properties, info.Placement, info.ShowType, info.TriggerType);
    properties.Given("pack_name", info.PackName).Long("duration_iap", info.DurationIap);
    Record("iap_close", properties.Map());
}

// One event name serves both values of is_load, sent as 1 or 0. The error keys are present either
// way.
void TallybinManager::TrackAdRequest(const AdRequestInfo& info) {
    TrackingProperties properties;
    AddAdUnitFields(properties, info.AdFormat, info.AdPlatform, info.AdNetwork, info.AdUnitId);
    properties.Text("placement", info.Placement)
        .Flag("is_load", info.IsLoad)
        .Given("error_type", info.ErrorType)
        .Given("error_code", info.ErrorCode)
        .Long("load_time", info.LoadTime);
    Record("ad_request", properties.Map());
}

// Reached both by direct callers and by OnAdImpression, which fills in the record from the ad
// service's data.
void TallybinManager::TrackAdImpression(const AdImpressionTrackingInfo& info) {
    TrackingProperties properties;
    AddAdUnitFields(properties, info.AdFormat, info.AdPlatform, info.AdNetwork, info.AdUnitId);
    properties.Text("placement", info.Placement)
        .Double("value", info.Value)
        .Flag("is_show", info.IsShow)
        .Given("error_type", info.ErrorType)
        .Given("error_code", info.ErrorCode);
    Record("ad_impression", properties.Map());
}

// Carries only format and placement, so AddAdUnitFields, which would also add platform, network
// and unit id, is not used.
void TallybinManager::TrackAdOfferShown(const AdOfferShowInfo& info) {
    TrackingProperties properties;
    properties.Text("ad_format", info.AdFormat).Text("placement", info.Placement);
    Record("ad_offer_shown", properties.Map());
}

void TallybinManager::TrackAdClick(const AdClickInfo& info) {
    TrackingProperties properties;
    AddAdUnitFields(properties, info.AdFormat, info.AdPlatform, info.AdNetwork, info.AdUnitId);
    properties.Text("placement", info.Placement);
    Record("ad_click", properties.Map());
}

void TallybinManager::TrackAdComplete(const AdCompleteInfo& info) {
    TrackingProperties properties;
    AddAdUnitFields(properties, info.AdFormat, info.AdPlatform, info.AdNetwork, info.AdUnitId);
    properties.Text("end_type", info.EndType)
        .Long("duration_ad", info.DurationAd)
        .Text("placement", info.Placement);
    Record("ad_complete", properties.Map());
}

// The three noti_ events carry the same two fields and differ only in the event name.
void TallybinManager::TrackNotiSend(const NotiInfo& info) {
    TrackingProperties properties;
    properties.Text("noti_cate", info.NotiCate).Text("noti_name", info.NotiName);
    Record("noti_send", properties.Map());
}

void TallybinManager::TrackNotiReceive(const NotiInfo& info) {
    TrackingProperties properties;
    properties.Text("noti_cate", info.NotiCate).Text("noti_name", info.NotiName);
    Record("noti_receive", properties.Map());
}

void TallybinManager::TrackNotiOpen(const NotiInfo& info) {
    TrackingProperties properties;
    properties.Text("noti_cate", info.NotiCate).Text("noti_name", info.NotiName);
    Record("noti_open", properties.Map());
}

void TallybinManager::TrackFeatureFirstShow(const FeatureShowInfo& info) {
    TrackingProperties properties;
    AddFeatureFields(properties, info);
    Record("feature_first_show", properties.Map());
}

void TallybinManager::TrackFeatureOpen(const FeatureOpenInfo& info) {
    TrackingProperties properties;
    // The shared fields come from the nested Feature record; only the way of opening and the index
    // belong to this event.
    AddFeatureFields(properties, info.Feature);
    properties.Text("open_type", info.OpenType).Int("open_index", info.OpenIndex);
    Record("feature_open", properties.Map());
}

void TallybinManager::TrackFeatureClose(const FeatureCloseInfo& info) {
    TrackingProperties properties;
    AddFeatureFields(properties, info.Feature);
    properties.Int("open_index", info.OpenIndex).Long("duration_feature", info.DurationFeature);
    Record("feature_close", properties.Map());
}

void TallybinManager::TrackEventStart(const IngameEventStartInfo& info) {
    TrackingProperties properties;
    AddIngameEventFields(properties, info);
    Record("event_start", properties.Map());
}

void TallybinManager::TrackEventEnd(const IngameEventEndInfo& info) {
    TrackingProperties properties;
    // The in-game event's own fields come first, from the nested record, and the outcome after
    // them.
    AddIngameEventFields(properties, info.Event);
    properties.Text("event_end_type", info.EventEndType)
        .Given("event_result", info.EventResult)
        .Long("event_progression", info.EventProgression)
        .Long("duration_event", info.DurationEvent);
    Record("event_end", properties.Map());
}

void TallybinManager::TrackTutorialAction(const TutorialActionInfo& info) {
    TrackingProperties properties;
    properties.Text("action_cate", info.ActionCate)
        .Text("action_name", info.ActionName)
        .Int("action_index", info.ActionIndex);
    Record("tutorial_action", properties.Map());
}

void TallybinManager::TrackButtonClick(const ButtonClickInfo& info) {
    TrackingProperties properties;
    properties.Text("button_name", info.ButtonName).Text("screen_name", info.ScreenName);
    Record("button_click", properties.Map());
}

void TallybinManager::TrackScreenShow(const ScreenShowInfo& info) {
    TrackingProperties properties;
    properties.Text("screen_name", info.ScreenName)
        .Text("button_name", info.ButtonName)
        .Text("prev_screen_name", info.PrevScreenName)
        .Long("duration_prev_screen", info.DurationPrevScreen);
    Record("screen_show", properties.Map());
}

// The screen being left goes out as prev_screen_name, the same key screen_show uses for it; there
// is no screen_name here.
void TallybinManager::TrackScreenExit(const ScreenExitInfo& info) {
    TrackingProperties properties;
    properties.Text("prev_screen_name", info.PrevScreenName)
        .Long("duration_prev_screen", info.DurationPrevScreen);
    Record("screen_exit", properties.Map());
}

void TallybinManager::TrackLoadingStart(const LoadingStartInfo& info) {
    TrackingProperties properties;
    AddLoadingFields(properties, info);
    Record("loading_start", properties.Map());
}

void TallybinManager::TrackLoadingFinish(const LoadingFinishInfo& info) {
    TrackingProperties properties;
    // Uses the nested start record, so the caller has to supply the start's fields again when the
    // loading finishes.
    AddLoadingFields(properties, info.Loading);
    properties.Text("result", info.Result)
        .Long("load_time", info.LoadTime)
        .Given("error_code", info.ErrorCode)
        .Long("response_bytes", info.ResponseBytes)
        .Int("retry_count", info.RetryCount);
    Record("loading_finish", properties.Map());
}

// Turns the ad service's data into a tracking record. Data with an empty format and the type
// REWARDED is sent with ad_format "rewarded", and an empty platform becomes "max"; texts that are
// present are kept as they are.
void TallybinManager::OnAdImpression(const AdImpressionData& data) {
    AdImpressionTrackingInfo info;
    info.AdFormat = data.AdFormat.empty() ? AdTypeName(data.AdsType) : data.AdFormat;
    info.AdPlatform = data.Platform.empty() ? AdMediationPlatform : data.Platform;
    info.AdNetwork = data.NetworkName;
    info.AdUnitId = data.AdUnitIdentifier;
    info.Placement = data.Placement;
    info.Value = data.Revenue;
    // Set for every impression from this route. The error fields are not touched, so they keep the
    // record's defaults.
    info.IsShow = true;
    TrackAdImpression(info);
}

// ---- Common properties and their defaults ----

void TallybinManager::SetCommonProperty(std::string_view key, PropertyValue value) {
    // A value set too early is dropped, not kept until the SDK is ready. The setters below that go
    // through this method share that rule.
    if (!initialized_) return;
    TallybinTracker::SetCommonProperty(key, std::move(value));
}

void TallybinManager::SetCommonProperties(const PropertyMap& properties) {
    if (!initialized_) return;
    TallybinTracker::SetCommonProperties(properties);
}

// The braces in int32_t{balance} forbid a narrowing conversion, so a wider argument type would
// fail to compile instead of being cut short.
void TallybinManager::SetBalanceCoin(int balance) {
    SetCommonProperty("balance_coin_n", int32_t{balance});
}

// The name becomes part of the key: "sample" gives "balance_sample_n". The name "coin" would give
// the very key that SetBalanceCoin uses.
void TallybinManager::SetBalanceBooster(const std::string& boosterName, int balance) {
    SetCommonProperty("balance_" + boosterName + "_n", int32_t{balance});
}

void TallybinManager::SetCurrentLevel(int level) {
    SetCommonProperty("current_level", int32_t{level});
}

// Sends the whole list as one value, so callers pass all current modes together, not one at a
// time.
void TallybinManager::SetCurrentMode(const std::vector<std::string>& modes) {
    SetCommonProperty("current_mode", TextList(modes));
}

void TallybinManager::SetCurrentEvent(const std::vector<std::string>& events) {
    SetCommonProperty("current_event", TextList(events));
}

void TallybinManager::SetIapUser(bool isIapUser) {
    SetCommonProperty("is_iap_user_n", int32_t{isIapUser ? 1 : 0});
}

void TallybinManager::SetIapCount(int count) {
    SetCommonProperty("iap_count_n", int32_t{count});
}

// Stores the count but not the date, so CountActiveDay still adds a day on the next new date:
// after SetActiveDay(5), a start on a new date gives 6.
void TallybinManager::SetActiveDay(int days) {
    SetCommonProperty("active_day_n", int32_t{days});
    engine::PlayerPrefs::SetInt(ActiveDayKey, days);
    engine::PlayerPrefs::Save();
}

void TallybinManager::SetConnectionType(const std::string& connectionType) {
    SetCommonProperty("connection_type", connectionType);
}

// Sets only the live property. Nothing is stored under WinStreakKey here, which is where the
// defaults read the streak; SetLoseStreak works the same way.
void TallybinManager::SetWinStreak(int streak) {
    SetCommonProperty("win_streak_n", int32_t{streak});
}

void TallybinManager::SetLoseStreak(int streak) {
    SetCommonProperty("lose_streak_n", int32_t{streak});
}

// Having no id still sets the property, so a former id is overwritten rather than left in place.
void TallybinManager::SetUserId(const std::optional<std::string>& userId) {
    SetCommonProperty("user_id", userId.value_or(""));
}

void TallybinManager::SetAttributionProperties(const std::optional<std::string>& network,
                                               const std::optional<std::string>& campaign,
                                               const std::optional<std::string>& adGroup,
                                               const std::optional<std::string>& creative,
                                               const std::string& trackerName) {
    // The four ua_ keys are in the map even when their values are absent. The tracker name is
    // added only when it is not empty. All go to the tracker in one call.
    PropertyMap properties{{"ua_network", network.value_or("")},
                           {"ua_campaign", campaign.value_or("")},
                           {"ua_adgroup", adGroup.value_or("")},
                           {"ua_creative", creative.value_or("")}};
    if (!trackerName.empty()) properties.emplace_back("ua_tracker_name", trackerName);
    SetCommonProperties(properties);
}

// Returns the stored count, raised by one if today's key differs from the stored one. A stored 3
// with yesterday's date becomes 4; a second call on the same day returns 4 again and writes
// nothing.
int TallybinManager::CountActiveDay() {
    int count = engine::PlayerPrefs::GetInt(ActiveDayKey, 0);
    const std::string lastDate = engine::PlayerPrefs::GetString(LastActiveTimeKey, "");
    const std::string today = EnergySystemRules::GetDateKey(engine::DateTime::Now());
    // Only a difference is tested, not the order or the distance: a gap of five days adds one, and
    // so does a date earlier than the stored one.
    if (lastDate != today) {
        ++count;
        // Count and date have to change together. With the date left old, every further call that
        // day would count another day.
        engine::PlayerPrefs::SetInt(ActiveDayKey, count);
        engine::PlayerPrefs::SetString(LastActiveTimeKey, today);
        engine::PlayerPrefs::Save();
    }
    return count;
}

// Runs at the end of the start-up. A later call sets these properties again from the save, the
// preferences and the fixed texts, replacing what the setters have sent since.
void TallybinManager::InitializeDefaultUserProperties() {
    if (!initialized_) return;
    try {
        // A missing source and a source that returns nothing are treated alike: the level is 1 and
        // the other facts take their defaults of 0.
        const std::optional<TallybinSaveFacts> save = SaveFacts ? SaveFacts() : std::nullopt;
        const TallybinSaveFacts facts = save.value_or(TallybinSaveFacts{});
        SetCurrentLevel(save ? facts.LevelDisplay : 1);
        SetBalanceCoin(facts.GoldBalance);
        SetConnectionType(ConnectionTypeOf(engine::NetworkReachability::Reach()));
        // Both properties come from the same count: 0 transactions give 0 and 0, 3 transactions
        // give 1 and 3.
        SetIapUser(facts.TransactionCount > 0);
        SetIapCount(facts.TransactionCount);
        // Goes past SetActiveDay, because CountActiveDay has already stored a changed count and
        // SetActiveDay would write and save it a second time.
        SetCommonProperty("active_day_n", int32_t{CountActiveDay()});
        SetWinStreak(engine::PlayerPrefs::GetInt(WinStreakKey, 0));
        SetLoseStreak(engine::PlayerPrefs::GetInt(LoseStreakKey, 0));
        SetCurrentMode({"normal"});
        // This is a list holding the text "null", not a null value.
        SetCurrentEvent({"null"});
        SetBalanceBooster("sample", facts.SampleBoosterCount);
    } catch (const std::exception& error) {
        engine::Log::Warning("tallybin: the default user properties stopped early: {}", error.what());
    }
}

// There is no check of initialized_, so an answer is possible during the wait frames and after
// CleanUp, as long as the tracker has one.
bool TallybinManager::TryGetUserPseudoId(std::string& userPseudoId) const {
    return TallybinTracker::TryGetUserPseudoId(userPseudoId);
}

bool TallybinManager::TryGetCountry(std::string& country) const {
    return TallybinTracker::TryGetCountry(country);
}

}  // namespace game
