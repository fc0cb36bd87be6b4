#pragma once

#include <functional>
#include <optional>

#include "core/layer_type.h"

namespace game {

// What the screen openers ask of the features above them; the app fills these at set-up and a host's
// boot empties them. An unset answer: every screen unlocked, no run, nothing to pause, no remove-ads offer.
struct LayerOpenerLinks {
    // Whether a main screen's tab is open (pets ask the pet system, the rest the progression bar).
    std::function<bool(LayerType)> IsLayerUnlocked;
    // The in-run screen of the current run mode; none without a run manager.
    std::function<std::optional<LayerType>()> CurrentGameplayLayerType;
    // Pauses the run, when there is one.
    std::function<void()> PauseGameplay;
    // The remove-ads popup may follow an end-of-run advert: the first interstitial was shown and adverts
    // were not removed.
    std::function<bool()> CanOfferRemoveAds;

    static LayerOpenerLinks& Get();
};

}  // namespace game
