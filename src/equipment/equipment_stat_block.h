#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "equipment/stats_type.h"

namespace game {

enum class EquipmentStatLineKind : int32_t { MainStat = 0, SubStat = 1 };

// One resolved stat line of an item; a locked line counts for nothing.
class EquipmentResolvedStatLine {
public:
    EquipmentResolvedStatLine(EquipmentStatLineKind kind, int definitionIndex, game::StatsType statsType,
                              float baseValue, float finalValue, bool isUnlocked)
        : kind_(kind),
          definitionIndex_(definitionIndex),
          statsType_(statsType),
          baseValue_(baseValue),
          finalValue_(finalValue),
          isUnlocked_(isUnlocked) {}

    EquipmentStatLineKind Kind() const { return kind_; }
    // The line's position in the item's StatBonuses (0 the main stat).
    int DefinitionIndex() const { return definitionIndex_; }
    game::StatsType StatsType() const { return statsType_; }
    float BaseValue() const { return baseValue_; }
    float FinalValue() const { return finalValue_; }
    bool IsUnlocked() const { return isUnlocked_; }

private:
    EquipmentStatLineKind kind_;
    int definitionIndex_;
    game::StatsType statsType_;
    float baseValue_;
    float finalValue_;
    bool isUnlocked_;
};

// Resolved lines in the order added, and per stat kind the sum of the unlocked lines' final values.
class EquipmentStatBlock {
public:
    std::span<const EquipmentResolvedStatLine> Lines() const { return lines_; }
    const std::map<StatsType, float>& Totals() const { return totals_; }
    // 0 for a kind without an unlocked line.
    float GetTotal(StatsType statsType) const;

    void AddLine(const EquipmentResolvedStatLine& line);
    void Add(const EquipmentStatBlock& other);

private:
    std::vector<EquipmentResolvedStatLine> lines_;
    std::map<StatsType, float> totals_;
};

}  // namespace game
