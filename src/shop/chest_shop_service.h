#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/economy/chest_config_so.h"
#include "data/records/key_type.h"
#include "data/records/player_data.h"
#include "data/reward_transaction.h"
#include "engine/platform/random.h"
#include "engine/text/time_span.h"
#include "offers/chest_open_result.h"

namespace game {

class EquipmentService;

// How a chest of the shop is paid; its analytics names are "gem", "key", "ads" and "free".
enum class ChestPaymentMethod { Gems = 0, Key = 1, RewardedAd = 2, Free = 3 };

// The member's name ("Gems", ...).
constexpr std::string_view ChestPaymentMethodName(ChestPaymentMethod method) {
    switch (method) {
        case ChestPaymentMethod::Gems:
            return "Gems";
        case ChestPaymentMethod::Key:
            return "Key";
        case ChestPaymentMethod::RewardedAd:
            return "RewardedAd";
        case ChestPaymentMethod::Free:
            return "Free";
    }
    return "Unknown";
}

// What a caller adds to one opening: `beforeSave` runs after the grants and before the opening's save,
// so whatever it records is written with them; `onSaved` is told how that save's local write ended.
struct ChestOpenHooks {
    RecordGrant beforeSave{};
    ClaimSaved onSaved{};
};

// The rules of the equipment chests: rolls from the chest configuration, payment with gems, keys, a
// watched ad or the tutorial's free turn, grants, the per-type ad quota, the save and the analytics. No
// state of its own beyond the save record. Draws from the shared random source; main thread only.
class ChestShopService {
public:
    ChestShopService() = delete;

    static const ChestTypeConfig* GetConfig(KeyType keyType);
    // Keys of the type held; 0 without a record or its resources.
    static int GetKeyCount(const PlayerData* player, KeyType keyType);
    // Ad opens left in the period, after a due reset; 0 when an argument is missing.
    static int GetRemainingAds(PlayerData* player, const ChestTypeConfig* config);
    // Until ad opens return: zero while some are left or ads are off; the next local midnight while no
    // cooldown runs, else the cooldown's end.
    static engine::TimeSpan GetTimeUntilAdsReset(PlayerData* player, const ChestTypeConfig* config);

    // Whether the chest type can be opened by the current player: no pity, a finite-weighted table whose
    // eligible rows can be granted (one equipment grant is probed).
    static bool IsRewardConfigurationValid(KeyType keyType);
    static bool IsRewardConfigurationValid(const ChestTypeConfig* config, const PlayerData* player);

    static bool TryOpen(KeyType keyType, ChestPaymentMethod method, ChestOpenResult& result);
    // Opens count chests paid with `method` (several with keys only) and saves once. All or nothing: a
    // grant failing part-way puts balances and items back and refunds the payment; nothing is saved or
    // reported then. `results` is always emptied first and stays empty on failure.
    static bool TryOpenBatch(KeyType keyType, ChestPaymentMethod method, int count,
                             std::vector<ChestOpenResult>& results, const ChestOpenHooks& hooks = {});

    // A positive count, a configured and valid chest type.
    static bool CanOpenRewardChests(KeyType keyType, int count);
    // Rolls and checks count reward chests into `results` without granting; empty on failure.
    static bool TryRollRewardChests(KeyType keyType, int count, std::vector<ChestOpenResult>& results);
    // Opens count reward chests without payment, as TryOpenBatch does (tracked as "reward").
    static bool TryOpenRewardChests(KeyType keyType, int count, std::vector<ChestOpenResult>& results);
    static bool TryOpenRewardChests(KeyType keyType, int count, bool& grantedEquipment);

    // The eligible row (weight above 0 and finite; of kind Equipment with the flag) that a weighted draw
    // in [0, 1] lands on; none when no row is eligible.
    static const ChestDropRate* ChooseWeighted(const std::vector<ChestDropRate>& drops, bool equipmentOnly,
                                               engine::RandomSource& random);
    // One result: a free roll prefers the equipment rows.
    static bool TryRoll(const ChestTypeConfig* config, ChestOpenResult& result, bool free);

    // The quota record of the key type, created (with its list) on first use.
    static ChestAdQuotaSaveData* GetQuota(PlayerData* player, KeyType keyType);
    static void ResetAdsQuotaIfNeeded(ChestAdQuotaSaveData* quota, const ChestTypeConfig* config, bool save);
    // Counts one watched ad; reaching the limit starts the cooldown.
    static void CommitRewardedAdQuota(PlayerData* player, const ChestTypeConfig* config);

private:
    struct RolledChest {
        ChestOpenResult result;
        std::shared_ptr<EquipmentService> service;
    };

    static bool CanUsePayment(const PlayerData* player, KeyType keyType, const ChestTypeConfig* config,
                              ChestPaymentMethod method, int count);
    static bool TryRollAndPreflight(const ChestTypeConfig& config, int count, bool free,
                                    std::vector<RolledChest>& rolled);
    static bool TryPreflightReward(const ChestOpenResult& result, std::shared_ptr<EquipmentService>& service);
    static std::shared_ptr<EquipmentService> TryCreateEquipmentService();
    static bool CanGrantAllEquipment(const std::vector<RolledChest>& rolled);
    static bool TryCommitPayment(PlayerData* player, KeyType keyType, const ChestTypeConfig& config,
                                 ChestPaymentMethod method, int count);
    static bool TryCommitReward(const RolledChest& chest);
    static bool TryCommitRewards(const std::vector<RolledChest>& rolled);
    static void RefundPayment(KeyType keyType, const ChestTypeConfig& config, ChestPaymentMethod method,
                              int count);
    static void TrackChestPayment(KeyType keyType, const ChestTypeConfig& config, ChestPaymentMethod method,
                                  int count);
    static void TrackChestRewards(KeyType keyType, const std::vector<ChestOpenResult>& results);
    static void FinishOpening(KeyType keyType, std::string_view analyticsName, const ChestOpenHooks& hooks,
                              std::vector<RolledChest>& rolled, std::vector<ChestOpenResult>& results);
};

}  // namespace game
