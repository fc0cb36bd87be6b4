#include "challenges/challenge_chest_rewards.h"

#include <memory>
#include <numeric>
#include <utility>

#include "config/config_holder.h"
#include "config/economy/chest_config_so.h"
#include "config/equipment_database.h"
#include "engine/platform/random.h"

namespace game {
namespace {

constexpr int64_t kMaxChestsPerKey = 1000;

bool IsDefinedKeyType(int32_t id) {
    return id == static_cast<int32_t>(KeyType::Silver) || id == static_cast<int32_t>(KeyType::Gold);
}

bool IsChest(const RewardItem& item) {
    return item.RewardType == RewardType::Chest && IsDefinedKeyType(item.ItemId);
}

RewardItemPtr MakeItem(RewardType type, int32_t itemId, int32_t quantity, RarityType rarity) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
}

// A weighted row of the chest's drops (of the equipment rows only, when asked); null when no such row
// has a positive weight.
const ChestDropRate* PickDrop(const ChestTypeConfig& chest, engine::RandomSource& random,
                              bool equipmentRowsOnly) {
    const auto eligible = [equipmentRowsOnly](const ChestDropRate& drop) {
        return drop.Weight > 0 && (!equipmentRowsOnly || drop.DropKind == ChestDropKind::Equipment);
    };
    float total = 0;
    for (const ChestDropRate& drop : chest.Drops)
        if (eligible(drop)) total += drop.Weight;
    if (!(total > 0)) return nullptr;
    float roll = static_cast<float>(random.NextDouble()) * total;
    for (const ChestDropRate& drop : chest.Drops) {
        if (!eligible(drop)) continue;
        if (roll < drop.Weight) return &drop;
        roll -= drop.Weight;
    }
    for (auto drop = chest.Drops.rbegin(); drop != chest.Drops.rend(); ++drop)
        if (eligible(*drop)) return &*drop;
    return nullptr;
}

// A random equipment id of the database (ids of 1 or more); 0 when it has none.
int32_t PickEquipmentId(const EquipmentDatabaseSO* database, engine::RandomSource& random) {
    if (database == nullptr) return 0;
    std::vector<int32_t> ids;
    for (const auto& equipment : database->equipmentConfigs)
        if (equipment && equipment->Id >= 1) ids.push_back(equipment->Id);
    if (ids.empty()) return 0;
    return ids[static_cast<size_t>(random.Range(0, static_cast<int>(ids.size())))];
}

}  // namespace

std::vector<ChestOpenResult> ChallengeChestRewards::Roll(KeyType keyType, int count) {
    return RollChests(keyType, count, ChestRollKind::Reward);
}

std::vector<ChestOpenResult> ChallengeChestRewards::RollChests(KeyType keyType, int count,
                                                               ChestRollKind kind) {
    std::vector<ChestOpenResult> results;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const ChestTypeConfig* chest =
        holder && holder->ChestConfigSO ? holder->ChestConfigSO->Get(keyType) : nullptr;
    if (chest == nullptr) return results;
    engine::RandomSource& random = engine::Random::Shared();
    for (int i = 0; i < count; ++i) {
        const ChestDropRate* drop = kind == ChestRollKind::Free ? PickDrop(*chest, random, true) : nullptr;
        if (drop == nullptr) drop = PickDrop(*chest, random, false);
        if (drop == nullptr) continue;
        if (drop->DropKind == ChestDropKind::Ruby) {
            const int high = std::max(chest->RubyMax, chest->RubyMin);
            results.push_back({0, drop->Rarity, random.Range(chest->RubyMin, high + 1)});
            continue;
        }
        const int32_t equipmentId = PickEquipmentId(holder->EquipmentDatabase.get(), random);
        if (equipmentId >= 1) results.push_back({equipmentId, drop->Rarity, 0});
    }
    return results;
}

void ChallengeChestRewards::AppendContents(const std::vector<ChestOpenResult>& chests, RewardList& results) {
    for (const ChestOpenResult& chest : chests) {
        if (chest.EquipmentId >= 1)
            results.push_back(MakeItem(RewardType::Equipment, chest.EquipmentId, 1, chest.Rarity));
        else
            results.push_back(MakeItem(RewardType::Ruby, 0, chest.RubyAmount, RarityType::Common));
    }
}

void ChallengeChestRewards::Resolve(const RewardList& source, RewardList& results, RolledChestMap& rolled) {
    OrderedMap<KeyType, int64_t> counts;
    for (const RewardItemPtr& item : source) {
        if (!item) continue;
        if (!IsChest(*item)) {
            results.push_back(item);
            continue;
        }
        const auto key = static_cast<KeyType>(item->ItemId);
        const int64_t* sum = counts.Find(key);
        counts.Set(key, (sum ? *sum : 0) + item->Quantity);
    }
    for (const auto& [key, total] : counts) {
        if (total <= 0) continue;
        // Bounded: a corrupt amount must not roll without end.
        const int count = static_cast<int>(std::min<int64_t>(total, kMaxChestsPerKey));
        const std::vector<ChestOpenResult>* chests = rolled.Find(key);
        if (chests == nullptr) chests = &rolled.Set(key, Roll(key, count));
        if (chests->empty())
            results.push_back(
                MakeItem(RewardType::Chest, static_cast<int32_t>(key), count, RarityType::Common));
        else
            AppendContents(*chests, results);
    }
}

}  // namespace game
