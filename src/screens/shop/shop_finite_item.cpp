/*
 * Blocks the bottom navigation when a limited pack reaches its last chance. CheckShow runs at each
 * shop opening and either blocks at once or hands the pack's countdown an action that blocks
 * later. Closing the shop or disabling the row takes that action back.
 */
#include "screens/shop/shop_finite_item.h"

#include <functional>

#include "screens/shop/shop_row_links.h"
#include "screens/shop/ui_shop_layer.h"
#include "ui/layers/bottom_nav_block_button.h"

namespace game {

void ShopFiniteItem::CheckShow() {
    const ShopRowLinks& links = ShopRowLinks::Get();
    if (!links.CanShowPackBundle || !links.CanShowPackBundle(iapCategory)) return;
    // Tested before the countdown is touched: a pack already in its last showing blocks now and
    // leaves no action behind.
    if (links.IsShowLastTime && links.IsShowLastTime(iapCategory)) {
        OnLastTimeAction();
        return;
    }
    if (!packTimeCounter || !links.SetLastTimeAction) return;
    // The stored action can run long after this call, so it checks its reference to the row before
    // using it.
    links.SetLastTimeAction(*packTimeCounter.Get(), [self = engine::Ref<ShopFiniteItem>(this)] {
        if (self) self->OnLastTimeAction();
    });
}

void ShopFiniteItem::OnLastTimeAction() {
    if (const engine::Ref<BottomNavBlockButton>& bar = BottomNavBlockButton::Instance())
        bar->SetBlocked(true);
}

void ShopFiniteItem::OnShopCashClose() {
    ClearCounterAction();
}

void ShopFiniteItem::ClearCounterAction() {
    const auto& setAction = ShopRowLinks::Get().SetLastTimeAction;
    // An empty action replaces the stored one, so a countdown that runs out afterwards no longer
    // blocks the tabs.
    if (packTimeCounter && setAction) setAction(*packTimeCounter.Get(), {});
}

void ShopFiniteItem::Awake() {
    UIShopLayer::OnShowLayerAsync.Register(engine::Action::Bind<&ShopFiniteItem::CheckShow>(this));
    UIShopLayer::OnCloseLayerAsync.Register(engine::Action::Bind<&ShopFiniteItem::OnShopCashClose>(this));
}

void ShopFiniteItem::OnDisable() {
    // A disabled row must not block either. Enabling it again does not restore the action; the
    // next shop opening does.
    ClearCounterAction();
}

void ShopFiniteItem::OnDestroy() {
    UIShopLayer::OnShowLayerAsync.UnRegister(engine::Action::Bind<&ShopFiniteItem::CheckShow>(this));
    UIShopLayer::OnCloseLayerAsync.UnRegister(engine::Action::Bind<&ShopFiniteItem::OnShopCashClose>(this));
}

void ShopFiniteItem::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    packTimeCounter.Remap(clones);
}

}  // namespace game
