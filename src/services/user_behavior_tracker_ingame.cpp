// In-run deaths, revives and boosters, and tutorial steps: each an analytics event and its event SDK record.
#include <cmath>
#include <cstdint>
#include <string>

#include "analytics_sdk/tallybin_manager.h"
#include "data/data_manager.h"
#include "services/playtime_tracker.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// Stage number for the death, revive and booster events, read from the live player record at the
// moment of sending. It is 0 while no record is loaded, so the events still go out then.
int32_t RecordStageId() {
    return DataManager::PlayerData ? static_cast<int32_t>(DataManager::PlayerData->LevelDisplay) : 0;
}

// The event SDK's manager once it is initialised, else none.
TallybinManager* InitializedSdk() {
    // Callers get a plain pointer that owns nothing, so they use it within the same if statement
    // and don't keep it. Null covers both a missing manager and one not yet initialised.
    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    return sdk && sdk->IsInitialized() ? sdk.Get() : nullptr;
}

}  // namespace

// The two receivers use different keys for the same numbers: prelose_count and progress in the
// event, pre_lose_count and progress_complete in the SDK record. Renaming one side doesn't carry
// over to the other. The stage goes into the event only.
void UserBehaviorTracker::SendInGameDeathTracking(const std::string& playId, int preLoseCount, int progress) {
    TrackingEvent event("ingame_death");
    event.AddParameter("play_id", playId);
    event.AddParameter("stage_id", RecordStageId());
    event.AddParameter("prelose_count", static_cast<int32_t>(preLoseCount));
    event.AddParameter("progress", static_cast<int32_t>(progress));
    event.TrackEventAnalytics();
    if (TallybinManager* sdk = InitializedSdk())
        sdk->TrackEvent("ingame_death", {{"play_id", playId},
                                         {"pre_lose_count", static_cast<int32_t>(preLoseCount)},
                                         {"progress_complete", static_cast<int32_t>(progress)}});
}

// Follows the death report's pattern: the event is sent first and regardless of the SDK, and
// progress becomes progress_complete in the SDK record.
void UserBehaviorTracker::SendInGameReviveTracking(const std::string& playId, int reviveCount, int progress) {
    TrackingEvent event("ingame_revive");
    event.AddParameter("play_id", playId);
    event.AddParameter("stage_id", RecordStageId());
    event.AddParameter("revive_count", static_cast<int32_t>(reviveCount));
    event.AddParameter("progress", static_cast<int32_t>(progress));
    event.TrackEventAnalytics();
    if (TallybinManager* sdk = InitializedSdk())
        sdk->TrackEvent("ingame_revive", {{"play_id", playId},
                                          {"revive_count", static_cast<int32_t>(reviveCount)},
                                          {"progress_complete", static_cast<int32_t>(progress)}});
}

// Progress is text here, not a number as in deaths and revives, because it is also appended to the
// SDK's last field: progress "40" gives "use_booster_40".
void UserBehaviorTracker::SendUseBoosterTracking(const std::string& playId, const std::string& boosterName,
                                                 int amount, const std::string& progress) {
    const engine::Ref<PlaytimeTracker>& playtime = PlaytimeTracker::Instance();
    // Whole seconds of play with the fraction dropped, so 12.9 becomes 12. Without a playtime
    // tracker it is 0.
    const auto seconds = playtime ? static_cast<int64_t>(std::trunc(playtime->GetTimeGamePlay())) : 0;
    TrackingEvent event("booster_use");
    event.AddParameter("play_id", playId);
    event.AddParameter("stage_id", RecordStageId());
    event.AddParameter("booster_name", boosterName);
    event.AddParameter("progress", progress);
    event.AddParameter("ingame_time", std::to_string(seconds));
    // The event carries the amount as text, while the SDK record takes it as a double.
    event.AddParameter("quantity", std::to_string(amount));
    event.TrackEventAnalytics();
    if (TallybinManager* sdk = InitializedSdk())
        sdk->TrackResourceSpend(ResourceSpendInfo{"booster", boosterName, static_cast<double>(amount), 0,
                                                  "use", "use_booster", "use_booster_" + progress});
}

// A product id marks the booster as bought: the SDK record says "purchase" when it is present and
// "reward" when it is empty.
void UserBehaviorTracker::SendEarnBoosterTracking(const std::string& playId, const std::string& boosterName,
                                                  int amount, const std::optional<std::string>& source,
                                                  const std::string& productId) {
    TrackingEvent event("booster_earn");
    event.AddParameter("play_id", playId);
    event.AddParameter("stage_id", RecordStageId());
    // A missing source is an empty string in the event but "unknown" in the SDK record. A source
    // that is present but empty stays empty in both.
    event.AddParameter("source", source.value_or(std::string()));
    event.AddParameter("product_id", productId);
    event.AddParameter("booster_name", boosterName);
    event.AddParameter("quantity", std::to_string(amount));
    event.TrackEventAnalytics();
    if (TallybinManager* sdk = InitializedSdk())
        sdk->TrackResourceEarn(ResourceEarnInfo{"booster", boosterName, static_cast<double>(amount), 0,
                                                source.value_or("unknown"), std::nullopt,
                                                productId.empty() ? "reward" : "purchase"});
}

// Tutorial steps carry neither play id nor stage. The SDK record has the step's name and number
// but not the tutorial's name, which is found only in the event.
void UserBehaviorTracker::SendTutorialTracking(const std::string& tutorialName, int stepNumber,
                                               const std::string& stepName) {
    TrackingEvent event("tut_step");
    event.AddParameter("tut_name", tutorialName);
    event.AddParameter("step_number", static_cast<int32_t>(stepNumber));
    event.AddParameter("step_name", stepName);
    event.TrackEventAnalytics();
    if (TallybinManager* sdk = InitializedSdk())
        sdk->TrackTutorialAction(TutorialActionInfo{"click", stepName, static_cast<int32_t>(stepNumber)});
}

}  // namespace game
