/*
 * Passes two menu-wide events on to a stored list of pack buttons, each of which then decides its
 * own visibility. One handler serves both events, from creation to destruction.
 */
#include "screens/main_menu/offers/mm_offer_manager.h"

#include "core/game_event_bus.h"
#include "engine/scene/game_object.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {
namespace {

engine::Action MMOfferManagerRefreshHandler(MMOfferManager* manager) {
    return engine::Action::Bind<&MMOfferManager::OnMainMenuLayerInit>(manager);
}

}  // namespace

void MMOfferManager::OnMainMenuLayerInit() {
    // A link that leads to no button is passed over; the rest are still refreshed.
    for (const engine::ObjectLink<MMPackBundleBase>& bundle : packMainMenuBundles)
        if (bundle) bundle->SetupStarterPackData();
}

void MMOfferManager::GetAllPackMenuBundle() {
    // Emptied first, so collecting twice does not list a button twice.
    packMainMenuBundles.clear();
    for (MMPackBundleBase* bundle : gameObject()->GetComponentsInChildren<MMPackBundleBase>())
        packMainMenuBundles.emplace_back() = bundle;
}

void MMOfferManager::Awake() {
    GameEventBus::IgnoreLastPack += MMOfferManagerRefreshHandler(this);
    UIMainMenuLayer::OnLayerInit.Register(MMOfferManagerRefreshHandler(this));
}

void MMOfferManager::OnDestroy() {
    GameEventBus::IgnoreLastPack -= MMOfferManagerRefreshHandler(this);
    UIMainMenuLayer::OnLayerInit.UnRegister(MMOfferManagerRefreshHandler(this));
}

void MMOfferManager::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // Without this the copy's list would still link to the buttons of the object it was cloned
    // from.
    for (engine::ObjectLink<MMPackBundleBase>& bundle : packMainMenuBundles) bundle.Remap(clones);
}

}  // namespace game
