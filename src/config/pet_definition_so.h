#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/pet_catalogue_records.h"
#include "config/sprite.h"
#include "core/rarity_type.h"

namespace game {

// One pet of the catalogue: its identity, pictures, actor and balance numbers.
struct PetDefinitionSO {
    // The configuration object's own name, used in validation messages.
    std::string name{};
    int32_t Id = 0;
    // Localisation key of the pet's name.
    std::string DisplayName{};
    RarityType Rarity = RarityType::Common;
    Sprite UnlockIcon{};
    Sprite LockIcon{};
    // Name of the actor template placed in the arena and on the menu; empty: none.
    std::string ActorTemplate{};
    Sprite ShardIcon{};
    // Set by the designer once the balance numbers below are final.
    bool BalanceConfigured = false;
    float BaseAttack = 0;
    float AttackIntervalSeconds = 0;
    // Relative weight among the pets of its rarity when a pet is drawn.
    float DropWeight = 1;
    std::shared_ptr<PetEquippedBonusDefinition> EquippedBonus =
        std::make_shared<PetEquippedBonusDefinition>();
    std::shared_ptr<std::vector<std::shared_ptr<PetBonusDefinition>>> Bonuses =
        std::make_shared<std::vector<std::shared_ptr<PetBonusDefinition>>>();

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("name", self.name);
        v.Member("Id", self.Id);
        v.Member("DisplayName", self.DisplayName);
        v.Member("Rarity", self.Rarity);
        v.Member("UnlockIcon", self.UnlockIcon);
        v.Member("LockIcon", self.LockIcon);
        v.Member("ActorTemplate", self.ActorTemplate);
        v.Member("ShardIcon", self.ShardIcon);
        v.Member("BalanceConfigured", self.BalanceConfigured);
        v.Member("BaseAttack", self.BaseAttack);
        v.Member("AttackIntervalSeconds", self.AttackIntervalSeconds);
        v.Member("DropWeight", self.DropWeight);
        v.Member("EquippedBonus", self.EquippedBonus);
        v.Member("Bonuses", self.Bonuses);
    }

    // An attack rounded to one decimal place, halves away from zero.
    static float RoundAttack(double attack);

    // The localised DisplayName.
    std::string Name() const;
    const Sprite& Icon() const { return UnlockIcon; }
    // ShardIcon when assigned, else UnlockIcon.
    const Sprite& IconShard() const { return ShardIcon.empty() ? UnlockIcon : ShardIcon; }
    // Whether the pet may be drawn: configured, named, with finite positive numbers and valid bonuses.
    bool HasBalance() const;
    // The first broken balance rule as a message naming the pet, in a fixed order.
    bool TryValidateBalance(int maxLevel, float attackGrowthPercent, std::string& error) const;
};

using PetDefinitionList = std::vector<std::shared_ptr<PetDefinitionSO>>;

}  // namespace game
