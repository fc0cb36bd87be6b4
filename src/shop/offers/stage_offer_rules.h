#pragma once

#include <optional>

#include "core/iap_category.h"
#include "core/iap_product.h"

namespace game {

// Whether the stage the player stands on has a stage offer, and when its popup opens by itself. A stage
// offer's purchase is recorded here, however it arrives (bought in the popup, granted at start-up,
// delivered again after a restart, completed after the popup closed): Init follows every granted
// purchase from start-up on. Main thread.
class StageOfferRules {
public:
    StageOfferRules() = delete;

    // Follows the granted purchases (once, however often it is called).
    static void Init();
    static void Dispose();

    // None without configuration holder, configuration or save record; else the current stage's category.
    static IAPCategory CurrentStageCategory();
    static bool HasOfferForCurrentStage() { return CurrentStageCategory() != IAPCategory::None; }
    // The catalogue entry of the current stage's offer; none without an offer or a product resolver.
    static std::optional<IAPProduct> Product();
    static bool IsUnlockShop();
    // The current stage's offer was bought; false without a save record.
    static bool IsPurchaseCurrentStage();
    // False without a save record.
    static bool EnoughLevelToShow();
    // Opens the popup when the main menu is on top, the stage's product exists, the shop is unlocked, the
    // stage's offer is not bought and ShowInSection is false; true when it opened.
    static bool TryToShow();
    // While true the popup does not open by itself; nothing sets it.
    static inline bool ShowInSection = false;
    static void ResetNextStage() { ShowInSection = false; }

    // StageOffer to StageOffer12.
    static bool IsStageOfferCategory(IAPCategory category);
    // Records the current stage as bought for a product of a stage-offer category, once, saves and emits
    // "PurchaseStageOffer"; any other product, or no save record, changes nothing.
    static void OnPurchaseSuccess(IAPProduct product);
};

}  // namespace game
