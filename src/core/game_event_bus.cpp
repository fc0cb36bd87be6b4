#include "core/game_event_bus.h"

namespace game {

void GameEventBus::ResetOnPlay() {
    GameEventBus::OnSelectAvatarCell.Clear();
    GameEventBus::OnEnemyKillProgressChanged.Clear();
    GameEventBus::OnBossHealthChanged.Clear();
    GameEventBus::OnSelectFrameCell.Clear();
    GameEventBus::OnAvatarChange.Clear();
    GameEventBus::OnFrameChange.Clear();
    GameEventBus::OnChangeNameSuccess.Clear();
    GameEventBus::UpdateProfileNotify.Clear();
    GameEventBus::SetBottomBarTabActive.Clear();
    GameEventBus::OnRestorePurchases.Clear();
    GameEventBus::OnPurchaseSuccess.Clear();
    GameEventBus::OnBuyProduct.Clear();
    GameEventBus::GetIAPProductByCategory = nullptr;
    GameEventBus::GetIAPProductById = nullptr;
    GameEventBus::GetAllIAPProducts = nullptr;
    GameEventBus::GetProductPriceByProductCategory = nullptr;
    GameEventBus::OnReceivePackInfoFromStore.Clear();
    GameEventBus::OnBuyWeekendSaleThisWeek.Clear();
    GameEventBus::OnHeartDataChange.Clear();
    GameEventBus::UpdateOffHeartListen.Clear();
    GameEventBus::OnCloseLayerGroup.Clear();
    GameEventBus::OnLanguageChanged.Clear();
    GameEventBus::OnLanguageSelected.Clear();
    GameEventBus::CancelIgnoreLastPackShop.Clear();
    GameEventBus::OnOfferPackClosed.Clear();
    GameEventBus::OnOfferPackOpened.Clear();
    GameEventBus::IgnoreLastPack.Clear();
    GameEventBus::OnShowPopupOffer.Clear();
    GameEventBus::OnGainGold.Clear();
    GameEventBus::OnGoldChange.Clear();
    GameEventBus::OnGemChange.Clear();
    GameEventBus::OnFoodChange.Clear();
    GameEventBus::OnRubyChange.Clear();
    GameEventBus::OnDiamondChange.Clear();
    GameEventBus::OnBoosterDataChanged.Clear();
    GameEventBus::OnNewLevel.Clear();
    GameEventBus::OnChangeSound.Clear();
    GameEventBus::OnChangeSoundFx.Clear();
    GameEventBus::ActiveHelperItem.Clear();
    GameEventBus::OnLoadLevelDone.Clear();
    GameEventBus::OnUseSampleBooster.Clear();
    GameEventBus::OnReceiveBooster.Clear();
    GameEventBus::OnReceiveBoosterFromBundle.Clear();
    GameEventBus::OnReceiveBoosterFromPopUpBuyMore.Clear();
    GameEventBus::OnCarnivalDataChanged.Clear();
    GameEventBus::OnCarnivalEnded.Clear();
    GameEventBus::OnCarnivalGoRequested.Clear();
    GameEventBus::OnFortuneDataChanged.Clear();
    GameEventBus::OnFortuneChanged.Clear();
    GameEventBus::OnFortuneEnded.Clear();
    GameEventBus::OnLuckySpinDataChanged.Clear();
    GameEventBus::OnLuckySpinSessionChanged.Clear();
    GameEventBus::OnLuckySpinClaimableChanged.Clear();
    GameEventBus::OnLuckySpinTokenChanged.Clear();
    GameEventBus::OnLuckySpinExchangeTokenChanged.Clear();
}

}  // namespace game
