/*
 * Visibility comes straight from the offer manager at each call; no answer is stored between
 * calls.
 */
#include "screens/main_menu/offers/mm_pack_bundle_base.h"

#include "shop/offers/offer_pack_manager.h"

namespace game {

void MMPackBundleBase::SetupStarterPackData() {
    const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance();
    SetShown(offers && offers->CanShowPackBundle(iapCategory));
}

}  // namespace game
