/*
 * Joins label, compactly formatted value and unit into one line; the unit follows without a space.
 */
#include "skills/framework/skill_display_stat.h"

#include "ui/widgets/compact_number_formatter.h"

namespace game {

std::string SkillDisplayStat::ToString() const {
    std::string text = Label;
    text.append(": ").append(CompactNumberFormatter::Format(Value, 1)).append(Unit);
    return text;
}

}  // namespace game
