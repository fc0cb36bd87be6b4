#pragma once

#include <map>
#include <span>
#include <vector>

#include "core/rarity_type.h"

namespace game {

// What an item of one rarity grants: a main-stat bonus and how many of its sub-stats count.
struct EquipmentRarityDefinition {
    RarityType Rarity = RarityType::Common;
    float MainStatBonusPercent = 0;
    int UnlockedSubStatCount = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("MainStatBonusPercent", self.MainStatBonusPercent);
        v.Member("UnlockedSubStatCount", self.UnlockedSubStatCount);
    }
    bool operator==(const EquipmentRarityDefinition&) const = default;
};

// The rarity definitions. Main thread only: the first lookup builds the index; the first definition of a
// rarity wins.
class EquipmentRarityConfigSO {
public:
    std::vector<EquipmentRarityDefinition> rarityDefinitions;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rarityDefinitions", self.rarityDefinitions);
    }

    void Initialize();
    bool TryGet(RarityType rarity, EquipmentRarityDefinition& definition) const;
    EquipmentRarityDefinition GetOrSddDefault(RarityType rarity) const;
    // The built-in row of the rarity clamped into Common..Mythic: +10 % main stat and one sub-stat more
    // per step.
    static EquipmentRarityDefinition GetSddDefault(RarityType rarity);
    // Replaces the definitions as given; the next lookup rebuilds the index.
    void SetRarityDefinitions(std::vector<EquipmentRarityDefinition> definitions);
    std::span<const EquipmentRarityDefinition> RarityDefinitions() const { return rarityDefinitions; }

private:
    void BuildIndex() const;

    mutable std::map<RarityType, EquipmentRarityDefinition> definitionsByRarity_;
    mutable bool initialized_ = false;
};

}  // namespace game
