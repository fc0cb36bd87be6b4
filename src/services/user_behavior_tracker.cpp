#include "services/user_behavior_tracker.h"

#include <algorithm>
#include <cctype>

#include "config/config_holder.h"
#include "config/economy/heart_config_so.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/text/number_format.h"
#include "services/analytics_service_manager.h"
#include "services/tracking_event.h"

namespace game {
namespace {

UserBehaviorTracker::ChallengeUnlockSink& Sink() {
    static UserBehaviorTracker::ChallengeUnlockSink sink;
    return sink;
}

std::optional<std::string>& PostRunAdTrackingContext() {
    static std::optional<std::string> context;
    return context;
}

const engine::StaticResetRegistration kUserBehaviorTrackerReset{"UserBehaviorTracker", [] {
                                                                    Sink() = nullptr;
                                                                    PostRunAdTrackingContext().reset();
                                                                }};

std::string LowerCaseCurrencyName(const std::string& currencyName) {
    std::string name = currencyName;
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Sends the parameters as text, in name order.
void SendBehaviorEvent(const std::string& name, const engine::EventParameters& parameters) {
    TrackingEvent event(name);
    for (const auto& [parameterName, value] : parameters) event.AddParameter(parameterName, value);
    event.TrackEventAnalytics();
}

void AddStatSnapshot(engine::EventParameters& parameters, const TrackedHeroStats& hero) {
    parameters["stats_health"] = std::to_string(hero.Health);
    parameters["stats_damage_punch"] = std::to_string(hero.DamagePunch);
    parameters["stats_range_punch"] = std::to_string(hero.RangePunch);
    parameters["stats_rate_punch"] = std::to_string(hero.RatePunch);
    parameters["stats_critical_chance"] = std::to_string(hero.CriticalChance);
    parameters["stats_critical_damage"] = std::to_string(hero.CriticalDamage);
    parameters["stats_knockback"] = std::to_string(hero.KnockBack);
    parameters["stats_life_steal"] = std::to_string(hero.LifeSteal);
}

}  // namespace

void UserBehaviorTracker::AddLastStageContext(engine::EventParameters& parameters) {
    const int stageId = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 0;
    const int stageNumber = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
    parameters["stage_id"] = std::to_string(stageId);
    parameters["stage_number"] = std::to_string(stageNumber);
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const int stageCount = holder ? holder->StageCount() : 0;
    parameters["loop_number"] =
        std::to_string(stageCount > 0 ? std::max(0, (stageNumber - 1) / stageCount) : 0);
}

void UserBehaviorTracker::AddStageContext(TrackingEvent& event, std::optional<int> stageId,
                                          std::optional<int> stageNumber) {
    const std::optional<PlayerData>& record = DataManager::PlayerData;
    event.AddParameter("stage_id", stageId.value_or(record ? record->LevelProgress : 0));
    event.AddParameter("stage_number", stageNumber.value_or(record ? record->LevelDisplay : 0));
    event.AddOptionalParameter("stage_config_version", AnalyticsServiceManager::CurrentDataVersion());
}

void UserBehaviorTracker::SendUnlockChallengeTracking(ChallengeType challengeType) {
    if (Sink()) Sink()(challengeType);
}

void UserBehaviorTracker::SendLoginTracking() {
    TrackingEvent("login").TrackEventAnalytics();
}

void UserBehaviorTracker::SendLoginLoadStepTracking(const std::string& stepName, int statusCode) {
    SendBehaviorEvent("login_loading_step",
                      {{"step_name", stepName}, {"status_code", std::to_string(statusCode)}});
}

void UserBehaviorTracker::SendNewAccountTracking() {
    TrackingEvent("new_account").TrackEventAnalytics();
}

void UserBehaviorTracker::SendResourceUseTracking(const std::string& resourceType,
                                                  const std::string& resourceName, int amount, int balance,
                                                  const std::string& source, const std::string& placement) {
    if (amount <= 0) return;
    engine::EventParameters parameters{{"resource_type", resourceType},
                                       {"resource_name", resourceName},
                                       {"resource_amount", std::to_string(amount)},
                                       {"resource_balance", std::to_string(balance)},
                                       {"placement", placement.empty() ? "unknown" : placement}};
    if (!source.empty()) parameters.emplace("source", source);
    AddLastStageContext(parameters);
    SendBehaviorEvent("resource_use", parameters);
}

void UserBehaviorTracker::SendOpenChestTracking(KeyType keyType, const std::string& openMethod, int count) {
    if (count < 1 || !DataManager::PlayerData) return;
    if (keyType != KeyType::Silver && keyType != KeyType::Gold) return;
    const bool gold = keyType == KeyType::Gold;
    int32_t& opened =
        gold ? DataManager::PlayerData->GoldChestOpenCount : DataManager::PlayerData->SilverChestOpenCount;
    for (int chest = 0; chest < count; ++chest) {
        ++opened;
        SendBehaviorEvent("open_chest", {{"chest_type", gold ? "Gold" : "Silver"},
                                         {"open_count", std::to_string(opened)},
                                         {"open_method", openMethod}});
    }
    DataManager::SavePlayerData().Forget();
}

void UserBehaviorTracker::SendMergeEquipmentTracking(const std::string& itemName) {
    if (!DataManager::PlayerData) return;
    const int32_t merges = ++DataManager::PlayerData->EquipmentMergeCount;
    DataManager::SavePlayerData().Forget();
    SendBehaviorEvent("merge_equipment", {{"merge_count", std::to_string(merges)}, {"item_name", itemName}});
}

void UserBehaviorTracker::SendOpenEquipmentTracking() {
    if (!DataManager::PlayerData) return;
    const int32_t opens = ++DataManager::PlayerData->EquipmentOpenCount;
    DataManager::SavePlayerData().Forget();
    SendBehaviorEvent("open_equipment", {{"open_count", std::to_string(opens)}});
}

void UserBehaviorTracker::SendResourceEarnTracking(const std::string& resourceType,
                                                   const std::string& resourceName, int amount, int balance,
                                                   const std::string& source, const std::string& placement,
                                                   const std::string& placementDetail) {
    if (amount <= 0) return;
    engine::EventParameters parameters{{"resource_type", resourceType},
                                       {"resource_name", resourceName},
                                       {"resource_amount", std::to_string(amount)},
                                       {"resource_balance", std::to_string(balance)}};
    if (!source.empty()) parameters.emplace("source", source);
    if (!placement.empty()) parameters.emplace("placement", placement);
    if (!placementDetail.empty()) parameters.emplace("placement_detail", placementDetail);
    AddLastStageContext(parameters);
    SendBehaviorEvent("resource_earn", parameters);
}

void UserBehaviorTracker::SendSpendVirtualCurrencyTracking(const std::string& currencyName, int amount,
                                                           int currencyBefore, int currencyAfter,
                                                           const std::string& placement,
                                                           const std::string& placementDetail) {
    if (amount < 1) return;
    engine::EventParameters parameters{{"virtual_currency_name", LowerCaseCurrencyName(currencyName)},
                                       {"value", std::to_string(amount)},
                                       {"placement", placement},
                                       {"balance_before", std::to_string(currencyBefore)},
                                       {"balance_after", std::to_string(currencyAfter)}};
    if (!placementDetail.empty()) parameters.emplace("placement_detail", placementDetail);
    AddLastStageContext(parameters);
    SendBehaviorEvent("spend_virtual_currency", parameters);
}

void UserBehaviorTracker::SendEarnVirtualCurrencyTracking(
    const std::string& currencyName, int amount, int currencyBefore, int currencyAfter,
    const std::string& source, const std::string& placement, const std::string& placementDetail,
    std::optional<int> stageId, std::optional<int> stageNumber) {
    if (amount < 1) return;
    engine::EventParameters parameters{{"virtual_currency_name", LowerCaseCurrencyName(currencyName)},
                                       {"value", std::to_string(amount)},
                                       {"source", source},
                                       {"placement", placement},
                                       {"balance_before", std::to_string(currencyBefore)},
                                       {"balance_after", std::to_string(currencyAfter)}};
    if (!placementDetail.empty()) parameters.emplace("placement_detail", placementDetail);
    AddLastStageContext(parameters);
    if (stageId) parameters["stage_id"] = std::to_string(*stageId);
    if (stageNumber) parameters["stage_number"] = std::to_string(*stageNumber);
    SendBehaviorEvent("earn_virtual_currency", parameters);
}

void UserBehaviorTracker::CapturePostRunAdContext(const std::string& gameMode) {
    PostRunAdTrackingContext() = gameMode;
}

void UserBehaviorTracker::ClearPostRunAdContext() {
    PostRunAdTrackingContext().reset();
}

const std::optional<std::string>& UserBehaviorTracker::PostRunAdContext() {
    return PostRunAdTrackingContext();
}

void UserBehaviorTracker::SendItemUpgradeTracking(const std::string& itemName, int itemLevel,
                                                  std::optional<int> itemValue,
                                                  const std::optional<std::string>& playId) {
    engine::EventParameters parameters;
    if (playId) parameters.emplace("play_id", *playId);
    AddLastStageContext(parameters);
    parameters["item_name"] = itemName;
    parameters["item_level"] = std::to_string(itemLevel);
    if (itemValue) parameters["item_value"] = std::to_string(*itemValue);
    SendBehaviorEvent("item_upgrades", parameters);
}

bool UserBehaviorTracker::SendStartGameTracking(const std::string& playId, const std::string& playType,
                                                int stagePlayNumber) {
    engine::EventParameters parameters{{"play_id", playId}};
    AddLastStageContext(parameters);
    parameters["play_type"] = playType;
    parameters["stage_play_number"] = std::to_string(stagePlayNumber);
    parameters["currency_value"] = std::to_string(DataManager::GetResourceAmount(ResourceTypes::Gold));
    SendBehaviorEvent("game_start", parameters);
    return true;
}

void UserBehaviorTracker::SendBattleStartTracking(const std::string& playId, int stagePlayNumber,
                                                  const TrackedHeroStats& hero, int durationMilliseconds) {
    engine::EventParameters parameters{{"play_id", playId}};
    AddLastStageContext(parameters);
    parameters["stage_play_number"] = std::to_string(stagePlayNumber);
    parameters["ingame_duration"] = std::to_string(durationMilliseconds);
    AddStatSnapshot(parameters, hero);
    SendBehaviorEvent("battle_start", parameters);
}

void UserBehaviorTracker::SendEndGameTracking(const std::string& playId, const std::string& playType,
                                              int stagePlayNumber, const std::string& result,
                                              int durationMilliseconds, bool isBossBattle,
                                              std::optional<int> battleDurationMilliseconds,
                                              const TrackedHeroStats& hero) {
    engine::PlayerPrefs::DeleteKey(DataManager::ConsumeHeartForLastKey);
    engine::EventParameters parameters{{"play_id", playId}};
    AddLastStageContext(parameters);
    parameters["play_type"] = playType;
    parameters["stage_play_number"] = std::to_string(stagePlayNumber);
    parameters["game_result"] = result;
    if (result == "lose") parameters["lose_reason"] = "player_dead";
    parameters["ingame_duration"] = std::to_string(durationMilliseconds);
    parameters["level"] = std::to_string(hero.Level);
    parameters["is_battle_boss"] = isBossBattle ? "yes" : "no";
    if (battleDurationMilliseconds)
        parameters["battle_duration"] = std::to_string(*battleDurationMilliseconds);
    AddStatSnapshot(parameters, hero);
    SendBehaviorEvent("game_end", parameters);
}

void UserBehaviorTracker::SetChallengeUnlockSink(ChallengeUnlockSink sink) {
    Sink() = std::move(sink);
}

namespace {

// The play number the next run of the save's stage gets (the attempts so far on it, plus one).
int NextStagePlayNumber() {
    if (!DataManager::PlayerData) return 0;
    const PlayerData& save = *DataManager::PlayerData;
    const bool sameStage = save.StageAttemptStageNumber >= std::max(1, save.LevelDisplay);
    return (sameStage ? std::max(0, save.StageAttempt) : 0) + 1;
}

}  // namespace

void UserBehaviorTracker::SendEnergyMultiplierNeedTracking(const EnergyMultiplierTier* tier,
                                                           int energyBalance) {
    if (tier == nullptr) return;
    engine::EventParameters parameters{
        {"stage_play_number", std::to_string(NextStagePlayNumber())},
        {"reward_multiplier",
         engine::FormatNumber(tier->RewardMultiplier, "0.##", engine::Culture::Invariant())},
        {"energy_required", std::to_string(EnergySystemRules::GetRequiredEnergy(tier))},
        {"energy_balance", std::to_string(energyBalance)}};
    AddLastStageContext(parameters);
    SendBehaviorEvent("energy_multiplier_need", parameters);
}

void UserBehaviorTracker::SendOpenChallengeTracking(const std::string& placement) {
    engine::EventParameters parameters{{"placement", placement}};
    AddLastStageContext(parameters);
    SendBehaviorEvent("open_challenge", parameters);
}

}  // namespace game
