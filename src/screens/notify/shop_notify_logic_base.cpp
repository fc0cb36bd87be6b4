/*
 * Works out whether the shop has something to collect and ties the shop badges to the events that
 * can alter this. Card passes are asked about on their own, while gems and energy sit behind the
 * shop's unlock. Nothing polls, so a new source of rewards also needs an event in both OnAttach
 * and OnDetach.
 */
#include "screens/notify/shop_notify_logic_base.h"

#include "core/game_event_bus.h"
#include "core/layer_type.h"
#include "data/data_manager.h"
#include "offers/energy/heart_system.h"
#include "offers/passes/card_pass_service.h"
#include "progression/progression_bar_service.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/shop/shop_free_reward_packs.h"
#include "screens/shop/ui_shop_layer.h"

namespace game {

bool ShopNotifyLogicBase::HasPremiumReward() {
    return CardPassService::HasAnyClaimableCard();
}

bool ShopNotifyLogicBase::HasOfferReward() {
    // The unlock is tested first, so with a locked shop this call does not reach the gem ad query
    // and its possible save.
    return ProgressionBarService::IsLayerUnlocked(LayerType::ShopLayer) && HasFreeInOffers();
}

bool ShopNotifyLogicBase::HasFreeInOffers() {
    // A free gem that is ready settles the answer without querying the ad quota.
    if (ShopFreeRewardPacks::CanClaimFreeGem() || ShopFreeRewardPacks::GetRemainingGemAds() > 0) return true;
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    // Without a HeartSystem instance the energy offer counts as unavailable.
    return hearts && hearts->CanClaimRewardedEnergy();
}

void ShopNotifyLogicBase::OnAttach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    UIMainMenuLayer::OnLayerInit.Register(refresh);
    UIShopLayer::OnCloseLayerAsync.Register(refresh);
    CardPassService::OnCardPassChanged += refresh;
    DataManager::OnValidatePlayerData += refresh;
    ShopFreeRewardPacks::OnGemRewardAvailabilityChanged += refresh;
    GameEventBus::OnHeartDataChange += refresh;
}

void ShopNotifyLogicBase::OnDetach() {
    const auto refresh =
        engine::Delegate<>::Bind<&NotifyLogicBase::RequestRefresh>(static_cast<NotifyLogicBase*>(this));
    UIMainMenuLayer::OnLayerInit.UnRegister(refresh);
    UIShopLayer::OnCloseLayerAsync.UnRegister(refresh);
    CardPassService::OnCardPassChanged -= refresh;
    DataManager::OnValidatePlayerData -= refresh;
    ShopFreeRewardPacks::OnGemRewardAvailabilityChanged -= refresh;
    GameEventBus::OnHeartDataChange -= refresh;
}

}  // namespace game
