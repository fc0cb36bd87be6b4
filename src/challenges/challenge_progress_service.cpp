#include "challenges/challenge_progress_service.h"

#include <algorithm>

#include "challenges/challenge_config_so.h"
#include "data/data_manager.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// The challenge's progress entry; made when missing. Null without a save record.
ChallengeProgressData* ProgressOf(ChallengeType type) {
    if (!DataManager::PlayerData) return nullptr;
    auto& list = DataManager::PlayerData->ChallengeProgressList;
    if (!list) list.emplace();
    Nested<ChallengeProgressData>* entry = list->Find(type);
    if (entry == nullptr) entry = &list->Set(type, ChallengeProgressData{});
    if (!*entry) entry->emplace();
    (*entry)->ChallengeType = type;
    return &**entry;
}

const ChallengeProgressData* FindProgress(ChallengeType type) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->ChallengeProgressList) return nullptr;
    const Nested<ChallengeProgressData>* entry = DataManager::PlayerData->ChallengeProgressList->Find(type);
    return entry != nullptr && *entry ? &**entry : nullptr;
}

}  // namespace

bool ChallengeProgressService::TrySpendAttempt(const ChallengeConfigSO& config, int32_t difficulty,
                                               bool isBlitz) {
    ChallengeProgressData* progress = ProgressOf(config.ChallengeType);
    if (progress == nullptr) return false;
    if (config.DailyAttemptLimit > 0) {
        if (progress->AttemptsRemaining <= 0) return false;
        --progress->AttemptsRemaining;
    }
    DataManager::SavePlayerData().Forget();
    UserBehaviorTracker::SendChallengeTicketUseTracking(config.ChallengeType, difficulty, isBlitz,
                                                        progress->AttemptsRemaining);
    return true;
}

bool ChallengeProgressService::IsFirstClear(const ChallengeConfigSO& config, int32_t difficulty) {
    const ChallengeProgressData* progress = FindProgress(config.ChallengeType);
    if (progress == nullptr || !progress->BonusClaimedDifficulties) return true;
    const auto& claimed = *progress->BonusClaimedDifficulties;
    return std::find(claimed.begin(), claimed.end(), difficulty) == claimed.end();
}

void ChallengeProgressService::RecordClear(const ChallengeConfigSO& config, int32_t difficulty,
                                           bool bonusGranted) {
    ChallengeProgressData* progress = ProgressOf(config.ChallengeType);
    if (progress == nullptr) return;
    progress->HighestClearedDifficulty = std::max(progress->HighestClearedDifficulty, difficulty);
    if (bonusGranted && IsFirstClear(config, difficulty)) {
        if (!progress->BonusClaimedDifficulties) progress->BonusClaimedDifficulties.emplace();
        progress->BonusClaimedDifficulties->push_back(difficulty);
    }
    DataManager::SavePlayerData().Forget();
}

int32_t ChallengeProgressService::CurrentDifficulty(const ChallengeConfigSO& config) {
    const ChallengeProgressData* progress = FindProgress(config.ChallengeType);
    return progress ? progress->CurrentDifficulty() : 1;
}

}  // namespace game
