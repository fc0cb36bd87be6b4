#pragma once

#include <functional>

namespace game {

// What the passes ask of the run above them. The game's set-up fills the slot once; an empty slot answers
// false.
struct CardPassLinks {
    // True when the run manager's current run mode is the campaign.
    std::function<bool()> IsCampaignRun;

    static CardPassLinks& Get();
};

}  // namespace game
