/*
 * Answers questions about single packs from the configuration object and runs the sequence of pack
 * popups. ShowOfferPack opens one popup and returns; the popup's close callback calls it again,
 * until no untaken pack is left or there is no layer manager, and then the closing event is
 * raised. shownOfferPacks carries the progress between steps, and awaitingPopupClose_ keeps a
 * second call from opening another popup meanwhile.
 */
#include "shop/offers/offer_pack_manager.h"

#include <algorithm>
#include <optional>

#include "config/economy/iap_category_name.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "ui/layers/layer_manager.h"

namespace game {

const OfferPackData* OfferPackManager::GetOfferPackData(IAPCategory category) const {
    return offerPackSO ? offerPackSO->GetOfferPackDataByCategory(category) : nullptr;
}

std::vector<const OfferPackData*> OfferPackManager::GetValidOfferPacks() const {
    return offerPackSO ? offerPackSO->GetValidOfferPacks() : std::vector<const OfferPackData*>{};
}

bool OfferPackManager::CanShowPackBundle(IAPCategory category) const {
    const OfferPackData* pack = GetOfferPackData(category);
    return pack != nullptr && pack->CanDisplay();
}

bool OfferPackManager::IsShowLastTime(IAPCategory category) const {
    const OfferPackData* pack = GetOfferPackData(category);
    return pack != nullptr && pack->IsShowLastTime();
}

void OfferPackManager::ShowOfferPack(bool isReset) {
    // Cleared before the check below, so a reset during an open popup still counts: the next step,
    // at that popup's close, considers every valid pack again.
    if (isReset) shownOfferPacks.clear();
    if (awaitingPopupClose_) {
        engine::Log::Debug("OfferPackManager: a pack's popup is up; its close goes on with the sequence");
        return;
    }
    // Rebuilt at each step, so a pack that was bought or became invalid while the last popup was
    // up drops out.
    pendingOfferPacks.clear();
    for (const OfferPackData* pack : GetValidOfferPacks()) {
        if (std::find(shownOfferPacks.begin(), shownOfferPacks.end(), pack) == shownOfferPacks.end())
            pendingOfferPacks.push_back(pack);
    }
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    while (!pendingOfferPacks.empty() && layers) {
        const OfferPackData* pack = pendingOfferPacks.front();
        // With packs A and B pending, A is taken first; if it has no product the loop goes
        // straight on to B without waiting for a popup.
        pendingOfferPacks.pop_front();
        // A pack that cannot show is taken too, so it is passed over once in the life of the manager; its
        // appearance is not counted.
        shownOfferPacks.push_back(pack);
        const auto& lookUp = GameEventBus::GetIAPProductByCategory;
        const std::optional<IAPProduct> product = lookUp ? lookUp(pack->iapCategory) : std::nullopt;
        if (!product) {
            engine::Log::Warning("OfferPackManager: pack {} has no store product; the next pack follows",
                                 IAPCategoryName(pack->iapCategory));
            continue;
        }
        if (product->ProductType != IAPProductType::StarterPack) {
            engine::Log::Warning(
                "OfferPackManager: pack {} is not a starter pack and has no popup; the next "
                "pack follows",
                IAPCategoryName(pack->iapCategory));
            continue;
        }
        // The starter pack's time limit starts with the first pack the sequence shows.
        if (DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack) == nullptr)
            DataManager::SetPackCooldownStartTime(IAPCategory::StarterPack);
        // Set before the popup is requested, so that a close callback running inside that call
        // would clear it rather than be overwritten afterwards.
        awaitingPopupClose_ = true;
        layers->ShowPopupStarterPack(engine::Action::Closure([self = engine::Ref<OfferPackManager>(this)] {
            if (self) self->OnOfferPackPopupClosed();
        }));
        GameEventBus::OnOfferPackOpened.Invoke(pack->iapCategory);
        DataManager::TrackPackAppearance(pack->iapCategory);
        // The sequence pauses here without the closing event, which listeners get only at its end.
        return;
    }
    if (!layers && !pendingOfferPacks.empty())
        engine::Log::Error("OfferPackManager: no layer manager to show the packs; the sequence ends");
    pendingOfferPacks.clear();
    GameEventBus::OnOfferPackClosed.Invoke();
}

void OfferPackManager::OnOfferPackPopupClosed() {
    // Must be cleared first, or ShowOfferPack would return early and the sequence would stop.
    awaitingPopupClose_ = false;
    ShowOfferPack(false);
}

}  // namespace game
