/*
 * Judges whether a pet's numbers can be used, and supplies its localised name and rounded attack.
 * HasBalance gives a plain yes or no, while TryValidateBalance takes similar rules one by one,
 * explains the first that fails and adds limits that depend on the caller's level cap and growth.
 * Both lean on the number tests of PetDatabaseSO and on the bonus records' own checks, and neither
 * changes the pet.
 */
#include "config/pet_definition_so.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "config/pet_database_so.h"
#include "core/text/text_utility.h"

namespace game {
namespace {

// HasBalance takes no level cap, so it checks the level bonuses against this one;
// TryValidateBalance uses the cap it is given.
constexpr int kBonusCheckMaxLevel = 100;

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which bytes of non-ASCII text could
// otherwise become.
bool IsBlankPetText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsPetRarity(RarityType rarity) {
    const auto value = static_cast<int32_t>(rarity);
    return value >= 0 && value <= 5;
}

// An empty list is valid, but a missing list or a null entry is not.
bool AreBonusesValid(const PetDefinitionSO& pet, int maxLevel) {
    if (!pet.Bonuses) return false;
    return std::all_of(pet.Bonuses->begin(), pet.Bonuses->end(),
                       [maxLevel](const auto& bonus) { return bonus && bonus->IsValid(maxLevel); });
}

}  // namespace

// For example 12.34 becomes 123.4, rounds to 123 and returns 12.3; 0.04 becomes 0.
float PetDefinitionSO::RoundAttack(double attack) {
    return static_cast<float>(std::round(attack * 10.0) / 10.0);
}

std::string PetDefinitionSO::Name() const {
    return TextUtility::GetI2(DisplayName);
}

bool PetDefinitionSO::HasBalance() const {
    return BalanceConfigured && Id >= 1 && !IsBlankPetText(DisplayName) &&
           PetDatabaseSO::FinitePositive(BaseAttack) &&
           PetDatabaseSO::FinitePositive(AttackIntervalSeconds) &&
           PetDatabaseSO::FinitePositive(DropWeight) && IsPetRarity(Rarity) && EquippedBonus &&
           EquippedBonus->IsValid() && AreBonusesValid(*this, kBonusCheckMaxLevel);
}

bool PetDefinitionSO::TryValidateBalance(int maxLevel, float attackGrowthPercent, std::string& error) const {
    error.clear();
    const auto fail = [this, &error](std::string_view suffix) {
        error = fmt::format("Pet {}{}", name, suffix);
        return false;
    };
    if (!BalanceConfigured) return fail(": GD must configure balance and enable BalanceConfigured.");
    if (Id < 1 || IsBlankPetText(DisplayName)) return fail(": positive ID and display name are required.");
    if (!IsPetRarity(Rarity)) return fail(": rarity must be Common through Mythic.");
    if (!PetDatabaseSO::FinitePositive(BaseAttack)) return fail(": BaseAttack must be finite and positive.");
    // Catches a base such as 0.04, which is positive but rounds to 0.
    if (!(RoundAttack(BaseAttack) > 0))
        return fail(": BaseAttack must remain positive after rounding to one decimal place.");
    if (!PetDatabaseSO::FinitePositive(AttackIntervalSeconds))
        return fail(": attack interval must be finite and positive.");
    if (!PetDatabaseSO::FinitePositive(DropWeight)) return fail(": DropWeight must be finite and positive.");
    // Attack at the level cap, growing linearly: base 10 with 5 percent growth at level 100 gives
    // (99 × 5 / 100 + 1) × 10 = 59.5. Double arithmetic keeps a result beyond the float range
    // comparable with the limit below.
    const double topAttack =
        ((static_cast<double>(maxLevel) - 1) * attackGrowthPercent / 100.0 + 1) * BaseAttack;
    if (maxLevel < 1 || !(PetDatabaseSO::Finite(attackGrowthPercent) && attackGrowthPercent >= 0) ||
        !(topAttack <= std::numeric_limits<float>::max()))
        return fail(": ATK growth exceeds the finite runtime range.");
    if (!EquippedBonus || !EquippedBonus->IsValid())
        return fail(
            ": EquippedBonus requires one supported PlayerStats type and a finite positive percentage.");
    if (!Bonuses) return fail(": level bonus list is missing.");
    for (size_t index = 0; index < Bonuses->size(); ++index) {
        const std::shared_ptr<PetBonusDefinition>& bonus = (*Bonuses)[index];
        if (bonus && bonus->IsValid(maxLevel)) continue;
        error = fmt::format(
            "Pet {}: level bonus {} needs a supported PlayerStats type, finite nonnegative percentage and a "
            "multiple of 5 from level 5 to {}.",
            name, index, maxLevel);
        return false;
    }
    return true;
}

}  // namespace game
