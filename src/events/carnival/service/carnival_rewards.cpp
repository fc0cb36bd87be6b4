/*
 * Prepares reward lists for granting and for the summary. Copying turns random equipment into
 * concrete pieces up front, so that what is granted can also be shown; merging then folds equal
 * entries together. Both build new entries, which leaves the caller's lists, such as those of the
 * configuration, unchanged.
 */
#include "events/carnival/service/carnival_rewards.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "core/debug.h"
#include "engine/platform/random.h"

namespace game {
namespace {

bool IsRandomEquipment(const RewardItem& reward) {
    return reward.RewardType == RewardType::Equipment && reward.ItemId < 1;
}

// The ids of the equipment database's present configurations with an id above 0.
std::vector<int32_t> CarnivalEquipmentPool() {
    std::vector<int32_t> pool;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // Without a holder or database the pool stays empty, which the caller logs for each random
    // reward it has to drop.
    if (!holder || !holder->EquipmentDatabase) return pool;
    for (const std::shared_ptr<EquipmentConfigSO>& config : holder->EquipmentDatabase->equipmentConfigs) {
        if (config && config->Id > 0) pool.push_back(config->Id);
    }
    return pool;
}

}  // namespace

RewardList CopyCarnivalRewards(const RewardList& rewards) {
    RewardList copies;
    bool hasRandom = false;
    for (const RewardItemPtr& reward : rewards) {
        if (!reward) continue;
        copies.push_back(std::make_shared<RewardItem>(*reward));
        hasRandom = hasRandom || IsRandomEquipment(*reward);
    }
    // The equipment database is read only when a random entry is present, so other rewards don't
    // depend on it.
    if (!hasRandom) return copies;
    const std::vector<int32_t> pool = CarnivalEquipmentPool();
    RewardList rebuilt;
    for (const RewardItemPtr& reward : copies) {
        if (!IsRandomEquipment(*reward)) {
            rebuilt.push_back(reward);
            continue;
        }
        if (pool.empty()) {
            Debug::LogError("[Carnival] Random equipment reward but the equipment database is empty.");
            continue;
        }
        // A quantity of 3 gives three entries of quantity 1, each with its own draw, so an id can
        // repeat. A quantity of 0 or less still gives one piece.
        for (int piece = 0; piece < std::max(1, reward->Quantity); ++piece) {
            const int32_t id =
                pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
            rebuilt.push_back(
                std::make_shared<RewardItem>(RewardItem{RewardType::Equipment, id, 1, reward->RarityType}));
        }
    }
    return rebuilt;
}

RewardList MergeCarnivalRewards(const RewardList& rewards) {
    RewardList merged;
    for (const RewardItemPtr& reward : rewards) {
        if (!reward) continue;
        const auto same = std::find_if(merged.begin(), merged.end(), [&reward](const RewardItemPtr& entry) {
            return entry->RewardType == reward->RewardType && entry->ItemId == reward->ItemId &&
                   entry->RarityType == reward->RarityType;
        });
        if (same == merged.end()) {
            // The first entry of a kind is copied because later quantities are added to it: 2 and
            // then 3 of the same item become one entry of 5, and the caller's entry still says 2.
            merged.push_back(std::make_shared<RewardItem>(*reward));
        } else {
            (*same)->Quantity += reward->Quantity;
        }
    }
    return merged;
}

}  // namespace game
