#pragma once

#include "core/reward_type.h"
#include "data/change_flags.h"
#include "data/records/resource_data.h"

namespace game {

// The record's wallet and booster stock: reads and changes with their change events and analytics.
// Main thread. Without a record a change does nothing and a read answers 0.
class Balances {
public:
    Balances() = delete;

    static int GetResourceAmount(ResourceTypes resourceType, int resId = 0);
    // Adds `amount` (negative to spend), creating the wallet when missing.
    static void ChangeResource(ResourceTypes resourceType, int amount, ActiveEvent activeEvent, IsSave isSave,
                               int resId = 0);
    // Raises the changed event of the balance; nothing for a balance without one.
    static void NotifyBalanceChanged(ResourceTypes resourceType);
    static void ChangeGold(int amount, ActiveEvent activeEvent, IsSave isSave);
    // Takes the whole gold balance away.
    static void ResetStageGold(ActiveEvent activeEvent, IsSave isSave);
    // Only the sample booster has a stock; it never goes below 0.
    static void ChangeBooster(RewardType type, int amount, ActiveEvent activeEvent, IsSave isSave);
    static void UpdateTallybinBoosterBalance(RewardType type);
    // After a pet command changed the record through its own save: marks it for upload and refreshes the
    // gem, egg and food displays.
    static void NotifyPetDataChanged();
};

}  // namespace game
