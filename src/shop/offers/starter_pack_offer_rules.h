#pragma once

#include <optional>

#include "core/action_sealed.h"
#include "core/iap_product.h"

namespace game {

// When the starter pack's main-menu popup opens by itself, and what the starter pack's buttons and rows
// ask of it. Main thread only.
class StarterPackOfferRules {
public:
    StarterPackOfferRules() = delete;

    // Raised the first time the offer is marked shown.
    static inline ActionSealed<> OnFirstShown;
    // Nothing sets it.
    static inline bool ShowInSection = false;

    // Queues the main-menu starter-pack popup and marks the offer shown when the shop is unlocked, the pack
    // may be shown and is not bought, and, with requireShownBefore, the offer was shown before. True
    // exactly when it queued the popup.
    static bool TryToShow(bool requireShownBefore);
    // The save record says the offer was shown.
    static bool HasShown();
    // The starter pack may be shown by its offer-pack rules.
    static bool CanShow();
    // With a record not yet marked: marks it, saves without waiting and raises OnFirstShown.
    static void MarkShown();
    static bool IsPurchaseStarterPack();
    // None without a resolver or product.
    static std::optional<IAPProduct> Product();
};

}  // namespace game
