#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_task_type.h"

namespace game {

// The carnival screen's words and figures that follow from the rules alone: countdowns, the cup bars, the
// task texts with their English fall-backs and the milestone labels.
namespace CarnivalScreenTexts {

// "{0}d {1}h" with at least one whole day left, else "{0:00}:{1:00}:{2:00}" (total hours).
std::string FormatRemaining(int64_t seconds);
// "{0:00}:{1:00}:{2:00}" of total hours, minutes and seconds (hours may pass 24); 0 below 0.
std::string FormatClock(int64_t seconds);
// cups against the highest requirement, in 0..1; 0 without milestones or below 1 cup needed.
float CupFill(int cups, const std::vector<int>& cupRequirements);
// Milestone progress: each milestone an equal share, the share of the next one filled by the cups gained
// since the previous one.
float MilestoneProgress(int cups, std::vector<int> cupRequirements);
// The English text of a task type ({0} the target, {1} the level); the number of a value outside the type.
std::string FallbackDescription(CarnivalTaskType type);
// The task's text: its term with {0} the target (group separators) and {1} the level, or the English
// fall-back when the term is empty or has no translation.
std::string TaskDescription(const CarnivalTaskConfig& task);
// The localised term, or the fall-back when the term has no translation.
std::string LocalizedOr(std::string_view term, std::string_view fallback);

enum class MilestoneLook { Locked, Claimable, Claimed };
// "{CupRequired}{ HERO}\n" followed by "Done", "CLAIM" or "Locked".
std::string MilestoneLabel(int cupRequired, bool isHero, MilestoneLook look);

}  // namespace CarnivalScreenTexts

}  // namespace game
