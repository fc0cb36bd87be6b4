#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/reward_item.h"
#include "data/economy/economy_fixture.h"
#include "data/local_database_manager.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "progression/progression_bar_service.h"

namespace game::testing {

// One 1,000-gem tier of the ladder.
inline PiggyBankModel GemTier(int32_t id, int32_t perPoint, int32_t minPoint, int32_t maxPoint,
                              int32_t gems = 1000) {
    return {id,
            perPoint,
            minPoint,
            maxPoint,
            {std::make_shared<RewardItem>(RewardItem{RewardType::Gem, 0, gems, RarityType::Common})}};
}

// A new record with the shop unlocked, and a ladder of tiers 1 (2 per energy, 100 to 300), 2 (3 per
// energy, 200 to 600) and 3 (4 per energy, 400 to 1,200), each paying 1,000 gems; OnChanged is counted.
class PiggyBankTest : public EconomyTest {
protected:
    PiggyBankTest() {
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        UnlockShop();
        collection = std::make_shared<PiggyBankEnergyCollection>();
        collection->dataGroups = {GemTier(1, 2, 100, 300), GemTier(2, 3, 200, 600), GemTier(3, 4, 400, 1200)};
        PiggyBankEnergyService::SetCollection(collection);
        PiggyBankEnergyService::OnChanged += changedHandler_;
    }
    ~PiggyBankTest() override {
        PiggyBankEnergyService::OnChanged -= changedHandler_;
        PiggyBankEnergyService::SetCollection(nullptr);
        PiggyBankEnergyService::Dispose();
    }

    static PlayerData& Record() { return *DataManager::PlayerData; }
    // The shop opens with enough completed runs.
    static void UnlockShop() {
        Record().CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
    }
    static void LockShop() { Record().CompletedRunCount = 0; }
    // The bank at the points on the tier.
    static void Fill(int32_t points, int32_t tierId = 1) {
        Record().PiggyBankEnergyCurrentTierId = tierId;
        Record().PiggyBankEnergyCurrentPoint = points;
    }
    // The quantities of the current payout, in order.
    static std::vector<int32_t> PayoutQuantities() {
        std::vector<int32_t> quantities;
        for (const RewardItemPtr& item : PiggyBankEnergyService::GetCurrentRewards())
            quantities.push_back(item->Quantity);
        return quantities;
    }

    std::shared_ptr<PiggyBankEnergyCollection> collection;
    int changes = 0;

private:
    MulticastDelegate<>::Handler changedHandler_ =
        MulticastDelegate<>::Handler::Closure([this] { ++changes; });
};

}  // namespace game::testing
