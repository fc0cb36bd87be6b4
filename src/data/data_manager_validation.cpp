/*
 * Brings a player record into the shape the rest of the game expects. Both overloads of
 * ValidatePlayerData first fill absent members and normalise equipment and hero mastery, then
 * repair stage unlocks. The overload with a parameter stops there and works on a record handed in;
 * the other works on the current record, rebuilds statistics between the two repairs and goes on
 * to the login, pack and pet steps.
 */
#include "data/data_manager.h"
#include "engine/platform/player_prefs.h"
#include "pets/pet_system.h"

namespace game {
namespace {

template <class T>
void EnsurePresent(std::optional<T>& member) {
    // A value that was loaded stays as it is; only an absent one is replaced by a new, default
    // one.
    if (!member) member.emplace();
}

// Records written by older builds lack newer members; every list, dictionary and nested record the
// game relies on is recreated empty.
void RecreateAbsentMembers(game::PlayerData& record) {
    EnsurePresent(record.TransactionDataList);
    EnsurePresent(record.TutorialDataList);
    EnsurePresent(record.AvatarOwnedList);
    EnsurePresent(record.FrameOwnedList);
    EnsurePresent(record.PackAppearanceData);
    EnsurePresent(record.NewAvatarOwnedList);
    EnsurePresent(record.NewFrameOwnedList);
    EnsurePresent(record.BoosterData);
    EnsurePresent(record.MainMenuUpgradeData);
    EnsurePresent(record.GameResources);
    // Must follow the line above, because it reaches through GameResources, which may have been
    // absent until then.
    EnsurePresent(record.GameResources->Resources);
    EnsurePresent(record.LegacyUnlockedProgressionMilestoneIds);
    EnsurePresent(record.UnlockedProgressionLayers);
    EnsurePresent(record.UnlockedProgressionMilestoneIds);
    EnsurePresent(record.StagePurchaseStageOffer);
    EnsurePresent(record.CardPassEndTimes);
    EnsurePresent(record.CardPassLastClaimDays);
    EnsurePresent(record.ChallengeProgressList);
    EnsurePresent(record.ChallengeStagePlayCounts);
    EnsurePresent(record.GrowthFundClaimedFreeIds);
    EnsurePresent(record.GrowthFundClaimedPurchaseIds);
    EnsurePresent(record.LuckySpinData);
    EnsurePresent(record.FortuneData);
    EnsurePresent(record.CarnivalData);
}

// The repairs that come before the record's derived statistics are rebuilt.
void RepairSavedRecordShape(game::PlayerData& record) {
    RecreateAbsentMembers(record);
    DataManager::NormalizeEquipmentSaveData(record);
    DataManager::NormalizeHeroMasteryData(record);
}

}  // namespace

void DataManager::ValidatePlayerData(game::PlayerData& record) {
    RepairSavedRecordShape(record);
    RepairCompletedStageFeatureUnlocks(record);
}

void DataManager::ValidatePlayerData() {
    if (!PlayerData) return;
    RepairSavedRecordShape(*PlayerData);
    EnsurePlayerStatsInitialized();
    // Passing true starts a save when the repair added an unlock.
    RepairCompletedStageFeatureUnlocks(true);
    if (engine::PlayerPrefs::HasKey(ConsumeHeartForLastKey)) {
        engine::PlayerPrefs::DeleteKey(ConsumeHeartForLastKey);
        engine::PlayerPrefs::Save();
    }
    ActivePackStarter();
    ValidateLastLogin();
    PetSystem::Initialize(&*PlayerData);
    // Comes last, so listeners see the record after its repairs.
    OnValidatePlayerData.Invoke();
}

}  // namespace game
