#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/iap_category.h"
#include "core/mono_singleton.h"
#include "shop/offers/offer_pack_so.h"

namespace game {

// Every question about offer packs goes through here; on arriving at the main menu it shows the valid
// packs one after another, each once in the life of the manager. Main thread only.
class OfferPackManager : public MonoSingleton<OfferPackManager> {
public:
    // Set by the scene; without it no pack is found and a sequence ends at once.
    std::shared_ptr<OfferPackSO> offerPackSO;
    // The packs the sequence has taken in this life of the manager.
    std::vector<const OfferPackData*> shownOfferPacks;
    // The packs the last step found still to show.
    std::deque<const OfferPackData*> pendingOfferPacks;

    const OfferPackData* GetOfferPackData(IAPCategory category) const;
    // Empty without the configuration object.
    std::vector<const OfferPackData*> GetValidOfferPacks() const;
    bool CanShowPackBundle(IAPCategory category) const;
    bool IsShowLastTime(IAPCategory category) const;
    // Shows the next valid pack not yet taken; its popup's close shows the next. A pack without a store
    // product, or whose product is not a starter pack, is taken without showing or counting (logged). The
    // sequence always ends with GameEventBus::OnOfferPackClosed; a call while a pack's popup is up leaves it
    // to that sequence.
    void ShowOfferPack(bool isReset);

private:
    void OnOfferPackPopupClosed();

    bool awaitingPopupClose_ = false;
};

}  // namespace game
