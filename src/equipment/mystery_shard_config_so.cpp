/*
 * Condenses the authored weight list into one cell per rarity value; validation and the roll both
 * read these cells, so they agree on which entries count.
 */
#include "equipment/mystery_shard_config_so.h"

#include "pets/pet_rules.h"

namespace game {

std::array<float, MysteryShardConfigSO::kRarityCount> MysteryShardConfigSO::GetRarityWeights() const {
    std::array<float, kRarityCount> cells{};
    for (const MysteryShardWeight& entry : Weights) {
        const auto rarity = static_cast<int>(entry.Rarity);
        // The negated comparison also rejects a NaN weight, which a test for Weight <= 0 would let
        // into the sum.
        if (rarity < 0 || rarity >= static_cast<int>(kRarityCount) || !(entry.Weight > 0)) continue;
        cells[static_cast<size_t>(rarity)] += entry.Weight;
    }
    return cells;
}

bool MysteryShardConfigSO::TryValidate(std::string& error) const {
    double sum = 0;
    for (float cell : GetRarityWeights()) sum += cell;
    if (sum > 0) {
        error.clear();
        return true;
    }
    error = name + ": Mystery Shard needs at least one rarity with a positive weight.";
    return false;
}

int MysteryShardConfigSO::PickRarity(double unitRoll) const {
    // Cells are indexed by rarity value, so the picked index is itself the rarity.
    const std::array<float, kRarityCount> cells = GetRarityWeights();
    return PetRules::PickRarity(cells, unitRoll);
}

}  // namespace game
