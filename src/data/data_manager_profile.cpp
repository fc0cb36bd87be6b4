/*
 * Applies the player's profile choices, stage progress and play counters to the live record.
 * Methods change the record first, then raise their event, so listeners read the new value, and
 * start the save last. Stage progress is kept twice: LevelProgress wraps around the configured
 * stages, while LevelDisplay keeps counting and drives the attempt counter and the highest-stage
 * preference.
 */
#include <algorithm>

#include "config/config_holder.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "engine/platform/player_prefs.h"

namespace game {
namespace {

void TellUserProperty(const std::string& name, const std::string& value) {
    if (const auto& tell = DataManagerLinks::Get().UserPropertyChanged) tell(name, value);
}

// Removes the id from a list of new items; true when it was there.
bool RemoveFromNew(List<int32_t>& newItems, int id) {
    // False for an absent list or id, which lets SelectAvatar and SelectFrame skip the save when
    // nothing changed.
    if (!newItems) return false;
    auto found = std::find(newItems->begin(), newItems->end(), id);
    if (found == newItems->end()) return false;
    newItems->erase(found);
    return true;
}

void AppendOwned(List<int32_t>& owned, int id) {
    if (!owned) owned.emplace();
    owned->push_back(id);
}

const char* ChallengeTypeName(ChallengeType type) {
    // These names become part of the stored keys in ChallengeStagePlayCounts, so renaming one
    // would cut existing counts off from their challenge.
    switch (type) {
        case ChallengeType::Energy:
            return "Energy";
        case ChallengeType::Equipment:
            return "Equipment";
        case ChallengeType::Pet:
            return "Pet";
        default:
            return "None";
    }
}

int WrappedStageIndex(int levelProgress, int levelUp, int stageCount) {
    // Without a known stage count there is nothing to wrap around, so the plain sum is used, at
    // least 1.
    if (stageCount < 1)
        return static_cast<int>(std::max<int64_t>(1, static_cast<int64_t>(levelProgress) + levelUp));
    // Wraps from zero, in 64 bits so the sum cannot overflow. With 50 stages, stage 50 plus 1
    // gives 50 % 50 = 0, so stage 1. Stage 1 minus 1 gives -1, which the added stageCount turns
    // into 49, so stage 50.
    int64_t zeroBased = static_cast<int64_t>(std::max(1, levelProgress)) - 1 + levelUp;
    int64_t wrapped = ((zeroBased % stageCount) + stageCount) % stageCount;
    return static_cast<int>(wrapped + 1);
}

}  // namespace

void DataManager::SelectAvatar(int avatarId) {
    if (PlayerData && RemoveFromNew(PlayerData->NewAvatarOwnedList, avatarId)) SavePlayerData().Forget();
}

void DataManager::SelectFrame(int frameId) {
    if (PlayerData && RemoveFromNew(PlayerData->NewFrameOwnedList, frameId)) SavePlayerData().Forget();
}

void DataManager::PurchaseAvatar(int id) {
    if (!PlayerData) return;
    // Not saved here: the save in EquipAvatar covers both the ownership and the selection.
    AppendOwned(PlayerData->AvatarOwnedList, id);
    EquipAvatar(id);
}

void DataManager::EquipAvatar(int id) {
    if (!PlayerData) return;
    PlayerData->AvatarId = id;
    GameEventBus::OnAvatarChange.Invoke();
    SavePlayerData().Forget();
}

void DataManager::PurchaseFrame(int id) {
    if (!PlayerData) return;
    AppendOwned(PlayerData->FrameOwnedList, id);
    EquipFrame(id);
}

void DataManager::EquipFrame(int id) {
    if (!PlayerData) return;
    PlayerData->FrameId = id;
    GameEventBus::OnFrameChange.Invoke();
    SavePlayerData().Forget();
}

void DataManager::ChangeName(const std::string& name) {
    if (!PlayerData) return;
    PlayerData->NickName = name;
    GameEventBus::OnChangeNameSuccess.Invoke();
    SavePlayerData().Forget();
}

void DataManager::ChangeLevel(int levelUp, IsSave isSave, bool resetStageGold) {
    if (levelUp == 0 || !PlayerData) return;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    int stageCount = holder ? holder->StageCount() : 0;
    PlayerData->LevelProgress = WrappedStageIndex(PlayerData->LevelProgress, levelUp, stageCount);
    PlayerData->LevelDisplay += levelUp;
    if (levelUp > 0) EventManager::Emit(EventName::StageCompleted);
    // Never falls: with 12 stored, a LevelDisplay of 9 keeps 12. The preference key doubles as the
    // analytics property name below.
    int highest = std::max(engine::PlayerPrefs::GetInt(HighestStageUnlockKey, 1),
                           std::max(1, PlayerData->LevelDisplay));
    engine::PlayerPrefs::SetInt(HighestStageUnlockKey, highest);
    TellUserProperty(HighestStageUnlockKey, std::to_string(highest));
    // Told not to save, since the save at the end takes in the gold reset too.
    if (resetStageGold) ResetStageGold(ActiveEvent::Yes, IsSave::No);
    if (const auto& reached = DataManagerLinks::Get().NewStageReached) reached();
    if (isSave == IsSave::Yes) SavePlayerData().Forget();
}

int DataManager::IncrementStageAttempt() {
    if (!PlayerData) return 0;
    int level = std::max(1, PlayerData->LevelDisplay);
    // No stage noted yet: the current one is adopted and the existing count is kept.
    if (PlayerData->StageAttemptStageNumber <= 0) {
        PlayerData->StageAttemptStageNumber = level;
    } else if (PlayerData->StageAttemptStageNumber < level) {
        // A newer stage starts over: noted stage 4 with 3 attempts at level 5 becomes stage 5, and
        // this attempt is number 1.
        PlayerData->StageAttemptStageNumber = level;
        PlayerData->StageAttempt = 0;
    } else if (PlayerData->StageAttemptStageNumber > level) {
        // The noted stage is ahead of the current level, so the attempt is not counted and nothing
        // is saved.
        return std::max(0, PlayerData->StageAttempt);
    }
    PlayerData->StageAttempt = std::max(0, PlayerData->StageAttempt) + 1;
    TellUserProperty("stage_attempt", std::to_string(PlayerData->StageAttempt));
    SavePlayerData().Forget();
    return PlayerData->StageAttempt;
}

int DataManager::IncrementChallengeStagePlay(ChallengeType challengeType, int difficulty) {
    if (!PlayerData) return 0;
    auto& counts = PlayerData->ChallengeStagePlayCounts;
    if (!counts) counts.emplace();
    // Each type and difficulty has its own count, such as "Pet:2"; difficulties below 1 share the
    // count of 1.
    std::string key =
        std::string(ChallengeTypeName(challengeType)) + ":" + std::to_string(std::max(1, difficulty));
    const int32_t* stored = counts->Find(key);
    int count = std::max(0, stored ? *stored : 0) + 1;
    counts->Set(key, count);
    SavePlayerData().Forget();
    return count;
}

void DataManager::UpdateClaimWinFree(IsSave isSave) {
    if (!PlayerData) return;
    PlayerData->ClaimWinFree += 1;
    // With IsSave::No the new count stays in memory until a later save.
    if (isSave == IsSave::Yes) SavePlayerData().Forget();
}

}  // namespace game
