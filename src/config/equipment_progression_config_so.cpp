/*
 * Prices slot upgrades as BaseUpgradeCost times UpgradeCostGrowth to the power currentLevel - 1,
 * made whole by the chosen rounding. With a base of 100, a growth of 1.5 and level 3, the price is
 * 100 * 2.25 = 225.
 */
#include "config/equipment_progression_config_so.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr double kLargestUpgradeCost = std::numeric_limits<int32_t>::max();

double RoundUpgradeCost(double raw, EquipmentCostRounding rounding) {
    switch (rounding) {
        case EquipmentCostRounding::Ceiling:
            return std::ceil(raw);
        case EquipmentCostRounding::Floor:
            return std::floor(raw);
        case EquipmentCostRounding::Nearest:
            return std::round(raw);  // halves away from zero
        case EquipmentCostRounding::Unset:
            break;
    }
    return 0;
}

}  // namespace

bool EquipmentProgressionConfigSO::IsConfigured() const {
    return MaxSlotLevel > 0 && BaseUpgradeCost > 0 && UpgradeCostGrowth >= 0 &&
           CostRounding != EquipmentCostRounding::Unset;
}

bool EquipmentProgressionConfigSO::TryGetUpgradeCost(int currentLevel, int& cost) const {
    cost = 0;
    // The negated comparisons also reject NaN, for which every ordered comparison is false.
    if (MaxSlotLevel < 1 || !(BaseUpgradeCost > 0) || !(UpgradeCostGrowth >= 0) || currentLevel < 1 ||
        currentLevel >= MaxSlotLevel || CostRounding == EquipmentCostRounding::Unset)
        return false;
    const double raw = static_cast<double>(BaseUpgradeCost) *
                       std::pow(static_cast<double>(UpgradeCostGrowth), currentLevel - 1);
    // Growth can overflow to infinity at high levels; the range check also keeps the later cast to
    // int defined.
    if (!std::isfinite(raw) || raw <= 0 || raw > kLargestUpgradeCost) return false;
    const double whole = RoundUpgradeCost(raw, CostRounding);
    // Rounding can leave the range again: a raw 0.4 becomes 0 under Floor or Nearest.
    if (whole < 1 || whole > kLargestUpgradeCost) return false;
    cost = static_cast<int>(whole);
    return true;
}

}  // namespace game
