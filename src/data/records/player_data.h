/*
 * Gathers the feature records and the player's own counters into one root object, PlayerData.
 * Describe passes the members to a visitor in declaration order, and a member's place in that
 * sequence is its position: DeviceId has 0 and X2SpeedStarterPending has 105. Since members can
 * only be appended, fields of one feature may stand far apart. Nested records bring their own
 * form, so length-prefixed ones such as PetSaveData sit inside this plain one. The defaults
 * describe a new player, and some rely on rules in the nested records, such as owner id 0 for an
 * empty slot.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/card_type.h"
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
#include "ui/layers/layer_type.h"

namespace game {

// The whole persistent state of one player; the save file holds it in the plain form. Members may only be
// appended: a member's position and kind never change.
struct PlayerData {
    Text DeviceId;
    Text CreateTimeString;
    Text NickName;
    // Two separate level fields that both start at 1; setting one does not move the other.
    int32_t LevelDisplay = 1;
    int32_t LevelProgress = 1;
    bool IsNative = false;
    bool RemoveImperativeAds = false;
    int32_t RateUsValue = 0;
    int32_t DayPlayCount = 0;
    Text LastLoginTimeString;
    bool IsLoseFirst = false;
    int32_t ClaimWinFree = 0;
    // The only floating-point field declared directly here. Equality compares it exactly, and a
    // NaN would make a record unequal even to its own copy.
    float TimePlayInGame = 0;
    Text LastGetFreeGoldTimeString;
    int32_t CurrentHeart = 0;
    int32_t MaxHeart = 0;
    Text InfiniteHeartTimeString;
    List<Nested<TransactionData>> TransactionDataList = std::vector<Nested<TransactionData>>{};
    // A tutorial key can exist while the record behind it is empty, because the value is Nested,
    // so a reader has to check both. Entries keep the order in which they were added.
    Dictionary<std::string, Nested<TutorialSaveData>> TutorialDataList =
        OrderedMap<std::string, Nested<TutorialSaveData>>{};
    // Starts at 1, whereas FrameId starts at 0. The owned lists start empty, so on a new record
    // the selected avatar is not found in AvatarOwnedList.
    int32_t AvatarId = 1;
    List<int32_t> AvatarOwnedList = std::vector<int32_t>{};
    List<int32_t> NewAvatarOwnedList = std::vector<int32_t>{};
    int32_t FrameId = 0;
    List<int32_t> FrameOwnedList = std::vector<int32_t>{};
    List<int32_t> NewFrameOwnedList = std::vector<int32_t>{};
    // This record and the next two have no initializer, unlike PlayerStats further down, so they
    // start in the default state of Nested. A Nested can be empty, and code has to test it before
    // reading.
    Nested<game::PackAppearanceSaveData> PackAppearanceData;
    Nested<DailyGiftSaveData> DailyGiftData;
    // The game:: prefix keeps the type reachable, because the field takes the same name inside
    // this struct.
    Nested<game::BoosterData> BoosterData;
    int32_t LastWeekBoughtWeekendSale = 0;
    List<Nested<SubscriptionSaveData>> SubscriptionDataList = std::vector<Nested<SubscriptionSaveData>>{};
    Text GoogleId;
    Text GameCenterId;
    // Linking and unlinking have separate times for each account, so noting an unlink does not
    // require wiping the time of the link.
    int64_t GoogleLinkedAtUnixMs = 0;
    int64_t GameCenterLinkedAtUnixMs = 0;
    int64_t GoogleUnlinkedAtUnixMs = 0;
    int64_t GameCenterUnlinkedAtUnixMs = 0;
    // Starts with a default record inside, as do the three nested records after it, so a new
    // player can be read without creating them first.
    Nested<game::PlayerStats> PlayerStats = game::PlayerStats{};
    Nested<game::PlayerUpgradeStats> PlayerUpgradeStats = game::PlayerUpgradeStats{};
    Nested<game::GameResources> GameResources = game::GameResources{};
    Nested<game::MainMenuUpgradeData> MainMenuUpgradeData = game::MainMenuUpgradeData{};
    // A new player has hero 4 selected while HeroMasteryDataList starts empty, so looking up the
    // selected hero's mastery has to cope with finding no entry.
    int32_t SelectedHeroId = 4;
    int32_t EnergyClaimedWinCount = 0;
    // The date and the count below form a pair: the count applies to the day named here, so the
    // first ad of another day has to write both.
    Text EnergyRewardedAdDateString;
    int32_t EnergyRewardedAdCount = 0;
    int32_t SelectedEnergyMultiplierTier = 0;
    Text LastEnergyConsumeTimeString;
    Text GemFreeClaimDateString;
    Text GemRewardedAdDateString;
    int32_t GemRewardedAdCount = 0;
    // A list without a key, so finding a hero means scanning for its HeroID and skipping elements
    // that are empty.
    List<Nested<HeroMasteryData>> HeroMasteryDataList = std::vector<Nested<HeroMasteryData>>{};
    int32_t CompletedRunCount = 0;
    int32_t LastEndGameInterstitialRun = 0;
    bool HasShownFirstEndGameInterstitial = false;
    Text LastRemoveAdsPopupDateString;
    int32_t EnemyKillHighScore = 0;
    // Holds milestone ids as text at position 55, while UnlockedProgressionMilestoneIds holds
    // integers at position 58. A position cannot change its kind, so the integer ids need a member
    // of their own.
    List<Text> LegacyUnlockedProgressionMilestoneIds = std::vector<Text>{};
    List<LayerType> UnlockedProgressionLayers = std::vector<LayerType>{};
    bool HasInitializedHeartFromProgression = false;
    List<int32_t> UnlockedProgressionMilestoneIds = std::vector<int32_t>{};
    // The cooldown starts stand at positions 59 and 60, away from the ad counts they go with:
    // EnergyRewardedAdCount is at 43. Moving them next to the counts would shift the members in
    // between.
    Text EnergyRewardedAdCooldownStartTimeString;
    Text GemRewardedAdCooldownStartTimeString;
    Text EndGameRewardedAdDateUtcString;
    int32_t EndGameRewardedAdCount = 0;
    int32_t StageAttempt = 0;
    List<int32_t> StagePurchaseStageOffer = std::vector<int32_t>{};
    bool HasShownStarterPackOffer = false;
    // End times and last claim days are two dictionaries with the same key type. A card can be in
    // one and not in the other, so each has to be looked up on its own.
    Dictionary<CardType, int64_t> CardPassEndTimes = OrderedMap<CardType, int64_t>{};
    Dictionary<CardType, int64_t> CardPassLastClaimDays = OrderedMap<CardType, int64_t>{};
    // Items and worn slots are linked only by OwnerId. Removing an item here does not touch the
    // slot list, so a slot that wears it has to be set back to 0 as well.
    List<Nested<EquipmentItemSaveData>> EquipmentOwnedList = std::vector<Nested<EquipmentItemSaveData>>{};
    List<Nested<EquippedEquipmentSlotSaveData>> EquippedEquipmentSlotList =
        std::vector<Nested<EquippedEquipmentSlotSaveData>>{};
    // Begins at 1 because owner id 0 marks an empty slot. It has to stay above the ids already in
    // EquipmentOwnedList: with items 1, 2 and 3 owned it must be at least 4, or two items would
    // share an id and a slot could not tell them apart.
    int64_t NextEquipmentOwnerId = 1;
    List<Nested<ChestAdQuotaSaveData>> ChestAdQuotaList = std::vector<Nested<ChestAdQuotaSaveData>>{};
    // Keyed by ChallengeType, whereas ChallengeStagePlayCounts below is keyed by text, so a key of
    // one cannot be used in the other.
    Dictionary<ChallengeType, Nested<ChallengeProgressData>> ChallengeProgressList =
        OrderedMap<ChallengeType, Nested<ChallengeProgressData>>{};
    int32_t PiggyBankEnergyCurrentPoint = 0;
    int32_t PiggyBankEnergyCurrentTierId = 0;
    bool PiggyBankEnergyHasShownUnlockPopup = false;
    // Goes with StageAttempt at position 63 but stands at 76, since members can only be added at
    // the end. Code that starts counting for another stage has to update both.
    int32_t StageAttemptStageNumber = 0;
    Dictionary<std::string, int32_t> ChallengeStagePlayCounts = OrderedMap<std::string, int32_t>{};
    int32_t EquipmentOpenCount = 0;
    int32_t EquipmentMergeCount = 0;
    int32_t SilverChestOpenCount = 0;
    int32_t GoldChestOpenCount = 0;
    int32_t CurrentGrowthFundStage = 0;
    // Each integer key leads to a list of ids, and that list can be absent even though the key
    // exists. Free and purchased claims have separate dictionaries, so recording one side leaves
    // the other as it is.
    Dictionary<int32_t, List<int32_t>> GrowthFundClaimedFreeIds = OrderedMap<int32_t, List<int32_t>>{};
    Dictionary<int32_t, List<int32_t>> GrowthFundClaimedPurchaseIds = OrderedMap<int32_t, List<int32_t>>{};
    int32_t CampaignWaveProgressStage = 0;
    int32_t CampaignWaveProgressCount = 0;
    // A separate field from CurrentGrowthFundStage, five positions earlier; both start at 0, so
    // they agree on a new record.
    int32_t GrowthFundShownStage = 0;
    Nested<PetSaveData> PetData = PetSaveData{};
    int32_t DeluxeStarterPackClaimedDays = 0;
    // This day is an integer, while the ad limits above keep their dates as Text, so the two kinds
    // cannot be compared without converting one.
    int64_t DeluxeStarterPackLastClaimDay = 0;
    bool DeluxeStarterPackShownAfterGame = false;
    int64_t DeluxeStarterPackPurchaseDay = 0;
    // A mask keeps which bits are set, not only how many: 5 is binary 101 and 3 is binary 011, two
    // bits each. The plain count in DeluxeStarterPackClaimedDays could not tell those two apart.
    int32_t DeluxeStarterPackClaimedMask = 0;
    int64_t UpdatedAt = 0;
    // Starts as a default record whose HasInitialized is false, and so does FortuneData below,
    // which marks both as not yet set up.
    Nested<LuckySpinSaveData> LuckySpinData = LuckySpinSaveData{};
    Text TrackedSegmentId;
    Text FirstAppVersion;
    Text TrackedAppVersion;
    Nested<FortuneSaveData> FortuneData = FortuneSaveData{};
    Nested<CarnivalSaveData> CarnivalData = CarnivalSaveData{};
    // Counted in seconds, going by the name, while the account link times above are in
    // milliseconds; comparing the two directly would be off by a factor of 1000.
    int64_t X2SpeedEndTimeSeconds = 0;
    bool X2SpeedStarterGranted = false;
    int64_t X2SpeedFrozenSinceSeconds = 0;
    Text X2SpeedFundSource;
    // The last member, at position 105. A new field goes after it, with a matching call at the end
    // of Describe, and takes position 106.
    bool X2SpeedStarterPending = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // The calls follow the field declarations one for one. Swapping two members of the same
        // type would still compile, but each value would then be read from and written to the
        // other's position.
        v.Member("DeviceId", self.DeviceId);
        v.Member("CreateTimeString", self.CreateTimeString);
        v.Member("NickName", self.NickName);
        v.Member("LevelDisplay", self.LevelDisplay);
        v.Member("LevelProgress", self.LevelProgress);
        v.Member("IsNative", self.IsNative);
        v.Member("RemoveImperativeAds", self.RemoveImperativeAds);
        v.Member("RateUsValue", self.RateUsValue);
        v.Member("DayPlayCount", self.DayPlayCount);
        v.Member("LastLoginTimeString", self.LastLoginTimeString);
        v.Member("IsLoseFirst", self.IsLoseFirst);
        v.Member("ClaimWinFree", self.ClaimWinFree);
        v.Member("TimePlayInGame", self.TimePlayInGame);
        v.Member("LastGetFreeGoldTimeString", self.LastGetFreeGoldTimeString);
        v.Member("CurrentHeart", self.CurrentHeart);
        v.Member("MaxHeart", self.MaxHeart);
        v.Member("InfiniteHeartTimeString", self.InfiniteHeartTimeString);
        v.Member("TransactionDataList", self.TransactionDataList);
        v.Member("TutorialDataList", self.TutorialDataList);
        v.Member("AvatarId", self.AvatarId);
        v.Member("AvatarOwnedList", self.AvatarOwnedList);
        v.Member("NewAvatarOwnedList", self.NewAvatarOwnedList);
        v.Member("FrameId", self.FrameId);
        v.Member("FrameOwnedList", self.FrameOwnedList);
        v.Member("NewFrameOwnedList", self.NewFrameOwnedList);
        v.Member("PackAppearanceData", self.PackAppearanceData);
        v.Member("DailyGiftData", self.DailyGiftData);
        v.Member("BoosterData", self.BoosterData);
        v.Member("LastWeekBoughtWeekendSale", self.LastWeekBoughtWeekendSale);
        v.Member("SubscriptionDataList", self.SubscriptionDataList);
        // This name and the five after it start with a small letter, and the link and unlink times
        // also drop the UnixMs ending of their fields. A search for the field name alone therefore
        // misses these strings, and renaming a field must not alter them.
        v.Member("googleId", self.GoogleId);
        v.Member("gameCenterId", self.GameCenterId);
        v.Member("googleLinkedAt", self.GoogleLinkedAtUnixMs);
        v.Member("gameCenterLinkedAt", self.GameCenterLinkedAtUnixMs);
        v.Member("googleUnlinkedAt", self.GoogleUnlinkedAtUnixMs);
        v.Member("gameCenterUnlinkedAt", self.GameCenterUnlinkedAtUnixMs);
        v.Member("PlayerStats", self.PlayerStats);
        v.Member("PlayerUpgradeStats", self.PlayerUpgradeStats);
        v.Member("GameResources", self.GameResources);
        v.Member("MainMenuUpgradeData", self.MainMenuUpgradeData);
        v.Member("SelectedHeroId", self.SelectedHeroId);
        v.Member("EnergyClaimedWinCount", self.EnergyClaimedWinCount);
        v.Member("EnergyRewardedAdDateString", self.EnergyRewardedAdDateString);
        v.Member("EnergyRewardedAdCount", self.EnergyRewardedAdCount);
        v.Member("SelectedEnergyMultiplierTier", self.SelectedEnergyMultiplierTier);
        v.Member("LastEnergyConsumeTimeString", self.LastEnergyConsumeTimeString);
        v.Member("GemFreeClaimDateString", self.GemFreeClaimDateString);
        v.Member("GemRewardedAdDateString", self.GemRewardedAdDateString);
        v.Member("GemRewardedAdCount", self.GemRewardedAdCount);
        v.Member("HeroMasteryDataList", self.HeroMasteryDataList);
        v.Member("CompletedRunCount", self.CompletedRunCount);
        v.Member("LastEndGameInterstitialRun", self.LastEndGameInterstitialRun);
        v.Member("HasShownFirstEndGameInterstitial", self.HasShownFirstEndGameInterstitial);
        v.Member("LastRemoveAdsPopupDateString", self.LastRemoveAdsPopupDateString);
        v.Member("EnemyKillHighScore", self.EnemyKillHighScore);
        v.Member("LegacyUnlockedProgressionMilestoneIds", self.LegacyUnlockedProgressionMilestoneIds);
        v.Member("UnlockedProgressionLayers", self.UnlockedProgressionLayers);
        v.Member("HasInitializedHeartFromProgression", self.HasInitializedHeartFromProgression);
        v.Member("UnlockedProgressionMilestoneIds", self.UnlockedProgressionMilestoneIds);
        v.Member("EnergyRewardedAdCooldownStartTimeString", self.EnergyRewardedAdCooldownStartTimeString);
        v.Member("GemRewardedAdCooldownStartTimeString", self.GemRewardedAdCooldownStartTimeString);
        v.Member("EndGameRewardedAdDateUtcString", self.EndGameRewardedAdDateUtcString);
        v.Member("EndGameRewardedAdCount", self.EndGameRewardedAdCount);
        v.Member("StageAttempt", self.StageAttempt);
        v.Member("StagePurchaseStageOffer", self.StagePurchaseStageOffer);
        v.Member("HasShownStarterPackOffer", self.HasShownStarterPackOffer);
        v.Member("CardPassEndTimes", self.CardPassEndTimes);
        v.Member("CardPassLastClaimDays", self.CardPassLastClaimDays);
        v.Member("EquipmentOwnedList", self.EquipmentOwnedList);
        v.Member("EquippedEquipmentSlotList", self.EquippedEquipmentSlotList);
        v.Member("NextEquipmentOwnerId", self.NextEquipmentOwnerId);
        v.Member("ChestAdQuotaList", self.ChestAdQuotaList);
        v.Member("ChallengeProgressList", self.ChallengeProgressList);
        v.Member("PiggyBankEnergyCurrentPoint", self.PiggyBankEnergyCurrentPoint);
        v.Member("PiggyBankEnergyCurrentTierId", self.PiggyBankEnergyCurrentTierId);
        v.Member("PiggyBankEnergyHasShownUnlockPopup", self.PiggyBankEnergyHasShownUnlockPopup);
        v.Member("StageAttemptStageNumber", self.StageAttemptStageNumber);
        v.Member("ChallengeStagePlayCounts", self.ChallengeStagePlayCounts);
        v.Member("EquipmentOpenCount", self.EquipmentOpenCount);
        v.Member("EquipmentMergeCount", self.EquipmentMergeCount);
        v.Member("SilverChestOpenCount", self.SilverChestOpenCount);
        v.Member("GoldChestOpenCount", self.GoldChestOpenCount);
        v.Member("CurrentGrowthFundStage", self.CurrentGrowthFundStage);
        v.Member("GrowthFundClaimedFreeIds", self.GrowthFundClaimedFreeIds);
        v.Member("GrowthFundClaimedPurchaseIds", self.GrowthFundClaimedPurchaseIds);
        v.Member("CampaignWaveProgressStage", self.CampaignWaveProgressStage);
        v.Member("CampaignWaveProgressCount", self.CampaignWaveProgressCount);
        v.Member("GrowthFundShownStage", self.GrowthFundShownStage);
        v.Member("PetData", self.PetData);
        v.Member("DeluxeStarterPackClaimedDays", self.DeluxeStarterPackClaimedDays);
        v.Member("DeluxeStarterPackLastClaimDay", self.DeluxeStarterPackLastClaimDay);
        v.Member("DeluxeStarterPackShownAfterGame", self.DeluxeStarterPackShownAfterGame);
        v.Member("DeluxeStarterPackPurchaseDay", self.DeluxeStarterPackPurchaseDay);
        v.Member("DeluxeStarterPackClaimedMask", self.DeluxeStarterPackClaimedMask);
        v.Member("UpdatedAt", self.UpdatedAt);
        v.Member("LuckySpinData", self.LuckySpinData);
        v.Member("TrackedSegmentId", self.TrackedSegmentId);
        v.Member("FirstAppVersion", self.FirstAppVersion);
        v.Member("TrackedAppVersion", self.TrackedAppVersion);
        v.Member("FortuneData", self.FortuneData);
        v.Member("CarnivalData", self.CarnivalData);
        v.Member("X2SpeedEndTimeSeconds", self.X2SpeedEndTimeSeconds);
        v.Member("X2SpeedStarterGranted", self.X2SpeedStarterGranted);
        v.Member("X2SpeedFrozenSinceSeconds", self.X2SpeedFrozenSinceSeconds);
        v.Member("X2SpeedFundSource", self.X2SpeedFundSource);
        // A member declared above but left out of this list would still take part in equality, yet
        // the visitor would not see it.
        v.Member("X2SpeedStarterPending", self.X2SpeedStarterPending);
    }
    // Compares each member, so two states that differ only in UpdatedAt are unequal, and so are
    // two whose dictionaries hold the same entries in another order.
    bool operator==(const PlayerData&) const = default;
};

}  // namespace game
