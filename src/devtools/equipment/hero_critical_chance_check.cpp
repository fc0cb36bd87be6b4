/*
 * Collects one message for each critical chance that looks like a fraction, first from the default
 * stats, then hero by hero through the mastery steps; an empty result means none was found.
 */
#include "devtools/equipment/hero_critical_chance_check.h"

#include <fmt/format.h>

#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "data/records/player_default_config.h"

namespace game {
namespace {

// Both bounds are excluded: 0.25 is reported, while 0, 1 and 10 pass.
bool IsFractionalCriticalChance(float value) {
    return value > 0 && value < 1;
}

}  // namespace

std::vector<std::string> FindFractionalCriticalChances(const PlayerDefaultConfigSO* defaults,
                                                       const HeroDatabaseSO* heroes) {
    std::vector<std::string> messages;
    if (defaults != nullptr && IsFractionalCriticalChance(defaults->CriticalChange))
        messages.push_back(
            fmt::format("the default CriticalChange {} lies between 0 and 1; critical chances are percent",
                        defaults->CriticalChange));
    if (heroes == nullptr) return messages;
    for (const auto& hero : heroes->HeroConfigs()) {
        // Heroes without a mastery table have no steps to read and are skipped.
        if (!hero || !hero->MasteryConfig()) continue;
        for (const auto& step : hero->MasteryConfig()->MasteryLevels) {
            // The null test must stay first, since the other two conditions read the step.
            if (!step || step->UpgradeType != HeroMasteryUpgradeType::CriticalChance ||
                !IsFractionalCriticalChance(step->Value))
                continue;
            messages.push_back(
                fmt::format("hero {} mastery level {}: CriticalChance {} lies between 0 and 1; critical "
                            "chances are percent",
                            hero->HeroID(), step->MasterLevel, step->Value));
        }
    }
    return messages;
}

}  // namespace game
