#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/multicast_delegate.h"
#include "data/balances.h"
#include "data/change_flags.h"
#include "data/economy_types.h"
#include "data/energy_balance.h"
#include "data/records/player_data.h"
#include "data/reward_transaction.h"
#include "data/run_statistics.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"

namespace game {

class EquipmentDatabaseSO;

// Owner of the one PlayerData the running game works on. Every operation that needs the record does
// nothing (or answers 0, false or absent) while it is absent.
class DataManager {
public:
    DataManager() = delete;

    static inline std::optional<game::PlayerData> PlayerData;
    // True when the last load found a stored record.
    static inline bool ExistPlayerData = false;

    static constexpr const char* InitDataLocalKey = "InitDataLocalKey_VQ";
    static constexpr const char* RemoveAdsKey = "RemoveAdsKey";
    static constexpr const char* ConsumeHeartForLastKey = "ConsumeHeartForLastKey";
    static constexpr const char* LoseStreakKey = "LoseStreakKey";
    static constexpr const char* PendingServerSaveKey = "PendingServerSave_VQ";
    static constexpr const char* PendingUseServerSaveKey = "PendingUseServerSave_VQ";
    static constexpr const char* KnownServerSaveKey = "KnownServerSave_VQ";
    static constexpr const char* OwnUploadedAtKey = "OwnUploadedAt_VQ";
    static constexpr const char* EquipmentTutorialChestKey = "hero_equipment_tutorial_free_chest_state";
    static constexpr const char* PetTutorialSummonKey = "pet_tutorial_free_summon_state";
    static constexpr const char* HighestStageStartKey = "highest_stage_start";
    static constexpr const char* HighestStageUnlockKey = "highest_stage_unlock";

    // Raised at the end of every validation pass.
    static inline MulticastDelegate<> OnValidatePlayerData;

    // Load and save state.
    static void InitData();
    static void ResetSaveState();
    static void InitPlayerDataLocal();
    static void InitGameData();
    // Repairs the live record (saving when the completed-stage unlocks changed), then runs the
    // session's own checks and raises OnValidatePlayerData.
    static void ValidatePlayerData();
    // The save layer's repairs on one record: absent members recreated, equipment, hero mastery and the
    // completed stages' unlocks mended. Changes nothing but the record: no save, preference or event.
    static void ValidatePlayerData(game::PlayerData& record);
    static void SetPlayerDataOverride(std::optional<game::PlayerData> playerData);
    // Stamps the record, writes it locally, then uploads it (one upload at a time; calls that arrive
    // during an upload share one further upload). Fails with SaveWriteError when the local write failed
    // (the pending mark is then set), or with the error of the upload that served it.
    static engine::Task<void> SavePlayerData();
    // The same, telling `onWritten` (when set) how the local write ended, before the upload.
    static engine::Task<void> SavePlayerData(ClaimSaved onWritten);
    static bool IsSaveLocked();
    static engine::Task<bool> ReplaceLocalPlayerDataAsync(std::optional<game::PlayerData> remote);
    static engine::Task<void> WipeLocalPlayerDataAsync();
    // The 11 preference keys of one player's progress, deleted with the local data.
    static std::vector<std::string> PlayerProgressPrefKeys();

    // Server mirror.
    static constexpr const char* GuestGetPath = "api/player/get";
    static constexpr const char* GuestSavePath = "api/player/save";
    // Fetches the server's record at start-up unless the local save is already the player's record or
    // there is no internet (then neither callback runs). A linked account's copy comes first; status 0
    // fails at once, another failing status or an empty copy falls back to the guest copy. A copy that
    // cannot be read fails with 500 (linked) or 400 (guest). Absent callbacks are skipped.
    static engine::Task<void> GetPlayerData(std::function<void(game::PlayerData)> onDone,
                                            std::function<void(int64_t)> onFail);
    static engine::Task<void> SavePlayerDataToServerThrottled();
    static engine::Task<void> SavePlayerDataOverwritingServerAsync();
    static engine::Task<void> FlushPendingServerSaveAsync();
    // The upload one pass runs; none (the default) uploads to the game server.
    using ServerUpload = std::function<engine::Task<void>()>;
    static void SetServerUpload(ServerUpload upload);

    // Repairs; each returns whether it changed the record. Those without a record work on the live one.
    static bool NormalizeEquipmentSaveData();
    static bool NormalizeEquipmentSaveData(game::PlayerData& record);
    static bool RepairEquipmentSaveDataAfterConfigLoad(bool saveIfChanged);
    static bool MarkEquipmentItemsSeen(bool saveIfChanged);
    static void NormalizeHeroMasteryData();
    static void NormalizeHeroMasteryData(game::PlayerData& record);
    static void EnsurePlayerStatsInitialized();
    // Records the milestones of stages already completed (and what their targets unlock) without popups.
    static bool RepairCompletedStageFeatureUnlocks(bool saveIfChanged);
    static bool RepairCompletedStageFeatureUnlocks(game::PlayerData& record);
    static void ValidateLastLogin();
    // The holder's equipment database, initialised, when it has any configuration.
    static EquipmentDatabaseSO* ResolveEquipmentDatabase();
    static int64_t FindNextAvailableEquipmentOwnerId(const std::set<int64_t>* taken, int64_t start);
    static bool AreEquivalentEquipmentSlots(const List<Nested<EquippedEquipmentSlotSaveData>>& a,
                                            const List<Nested<EquippedEquipmentSlotSaveData>>& b);

    // Offer-pack state.
    static bool HadRemoveImperativeAds();
    static PackAppearanceData* GetPackAppearanceDataInfo(IAPCategory category);
    static void SetPackCooldownStartTime(IAPCategory iapCategory,
                                         std::optional<engine::DateTime> startTime = std::nullopt);
    static void ActivePackStarter();

    // ---- Balances, energy, reward claims, purchases, profile and run statistics ----
    // Balances, energy, the reward transaction and run statistics forward to their parts.

    static int GetResourceAmount(ResourceTypes resourceType, int resId = 0) {
        return Balances::GetResourceAmount(resourceType, resId);
    }
    static void ChangeResource(ResourceTypes resourceType, int amount, ActiveEvent activeEvent, IsSave isSave,
                               int resId = 0) {
        Balances::ChangeResource(resourceType, amount, activeEvent, isSave, resId);
    }
    static void ChangeGold(int amount, ActiveEvent activeEvent, IsSave isSave) {
        Balances::ChangeGold(amount, activeEvent, isSave);
    }
    static void ResetStageGold(ActiveEvent activeEvent, IsSave isSave) {
        Balances::ResetStageGold(activeEvent, isSave);
    }
    static void ChangeBooster(RewardType type, int amount, ActiveEvent activeEvent, IsSave isSave) {
        Balances::ChangeBooster(type, amount, activeEvent, isSave);
    }
    static void UpdateTallybinBoosterBalance(RewardType type) {
        Balances::UpdateTallybinBoosterBalance(type);
    }
    static void NotifyPetDataChanged() { Balances::NotifyPetDataChanged(); }

    static void ChangeHeart(int heartAmount, IsSave isSave) {
        EnergyBalance::ChangeHeart(heartAmount, isSave);
    }
    static void AddEnergy(int amount, IsSave isSave, ActiveEvent activeEvent) {
        EnergyBalance::AddEnergy(amount, isSave, activeEvent);
    }
    static void ClampEnergyToStorageCap(IsSave isSave) { EnergyBalance::ClampEnergyToStorageCap(isSave); }
    static void ValidateHeartRecover(int heartRecover, IsSave isSave) {
        EnergyBalance::ValidateHeartRecover(heartRecover, isSave);
    }
    static void ValidateMaxHeart(int maxHeart) { EnergyBalance::ValidateMaxHeart(maxHeart); }
    static void NotifyHeartDataChanged() { EnergyBalance::NotifyHeartDataChanged(); }

    // Grants the rewards and shows the reward popup; onDone gets the outcome once: when the popup closes,
    // at once when the claim is refused or empty, or when a claim held for a pet change is dropped.
    // recordGrant runs with the grant, before its save (not for an empty list).
    static void ClaimReward(const RewardList& rewards, RewardClaimDone onDone, const std::string& source,
                            RewardItemType rewardItemType, const std::string& placement,
                            const std::optional<RewardList>& displayRewards = std::nullopt,
                            RecordGrant recordGrant = {}, ClaimSaved onSaved = {});
    // The claim without popup: the actions to run afterwards, empty when refused, held or nothing deferred.
    static engine::Action OnClaimReward(const RewardList& rewards, const std::string& source,
                                        const std::string& productId, const std::string& placement);
    // The claim without popup for callers that need its outcome: finish runs once, with the actions to run
    // afterwards (empty when refused), at once or after a pet change.
    using SilentClaimDone = std::function<void(const RewardClaimOutcome&, const engine::Action& deferred)>;
    static void ClaimWithoutPopup(const RewardList& rewards, const std::string& source,
                                  const std::string& productId, const std::string& placement,
                                  SilentClaimDone finish, RecordGrant recordGrant = {},
                                  ClaimSaved onSaved = {});
    static bool CanClaimRewards(const RewardList& rewards) {
        return RewardTransaction::CanClaimRewards(rewards);
    }
    static void ResolveShardRewards(RewardList& rewards, const std::string& logTag) {
        RewardTransaction::ResolveShardRewards(rewards, logTag);
    }
    static RewardTransactionResult TryClaimReward(const RewardList& rewards, const std::string& source,
                                                  const std::string& productId,
                                                  const std::string& placement) {
        return RewardTransaction::TryClaimReward(rewards, source, productId, placement);
    }
    static bool TryValidateRewardTransaction(const RewardList& rewards,
                                             std::shared_ptr<EquipmentService>& service,
                                             EquipmentOperationFailure& failure) {
        return RewardTransaction::TryValidateRewardTransaction(rewards, service, failure);
    }
    static bool TryCommitEquipmentRewards(const RewardList& rewards, EquipmentService* service) {
        return RewardTransaction::TryCommitEquipmentRewards(rewards, service);
    }
    static int GetEquipmentBalanceBeforeTransaction(const RewardList& rewards) {
        return RewardTransaction::GetEquipmentBalanceBeforeTransaction(rewards);
    }
    static bool TryCreateEquipmentRewardService(std::shared_ptr<EquipmentService>& service,
                                                EquipmentOperationFailure& failure) {
        return RewardTransaction::TryCreateEquipmentRewardService(service, failure);
    }
    static RewardList CreateRewardSnapshot(const RewardList& rewards) {
        return RewardTransaction::CreateRewardSnapshot(rewards);
    }
    static bool ShouldWaitForPetRewardTransaction(const RewardList& rewards);
    // Waits a frame at a time until pets are done changing or the record was replaced; runs claim only for
    // the same record, else dropped.
    static engine::Task<void> WaitForPetRewardTransactionAsync(RecordIdentity owner, engine::Action claim,
                                                               engine::Action dropped);
    static RecordIdentity CurrentRecordIdentity();

    // Records the store purchase and grants its rewards in one claim and one save. onDone gets the outcome
    // once: when the reward popup has closed (at once for a product without rewards) or when refused.
    // onRecorded is told once how the local write of that save ended; a refused claim records nothing and
    // is told Refused, as is a transaction id already in the record or one whose claim is under way.
    // alsoRecord runs in that claim after the transaction is recorded and before the save, so what it
    // changes is stored with the purchase or not at all. An empty source names the purchase's own.
    static void OnBuyPurchaseSuccess(const std::optional<StoreProduct>& product, const IAPProduct* iapProduct,
                                     const std::string& receipt, const std::string& transactionId,
                                     RewardClaimDone onDone, const std::string& placement,
                                     ClaimSaved onRecorded = {}, RecordGrant alsoRecord = {},
                                     const std::string& source = {});
    // Whether the record holds a transaction of this id.
    static bool HasTransaction(const std::string& transactionId);
    static const std::set<std::string>& ProductIDPurchased();
    static bool HasPurchaseAll(const std::set<std::string>* productID);
    static bool HasPurchaseAny(const std::set<std::string>* productID);
    static std::vector<std::string> PackNotPurchased(const std::vector<std::string>& productID);
    // The record's appearance data; none without a record.
    static PackAppearanceSaveData* GetPackAppearanceSaveData();
    static void TrackPackAppearance(IAPCategory iapCategory);
    static void SetIgnoreLastPack(IAPCategory category);
    static void SetIgnoreLastPackAll();

    static void SelectAvatar(int avatarId);
    static void SelectFrame(int frameId);
    static void PurchaseAvatar(int id);
    static void EquipAvatar(int id);
    static void PurchaseFrame(int id);
    static void EquipFrame(int id);
    static void ChangeName(const std::string& name);

    static void ChangeLevel(int levelUp, IsSave isSave, bool resetStageGold);
    static int IncrementStageAttempt();
    static int IncrementChallengeStagePlay(ChallengeType challengeType, int difficulty);
    static void UpdateClaimWinFree(IsSave isSave);

    // Told (total count, count of this process, stage id); safe to add and remove from any thread.
    using RunCountCallback = RunStatistics::RunCountCallback;
    static void AddOnRunStartedEvent(const RunCountCallback& callback) {
        RunStatistics::AddOnRunStartedEvent(callback);
    }
    static void RemoveOnRunStartedEvent(const RunCountCallback& callback) {
        RunStatistics::RemoveOnRunStartedEvent(callback);
    }
    static void AddOnPlayerDeathRecordedEvent(const RunCountCallback& callback) {
        RunStatistics::AddOnPlayerDeathRecordedEvent(callback);
    }
    static void RemoveOnPlayerDeathRecordedEvent(const RunCountCallback& callback) {
        RunStatistics::RemoveOnPlayerDeathRecordedEvent(callback);
    }
    static inline int& SessionRunsStarted = RunStatistics::SessionRunsStarted;
    static inline int& SessionAutoPlayRunsStarted = RunStatistics::SessionAutoPlayRunsStarted;
    static inline int& SessionPlayerDeaths = RunStatistics::SessionPlayerDeaths;
    static inline int& SessionAutoPlayPlayerDeaths = RunStatistics::SessionAutoPlayPlayerDeaths;
    static void RecordRunStarted(int stageId, bool isAutoPlay) {
        RunStatistics::RecordRunStarted(stageId, isAutoPlay);
    }
    static void RecordPlayerDeath(int stageId, bool isAutoPlay) {
        RunStatistics::RecordPlayerDeath(stageId, isAutoPlay);
    }
    static void RecordStageStart(int stageId) { RunStatistics::RecordStageStart(stageId); }
    static void RecordStageWin(int stageId) { RunStatistics::RecordStageWin(stageId); }
    static void RecordStageLose(int stageId) { RunStatistics::RecordStageLose(stageId); }
    static int GetStageStartCount(int stageId) { return RunStatistics::GetStageStartCount(stageId); }
    static int GetStageWinCount(int stageId) { return RunStatistics::GetStageWinCount(stageId); }
    static int GetStageLoseCount(int stageId) { return RunStatistics::GetStageLoseCount(stageId); }
    static int TotalRunsStarted() { return RunStatistics::TotalRunsStarted(); }
    static void SetTotalRunsStarted(int value) { RunStatistics::SetTotalRunsStarted(value); }
    static int TotalAutoPlayRunsStarted() { return RunStatistics::TotalAutoPlayRunsStarted(); }
    static void SetTotalAutoPlayRunsStarted(int value) { RunStatistics::SetTotalAutoPlayRunsStarted(value); }
    static int TotalPlayerDeaths() { return RunStatistics::TotalPlayerDeaths(); }
    static void SetTotalPlayerDeaths(int value) { RunStatistics::SetTotalPlayerDeaths(value); }
    static int TotalAutoPlayPlayerDeaths() { return RunStatistics::TotalAutoPlayPlayerDeaths(); }
    static void SetTotalAutoPlayPlayerDeaths(int value) {
        RunStatistics::SetTotalAutoPlayPlayerDeaths(value);
    }
    static void ResetSessionRunsCounter() { RunStatistics::ResetSessionRunsCounter(); }
    static void ResetTotalRunsCounter() { RunStatistics::ResetTotalRunsCounter(); }

private:
    friend struct DataManagerState;
    static engine::Task<void> SavePlayerDataToServer();
    static engine::Task<void> UploadToGameServer();
    static engine::Task<void> RunUploads();
    static engine::Task<bool> ReplaceLocalSave(game::PlayerData remote, bool unlockOnFailure);
};

}  // namespace game
