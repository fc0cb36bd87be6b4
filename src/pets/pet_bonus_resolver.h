#pragma once

#include <map>

#include "data/records/player_stats.h"
#include "equipment/stats_type.h"

namespace game {

// The equipped pets' stat bonuses: percentages of a baseline (the hero's base and mastery stats) added to
// his stats, so they never compound with equipment or upgrades. Stateless; main thread only.
class PetBonusResolver {
public:
    PetBonusResolver() = delete;

    // Summed percent of each stat (12.5 is +12.5 %).
    using Percentages = std::map<StatsType, double>;

    // Every kind PlayerStats has a field for: 0 to 8, 10 and 11.
    static bool IsSupported(StatsType stat);
    // The summed percentages of the pets in the equip slots. The pet catalogue defines no pet bonus yet,
    // so any equipped pet fails its validation: false then and without a catalogue; true with an empty
    // map when no pet is equipped.
    static bool TryGetEquippedPercentages(Percentages& percentages);
    // Adds the equipped pets' bonuses to destination; nothing when they cannot be had.
    static void Apply(PlayerStats& destination, const PlayerStats& baseline);
    // Adds percent × baseline to destination stat by stat (the attack interval shrinks, at least 0.05;
    // the critical chance stays within 0..100; hit counts add the rounded-down share). An unsupported stat,
    // a non-finite input or result, or a count outside 0..int max abandons the whole application: false
    // with destination unchanged.
    static bool ApplyPercentages(PlayerStats& destination, const PlayerStats& baseline,
                                 const Percentages& percentages);
};

}  // namespace game
