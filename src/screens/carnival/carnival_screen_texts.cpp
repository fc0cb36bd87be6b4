/*
 * Turns carnival figures and task data into display text and bar fractions, keeping no state
 * between calls. Task texts try the translated term first and end at a built-in English table; the
 * other helpers depend on their arguments alone or on a single term lookup.
 */
#include "screens/carnival/carnival_screen_texts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/text/text_utility.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/text/string_format.h"

namespace game::CarnivalScreenTexts {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;

// Indexed by the numeric value of the task type, so the order must match the enumeration: an entry
// inserted in the middle shifts every later text.
constexpr std::array<std::string_view, 21> kFallbackDescriptions = {
    "Log in for {0} days",
    "Clear {0} stage(s)",
    "Kill {0} enemies",
    "Spend {0} energy",
    "Open {0} chest(s)",
    "Upgrade equipment {0} time(s)",
    "Merge equipment {0} time(s)",
    "Spend {0} Gems",
    "Quick Patrol {0} time(s)",
    "Upgrade hero stat {0} time(s)",
    "Summon pet {0} time(s)",
    "Upgrade pet {0} time(s)",
    "Wear equipment {0} time(s)",
    "Kill {0} enemies in Main stages",
    "Kill {0} enemies in Challenges",
    "Complete {0} runs",
    "Activate {0} equipment set bonus",
    "Own {0} Rare or higher equipment",
    "Own {0} Epic or higher equipment",
    "Reach total equipment slot level {0}",
    "Have {0} equipment slot(s) at Lv.{1}",
};

}  // namespace

std::string FormatRemaining(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    // 90000 seconds give "1d 1h", while 86399 give "23:59:59". Minutes are dropped once a day is
    // left.
    if (seconds >= kSecondsPerDay)
        return engine::Format("{0}d {1}h", seconds / kSecondsPerDay,
                              (seconds % kSecondsPerDay) / kSecondsPerHour);
    return FormatClock(seconds);
}

std::string FormatClock(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    return engine::Format("{0:00}:{1:00}:{2:00}", seconds / kSecondsPerHour, (seconds % kSecondsPerHour) / 60,
                          seconds % 60);
}

float CupFill(int cups, const std::vector<int>& cupRequirements) {
    if (cupRequirements.empty()) return 0;
    const int highest = *std::max_element(cupRequirements.begin(), cupRequirements.end());
    if (highest < 1) return 0;
    return std::clamp(static_cast<float>(cups) / static_cast<float>(highest), 0.0f, 1.0f);
}

// Takes the list by value because it sorts it. For requirements 10, 20 and 40 with 25 cups, two
// are passed and 5 of the 20 cups to the next are gained, so the result is (2 + 0.25) / 3 = 0.75,
// where CupFill gives 25 / 40 = 0.625.
float MilestoneProgress(int cups, std::vector<int> cupRequirements) {
    if (cupRequirements.empty()) return 0;
    std::sort(cupRequirements.begin(), cupRequirements.end());
    // The comparison is strict, so a milestone reached exactly counts as passed.
    const auto next = std::find_if(cupRequirements.begin(), cupRequirements.end(),
                                   [cups](int required) { return cups < required; });
    if (next == cupRequirements.end()) return 1;
    const int previous = next == cupRequirements.begin() ? 0 : *(next - 1);
    const int span = *next - previous;
    // Guards the division when the first requirement is 0 or less and the cups are lower still.
    const float filled =
        span < 1 ? 0.0f
                 : std::clamp(static_cast<float>(cups - previous) / static_cast<float>(span), 0.0f, 1.0f);
    const auto passed = static_cast<float>(next - cupRequirements.begin());
    return (passed + filled) / static_cast<float>(cupRequirements.size());
}

std::string FallbackDescription(CarnivalTaskType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kFallbackDescriptions.size()))
        return std::to_string(index);
    return std::string(kFallbackDescriptions[static_cast<size_t>(index)]);
}

std::string TaskDescription(const CarnivalTaskConfig& task) {
    const std::string target = engine::FormatNumber(int64_t{task.Target}, "N0", engine::Culture::Current());
    const std::string_view term = task.DescriptionTerm();
    if (!term.empty()) {
        const std::string text = TextUtility::GetI2(term);
        // A lookup that returns the term itself is read as no translation. A translation that
        // cannot be formatted also falls through to the English text.
        if (text != term) {
            if (std::optional<std::string> formatted = TextUtility::TryGetI2Format(term, target, task.Level))
                return *formatted;
        }
    }
    // Built in, and well formed: a type outside the enumeration gives a bare number.
    return engine::Format(FallbackDescription(task.Type), target, task.Level);
}

std::string LocalizedOr(std::string_view term, std::string_view fallback) {
    const std::string text = TextUtility::GetI2(term);
    return text == term ? std::string(fallback) : text;
}

std::string MilestoneLabel(int cupRequired, bool isHero, MilestoneLook look) {
    const char* state = look == MilestoneLook::Claimed     ? "Done"
                        : look == MilestoneLook::Claimable ? "CLAIM"
                                                           : "Locked";
    // The state is appended after formatting; 30 cups with a hero and a claimable look give "30
    // HERO", a line break and "CLAIM".
    return engine::Format("{0}{1}\n", cupRequired, isHero ? " HERO" : "") + state;
}

}  // namespace game::CarnivalScreenTexts
