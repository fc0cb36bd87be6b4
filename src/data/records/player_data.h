#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/carnival_records.h"
#include "data/records/challenge_progress_data.h"
#include "data/records/equipment_records.h"
#include "data/records/fortune_records.h"
#include "data/records/game_resources.h"
#include "data/records/hero_records.h"
#include "data/records/lucky_spin_records.h"
#include "data/records/offer_records.h"
#include "data/records/pet_records.h"
#include "data/records/player_stats.h"
#include "data/records/record_types.h"
#include "data/records/shop_records.h"
#include "data/records/small_save_records.h"
#include "events/carnival/challenge_type.h"
#include "offers/passes/card_type.h"
#include "ui/layers/layer_type.h"

namespace game {

// The whole persistent state of one player; the save file holds it in the plain form. Members may only be
// appended: a member's position and kind never change.
struct PlayerData {
    Text DeviceId;
    Text CreateTimeString;
    Text NickName;
    int32_t LevelDisplay = 1;
    int32_t LevelProgress = 1;
    bool IsNative = false;
    bool RemoveImperativeAds = false;
    int32_t RateUsValue = 0;
    int32_t DayPlayCount = 0;
    Text LastLoginTimeString;
    bool IsLoseFirst = false;
    int32_t ClaimWinFree = 0;
    float TimePlayInGame = 0;
    Text LastGetFreeGoldTimeString;
    int32_t CurrentHeart = 0;
    int32_t MaxHeart = 0;
    Text InfiniteHeartTimeString;
    List<Nested<TransactionData>> TransactionDataList = std::vector<Nested<TransactionData>>{};
    Dictionary<std::string, Nested<TutorialSaveData>> TutorialDataList =
        OrderedMap<std::string, Nested<TutorialSaveData>>{};
    int32_t AvatarId = 1;
    List<int32_t> AvatarOwnedList = std::vector<int32_t>{};
    List<int32_t> NewAvatarOwnedList = std::vector<int32_t>{};
    int32_t FrameId = 0;
    List<int32_t> FrameOwnedList = std::vector<int32_t>{};
    List<int32_t> NewFrameOwnedList = std::vector<int32_t>{};
    Nested<game::PackAppearanceSaveData> PackAppearanceData;
    Nested<DailyGiftSaveData> DailyGiftData;
    Nested<game::BoosterData> BoosterData;
    int32_t LastWeekBoughtWeekendSale = 0;
    List<Nested<SubscriptionSaveData>> SubscriptionDataList = std::vector<Nested<SubscriptionSaveData>>{};
    Text GoogleId;
    Text GameCenterId;
    int64_t GoogleLinkedAtUnixMs = 0;
    int64_t GameCenterLinkedAtUnixMs = 0;
    int64_t GoogleUnlinkedAtUnixMs = 0;
    int64_t GameCenterUnlinkedAtUnixMs = 0;
    Nested<game::PlayerStats> PlayerStats = game::PlayerStats{};
    Nested<game::PlayerUpgradeStats> PlayerUpgradeStats = game::PlayerUpgradeStats{};
    Nested<game::GameResources> GameResources = game::GameResources{};
    Nested<game::MainMenuUpgradeData> MainMenuUpgradeData = game::MainMenuUpgradeData{};
    int32_t SelectedHeroId = 4;
    int32_t EnergyClaimedWinCount = 0;
    Text EnergyRewardedAdDateString;
    int32_t EnergyRewardedAdCount = 0;
    int32_t SelectedEnergyMultiplierTier = 0;
    Text LastEnergyConsumeTimeString;
    Text GemFreeClaimDateString;
    Text GemRewardedAdDateString;
    int32_t GemRewardedAdCount = 0;
    List<Nested<HeroMasteryData>> HeroMasteryDataList = std::vector<Nested<HeroMasteryData>>{};
    int32_t CompletedRunCount = 0;
    int32_t LastEndGameInterstitialRun = 0;
    bool HasShownFirstEndGameInterstitial = false;
    Text LastRemoveAdsPopupDateString;
    int32_t EnemyKillHighScore = 0;
    List<Text> LegacyUnlockedProgressionMilestoneIds = std::vector<Text>{};
    List<LayerType> UnlockedProgressionLayers = std::vector<LayerType>{};
    bool HasInitializedHeartFromProgression = false;
    List<int32_t> UnlockedProgressionMilestoneIds = std::vector<int32_t>{};
    Text EnergyRewardedAdCooldownStartTimeString;
    Text GemRewardedAdCooldownStartTimeString;
    Text EndGameRewardedAdDateUtcString;
    int32_t EndGameRewardedAdCount = 0;
    int32_t StageAttempt = 0;
    List<int32_t> StagePurchaseStageOffer = std::vector<int32_t>{};
    bool HasShownStarterPackOffer = false;
    Dictionary<CardType, int64_t> CardPassEndTimes = OrderedMap<CardType, int64_t>{};
    Dictionary<CardType, int64_t> CardPassLastClaimDays = OrderedMap<CardType, int64_t>{};
    List<Nested<EquipmentItemSaveData>> EquipmentOwnedList = std::vector<Nested<EquipmentItemSaveData>>{};
    List<Nested<EquippedEquipmentSlotSaveData>> EquippedEquipmentSlotList =
        std::vector<Nested<EquippedEquipmentSlotSaveData>>{};
    int64_t NextEquipmentOwnerId = 1;
    List<Nested<ChestAdQuotaSaveData>> ChestAdQuotaList = std::vector<Nested<ChestAdQuotaSaveData>>{};
    Dictionary<ChallengeType, Nested<ChallengeProgressData>> ChallengeProgressList =
        OrderedMap<ChallengeType, Nested<ChallengeProgressData>>{};
    int32_t PiggyBankEnergyCurrentPoint = 0;
    int32_t PiggyBankEnergyCurrentTierId = 0;
    bool PiggyBankEnergyHasShownUnlockPopup = false;
    int32_t StageAttemptStageNumber = 0;
    Dictionary<std::string, int32_t> ChallengeStagePlayCounts = OrderedMap<std::string, int32_t>{};
    int32_t EquipmentOpenCount = 0;
    int32_t EquipmentMergeCount = 0;
    int32_t SilverChestOpenCount = 0;
    int32_t GoldChestOpenCount = 0;
    int32_t CurrentGrowthFundStage = 0;
    Dictionary<int32_t, List<int32_t>> GrowthFundClaimedFreeIds = OrderedMap<int32_t, List<int32_t>>{};
    Dictionary<int32_t, List<int32_t>> GrowthFundClaimedPurchaseIds = OrderedMap<int32_t, List<int32_t>>{};
    int32_t CampaignWaveProgressStage = 0;
    int32_t CampaignWaveProgressCount = 0;
    int32_t GrowthFundShownStage = 0;
    Nested<PetSaveData> PetData = PetSaveData{};
    int32_t DeluxeStarterPackClaimedDays = 0;
    int64_t DeluxeStarterPackLastClaimDay = 0;
    bool DeluxeStarterPackShownAfterGame = false;
    int64_t DeluxeStarterPackPurchaseDay = 0;
    int32_t DeluxeStarterPackClaimedMask = 0;
    int64_t UpdatedAt = 0;
    Nested<LuckySpinSaveData> LuckySpinData = LuckySpinSaveData{};
    Text TrackedSegmentId;
    Text FirstAppVersion;
    Text TrackedAppVersion;
    Nested<FortuneSaveData> FortuneData = FortuneSaveData{};
    Nested<CarnivalSaveData> CarnivalData = CarnivalSaveData{};
    int64_t X2SpeedEndTimeSeconds = 0;
    bool X2SpeedStarterGranted = false;
    int64_t X2SpeedFrozenSinceSeconds = 0;
    Text X2SpeedFundSource;
    bool X2SpeedStarterPending = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.DeviceId);
        v.Member(self.CreateTimeString);
        v.Member(self.NickName);
        v.Member(self.LevelDisplay);
        v.Member(self.LevelProgress);
        v.Member(self.IsNative);
        v.Member(self.RemoveImperativeAds);
        v.Member(self.RateUsValue);
        v.Member(self.DayPlayCount);
        v.Member(self.LastLoginTimeString);
        v.Member(self.IsLoseFirst);
        v.Member(self.ClaimWinFree);
        v.Member(self.TimePlayInGame);
        v.Member(self.LastGetFreeGoldTimeString);
        v.Member(self.CurrentHeart);
        v.Member(self.MaxHeart);
        v.Member(self.InfiniteHeartTimeString);
        v.Member(self.TransactionDataList);
        v.Member(self.TutorialDataList);
        v.Member(self.AvatarId);
        v.Member(self.AvatarOwnedList);
        v.Member(self.NewAvatarOwnedList);
        v.Member(self.FrameId);
        v.Member(self.FrameOwnedList);
        v.Member(self.NewFrameOwnedList);
        v.Member(self.PackAppearanceData);
        v.Member(self.DailyGiftData);
        v.Member(self.BoosterData);
        v.Member(self.LastWeekBoughtWeekendSale);
        v.Member(self.SubscriptionDataList);
        v.Member(self.GoogleId);
        v.Member(self.GameCenterId);
        v.Member(self.GoogleLinkedAtUnixMs);
        v.Member(self.GameCenterLinkedAtUnixMs);
        v.Member(self.GoogleUnlinkedAtUnixMs);
        v.Member(self.GameCenterUnlinkedAtUnixMs);
        v.Member(self.PlayerStats);
        v.Member(self.PlayerUpgradeStats);
        v.Member(self.GameResources);
        v.Member(self.MainMenuUpgradeData);
        v.Member(self.SelectedHeroId);
        v.Member(self.EnergyClaimedWinCount);
        v.Member(self.EnergyRewardedAdDateString);
        v.Member(self.EnergyRewardedAdCount);
        v.Member(self.SelectedEnergyMultiplierTier);
        v.Member(self.LastEnergyConsumeTimeString);
        v.Member(self.GemFreeClaimDateString);
        v.Member(self.GemRewardedAdDateString);
        v.Member(self.GemRewardedAdCount);
        v.Member(self.HeroMasteryDataList);
        v.Member(self.CompletedRunCount);
        v.Member(self.LastEndGameInterstitialRun);
        v.Member(self.HasShownFirstEndGameInterstitial);
        v.Member(self.LastRemoveAdsPopupDateString);
        v.Member(self.EnemyKillHighScore);
        v.Member(self.LegacyUnlockedProgressionMilestoneIds);
        v.Member(self.UnlockedProgressionLayers);
        v.Member(self.HasInitializedHeartFromProgression);
        v.Member(self.UnlockedProgressionMilestoneIds);
        v.Member(self.EnergyRewardedAdCooldownStartTimeString);
        v.Member(self.GemRewardedAdCooldownStartTimeString);
        v.Member(self.EndGameRewardedAdDateUtcString);
        v.Member(self.EndGameRewardedAdCount);
        v.Member(self.StageAttempt);
        v.Member(self.StagePurchaseStageOffer);
        v.Member(self.HasShownStarterPackOffer);
        v.Member(self.CardPassEndTimes);
        v.Member(self.CardPassLastClaimDays);
        v.Member(self.EquipmentOwnedList);
        v.Member(self.EquippedEquipmentSlotList);
        v.Member(self.NextEquipmentOwnerId);
        v.Member(self.ChestAdQuotaList);
        v.Member(self.ChallengeProgressList);
        v.Member(self.PiggyBankEnergyCurrentPoint);
        v.Member(self.PiggyBankEnergyCurrentTierId);
        v.Member(self.PiggyBankEnergyHasShownUnlockPopup);
        v.Member(self.StageAttemptStageNumber);
        v.Member(self.ChallengeStagePlayCounts);
        v.Member(self.EquipmentOpenCount);
        v.Member(self.EquipmentMergeCount);
        v.Member(self.SilverChestOpenCount);
        v.Member(self.GoldChestOpenCount);
        v.Member(self.CurrentGrowthFundStage);
        v.Member(self.GrowthFundClaimedFreeIds);
        v.Member(self.GrowthFundClaimedPurchaseIds);
        v.Member(self.CampaignWaveProgressStage);
        v.Member(self.CampaignWaveProgressCount);
        v.Member(self.GrowthFundShownStage);
        v.Member(self.PetData);
        v.Member(self.DeluxeStarterPackClaimedDays);
        v.Member(self.DeluxeStarterPackLastClaimDay);
        v.Member(self.DeluxeStarterPackShownAfterGame);
        v.Member(self.DeluxeStarterPackPurchaseDay);
        v.Member(self.DeluxeStarterPackClaimedMask);
        v.Member(self.UpdatedAt);
        v.Member(self.LuckySpinData);
        v.Member(self.TrackedSegmentId);
        v.Member(self.FirstAppVersion);
        v.Member(self.TrackedAppVersion);
        v.Member(self.FortuneData);
        v.Member(self.CarnivalData);
        v.Member(self.X2SpeedEndTimeSeconds);
        v.Member(self.X2SpeedStarterGranted);
        v.Member(self.X2SpeedFrozenSinceSeconds);
        v.Member(self.X2SpeedFundSource);
        v.Member(self.X2SpeedStarterPending);
    }
    bool operator==(const PlayerData&) const = default;
};

}  // namespace game
