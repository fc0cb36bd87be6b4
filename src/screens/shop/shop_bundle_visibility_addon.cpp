/*
 * Decides whether a bundle row is visible and fills in its reward icons. Awake subscribes
 * CheckVisibility to shop openings; Start then collects the product ids, runs the first check and
 * spawns the icons. The id set built by InitVisibility feeds both the purchase callbacks and each
 * later check, so it has to come before them. A completed purchase skips the check and hides the
 * row directly.
 */
#include "screens/shop/shop_bundle_visibility_addon.h"

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "screens/common/first_end_game_interstitial.h"
#include "screens/shop/ui_shop_layer.h"

namespace game {
namespace {

// The same helper serves registering and unregistering, so both name the same method and object.
engine::Action BundleAddonCheckHandler(ShopBundleVisibilityAddon* addon) {
    return engine::Action::Bind<&ShopBundleVisibilityAddon::CheckVisibility>(addon);
}

engine::Action BundleAddonPurchaseHandler(ShopBundleVisibilityAddon* addon) {
    return engine::Action::Bind<&ShopBundleVisibilityAddon::OnAnyProductPurchased>(addon);
}

bool IsRemoveAdsRow(IAPCategory category) {
    return category == IAPCategory::RemoveAds || category == IAPCategory::RemoveAdsBundle;
}

}  // namespace

void ShopBundleVisibilityAddon::InitVisibility() {
    if (initialized) return;
    requiredProductIds = RequiredProductIdsOf(logic.Get(), productRequired);
    // A row with a purchase already on record needs no callbacks, since CheckVisibility hides it
    // from the same set.
    if (!productRequired.empty() && !DataManager::HasPurchaseAny(&requiredProductIds))
        callbacks_.Register(requiredProductIds, BundleAddonPurchaseHandler(this));
    initialized = true;
}

void ShopBundleVisibilityAddon::CheckVisibility() {
    if (!logic) return;
    // This gate comes before the subclass hook, so a subclass rule cannot show a remove-ads row
    // early. It returns without asking the group to check its items.
    if (IsRemoveAdsRow(logic->Category()) && !HasShownFirstEndGameInterstitial()) {
        gameObject()->SetActive(false);
        return;
    }
    if (LogicVisibility()) return;
    // Purchases are tested first; the loop then stops at the first refusal, so later extensions
    // are not asked.
    bool shown = productRequired.empty() || !DataManager::HasPurchaseAny(&requiredProductIds);
    for (const engine::ObjectLink<ShopBundleVisibilityExtension>& extension : extensions) {
        if (!shown) break;
        if (extension) shown = extension->CanShow(logic.Get());
    }
    gameObject()->SetActive(shown);
    // Runs after SetActive, so the group's check sees this row's new state.
    if (group) group->CheckAllItemsPurchased();
}

void ShopBundleVisibilityAddon::SpawnRewardItems() {
    if (!rewardItemTemplate || !rewardHolder) return;
    const RewardList none;
    // Without a product the spawn call still runs, with an empty reward list.
    const bool hasProduct = logic && logic->ProductInfo;
    UIItemTemplate::SpawnRewards(
        hasProduct ? logic->ProductInfo->Rewards : none, rewardItemSO(), rewardItemTemplate.Get(),
        rewardHolder.Get(), spawnedRewardViews,
        RewardViewOptions{.isFirstBonus = false, .showQuantity = true, .showIcon = true});
}

void ShopBundleVisibilityAddon::OnAnyProductPurchased() {
    if (productRequired.empty()) return;
    HideAndCleanup();
    if (group) group->CheckAllItemsPurchased();
}

void ShopBundleVisibilityAddon::HideAndCleanup() {
    gameObject()->SetActive(false);
    // Only the purchase callbacks go; the shop-opening handler stays until OnDestroy.
    UnregisterAllPurchaseCallbacks();
}

void ShopBundleVisibilityAddon::UnregisterAllPurchaseCallbacks() {
    callbacks_.UnregisterAll(BundleAddonPurchaseHandler(this));
}

const RewardItemSO* ShopBundleVisibilityAddon::rewardItemSO() {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

void ShopBundleVisibilityAddon::Awake() {
    UIShopLayer::OnShowLayerAsync.Register(BundleAddonCheckHandler(this));
}

void ShopBundleVisibilityAddon::Start() {
    InitVisibility();
    CheckVisibility();
    SpawnRewardItems();
}

void ShopBundleVisibilityAddon::OnDestroy() {
    UIShopLayer::OnShowLayerAsync.UnRegister(BundleAddonCheckHandler(this));
    UnregisterAllPurchaseCallbacks();
}

void ShopBundleVisibilityAddon::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    // Each link is remapped so the clone works on its own copied objects instead of those of the
    // source row.
    logic.Remap(clones);
    group.Remap(clones);
    for (engine::ObjectLink<ShopBundleVisibilityExtension>& extension : extensions) extension.Remap(clones);
    rewardHolder.Remap(clones);
    rewardItemTemplate.Remap(clones);
}

}  // namespace game
