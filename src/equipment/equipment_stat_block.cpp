/*
 * Keeps the per-stat totals in step with the line list by routing each addition, a single line or
 * a whole block, through AddLine.
 */
#include "equipment/equipment_stat_block.h"

namespace game {

float EquipmentStatBlock::GetTotal(StatsType statsType) const {
    const auto found = totals_.find(statsType);
    return found != totals_.end() ? found->second : 0.0f;
}

void EquipmentStatBlock::AddLine(const EquipmentResolvedStatLine& line) {
    lines_.push_back(line);
    // A locked line stays listed but creates no map entry, so Totals() holds just the kinds with
    // an unlocked line.
    if (line.IsUnlocked()) totals_[line.StatsType()] += line.FinalValue();
}

void EquipmentStatBlock::Add(const EquipmentStatBlock& other) {
    for (const EquipmentResolvedStatLine& line : other.lines_) AddLine(line);
}

}  // namespace game
