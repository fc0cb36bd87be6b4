#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/multicast_delegate.h"
#include "data/records/player_data.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "shop/iap_category.h"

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
    static void ValidatePlayerData();
    static void SetPlayerDataOverride(std::optional<game::PlayerData> playerData);
    // Stamps the record, writes it locally, then uploads it (one upload at a time; calls that arrive
    // during an upload share one further upload). Fails with SaveWriteError when the local write failed
    // (the pending mark is then set), or with the error of the upload that served it.
    static engine::Task<void> SavePlayerData();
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

    // Repairs; each returns whether it changed the record.
    static bool NormalizeEquipmentSaveData();
    static bool RepairEquipmentSaveDataAfterConfigLoad(bool saveIfChanged);
    static bool MarkEquipmentItemsSeen(bool saveIfChanged);
    static void NormalizeHeroMasteryData();
    static void EnsurePlayerStatsInitialized();
    // Records the milestones of stages already completed (and what their targets unlock) without popups.
    static bool RepairCompletedStageFeatureUnlocks(bool saveIfChanged);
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

private:
    friend struct DataManagerState;
    static engine::Task<void> SavePlayerDataToServer();
    static engine::Task<void> UploadToGameServer();
    static engine::Task<void> RunUploads();
    static engine::Task<bool> ReplaceLocalSave(game::PlayerData remote, bool unlockOnFailure);
};

}  // namespace game
