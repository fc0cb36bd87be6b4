#pragma once

#include <memory>
#include <vector>

#include "core/layer_type.h"
#include "core/multicast_delegate.h"
#include "core/reward_item.h"
#include "offers/piggy_bank/piggy_bank_model.h"

namespace game {

struct PlayerData;
struct PurchasePayout;

// The energy piggy bank: fills with points as the player spends energy while the shop is unlocked, up to
// the current tier's maximum; once at the tier's minimum it can be bought (category PiggyBankEnergy) and
// pays its tier's rewards in proportion to the fill, then starts empty on the next tier. The player's
// state lives in the save record. Without a save, configuration or tier every query answers 0, false or
// an empty list and every command does nothing. Static; main thread only.
class PiggyBankEnergyService {
public:
    PiggyBankEnergyService() = delete;

    // The shop's unlock opens the bank.
    static constexpr LayerType UnlockLayerType = LayerType::ShopLayer;
    // Source and placement of the payout's claim.
    static constexpr const char* kPayoutSource = "purchase";
    static constexpr const char* kPayoutPlacement = "piggy_bank_energy";

    // Raised on every change of points or tier; listeners run inside the change.
    static inline MulticastDelegate<> OnChanged;

    // Dispose, then listen to "DeductEnergy" and install the payout in the grant of every purchase of the
    // bank's product, now and whenever the store reports its products.
    static void Init();
    static void Dispose();
    static void OnEnergyDeducted();

    // The override when set, else the configuration holder's.
    static const PiggyBankEnergyCollection* Collection();
    static void SetCollection(std::shared_ptr<PiggyBankEnergyCollection> collection);
    static PlayerData* Data();
    static const std::vector<PiggyBankModel>* Tiers();
    static bool IsUnlocked();
    static int CurrentPoint();
    // The current tier's maxPoint when above 0, else its minPoint; 0 without a tier.
    static int MaxPoint();
    // CurrentPoint / MaxPoint clamped to 0..1; 0 without a maximum.
    static float ProgressFill();

    // The tier of the saved id, the first tier for an id that matches none; the found id is written back
    // to the record (not saved). False, with an empty tier, without a save or tiers.
    static bool TryGetCurrentTier(PiggyBankModel& tier);
    static bool TryGetTier(int tierId, PiggyBankModel& tier);
    // -1 for id 0, no tiers or no match.
    static int IndexOfTier(int id);

    // Energy spent: amount × perPoint points.
    static void CollectProgress(int amount, bool save);
    // Raw points (the development tool).
    static void CollectProgressRaw(int point, bool save);
    // Adds the points, stopping at the tier's maximum; a sum beyond the 32-bit range stops at its top.
    // Raises OnChanged (and saves when asked) only when the points changed.
    static void AddPoint(PlayerData& data, const PiggyBankModel& tier, int points, bool save);
    static void Commit(bool save);

    static bool IsFullProgress();
    // The tier's rewards scaled by the fill, rounded half to even; items that round to 0 are left out.
    static RewardList GetCurrentRewards();
    // Takes the payout of a full bank: empties it, moves to the next tier, raises OnChanged and saves.
    // False, with an empty list, when the bank is not full. Granting the rewards is the caller's.
    static bool ClaimReward(RewardList& rewards);
    static void ClaimReward();
    // The id of the tier after it; the last tier stays; the first tier's for an unknown id.
    static int NextTierId(int tierId);
    // Empties the bank; the tier stays.
    static void ResetAll(bool save);

    // What a purchase of the bank's product pays: the current fill's rewards, and, recorded with the
    // purchase, the bank emptied on the next tier. A bank bought before it was full (the store delivered
    // late) is logged and pays its current fill: the player has paid.
    static PurchasePayout BuildPurchasePayout();
    // Installs BuildPurchasePayout for the catalogue's product of the bank, once per product id.
    static void InstallPurchasePayout();
};

}  // namespace game
