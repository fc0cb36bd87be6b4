// Index: the save holder, analytics and energy links; configuration and button feel; the screen openers and
// entry checks; the screens' layer classes; the trackers (double speed, play time, behaviour, equipment); the
// end screen, shop rows, card passes and challenge runs; the game reload; the Lucky Spin screens;
// LinkFeatures.
#include "app/feature_links.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "account/account_cloud_save.h"
#include "account/account_sync_links.h"
#include "app/content_loading.h"
#include "app/game_reloader.h"
#include "app/pet_links.h"
#include "challenges/challenge_run_links.h"
#include "config/config_holder.h"
#include "config/economy/daily_rewards.h"
#include "config/level_config.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/progression_unlock/progression_unlock_links.h"
#include "config/remote_data/remote_config_datas.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/log.h"
#include "equipment/equipment_item_view.h"
#include "equipment/quick_merge_session.h"
#include "events/carnival/service/carnival_runtime_links.h"
#include "events/carnival/service/carnival_service.h"
#include "events/fortune/service/fortune_runtime_links.h"
#include "events/lucky_spin/service/lucky_spin_runtime_links.h"
#include "hero/combat_stats.h"
#include "offers/energy/heart_system.h"
#include "offers/passes/card_pass_links.h"
#include "offers/passes/card_pass_service.h"
#include "offers/reward_convert/reward_convert_service.h"
#include "offers/x2_speed/ui_popup_speed_card_layer.h"
#include "offers/x2_speed/ui_popup_x2_ad_layer.h"
#include "pets/pet_navigation.h"
#include "pets/pet_system.h"
#include "progression/feature_unlock_condition.h"
#include "progression/hero_progression_service.h"
#include "progression/main_menu_upgrade_manager.h"
#include "progression/progression_bar_service.h"
#include "run/gameplay_manager.h"
#include "run/modes/challenge_run_mode_base.h"
#include "run/modes/challenge_run_start.h"
#include "run/modes/run_mode_base.h"
#include "screens/account/ui_account_sync.h"
#include "screens/carnival/ui_carnival_layer.h"
#include "screens/challenges/ui_challenge_game_play_layer.h"
#include "screens/challenges/ui_challenge_layer.h"
#include "screens/challenges/ui_popup_challenge_detail.h"
#include "screens/common/currency_bars/ui_currency_in_game_layer.h"
#include "screens/common/currency_bars/ui_currency_layer.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "screens/common/currency_bars/ui_egg_layer.h"
#include "screens/common/currency_bars/ui_food_layer.h"
#include "screens/common/currency_bars/ui_gem_game_play_layer.h"
#include "screens/common/currency_bars/ui_gem_layer.h"
#include "screens/common/currency_bars/ui_ruby_layer.h"
#include "screens/common/currency_bars/ui_shard_layer.h"
#include "screens/common/ui_maintain_internet_layer.h"
#include "screens/common/ui_popup_buy_energy_layer.h"
#include "screens/common/ui_popup_pet_card_layer.h"
#include "screens/common/ui_popup_rating_layer.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "screens/daily_gift/ui_popup_daily_gift.h"
#include "screens/end_game/end_screen_choice.h"
#include "screens/end_game/ui_end_game_layer.h"
#include "screens/end_game/ui_keep_playing_layer.h"
#include "screens/end_game/ui_losegame_layer.h"
#include "screens/end_game/ui_wingame_layer.h"
#include "screens/equipment/ui_hero_equipment_layer.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "screens/equipment/ui_popup_equipment_infor.h"
#include "screens/equipment/ui_popup_merge_item_success.h"
#include "screens/equipment/ui_popup_open_chess_equipment.h"
#include "screens/fortune/ui_fortune_banner_layer.h"
#include "screens/fortune/ui_fortune_layer.h"
#include "screens/fortune/ui_fortune_quest_layer.h"
#include "screens/fortune/ui_fortune_shop_layer.h"
#include "screens/fortune/ui_spin_fortune_layer.h"
#include "screens/growth_fund/ui_growth_fund_stage.h"
#include "screens/growth_fund/ui_popup_growth_fund.h"
#include "screens/hero/ui_hero_layer.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_banner_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_quest_layer.h"
#include "screens/lucky_spin/ui_lucky_spin_shop_layer.h"
#include "screens/pets/ui_pet_infor_layer.h"
#include "screens/pets/ui_pet_layer.h"
#include "screens/pets/ui_pet_summon_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "screens/pets/ui_popup_open_egg_pet.h"
#include "screens/piggy_bank/ui_popup_piggy_bank_energy_main_menu.h"
#include "screens/profile/ui_popup_edit_nick_name.h"
#include "screens/profile/ui_popup_profile_layer.h"
#include "screens/roguelike/ui_popup_rogue_like_layer.h"
#include "screens/run/ui_game_play_layer.h"
#include "screens/settings/ui_setting_ingame_layer.h"
#include "screens/settings/ui_setting_language_layer.h"
#include "screens/settings/ui_setting_main_menu_layer.h"
#include "screens/shop/shop_row_links.h"
#include "screens/shop/ui_shop_layer.h"
#include "screens/shop/ui_support_pack_layer.h"
#include "services/analytics_service_manager.h"
#include "services/banner/ui_banner_ads_layer.h"
#include "services/banner/ui_banner_separate_ads.h"
#include "services/playtime_tracker.h"
#include "services/user_behavior_tracker.h"
#include "services/x2_speed_tracking.h"
#include "shop/chest_shop_service.h"
#include "shop/deluxe_starter_pack/ui_popup_deluxe_starter_pack.h"
#include "shop/main_menu_offer_rules.h"
#include "shop/offers/offer_pack_manager.h"
#include "shop/offers/pack_time_counter.h"
#include "shop/offers/ui_popup_offer_ui_core_layer.h"
#include "shop/offers/ui_popup_remove_ads.h"
#include "shop/offers/ui_popup_remove_ads_mainmenu.h"
#include "shop/offers/ui_popup_stage_offer_main_menu.h"
#include "shop/offers/ui_popup_starter_pack.h"
#include "shop/offers/ui_popup_starter_pack_main_menu.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_display_text.h"
#include "ui/events/entry_check_links.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/layer_type_name.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/widgets/buttons/button_feel_settings.h"

namespace game {
namespace {

// Fills the save holder's reporting hooks from the analytics manager. Four functions are assigned
// directly; the sale week needs a live manager, which is looked up when the hook is called.
void LinkAnalytics(DataManagerLinks& links) {
    links.ResourceBalanceChanged = &AnalyticsServiceManager::UpdateResourceBalanceUserProperty;
    links.EnergyBalanceChanged = &AnalyticsServiceManager::UpdateEnergyBalanceUserProperty;
    links.UserPropertyChanged = &AnalyticsServiceManager::SetUserProperty;
    links.PurchaseCountChanged = &AnalyticsServiceManager::UpdatePurchaseCountUserProperty;
    links.WeekendSaleWeekOf = [](const IAPProduct& product) -> std::optional<int> {
        engine::Ref<AnalyticsServiceManager> analytics = AnalyticsServiceManager::Instance();
        // A product has a sale week only when the sale type value is 2, the sale is active and the
        // product's own sale rate is above 0. In any other case, or without a manager, the answer
        // is none, which a caller can tell from week 0.
        if (!analytics || analytics->GetWeekendSaleTypeValue() != 2 || !analytics->IsWeekendSaleActive() ||
            product.SaleRate <= 0)
            return std::nullopt;
        return analytics->GetCurrentWeekId();
    };
}

void LinkEnergy(DataManagerLinks& links) {
    // The heart system is looked up inside the call and not captured, because the hook is
    // installed once while the system may come later or be absent. Without it the default hard cap
    // applies.
    links.EnergyHardCap = [] {
        engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
        return hearts ? hearts->EnergyHardCap() : EnergySystemRules::DefaultEnergyHardCap;
    };
    // Without a live system the record's MaxHeart stands in, raised to at least 1: a record with 0
    // gives a cap of 1, a record with 30 gives 30.
    links.EnergyRecoveryCap = [](const PlayerData& record) {
        engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
        return hearts ? hearts->RecoveryCap() : std::max(1, record.MaxHeart);
    };
    // The action can be unset, so it is tested first, and energy received while nothing is
    // attached passes without a call.
    links.EnergyReceived = [](int amount) {
        if (HeartSystem::OnEnergyReceivedAction) HeartSystem::OnEnergyReceivedAction(amount);
    };
}

// Lets the save code reach analytics, energy, chests, hero progression and tracking through
// function slots. Get returns the shared set of hooks, so what LinkAnalytics and LinkEnergy assign
// lands in the same object as the lines below.
void LinkSaveHolder() {
    DataManagerLinks& links = DataManagerLinks::Get();
    LinkAnalytics(links);
    LinkEnergy(links);
    links.IsSilentRewardPurchase = &CardPassService::IsSilentRewardPurchase;
    links.CanOpenRewardChests = &ChestShopService::CanOpenRewardChests;
    // The chest service returns a list of results, but the save code learns only whether the
    // chests opened and whether one of them held equipment. heldEquipment is written on success
    // and failure alike, and an empty list makes it false, since any_of finds nothing there.
    links.OpenRewardChests = [](KeyType keyType, int count, bool& heldEquipment) {
        std::vector<ChestOpenResult> results;
        const bool opened = ChestShopService::TryOpenRewardChests(keyType, count, results);
        heldEquipment = std::any_of(results.begin(), results.end(),
                                    [](const ChestOpenResult& chest) { return chest.IsEquipment(); });
        return opened;
    };
    links.ResourceEarned = [](const std::string& type, const std::string& name, int amount, int balance,
                              const std::string& source, const std::string& placement,
                              const std::string& placementDetail) {
        UserBehaviorTracker::SendResourceEarnTracking(type, name, amount, balance, source, placement,
                                                      placementDetail);
    };
    links.VirtualCurrencyEarned = [](const std::string& currency, int amount, int before, int after,
                                     const std::string& source, const std::string& placement,
                                     const std::string& placementDetail) {
        UserBehaviorTracker::SendEarnVirtualCurrencyTracking(currency, amount, before, after, source,
                                                             placement, placementDetail);
    };
    // The multiplier is taken from the stats that the caller passes in, at the time of the call,
    // so no value is kept between runs.
    links.RunGoldBonus = [](const CombatStats& stats) { return stats.GoldMul(); };
    links.ConvertReward = &RewardConvertService::Convert;
    // One hook carries both resets, so the main-menu upgrades and the high score start over
    // together. Dropping one of them would carry its progress from the old stage into the new one.
    links.NewStageReached = [] {
        MainMenuUpgradeManager::ResetUpgrades();
        ProgressionBarService::ResetHighScoreForNewStage();
    };
    links.UnlockHeroFromReward = &HeroProgressionService::TryUnlockHeroFromReward;
    links.HeroProgressionChanged = &HeroProgressionService::NotifyProgressionChanged;
    links.RebuildSelectedHeroStats = &HeroProgressionService::RebuildSelectedHeroStats;
    // A hero is reported as one item earned: the amount is fixed at 1, owned is the balance
    // afterwards, and the id travels as detail text. Hero 7 with 3 owned is sent as "item",
    // "hero", 1, 3, with "7" as the detail.
    links.HeroEarned = [](int heroId, int owned, const std::string& source, const std::string& placement) {
        UserBehaviorTracker::SendResourceEarnTracking("item", "hero", 1, owned, source, placement,
                                                      std::to_string(heroId));
    };
    // The links share ownership of this object, so it lives as long as they hold it and needs no
    // other owner.
    links.CloudSave = std::make_shared<AccountCloudSave>();
}

// Connects the configuration to the player record, the segment tracking and the progression rules,
// so that the configuration can ask for them through callbacks.
void LinkConfiguration() {
    // Gives null while no record is loaded. The pointer leads into the optional that holds the
    // record, so it must not be kept past a reset of that optional; ask the source again instead.
    ConfigHolder::SetPlayerDataSource(
        []() -> const PlayerData* { return DataManager::PlayerData ? &*DataManager::PlayerData : nullptr; });
    ConfigHolder::SetSegmentTracker(&AnalyticsServiceManager::TrackUserSegment);
    // The order matters: the two repairs change the record first, and the pet system is
    // initialised last, so it starts from the repaired data. It is given null when no record is
    // loaded.
    ConfigHolder::SetContentRepairs([] {
        DataManager::RepairEquipmentSaveDataAfterConfigLoad(true);
        DataManager::RepairCompletedStageFeatureUnlocks(true);
        PetSystem::Initialize(DataManager::PlayerData ? &*DataManager::PlayerData : nullptr);
    });
    ProgressionUnlockLinks& unlocks = ProgressionUnlockLinks::Get();
    // The hook passes a reference and the service takes a pointer; the address is meant for this
    // call only.
    unlocks.IsMilestoneUnlocked = [](const ProgressionMilestoneConfig& milestone) {
        return ProgressionBarService::IsMilestoneUnlocked(&milestone);
    };
    unlocks.IsLayerUnlocked = &ProgressionBarService::IsLayerUnlocked;
    unlocks.IsPetSlotUnlocked = &ProgressionBarService::IsPetSlotUnlocked;
    unlocks.ChallengeUnlocked = &UserBehaviorTracker::SendUnlockChallengeTracking;
}

// The button widgets read their press feel from the game-feel configuration while one is loaded.
void LinkButtonFeel() {
    // A source function is linked instead of a copy of the values, so content loaded or replaced
    // after linking can still take effect. While there is no holder or no game-feel object it
    // returns none, and the widgets are left to their own values.
    ButtonFeelSettings::SetSource([]() -> std::optional<ButtonFeelSettings> {
        engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        if (!holder || !holder->GameFeelConfig) return std::nullopt;
        const GameFeelConfigSO& feel = *holder->GameFeelConfig;
        return ButtonFeelSettings{.ButtonPressedScale = feel.ButtonPressedScale,
                                  .ButtonPressDuration = feel.ButtonPressDuration,
                                  .ButtonReleaseDuration = feel.ButtonReleaseDuration,
                                  .ButtonReleaseOvershoot = feel.ButtonReleaseOvershoot,
                                  .ButtonAttentionScale = feel.ButtonAttentionScale,
                                  .ButtonAttentionDuration = feel.ButtonAttentionDuration,
                                  .ButtonAttentionPause = feel.ButtonAttentionPause};
    });
}

// Connects the code that opens layers to pets, progression, tutorials and the current run. Lookups
// that may fail return an optional, so that code can tell missing data from a real answer.
void LinkScreenOpeners() {
    LayerOpenerLinks& links = LayerOpenerLinks::Get();
    links.IsLayerUnlocked = [](LayerType layerType) {
        // The pet screen follows the pet system's own unlock rule; the other layer types are
        // answered by the progression bar service.
        return layerType == LayerType::PetLayer ? PetSystem::IsUnlocked()
                                                : ProgressionBarService::IsLayerUnlocked(layerType);
    };
    links.IsPetDataReady = [] {
        // Both halves are needed, the pet catalogue and a loaded record. With only one of them the
        // pet screens would have nothing to match the other against.
        return PetSystem::Database() != nullptr && DataManager::PlayerData.has_value();
    };
    links.CreateRewardGroup = &PetNavigation::CreateRewardGroup;
    links.InitResourceLayers = &PetNavigation::InitResourceLayers;
    links.CreateSummonGroup = &PetNavigation::CreateSummonGroup;
    links.CreateInfoGroup = &PetNavigation::CreateInfoGroup;
    // Turns the service's result flag and output text into one optional: none means that the
    // service had no message to give, which differs from an empty message.
    links.TryGetLayerLockedMessage = [](LayerType layerType) -> std::optional<std::string> {
        std::string message;
        if (!ProgressionBarService::TryGetLayerLockedMessage(layerType, message)) return std::nullopt;
        return message;
    };
    links.DescribeFeatureUnlockCondition = &FeatureUnlockCondition::Describe;
    links.IgnoreAllLastChancePacks = &DataManager::SetIgnoreLastPackAll;
    // The display name may come back empty, and the skill's own Name then takes its place. This
    // has to happen before the name is moved into the notice below.
    links.DescribeNewSkill = [](const BaseAbilities& skill) {
        std::string name = SkillDisplayText::GetName(&skill);
        if (name.empty()) name = skill.Name;
        return NewSkillNoticeTexts{skill.Icon, std::move(name), SkillDisplayText::GetDescription(&skill)};
    };
    // The run mode names its own gameplay layer, so the opener need not tell campaign from
    // challenge runs. Without a run manager there is no such layer and the answer is none.
    links.CurrentGameplayLayerType = []() -> std::optional<LayerType> {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (!gameplay) return std::nullopt;
        return gameplay->RunMode().GameplayLayerType();
    };
    // Does nothing without a run manager. The result of the pause is discarded, so the caller does
    // not learn whether it took effect.
    links.PauseGameplay = [] {
        if (engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
            (void)gameplay->PauseGameplay();
    };
    links.HeroTabPressed = &UIHeroLayerTutLayer::NotifyHeroLayerTabPressed;
    links.EquipmentTabPressed = &UIHeroEquipmentTutLayer::NotifyEquipmentNavPressed;
    links.PetTabPressed = &UIPetTutLayer::NotifyPetNavTabPressed;
    // The shop tab reports to the equipment tutorial and not to one of its own: that layer also
    // receives the equipment tab above and the item press below.
    links.ShopTabPressed = &UIHeroEquipmentTutLayer::NotifyShopNavPressed;
    // This hook is a static member of the item view and not part of the opener links, so it has to
    // be set on its own.
    EquipmentItemView::TutorialItemPressed = &UIHeroEquipmentTutLayer::NotifyEquipmentItemPressed;
    // The offer waits until the record shows that the first end-of-game interstitial has been
    // seen, and it ends once the forced ads are removed. Without a record the first test stops the
    // rest, so the empty optional is not read.
    links.CanOfferRemoveAds = [] {
        return DataManager::PlayerData && DataManager::PlayerData->HasShownFirstEndGameInterstitial &&
               !DataManager::HadRemoveImperativeAds();
    };
}

// Gives the main-menu entry checks their inputs. The level, gift and level-type sources answer
// none while their data is absent, so a check can tell that from a real 0.
void LinkEntryChecks() {
    EntryCheckLinks& links = EntryCheckLinks::Get();
    links.LevelDisplay = []() -> std::optional<int> {
        if (!DataManager::PlayerData) return std::nullopt;
        return DataManager::PlayerData->LevelDisplay;
    };
    // Reads LoadedContent at the time of the call, so a gift configuration replaced by a later
    // LoadGameContent is picked up without linking again.
    links.DailyGiftLevelOpen = []() -> std::optional<int> {
        const std::shared_ptr<DailyGiftConfigSO>& dailyGift = LoadedContent::Current().DailyGift;
        if (!dailyGift) return std::nullopt;
        return dailyGift->LevelOpen;
    };
    // Needs the holder, its level table and a record, in that order, before the lookup is
    // possible. LevelProgress selects the row, not the LevelDisplay used above, and a level
    // without a row gives none.
    links.CurrentLevelType = []() -> std::optional<int> {
        engine::Ref<ConfigHolder> config = ConfigHolder::Instance();
        if (!config || !config->LevelConfigSO || !DataManager::PlayerData) return std::nullopt;
        const LevelConfigData* level =
            config->LevelConfigSO->GetLevelConfigData(DataManager::PlayerData->LevelProgress);
        if (level == nullptr) return std::nullopt;
        return static_cast<int>(level->LevelType);
    };
    // Any RateUsValue other than 0 counts as rated; without a record the player counts as not
    // rated.
    links.HasRated = [] { return DataManager::PlayerData && DataManager::PlayerData->RateUsValue != 0; };
    // The remote values are read when asked for. Linking the numbers themselves would freeze them
    // at what they were during linking and miss a later update.
    links.RateUsStartLevelValue = [] { return RemoteConfigDatas::RateUsStartLevelValue; };
    links.RateUsRoutineValue = [] { return RemoteConfigDatas::RateUsRoutineValue; };
    // An empty list of packs and an absent pack manager both count as having nothing to offer.
    links.HasValidOfferPacks = [] {
        const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance();
        return offers && !offers->GetValidOfferPacks().empty();
    };
    links.ShowOfferPack = [] {
        if (const engine::Ref<OfferPackManager>& offers = OfferPackManager::Instance())
            offers->ShowOfferPack(false);
    };
}

// The screens above the layer floor.
void LinkScreenLayerClasses() {
    // Ties layer types to the component classes that drive them. Only the address of an adder
    // function is passed, so no screen is built here. A layer type without a link does not get its
    // class from this table; the Lucky Spin main screen and its banner are linked in
    // LinkLuckySpinScreens.
    LinkLayerClass(LayerType::GamePlayLayer, &AddLayerClass<UIGamePlayLayer>);
    // The three challenge types share one class, so a change to UIChallengeGamePlayLayer shows in
    // all of them.
    for (LayerType layerType :
         {LayerType::EnergyChallengeLayer, LayerType::EquipmentChallengeLayer, LayerType::PetChallengeLayer})
        LinkLayerClass(layerType, &AddLayerClass<UIChallengeGamePlayLayer>);
    LinkLayerClass(LayerType::ChallengeLayer, &AddLayerClass<UIChallengeLayer>);
    LinkLayerClass(LayerType::ChallengeDetailLayer, &AddLayerClass<UIPopupChallengeDetail>);
    LinkLayerClass(LayerType::PopupSpeedCardLayer, &AddLayerClass<UIPopupSpeedCardLayer>);
    LinkLayerClass(LayerType::WingameLayer, &AddLayerClass<UIWingameLayer>);
    LinkLayerClass(LayerType::LosegameLayer, &AddLayerClass<UILosegameLayer>);
    LinkLayerClass(LayerType::KeepPlayingLayer, &AddLayerClass<UIKeepPlayingLayer>);
    LinkLayerClass(LayerType::EndGameLayer, &AddLayerClass<UIEndGameLayer>);
    LinkLayerClass(LayerType::HeroLayer, &AddLayerClass<UIHeroLayer>);
    LinkLayerClass(LayerType::HeroLayerTutLayer, &AddLayerClass<UIHeroLayerTutLayer>);
    LinkLayerClass(LayerType::HeroEquipmentLayer, &AddLayerClass<UIHeroEquipmentLayer>);
    LinkLayerClass(LayerType::PopupEquipmentInfor, &AddLayerClass<UIPopupEquipmentInfor>);
    LinkLayerClass(LayerType::PopupMergeItemSuccess, &AddLayerClass<UIPopupMergeItemSuccess>);
    LinkLayerClass(LayerType::PopupOpenChessEquipment, &AddLayerClass<UIPopupOpenChessEquipment>);
    LinkLayerClass(LayerType::MaintainInternetLayer, &AddLayerClass<UIMaintainInternetLayer>);
    LinkLayerClass(LayerType::PopupRatingLayer, &AddLayerClass<UIPopupRatingLayer>);
    LinkLayerClass(LayerType::PopupBuyEnergyLayer, &AddLayerClass<UIPopupBuyEnergyLayer>);
    LinkLayerClass(LayerType::PopupPetCardLayer, &AddLayerClass<UIPopupPetCardLayer>);
    LinkLayerClass(LayerType::PetLayer, &AddLayerClass<UIPetLayer>);
    LinkLayerClass(LayerType::PetInforLayer, &AddLayerClass<UIPetInforLayer>);
    LinkLayerClass(LayerType::PetTutLayer, &AddLayerClass<UIPetTutLayer>);
    LinkLayerClass(LayerType::HeroEquipmentTutLayer, &AddLayerClass<UIHeroEquipmentTutLayer>);
    LinkLayerClass(LayerType::ShopLayer, &AddLayerClass<UIShopLayer>);
    LinkLayerClass(LayerType::PopupOpenEggPet, &AddLayerClass<UIPopupOpenEggPet>);
    LinkLayerClass(LayerType::PetSummonLayer, &AddLayerClass<UIPetSummonLayer>);
    LinkLayerClass(LayerType::PopupRogueLikeLayer, &AddLayerClass<UIPopupRogueLikeLayer>);
    LinkLayerClass(LayerType::PopupRewardLayer, &AddLayerClass<UIPopupRewardLayer>);
    LinkLayerClass(LayerType::CurrencyLayer, &AddLayerClass<UICurrencyLayer>);
    LinkLayerClass(LayerType::CurrencyInGameLayer, &AddLayerClass<UICurrencyInGameLayer>);
    LinkLayerClass(LayerType::GemLayer, &AddLayerClass<UIGemLayer>);
    LinkLayerClass(LayerType::GemGamePlayLayer, &AddLayerClass<UIGemGamePlayLayer>);
    LinkLayerClass(LayerType::DiamondLayer, &AddLayerClass<UIDiamondLayer>);
    LinkLayerClass(LayerType::RubyLayer, &AddLayerClass<UIRubyLayer>);
    LinkLayerClass(LayerType::EggLayer, &AddLayerClass<UIEggLayer>);
    LinkLayerClass(LayerType::FoodLayer, &AddLayerClass<UIFoodLayer>);
    LinkLayerClass(LayerType::ShardLayer, &AddLayerClass<UIShardLayer>);
    LinkLayerClass(LayerType::SettingMainMenuLayer, &AddLayerClass<UISettingMainMenuLayer>);
    LinkLayerClass(LayerType::SettingIngameLayer, &AddLayerClass<UISettingIngameLayer>);
    LinkLayerClass(LayerType::SettingLanguageLayer, &AddLayerClass<UISettingLanguageLayer>);
    LinkLayerClass(LayerType::PopupProfileLayer, &AddLayerClass<UIPopupProfileLayer>);
    LinkLayerClass(LayerType::PopupEditNickName, &AddLayerClass<UIPopupEditNickName>);
    LinkLayerClass(LayerType::PopupOfferLayer, &AddLayerClass<UIPopupOfferUICoreLayer>);
    LinkLayerClass(LayerType::PopupX2AdLayer, &AddLayerClass<UIPopupX2AdLayer>);
    LinkLayerClass(LayerType::PopupRemoveAds, &AddLayerClass<UIPopupRemoveAds>);
    LinkLayerClass(LayerType::PopupRemoveAdsMainmenu, &AddLayerClass<UIPopupRemoveAdsMainmenu>);
    LinkLayerClass(LayerType::PopupStageOfferMainMenu, &AddLayerClass<UIPopupStageOfferMainMenu>);
    LinkLayerClass(LayerType::PopupStarterPack, &AddLayerClass<UIPopupStarterPack>);
    LinkLayerClass(LayerType::PopupStarterPackMainMenu, &AddLayerClass<UIPopupStarterPackMainMenu>);
    LinkLayerClass(LayerType::SupportPackLayer, &AddLayerClass<UISupportPackLayer>);
    LinkLayerClass(LayerType::PopupDeluxeStarterPack, &AddLayerClass<UIPopupDeluxeStarterPack>);

    // The names do not line up here: the stage type takes UIGrowthFundStage, while the plain type
    // below takes the popup class. Swapping the two would open the wrong screen.
    LinkLayerClass(LayerType::PopupGrowthFundStage, &AddLayerClass<UIGrowthFundStage>);
    LinkLayerClass(LayerType::PopupGrowthFund, &AddLayerClass<UIPopupGrowthFund>);
    LinkLayerClass(LayerType::PopupPiggyBankEnergy, &AddLayerClass<UIPopupPiggyBankEnergyMainMenu>);
    LinkLayerClass(LayerType::PopupDailyGift, &AddLayerClass<UIPopupDailyGift>);
    LinkLayerClass(LayerType::CarnivalLayer, &AddLayerClass<UICarnivalLayer>);
    LinkLayerClass(LayerType::LuckySpinShopLayer, &AddLayerClass<UILuckySpinShopLayer>);
    LinkLayerClass(LayerType::LuckySpinQuestLayer, &AddLayerClass<UILuckySpinQuestLayer>);
    // Fortune comes in an equipment and a pet variant, with separate main, banner, quest and shop
    // classes; the spin screen is a single class linked once.
    LinkLayerClass(LayerType::FortuneEquipmentLayer, &AddLayerClass<UIEquipmentFortuneLayer>);
    LinkLayerClass(LayerType::FortunePetLayer, &AddLayerClass<UIPetFortuneLayer>);
    LinkLayerClass(LayerType::SpinFortuneLayer, &AddLayerClass<UISpinFortuneLayer>);
    LinkLayerClass(LayerType::FortuneEquipmentBannerLayer, &AddLayerClass<UIEquipmentFortuneBannerLayer>);
    LinkLayerClass(LayerType::FortunePetBannerLayer, &AddLayerClass<UIPetFortuneBannerLayer>);
    LinkLayerClass(LayerType::FortuneEquipmentQuestLayer, &AddLayerClass<UIEquipmentFortuneQuestLayer>);
    LinkLayerClass(LayerType::FortunePetQuestLayer, &AddLayerClass<UIPetFortuneQuestLayer>);
    LinkLayerClass(LayerType::FortuneEquipmentShopLayer, &AddLayerClass<UIEquipmentFortuneShopLayer>);
    LinkLayerClass(LayerType::FortunePetShopLayer, &AddLayerClass<UIPetFortuneShopLayer>);
    LinkLayerClass(LayerType::AccountSync, &AddLayerClass<UIAccountSync>);
    LinkLayerClass(LayerType::BannerAdsLayer, &AddLayerClass<UIBannerAdsLayer>);
    LinkLayerClass(LayerType::BannerSeparateAds, &AddLayerClass<UIBannerSeparateAds>);
}

void LinkX2SpeedTracking() {
    // The play id, play type and stage play number are read together from one manager, so they
    // describe the same run. Without a manager there is no context at all, rather than one with
    // empty fields.
    X2SpeedTracking::SetRunContextSource([]() -> std::optional<X2SpeedRunContext> {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (!gameplay) return std::nullopt;
        return X2SpeedRunContext{.PlayId = gameplay->ActivePlayId(),
                                 .PlayType = gameplay->ActivePlayType(),
                                 .StagePlayNumber = gameplay->ActiveStagePlayNumber()};
    });
}

// The end of a run opens the live HUD's panel; with screens but no HUD it opens the win or lose screen so
// that the run still returns to the menu. Without any screens (a run driven on its own) it stays at its end.
void LinkEndGameScreen() {
    GameplayManager::ShowEndGame = [](bool isLoss) {
        // The live HUD is asked first and ends the function when found, so a run does not open its
        // panel and a separate end screen together.
        if (const engine::Ref<UIGamePlayLayer> hud = UIGamePlayLayer::ActiveInstance()) {
            hud->ShowEndGame(isLoss);
            return;
        }
        // This test stands before the error message so that a run without screens ends quietly.
        // With screens present a missing HUD is logged, and the win or lose screen chosen from
        // isLoss takes its place.
        if (!LayerManager::Instance()) return;
        const LayerType screen = EndScreenChoice::ForOutcome(isLoss);
        engine::Log::Error("GameplayManager: no live HUD to show the end of the run; it ends on {}",
                           LayerTypeName(screen));
        EndScreenChoice::Open(screen, isLoss);
    };
}

void LinkPlaytimeTracker() {
    // Only the Loop state counts as live. Any other state, or no run manager, reads as not live.
    PlaytimeTracker::SetRunLiveSource([] {
        const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
        return gameplay && gameplay->CurrentState() == GameplayState::Loop;
    });
}

// The behaviour events read the run in progress: its mode, multiplier, energy cost and kills.
void LinkBehaviorTracking() {
    UserBehaviorTracker::SetRunStateSource([]() -> std::optional<TrackedRunState> {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (!gameplay) return std::nullopt;
        RunModeBase& mode = gameplay->RunMode();
        // The enemies controller can be absent; both counters below then read 0 and the rest of
        // the state is still reported.
        const EnemiesController* enemies = gameplay->Enemies();
        // A challenge run is recognised by its class: any mode derived from ChallengeRunModeBase
        // counts, so a new challenge mode needs no entry here.
        return TrackedRunState{.Context = mode.GetTrackingContext(),
                               .IsChallengeRun = dynamic_cast<ChallengeRunModeBase*>(&mode) != nullptr,
                               .RewardMultiplier = gameplay->ActiveRunRewardMultiplier,
                               .EnergyCost = gameplay->ActiveRunEnergyCost,
                               .TotalKill = enemies != nullptr ? enemies->TotalKill : 0,
                               .TotalStageEnemies = enemies != nullptr ? enemies->TotalStageEnemies : 0};
    });
}

void LinkEquipmentTracking() {
    // The merge session reports through this one static slot, so assigning another tracker
    // replaces this one instead of adding to it.
    QuickMergeSession::MergeTracker = &UserBehaviorTracker::SendMergeEquipmentTracking;
}

// The shop's product rows follow the offer packs' rules and countdowns.
void LinkShopRows() {
    ShopRowLinks& links = ShopRowLinks::Get();
    // Without a pack manager both questions, this one and IsShowLastTime, are answered with false.
    links.CanShowPackBundle = [](IAPCategory category) {
        const engine::Ref<OfferPackManager>& packs = OfferPackManager::Instance();
        return packs && packs->CanShowPackBundle(category);
    };
    links.IsShowLastTime = [](IAPCategory category) {
        const engine::Ref<OfferPackManager>& packs = OfferPackManager::Instance();
        return packs && packs->IsShowLastTime(category);
    };
    // Does nothing when the object has no counter. An empty action is stored as an empty engine
    // action and not wrapped: a closure around an empty std::function would look set and throw
    // when called.
    links.SetLastTimeAction = [](engine::GameObject& counterObject, std::function<void()> action) {
        auto* counter = counterObject.GetComponent<PackTimeCounter>();
        if (counter == nullptr) return;
        counter->OnLastTimeAction = action ? engine::Action::Closure(std::move(action)) : engine::Action{};
    };
}

// The passes' run-start rewards are for campaign runs only.
void LinkCardPasses() {
    // False outside a run as well, since the manager is tested before its mode is read.
    CardPassLinks::Get().IsCampaignRun = [] {
        engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        return gameplay && gameplay->RunMode().type == RunModeType::Campaign;
    };
}

// The challenge views start their played runs through the run manager.
void LinkChallengeRuns() {
    // The result is false both when there is no run manager and when the start is refused, so the
    // caller cannot tell these two cases apart.
    ChallengeRunLinks::Get().StartRun = [](const ChallengeRunRequest& request) {
        const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        return gameplay && StartChallengeRun(*gameplay, request);
    };
}

// The account flow restarts the game after the local save was replaced or wiped.
void LinkGameReload() {
    // The reload is started and not awaited, so the caller goes on at once; IsGameReloading is how
    // it finds out whether the reload is still under way.
    AccountSyncLinks::Get().ReloadGame = [] { GameReloader::ReloadAsync().Forget(); };
    AccountSyncLinks::Get().IsGameReloading = &GameReloader::IsReloading;
}

// The Lucky Spin screens above the layer floor, and its banner as the main menu's last offer.
void LinkLuckySpinScreens() {
    LinkLayerClass(LayerType::LuckySpinLayer, &AddLayerClass<UILuckySpinLayer>);
    LinkLayerClass(LayerType::LuckySpinBannerLayer, &AddLayerClass<UILuckySpinBannerLayer>);
    // Sets one slot of the shared offer rules and leaves the others as they are. The rules call
    // the banner's own function, which decides whether it is shown.
    MainMenuOfferRules::Rules.ShowLuckySpinBanner = &UILuckySpinBannerLayer::TryShowToday;
}

}  // namespace

// Installs the hooks through which lower parts of the game reach higher ones. The lambdas above
// look up their managers when called, so linking may come before those managers exist. The reverse
// does not hold: a hook used before this function has run does not reach the receiver set here.
void LinkFeatures() {
    LinkSaveHolder();
    LinkConfiguration();
    LinkButtonFeel();
    LinkScreenOpeners();
    LinkEntryChecks();
    LinkScreenLayerClasses();
    LinkX2SpeedTracking();
    LinkEndGameScreen();
    LinkEquipmentTracking();
    LinkBehaviorTracking();
    // The pet hooks are defined apart, in app/pet_links, but have to be installed with the rest,
    // so the call belongs in this list.
    LinkPets();
    LinkPlaytimeTracker();
    LinkShopRows();
    // The screens and listeners reach the Lucky Spin service through LuckySpinRuntime.
    LuckySpinRuntimeLinks::Install();
    LinkLuckySpinScreens();
    LinkCardPasses();
    // The screens below the carnival service read it through the runtime.
    CarnivalService::LinkRuntimeStatus();
    // The floors below the carnival's service reach it through CarnivalRuntime.
    CarnivalRuntimeLinks::Install();
    // The screens and the main-menu rules reach the Fortune service through FortuneRuntime.
    FortuneRuntimeLinks::Install();
    LinkChallengeRuns();
    LinkGameReload();
}

}  // namespace game
