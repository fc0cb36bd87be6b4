/*
 * Keeps the one shared set of links and answers milestone queries through it.
 */
#include "config/progression_unlock/progression_unlock_links.h"

namespace game {

ProgressionUnlockLinks& ProgressionUnlockLinks::Get() {
    static ProgressionUnlockLinks links;
    return links;
}

bool ProgressionUnlockLinks::MilestoneUnlocked(const ProgressionMilestoneConfig& milestone) {
    const auto& unlocked = Get().IsMilestoneUnlocked;
    // The emptiness test comes first because calling an empty std::function throws.
    return unlocked && unlocked(milestone);
}

}  // namespace game
