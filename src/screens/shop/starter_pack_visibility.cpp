/*
 * Hides the starter pack's object unless its offer has been shown and the pack is still unbought,
 * and reports whether it did so.
 */
#include "screens/shop/starter_pack_visibility.h"

#include "engine/scene/game_object.h"
#include "shop/offers/starter_pack_offer_rules.h"

namespace game {

bool StarterPackVisibility::LogicVisibilityAddon() {
    if (!logic || logic->Category() != IAPCategory::StarterPack) return false;
    if (StarterPackOfferRules::HasShown() && !StarterPackOfferRules::IsPurchaseStarterPack()) return false;
    gameObject()->SetActive(false);
    return true;
}

}  // namespace game
