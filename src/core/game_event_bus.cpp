/*
 * Returns the listed events and query hooks of the bus to their unset state. The fields are static
 * and outlive a single boot, so handlers left from an earlier one would otherwise still be called.
 * The bus header registers ResetOnPlay with the engine's static resets, and features must
 * subscribe and assign their hooks again after it has run.
 */
#include "core/game_event_bus.h"

namespace game {

// Nothing here walks the fields of the class: a field is reset only by its own line, so a new
// event that must start empty needs a line too.
void GameEventBus::ResetOnPlay() {
    GameEventBus::OnSelectAvatarCell.Clear();
    GameEventBus::OnEnemyKillProgressChanged.Clear();
    GameEventBus::OnBossHealthChanged.Clear();
    GameEventBus::OnPlayerCombatStatsInitialized.Clear();
    GameEventBus::OnCombatStats_HealthChanged.Clear();
    GameEventBus::OnCombatStats_DamagePunchChanged.Clear();
    GameEventBus::OnCombatStats_RangePunchChanged.Clear();
    GameEventBus::OnCombatStats_RatePunchChanged.Clear();
    GameEventBus::OnCombatStats_CriticalChangeChanged.Clear();
    GameEventBus::OnCombatStats_CriticalDamageChanged.Clear();
    GameEventBus::OnCombatStats_LevelChanged.Clear();
    GameEventBus::OnCombatStats_ExperienceChanged.Clear();
    GameEventBus::OnCombatStats_SkillAttachedChanged.Clear();
    GameEventBus::OnCombatStats_SkillDamageBonusChanged.Clear();
    // OnPlayerTookDamage carries nothing while OnPlayerDamaged carries the health lost. They hold
    // separate handler lists, so clearing one leaves the other alone.
    GameEventBus::OnPlayerTookDamage.Clear();
    GameEventBus::OnPlayerDamaged.Clear();
    GameEventBus::OnPlayerHealed.Clear();
    GameEventBus::OnPlayerAttackSpeedModifierChanged.Clear();
    GameEventBus::OnPlayerStatusEffectChanged.Clear();
    // The started and finished events are cleared together, so no old handler hears one half of
    // the pair without the other.
    GameEventBus::OnPlayerLevelUpShockwaveStarted.Clear();
    GameEventBus::OnPlayerLevelUpShockwaveFinished.Clear();
    GameEventBus::OnHeroTakeDamageVfxStarted.Clear();
    GameEventBus::OnHeroTakeDamageVfxFinished.Clear();
    GameEventBus::OnSelectFrameCell.Clear();
    GameEventBus::OnAvatarChange.Clear();
    GameEventBus::OnFrameChange.Clear();
    GameEventBus::OnChangeNameSuccess.Clear();
    GameEventBus::UpdateProfileNotify.Clear();
    GameEventBus::SetBottomBarTabActive.Clear();
    GameEventBus::OnRestorePurchases.Clear();
    GameEventBus::OnPurchaseSuccess.Clear();
    GameEventBus::OnBuyProduct.Clear();
    // The four hooks are std::function fields with one provider each, so they are emptied by
    // assigning nullptr. Calling an empty one throws std::bad_function_call, which is why
    // consumers must test a hook before calling it, also between this reset and the provider's
    // next assignment.
    GameEventBus::GetIAPProductByCategory = nullptr;
    GameEventBus::GetIAPProductById = nullptr;
    GameEventBus::GetAllIAPProducts = nullptr;
    GameEventBus::GetProductPriceByProductCategory = nullptr;
    GameEventBus::OnReceivePackInfoFromStore.Clear();
    GameEventBus::OnBuyWeekendSaleThisWeek.Clear();
    GameEventBus::OnHeartDataChange.Clear();
    GameEventBus::UpdateOffHeartListen.Clear();
    // OnCloseLayerGroup and OnLanguageChanged are ActionSealed, unlike the MulticastDelegate
    // events around them, but are emptied through the same call.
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
