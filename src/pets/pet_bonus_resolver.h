#pragma once

#include <map>
#include <string>

#include "data/records/player_stats.h"
#include "equipment/stats_type.h"

namespace game {

struct PetDefinitionSO;

// The equipped pets' stat bonuses: percentages of a baseline (the hero's base and mastery stats) added to
// his stats, so they never compound with equipment or upgrades. Stateless; main thread only.
class PetBonusResolver {
public:
    PetBonusResolver() = delete;

    // Summed percent of each stat (12.5 is +12.5 %).
    using Percentages = std::map<StatsType, double>;

    // Every kind PlayerStats has a field for: 0 to 8, 10 and 11.
    static bool IsSupported(StatsType stat);
    // The summed percentages of the pets in the open equip slots: each pet's equipped bonus and its level
    // bonuses reached. False without a valid catalogue or unlocked pets, and when any equipped pet is
    // counted twice, unknown, not owned or of a level out of range: one bad pet drops every bonus.
    static bool TryGetEquippedPercentages(Percentages& percentages);
    // Adds the equipped pets' bonuses to destination; nothing when they cannot be had.
    static void Apply(PlayerStats& destination, const PlayerStats& baseline);
    // Adds percent × baseline to destination stat by stat (the attack interval shrinks, at least 0.05;
    // the critical chance stays within 0..100; hit counts add the rounded-down share). An unsupported stat,
    // a non-finite input or result, or a count outside 0..int max abandons the whole application: false
    // with destination unchanged.
    static bool ApplyPercentages(PlayerStats& destination, const PlayerStats& baseline,
                                 const Percentages& percentages);
    // The pet's equipped bonus line and the lines of the level bonuses reached, one per line; empty for
    // none or a pet without a valid equipped bonus.
    static std::string Describe(const PetDefinitionSO* pet, int level);
};

}  // namespace game
