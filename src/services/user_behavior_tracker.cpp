// The behaviour events of runs, resources and currencies, equipment and chests, and of the launch.
#include "services/user_behavior_tracker.h"

#include <algorithm>

#include "analytics_sdk/tallybin_manager.h"
#include "challenges/challenge_type_name.h"
#include "config/economy/heart_config_so.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "services/analytics_service_manager.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker_state.h"

namespace game {
namespace {

// Serves as both the stored key and the user property's name; changing it would start the stored
// maximum again from 0.
constexpr const char* kHighestStageStartKey = "highest_stage_start";

// Shared by battle_start and game_end, so both carry the same stat names and can be compared. The
// casts select the double overload whatever the stat's own type. The hero's level is not included;
// game_end adds it separately.
void AddTrackedStatSnapshot(TrackingEvent& event, const TrackedHeroStats& hero) {
    event.AddParameter("stats_health", static_cast<double>(hero.Health));
    event.AddParameter("stats_damage_punch", static_cast<double>(hero.DamagePunch));
    event.AddParameter("stats_range_punch", static_cast<double>(hero.RangePunch));
    event.AddParameter("stats_rate_punch", static_cast<double>(hero.RatePunch));
    event.AddParameter("stats_critical_chance", static_cast<double>(hero.CriticalChance));
    event.AddParameter("stats_critical_damage", static_cast<double>(hero.CriticalDamage));
    event.AddParameter("stats_knockback", static_cast<double>(hero.KnockBack));
    event.AddParameter("stats_life_steal", static_cast<double>(hero.LifeSteal));
}

// Outside challenges, the highest stage a run started on, stored and told as a user property.
void RaiseHighestStageStart(const TrackedRunState& run) {
    if (run.IsChallengeRun) return;
    int highest = engine::PlayerPrefs::GetInt(kHighestStageStartKey, 0);
    // The value can only rise: with 12 stored, a start on stage 9 keeps 12. Without a save the
    // stored value is told again unchanged.
    if (DataManager::PlayerData) highest = std::max(highest, DataManager::PlayerData->LevelDisplay);
    engine::PlayerPrefs::SetInt(kHighestStageStartKey, highest);
    AnalyticsServiceManager::SetUserProperty(kHighestStageStartKey, std::to_string(highest));
}

// The event SDK's "placement_detail": none for an empty one.
std::optional<std::string> OptionalDetail(const std::string& placementDetail) {
    return placementDetail.empty() ? std::nullopt : std::optional<std::string>(placementDetail);
}

}  // namespace

// Records the start of the run in the shared tracker state, raises the highest stage, sends
// game_start and then tells the event SDK. The result is that of the analytics hand-over alone.
bool UserBehaviorTracker::SendStartGameTracking(const std::string& playId, const std::string& playType,
                                                int stagePlayNumber) {
    ClearPostRunAdContext();
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    const std::optional<PlayerData>& record = DataManager::PlayerData;
    // Cleared first, so a start without a save does not keep the identity of an earlier run's
    // player. The identity is copied as device id plus creation time, because the save behind the
    // static can be replaced during the run.
    state.GameStartPlayerData.reset();
    if (record)
        state.GameStartPlayerData =
            UserBehaviorTrackerState::RecordIdentity{record->DeviceId, record->CreateTimeString};
    // The id is LevelProgress and the number is LevelDisplay, two separate fields of the save;
    // both are 0 without one.
    state.GameStartStageId = record ? record->LevelProgress : 0;
    state.GameStartStageNumber = record ? record->LevelDisplay : 0;
    state.GameStartStagePlayNumber = stagePlayNumber;
    const TrackedRunState run = UserBehaviorTrackerState::RunOrNormal();
    RaiseHighestStageStart(run);

    TrackingEvent event("game_start");
    event.AddParameter("play_id", playId);
    AddStageContext(event);
    AddGameModeContext(event);
    event.AddParameter("loop_number", static_cast<int32_t>(TrackingLoopNumber()));
    event.AddParameter("play_type", playType);
    event.AddParameter("stage_play_number", static_cast<int32_t>(stagePlayNumber));
    event.AddParameter("currency_value",
                       static_cast<int32_t>(DataManager::GetResourceAmount(ResourceTypes::Gold, 0)));
    event.AddParameter("item_upgrades", GetMainMenuUpgradeJson());
    event.AddParameter("equipment", GetEquippedSlotLevelsJson());
    event.AddParameter("resources", GetResourcesJson());
    event.AddParameter("reward_multiplier", FormatRewardMultiplier(run.RewardMultiplier));
    event.AddParameter("energy_cost", static_cast<int32_t>(run.EnergyCost));
    // Kept for the return value, since the SDK record still has to be made after it.
    const bool sent = event.TrackEventAnalytics();

    // The event SDK's record of the run, after the analytics event.
    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    // Does not depend on sent, so a run that analytics did not take is still passed to the SDK. If
    // the SDK is not initialised at this moment the record is dropped, not queued.
    if (sdk && sdk->IsInitialized()) {
        LevelStartInfo level;
        level.Level = record ? record->LevelDisplay : 0;
        level.LoopBy = TrackingLoopNumber();
        level.PlayType = playType;
        level.PlayIndex = stagePlayNumber;
        level.Mode = run.Context.GameMode();
        sdk->TrackLevelStart(level);
    }
    return sent;
}

// Carries the same play_id parameter as game_start and game_end, which is how the three events of
// one run can be joined. Unlike those two it adds no game mode context.
void UserBehaviorTracker::SendBattleStartTracking(const std::string& playId, int stagePlayNumber,
                                                  const TrackedHeroStats& hero, int durationMilliseconds) {
    TrackingEvent event("battle_start");
    event.AddParameter("play_id", playId);
    AddStageContext(event);
    event.AddParameter("loop_number", static_cast<int32_t>(TrackingLoopNumber()));
    event.AddParameter("stage_play_number", static_cast<int32_t>(stagePlayNumber));
    event.AddParameter("ingame_duration", static_cast<int32_t>(durationMilliseconds));
    AddTrackedStatSnapshot(event, hero);
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendEndGameTracking(const std::string& playId, const std::string& playType,
                                              int stagePlayNumber, const std::string& result,
                                              int durationMilliseconds, bool isBossBattle,
                                              std::optional<int> battleDurationMilliseconds,
                                              const TrackedHeroStats& hero) {
    // Changes stored game state rather than analytics, and happens even when tracking is blocked.
    // Skipping this call at the end of a run would therefore leave the key behind.
    engine::PlayerPrefs::DeleteKey(DataManager::ConsumeHeartForLastKey);
    TrackingEvent event("game_end");
    event.AddParameter("play_id", playId);
    AddStageContext(event);
    AddGameModeContext(event);
    event.AddParameter("loop_number", static_cast<int32_t>(TrackingLoopNumber()));
    event.AddParameter("play_type", playType);
    event.AddParameter("stage_play_number", static_cast<int32_t>(stagePlayNumber));
    event.AddParameter("game_result", result);
    // Other results carry no lose_reason at all.
    if (result == "lose") event.AddParameter("lose_reason", std::string("player_dead"));
    event.AddParameter("ingame_duration", static_cast<int32_t>(durationMilliseconds));
    // The hero's level, not the stage's; the stage comes from AddStageContext.
    event.AddParameter("level", static_cast<int32_t>(hero.Level));
    event.AddParameter("progress", GetStageProgress());
    event.AddParameter("is_battle_boss", std::string(isBossBattle ? "yes" : "no"));
    // Left out when there is no battle duration, so a real duration of 0 stays distinguishable.
    if (battleDurationMilliseconds)
        event.AddParameter("battle_duration", static_cast<int32_t>(*battleDurationMilliseconds));
    AddTrackedStatSnapshot(event, hero);
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendEnergyMultiplierNeedTracking(const EnergyMultiplierTier* tier,
                                                           int energyBalance) {
    // Without a tier there is no requirement to report, and nothing is sent.
    if (tier == nullptr) return;
    TrackingEvent event("energy_multiplier_need");
    AddStageContext(event);
    event.AddParameter("stage_play_number", static_cast<int32_t>(TrackingStagePlayNumber()));
    event.AddParameter("reward_multiplier", FormatRewardMultiplier(tier->RewardMultiplier));
    // The requirement is computed by the energy rules, so the event follows the same calculation
    // as other users of that function.
    event.AddParameter("energy_required", static_cast<int32_t>(EnergySystemRules::GetRequiredEnergy(tier)));
    event.AddParameter("energy_balance", static_cast<int32_t>(energyBalance));
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendResourceEarnTracking(const std::string& resourceType,
                                                   const std::string& resourceName, int amount, int balance,
                                                   const std::string& source, const std::string& placement,
                                                   const std::string& placementDetail) {
    // Zero and negative amounts are not earnings; a decrease goes through SendResourceUseTracking
    // with a positive amount.
    if (amount <= 0) return;
    // Done before the source, because NormalizeEarnSource takes the normalised placement as its
    // second input.
    const std::string normalized = NormalizePlacement(placement);
    TrackingEvent event("resource_earn");
    event.AddParameter("resource_type", resourceType);
    event.AddParameter("resource_name", resourceName);
    event.AddParameter("resource_amount", static_cast<int32_t>(amount));
    event.AddParameter("resource_balance", static_cast<int32_t>(balance));
    event.AddParameter("source", NormalizeEarnSource(source, normalized));
    event.AddParameter("placement", normalized);
    event.AddOptionalParameter("placement_detail", placementDetail);
    AddStageContext(event);
    AddGameModeContext(event);
    event.TrackEventAnalytics();
}

// Derives the source from the placement. The argument count alone separates the overloads: with
// six the last two are placement and detail, with seven a source comes before them. All are
// strings, so the compiler does not notice a mix-up.
void UserBehaviorTracker::SendResourceEarnTracking(const std::string& resourceType,
                                                   const std::string& resourceName, int amount, int balance,
                                                   const std::string& placement,
                                                   const std::string& placementDetail) {
    const std::string normalized = NormalizePlacement(placement);
    // The full overload normalises the placement once more, so this relies on NormalizePlacement
    // leaving an already normalised one as it is.
    SendResourceEarnTracking(resourceType, resourceName, amount, balance, GetEarnSource(normalized),
                             normalized, placementDetail);
}

// The last two of six arguments are source and placement here, while in the six-argument earn
// overload they are placement and detail.
void UserBehaviorTracker::SendResourceUseTracking(const std::string& resourceType,
                                                  const std::string& resourceName, int amount, int balance,
                                                  const std::string& source, const std::string& placement) {
    if (amount <= 0) return;
    TrackingEvent event("resource_use");
    event.AddParameter("resource_type", resourceType);
    event.AddParameter("resource_name", resourceName);
    event.AddParameter("resource_amount", static_cast<int32_t>(amount));
    event.AddParameter("resource_balance", static_cast<int32_t>(balance));
    // An empty source leaves the parameter out; this is what the shorter overload below relies on.
    event.AddOptionalParameter("source", source);
    event.AddParameter("placement", NormalizePlacement(placement));
    AddStageContext(event);
    AddGameModeContext(event);
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendResourceUseTracking(const std::string& resourceType,
                                                  const std::string& resourceName, int amount, int balance,
                                                  const std::string& placement) {
    // The empty string stands for "no source", unlike the earn side, which derives one from the
    // placement.
    SendResourceUseTracking(resourceType, resourceName, amount, balance, std::string(), placement);
}

// Sends the same event as other resource uses, but with the challenge taken from the arguments
// instead of the tracked run, so it does not depend on a challenge run being registered yet.
void UserBehaviorTracker::SendChallengeTicketUseTracking(ChallengeType challengeType, int difficulty,
                                                         bool isBlitz, int balance) {
    const std::string type = ChallengeTypeName(challengeType);
    TrackingEvent event("resource_use");
    event.AddParameter("resource_type", std::string("item"));
    event.AddParameter("resource_name", std::string("ticket"));
    event.AddParameter("resource_amount", int32_t{1});
    event.AddParameter("resource_balance", static_cast<int32_t>(balance));
    // Built from the type's name: a type named "speed" would give "speed_challenge".
    event.AddParameter("placement", type + "_challenge");
    AddStageContext(event);
    event.AddParameter("game_mode", std::string(isBlitz ? "blitz" : "challenge"));
    event.AddParameter("challenge_type", type);
    event.AddParameter("challenge_difficulty", static_cast<int32_t>(difficulty));
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendItemUpgradeTracking(const std::string& itemName, int itemLevel,
                                                  std::optional<int> itemValue,
                                                  const std::optional<std::string>& playId) {
    TrackingEvent event("item_upgrades");
    // A missing play id and an empty one are treated alike: the parameter is left out.
    event.AddOptionalParameter("play_id", playId.value_or(""));
    AddStageContext(event);
    AddGameModeContext(event);
    event.AddParameter("item_name", itemName);
    // Sent as text, while item_value is sent as an integer; swapping the overload would change the
    // parameter's type in analytics.
    event.AddParameter("item_level", std::to_string(itemLevel));
    // Omitted when unknown, so that 0 can be reported as a real value.
    if (itemValue) event.AddParameter("item_value", static_cast<int32_t>(*itemValue));
    event.TrackEventAnalytics();
}

// Reports to analytics first and then to the event SDK. Both balances are sent as given: 50 earned
// on 100 should come in as before 100 and after 150, and nothing here checks that they agree with
// the amount.
void UserBehaviorTracker::SendEarnVirtualCurrencyTracking(
    const std::string& currencyName, int amount, int currencyBefore, int currencyAfter,
    const std::string& source, const std::string& placement, const std::string& placementDetail,
    std::optional<int> stageId, std::optional<int> stageNumber) {
    if (amount < 1) return;
    const std::string normalized = NormalizePlacement(placement);
    TrackingEvent event("earn_virtual_currency");
    // Lower case for analytics only; the SDK record below gets the currency name as the caller
    // wrote it.
    event.AddParameter("virtual_currency_name", UserBehaviorTrackerState::LowerCase(currencyName));
    event.AddParameter("value", static_cast<int32_t>(amount));
    event.AddParameter("source", NormalizeEarnSource(source, normalized));
    event.AddParameter("placement", normalized);
    event.AddOptionalParameter("placement_detail", placementDetail);
    event.AddParameter("balance_before", static_cast<int32_t>(currencyBefore));
    event.AddParameter("balance_after", static_cast<int32_t>(currencyAfter));
    // The caller may name the stage the earning belongs to; the other events here leave that
    // choice to AddStageContext.
    AddStageContext(event, stageId, stageNumber);
    AddGameModeContext(event);
    event.TrackEventAnalytics();

    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    if (sdk && sdk->IsInitialized()) {
        // Takes only the balance after the change, and the placement in its normalised form so
        // that it matches the analytics event.
        sdk->TrackResourceEarn(ResourceEarnInfo{"currency", currencyName, static_cast<double>(amount),
                                                static_cast<double>(currencyAfter), normalized,
                                                OptionalDetail(placementDetail), std::string()});
    }
}

void UserBehaviorTracker::SendEarnVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                          int currencyBefore, int currencyAfter,
                                                          const std::string& placement) {
    // Normalised before the source is looked up, so differently written forms of one placement
    // lead to the same source.
    const std::string normalized = NormalizePlacement(placement);
    SendEarnVirtualCurrencyTracking(currencyName, amount, currencyBefore, currencyAfter,
                                    GetEarnSource(normalized), normalized, std::string());
}

void UserBehaviorTracker::SendSpendVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                           int currencyBefore, int currencyAfter,
                                                           const std::string& placement,
                                                           const std::string& placementDetail) {
    // Spending is reported as a positive amount; the direction lies in the event's name and in the
    // two balances.
    if (amount < 1) return;
    TrackingEvent event("spend_virtual_currency");
    event.AddParameter("virtual_currency_name", UserBehaviorTrackerState::LowerCase(currencyName));
    event.AddParameter("value", static_cast<int32_t>(amount));
    event.AddParameter("placement", NormalizePlacement(placement));
    event.AddOptionalParameter("placement_detail", placementDetail);
    event.AddParameter("balance_before", static_cast<int32_t>(currencyBefore));
    event.AddParameter("balance_after", static_cast<int32_t>(currencyAfter));
    AddStageContext(event);
    AddGameModeContext(event);
    event.TrackEventAnalytics();

    const engine::Ref<TallybinManager>& sdk = TallybinManager::Instance();
    if (sdk && sdk->IsInitialized()) {
        // Filled by position, so the order must follow the struct's fields. The currency name
        // keeps its original case, and an empty detail becomes no value instead of an empty text.
        sdk->TrackResourceSpend(ResourceSpendInfo{
            "currency", currencyName, static_cast<double>(amount), static_cast<double>(currencyAfter), "use",
            NormalizePlacement(placement), OptionalDetail(placementDetail)});
    }
}

void UserBehaviorTracker::SendOpenEquipmentTracking() {
    if (!DataManager::PlayerData) return;
    // Counted before sending, so the first opening reports 1. The count lives in the save and
    // rises even when tracking is blocked.
    const int32_t opens = ++DataManager::PlayerData->EquipmentOpenCount;
    // Not awaited: the event does not wait for the save and does not depend on its outcome.
    DataManager::SavePlayerData().Forget();
    TrackingEvent event("open_equipment");
    event.AddParameter("open_count", opens);
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendMergeEquipmentTracking(const std::string& itemName) {
    if (!DataManager::PlayerData) return;
    // Has its own counter, apart from the openings, with the same rule: raised first, then saved
    // and reported.
    const int32_t merges = ++DataManager::PlayerData->EquipmentMergeCount;
    DataManager::SavePlayerData().Forget();
    TrackingEvent event("merge_equipment");
    event.AddParameter("merge_count", merges);
    event.AddParameter("item_name", itemName);
    event.TrackEventAnalytics();
}

// Sends one event per chest instead of one with a total. Without a save there is no counter to
// continue, so nothing is sent.
void UserBehaviorTracker::SendOpenChestTracking(KeyType keyType, const std::string& openMethod, int count) {
    if (count < 1 || !DataManager::PlayerData) return;
    // Only these two kinds have a counter in the save; other keys are ignored.
    if (keyType != KeyType::Silver && keyType != KeyType::Gold) return;
    const bool gold = keyType == KeyType::Gold;
    // A reference into the save, so the increments below change the stored count directly. The
    // save must not be replaced while the loop runs.
    int32_t& opened =
        gold ? DataManager::PlayerData->GoldChestOpenCount : DataManager::PlayerData->SilverChestOpenCount;
    for (int chest = 0; chest < count; ++chest) {
        TrackingEvent event("open_chest");
        event.AddParameter("chest_type", std::string(gold ? "Gold" : "Silver"));
        // With 7 opened so far and a count of 3, the events carry 8, 9 and 10.
        event.AddParameter("open_count", ++opened);
        event.AddParameter("open_method", openMethod);
        event.TrackEventAnalytics();
    }
    // Saved once after the loop, when the counter holds the final total, rather than once per
    // chest.
    DataManager::SavePlayerData().Forget();
}

void UserBehaviorTracker::SetChallengeUnlockSink(ChallengeUnlockSink sink) {
    // Replaces the sink set before; an empty one switches the forwarding off.
    UserBehaviorTrackerState::Get().ChallengeUnlock = std::move(sink);
}

void UserBehaviorTracker::SendUnlockChallengeTracking(ChallengeType challengeType) {
    TrackingEvent event("unlock_challenge");
    event.AddParameter("challenge_type", ChallengeTypeName(challengeType));
    AddStageContext(event);
    event.TrackEventAnalytics();
    const ChallengeUnlockSink& sink = UserBehaviorTrackerState::Get().ChallengeUnlock;
    // Called after the analytics event and whatever its result, so the sink also hears of unlocks
    // that analytics did not take.
    if (sink) sink(challengeType);
}

void UserBehaviorTracker::SendOpenChallengeTracking(const std::string& placement) {
    TrackingEvent event("open_challenge");
    // Passed on as given, without the normalisation that the resource and currency events apply.
    event.AddParameter("placement", placement);
    AddStageContext(event);
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendLoginTracking() {
    // Goes to the manager directly, because TrackEventAnalytics would add an "event_name"
    // parameter to an event without any. The tracking block therefore has to be tested here.
    if (!TrackingEvent::IsBlockTracking()) AnalyticsServiceManager::AnalyticsLogEvent("login", {});
}

void UserBehaviorTracker::SendLoginLoadStepTracking(const std::string& stepName, int statusCode) {
    TrackingEvent event("login_loading_step");
    event.AddParameter("step_name", stepName);
    // Sent as text, so 404 arrives as "404" and not as a number.
    event.AddParameter("status_code", std::to_string(statusCode));
    event.TrackEventAnalytics();
}

void UserBehaviorTracker::SendNewAccountTracking() {
    // Has no parameters of its own, so it goes out with "event_name" set to "new_account".
    TrackingEvent("new_account").TrackEventAnalytics();
}

void UserBehaviorTracker::SendSceneLoadTracking(const std::string& sceneName) {
    TrackingEvent event("scene_load");
    event.AddParameter("scene_name", sceneName);
    event.TrackEventAnalytics();
}

}  // namespace game
