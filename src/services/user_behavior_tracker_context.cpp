// The context the behaviour events share: the run-start snapshot, the game modes of runs, blitzes and
// ads, the stage progress, the JSON snapshots and the placement and source rules.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "challenges/challenge_type_name.h"
#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/records/equipment_type.h"
#include "engine/platform/static_resets.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "services/analytics_service_manager.h"
#include "services/records/ad_impression_data.h"
#include "services/tracking_event.h"
#include "services/user_behavior_tracker.h"
#include "services/user_behavior_tracker_state.h"

namespace game {
namespace {

// The record the snapshot was taken from, told apart by the identity the record keeps.
bool IsSnapshotRecord(const UserBehaviorTrackerState& state) {
    if (!state.GameStartPlayerData || !DataManager::PlayerData) return false;
    const PlayerData& record = *DataManager::PlayerData;
    return state.GameStartPlayerData->DeviceId == record.DeviceId &&
           state.GameStartPlayerData->CreateTimeString == record.CreateTimeString;
}

std::optional<TrackedRunState> CurrentRunState() {
    const auto& source = UserBehaviorTrackerState::Get().RunState;
    return source ? source() : std::nullopt;
}

}  // namespace

UserBehaviorTrackerState& UserBehaviorTrackerState::Get() {
    static UserBehaviorTrackerState state;
    return state;
}

namespace {
const engine::StaticResetRegistration kUserBehaviorTrackerReset{
    "UserBehaviorTracker", [] { UserBehaviorTrackerState::Get() = UserBehaviorTrackerState{}; }};
}  // namespace

std::string UserBehaviorTrackerState::LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TrackedRunState UserBehaviorTrackerState::RunOrNormal() {
    return CurrentRunState().value_or(TrackedRunState{});
}

void UserBehaviorTracker::SetRunStateSource(RunStateSource source) {
    UserBehaviorTrackerState::Get().RunState = std::move(source);
}

void UserBehaviorTracker::BeginBlitzTracking(ChallengeType challengeType, int difficulty) {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    state.BlitzChallengeType = ChallengeTypeName(challengeType);
    state.BlitzDifficulty = difficulty;
}

void UserBehaviorTracker::EndBlitzTracking() {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    state.BlitzChallengeType.reset();
    state.BlitzDifficulty = 0;
}

void UserBehaviorTracker::CapturePostRunAdContext(const RunModeTrackingContext& runMode) {
    UserBehaviorTrackerState::Get().PostRunAdContext = runMode;
}

void UserBehaviorTracker::ClearPostRunAdContext() {
    UserBehaviorTrackerState::Get().PostRunAdContext.reset();
}

const std::optional<RunModeTrackingContext>& UserBehaviorTracker::PostRunAdContext() {
    return UserBehaviorTrackerState::Get().PostRunAdContext;
}

void UserBehaviorTracker::BeginChallengeAdRequest(const std::string& placement, ChallengeType challengeType,
                                                  int difficulty) {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    state.ChallengeAdPlacement = placement;
    state.ChallengeAdContext =
        RunModeTrackingContext("challenge", ChallengeTypeName(challengeType), difficulty);
}

void UserBehaviorTracker::EndChallengeAdRequest() {
    UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    state.ChallengeAdPlacement.clear();
    state.ChallengeAdContext.reset();
}

bool UserBehaviorTracker::HasCurrentGameStart() {
    return IsSnapshotRecord(UserBehaviorTrackerState::Get());
}

int UserBehaviorTracker::TrackingStageId() {
    const UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    if (HasCurrentGameStart() && state.GameStartStageId) return *state.GameStartStageId;
    return DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 0;
}

int UserBehaviorTracker::TrackingStageNumber() {
    const UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    if (HasCurrentGameStart() && state.GameStartStageNumber) return *state.GameStartStageNumber;
    return DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
}

int UserBehaviorTracker::TrackingStagePlayNumber() {
    const UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    if (HasCurrentGameStart() && state.GameStartStagePlayNumber) return *state.GameStartStagePlayNumber;
    return DataManager::PlayerData ? DataManager::PlayerData->StageAttempt : 0;
}

int UserBehaviorTracker::TrackingLoopNumber() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const int stageCount = holder ? holder->StageCount() : 0;
    if (stageCount <= 0) return 0;
    return std::max(0, (TrackingStageNumber() - 1) / stageCount);
}

void UserBehaviorTracker::AddStageContext(TrackingEvent& event, std::optional<int> stageId,
                                          std::optional<int> stageNumber) {
    event.AddParameter("stage_id", static_cast<int32_t>(stageId.value_or(TrackingStageId())));
    event.AddParameter("stage_number", static_cast<int32_t>(stageNumber.value_or(TrackingStageNumber())));
    event.AddOptionalParameter("stage_config_version", AnalyticsServiceManager::CurrentDataVersion());
}

void UserBehaviorTracker::AddLastStageContext(TrackingEvent& event) {
    AddStageContext(event);
}

void UserBehaviorTracker::AddGameModeContext(TrackingEvent& event) {
    const UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    if (state.BlitzChallengeType) {
        event.AddParameter("game_mode", std::string("blitz"));
        event.AddParameter("challenge_type", *state.BlitzChallengeType);
        event.AddParameter("challenge_difficulty", static_cast<int32_t>(state.BlitzDifficulty));
        return;
    }
    AddGameModeContext(event, UserBehaviorTrackerState::RunOrNormal().Context);
}

void UserBehaviorTracker::AddGameModeContext(TrackingEvent& event, const RunModeTrackingContext& context) {
    event.AddParameter("game_mode", context.GameMode());
    if (!context.ChallengeType()) return;
    event.AddParameter("challenge_type", *context.ChallengeType());
    event.AddParameter("challenge_difficulty",
                       static_cast<int32_t>(context.ChallengeDifficulty().value_or(0)));
}

void UserBehaviorTracker::PopulateAdGameContext(AdImpressionData& data) {
    const UserBehaviorTrackerState& state = UserBehaviorTrackerState::Get();
    data.StageId = TrackingStageId();
    data.StageNumber = TrackingStageNumber();
    RunModeTrackingContext context = RunModeTrackingContext::Normal();
    if (state.ChallengeAdContext && data.Placement == state.ChallengeAdPlacement) {
        context = *state.ChallengeAdContext;
    } else if (state.PostRunAdContext) {
        context = *state.PostRunAdContext;
    } else {
        context = UserBehaviorTrackerState::RunOrNormal().Context;
    }
    data.GameMode = context.GameMode();
    data.ChallengeType = context.ChallengeType().value_or("");
    data.ChallengeDifficulty = context.ChallengeDifficulty();
}

double UserBehaviorTracker::GetStageProgress() {
    const TrackedRunState run = UserBehaviorTrackerState::RunOrNormal();
    if (run.TotalStageEnemies <= 0) return 0;
    const double percent =
        std::clamp(static_cast<double>(run.TotalKill) * 100.0 / run.TotalStageEnemies, 0.0, 100.0);
    // nearbyint rounds half to even in the default rounding mode.
    return std::nearbyint(percent * 100.0) / 100.0;
}

std::string UserBehaviorTracker::GetMainMenuUpgradeJson() {
    int maxHp = 1;
    int income = 1;
    int powerUp = 1;
    if (DataManager::PlayerData && DataManager::PlayerData->MainMenuUpgradeData) {
        const MainMenuUpgradeData& upgrades = *DataManager::PlayerData->MainMenuUpgradeData;
        maxHp = upgrades.MaxHpLevel;
        income = upgrades.IncomeLevel;
        powerUp = upgrades.PowerUpLevel;
    }
    return "{\"MaxHP\":" + std::to_string(maxHp) + ",\"Income\":" + std::to_string(income) +
           ",\"PowerUp\":" + std::to_string(powerUp) + "}";
}

std::string UserBehaviorTracker::GetEquippedSlotLevelsJson() {
    constexpr EquipmentType kSlots[] = {EquipmentType::HeadArmor, EquipmentType::BodyArmor,
                                        EquipmentType::HandArmor, EquipmentType::Boots,
                                        EquipmentType::Ring,      EquipmentType::Amulet};
    const auto* slots = DataManager::PlayerData && DataManager::PlayerData->EquippedEquipmentSlotList
                            ? &*DataManager::PlayerData->EquippedEquipmentSlotList
                            : nullptr;
    std::string json = "{";
    for (EquipmentType type : kSlots) {
        int level = -1;
        if (slots != nullptr) {
            const auto first = std::ranges::find_if(
                *slots, [type](const auto& slot) { return slot && slot->EquipmentType == type; });
            if (first != slots->end() && (*first)->OwnerId > 0) level = (*first)->Level;
        }
        if (json.size() > 1) json += ",";
        json += '"';
        json += EquipmentTypeName(type);
        json += "\":";
        json += std::to_string(level);
    }
    return json + "}";
}

std::string UserBehaviorTracker::GetResourcesJson() {
    const int energy = DataManager::PlayerData ? DataManager::PlayerData->CurrentHeart : -1;
    return "{\"Gold\":" + std::to_string(DataManager::GetResourceAmount(ResourceTypes::Gold, 0)) +
           ",\"Gem\":" + std::to_string(DataManager::GetResourceAmount(ResourceTypes::Gem, 0)) +
           ",\"Energy\":" + std::to_string(energy) + "}";
}

std::string UserBehaviorTracker::FormatRewardMultiplier(float value) {
    return engine::FormatNumber(value, "0.##", engine::Culture::Invariant());
}

std::string UserBehaviorTracker::NormalizePlacement(const std::string& placement) {
    return placement.empty() ? "unknown" : placement;
}

std::string UserBehaviorTracker::GetEarnSource(const std::string& placement) {
    if (placement == "unknown") return "unknown";
    if (placement.find("ads") != std::string::npos) return "watch_ads";
    if (placement.find("purchase") != std::string::npos) return "purchase";
    if (placement == "restore") return "purchase";
    return "reward";
}

std::string UserBehaviorTracker::NormalizeEarnSource(const std::string& source,
                                                     const std::string& placement) {
    if (source.empty() || source.starts_with("claim_") || source == "daily_gift")
        return GetEarnSource(placement);
    if (source.starts_with("purchase")) return "purchase";
    return source;
}

}  // namespace game
