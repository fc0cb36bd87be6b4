#pragma once

#include <functional>
#include <string>

#include "core/multicast_delegate.h"
#include "engine/delegate.h"

namespace game {

// What the pets ask of the features above them (card passes, the run's arena, the ad mediation). The game's
// set-up fills the slots once; they are wiring, not state, so a new boot keeps them. An empty slot skips
// its step or gives the fall-back its comment names.
struct PetSystemLinks {
    // Raised when a card pass starts, ends or changes (fall-back: no such signal).
    MulticastDelegate<>* CardPassChanged = nullptr;
    // Ends the pets' fighting in a run (another save record was loaded).
    std::function<void()> EndPetCombat;
    // Lets the arena of a live run loop re-create its pet actors.
    std::function<void()> SyncPetActors;
    // The active pet card's food-shop multiplier (fall-back: 1).
    std::function<double()> PetShopRewardMultiplier;
    // Shows a rewarded video for the placement; true when it will show, then onRewarded runs once the
    // reward is earned and onClosed when it closes (fall-back: nothing shows).
    std::function<bool(const std::string& placement, engine::Action onRewarded, engine::Action onClosed)>
        ShowRewardedVideo;

    static PetSystemLinks& Get();
};

}  // namespace game
