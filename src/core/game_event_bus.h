#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/action_sealed.h"
#include "core/bottom_bar_tab_type.h"
#include "core/carnival_go_target.h"
#include "core/combat/player_status_effect_type.h"
#include "core/fortune_type.h"
#include "core/iap_category.h"
#include "core/iap_product.h"
#include "core/multicast_delegate.h"
#include "core/progression_bar_snapshot.h"
#include "core/reward_type.h"
#include "core/show_layer_group_data.h"
#include "engine/delegate.h"
#include "engine/platform/math.h"
#include "engine/platform/static_resets.h"

namespace game {

// A hero stat; its values are listed in equipment/stats_type.h.
enum class StatsType : int32_t;
struct ProgressionMilestoneConfig;

// Screen, economy, live-event and gameplay notifications shared by many features. The Get... fields are
// queries that one provider assigns and consumers call; each may be unset, so callers check first.
class GameEventBus {
public:
    GameEventBus() = delete;

    using Event = MulticastDelegate<>;

    // Drops every handler and query hook; runs at each host boot.
    static void ResetOnPlay();

    // Profile.
    static inline MulticastDelegate<int> OnSelectAvatarCell;
    static inline MulticastDelegate<int> OnSelectFrameCell;
    static inline Event OnAvatarChange;
    static inline Event OnFrameChange;
    static inline Event OnChangeNameSuccess;
    static inline Event UpdateProfileNotify;
    static inline MulticastDelegate<BottomBarTabType, bool> SetBottomBarTabActive;

    // Store.
    static inline Event OnRestorePurchases;
    // Raised once a restore has answered, whether it restored anything or failed.
    static inline Event OnRestorePurchasesAnswered;
    static inline MulticastDelegate<IAPProduct> OnPurchaseSuccess;
    // Product id, placement.
    static inline MulticastDelegate<std::string, std::string> OnBuyProduct;
    static inline std::function<std::optional<IAPProduct>(IAPCategory)> GetIAPProductByCategory;
    static inline std::function<std::optional<IAPProduct>(const std::string&)> GetIAPProductById;
    static inline std::function<std::vector<IAPProduct>()> GetAllIAPProducts;
    static inline std::function<std::string(IAPCategory)> GetProductPriceByProductCategory;
    static inline MulticastDelegate<std::string> OnReceivePackInfoFromStore;
    static inline Event OnBuyWeekendSaleThisWeek;
    static inline Event OnHeartDataChange;
    static inline Event UpdateOffHeartListen;

    // Screens and language.
    static inline ActionSealed<ShowLayerGroupData> OnCloseLayerGroup;
    static inline ActionSealed<std::string> OnLanguageChanged;
    static inline MulticastDelegate<std::string> OnLanguageSelected;

    // Offer packs.
    static inline Event CancelIgnoreLastPackShop;
    static inline Event OnOfferPackClosed;
    static inline MulticastDelegate<IAPCategory> OnOfferPackOpened;
    static inline Event IgnoreLastPack;
    static inline Event OnShowPopupOffer;

    // Resources.
    static inline Event OnGainGold;
    static inline Event OnGoldChange;
    static inline Event OnGemChange;
    static inline Event OnFoodChange;
    static inline Event OnRubyChange;
    static inline Event OnDiamondChange;
    static inline MulticastDelegate<RewardType> OnBoosterDataChanged;
    static inline Event OnNewLevel;

    // Sound volumes.
    static inline MulticastDelegate<float> OnChangeSound;
    static inline MulticastDelegate<float> OnChangeSoundFx;

    // Boosters and runs.
    static inline Event ActiveHelperItem;
    static inline Event OnLoadLevelDone;
    static inline Event OnUseSampleBooster;
    static inline MulticastDelegate<std::function<void()>> OnReceiveBooster;
    static inline MulticastDelegate<RewardType, engine::Vector3> OnReceiveBoosterFromBundle;
    static inline MulticastDelegate<RewardType, engine::Vector3, std::function<void()>>
        OnReceiveBoosterFromPopUpBuyMore;

    // Carnival.
    static inline Event OnCarnivalDataChanged;
    static inline Event OnCarnivalEnded;
    static inline MulticastDelegate<CarnivalGoTarget> OnCarnivalGoRequested;

    // Fortune.
    static inline Event OnFortuneDataChanged;
    static inline MulticastDelegate<FortuneType> OnFortuneChanged;
    static inline MulticastDelegate<FortuneType> OnFortuneEnded;

    // Lucky spin.
    static inline Event OnLuckySpinDataChanged;
    static inline Event OnLuckySpinSessionChanged;
    static inline Event OnLuckySpinClaimableChanged;
    static inline Event OnLuckySpinTokenChanged;
    static inline MulticastDelegate<RewardType> OnLuckySpinExchangeTokenChanged;

    // Gameplay: the run's enemies.
    // After every kill, every change of the stage's planned total and every silent clear of the registry.
    static inline Event OnEnemyKillProgressChanged;
    // A boss's current and maximum health and whether its bar shows, whenever one of them changes.
    static inline MulticastDelegate<float, float, bool> OnBossHealthChanged;

    // Feature unlocks by campaign progress.
    // The run's kill score or the stage's best changed.
    static inline MulticastDelegate<ProgressionBarSnapshot> OnProgressionBarChanged;
    // A milestone unlocked, with the kills that reach it.
    static inline MulticastDelegate<const ProgressionMilestoneConfig&, int> OnProgressionMilestoneUnlocked;
    // Some feature opened; screens ask again what is unlocked.
    static inline Event OnProgressionFeatureAccessChanged;

    // Gameplay: the hero's in-run stats. The stat events carry nothing: listeners read the hero's stats.
    static inline Event OnPlayerCombatStatsInitialized;
    static inline Event OnCombatStats_HealthChanged;
    static inline Event OnCombatStats_DamagePunchChanged;
    static inline Event OnCombatStats_RangePunchChanged;
    static inline Event OnCombatStats_RatePunchChanged;
    static inline Event OnCombatStats_CriticalChangeChanged;
    static inline Event OnCombatStats_CriticalDamageChanged;
    static inline Event OnCombatStats_MaxEnemiesHitLeftChanged;
    static inline Event OnCombatStats_MaxEnemiesHitRightChanged;
    static inline Event OnCombatStats_KnockBackChanged;
    static inline Event OnCombatStats_ExpMulChanged;
    static inline Event OnCombatStats_GoldMulChanged;
    static inline Event OnCombatStats_LifeStealChanged;
    static inline Event OnCombatStats_LevelChanged;
    static inline Event OnCombatStats_ExperienceChanged;
    static inline Event OnCombatStats_SkillAttachedChanged;
    static inline Event OnCombatStats_SkillDamageBonusChanged;
    // The stat a level-up card upgraded, after its new value is stored.
    static inline MulticastDelegate<StatsType> OnCombatStats_StatUpgradeApplied;
    // Whenever the run's collected currencies or keys change.
    static inline Event OnCombatStats_CollectedRewardsChanged;
    static inline Event OnPlayerTookDamage;
    // Health lost, health gained.
    static inline MulticastDelegate<float> OnPlayerDamaged;
    static inline MulticastDelegate<float> OnPlayerHealed;
    static inline Event OnPlayerAttackSpeedModifierChanged;
    // A status effect started, changed its colours or ended.
    static inline MulticastDelegate<PlayerStatusEffectType> OnPlayerStatusEffectChanged;
    // The shockwave's duration; then the level whose shockwave finished.
    static inline MulticastDelegate<float> OnPlayerLevelUpShockwaveStarted;
    static inline MulticastDelegate<int> OnPlayerLevelUpShockwaveFinished;
    // The in-run HUD's damage flash begins with its colour, then ends.
    static inline MulticastDelegate<engine::Vector4> OnHeroTakeDamageVfxStarted;
    static inline Event OnHeroTakeDamageVfxFinished;

private:
    // Defined wherever the bus is used, so the reset is registered whenever the bus is linked in.
    static inline const engine::StaticResetRegistration resetAtBoot_{"GameEventBus", &ResetOnPlay};
};

// The gameplay events' holder by the name the run's code knows it under.
using GameEventManager = GameEventBus;

}  // namespace game
