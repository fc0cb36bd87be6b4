/*
 * Holds the JSON property names of the saved records as compile-time arrays, one specialisation
 * per record type. The primary template is only declared, so asking for the names of a record
 * without a specialisation does not compile. Position matters: index 0 is the first named member,
 * and the name of a new member belongs at the matching place. The texts are string literals, so
 * pointers to them stay valid for the whole run. A comma lost between two names still compiles,
 * but joins them into one and moves every later name down by one index.
 */
#pragma once

#include "data/records/player_data.h"

namespace game {

// Property names of the saved records in their member order; gaps have no name.
template <class R>
struct JsonNames;

template <>
struct JsonNames<CarnivalTaskSave> {
    // Index 0 is TaskId, 1 is Progress and 2 is Claimed. The array takes its length, here 3, from
    // the initialiser, so no separate count has to be kept in step.
    static constexpr const char* kNames[] = {"TaskId", "Progress", "Claimed"};
};

template <>
struct JsonNames<CarnivalPackSave> {
    static constexpr const char* kNames[] = {"PackId", "PurchaseCount"};
};

// Shares its three names and their order with the start of LuckySpinPendingRewardData, which adds
// RequiresGrant. FortunePendingRewardSaveData says RewardTypeId instead of RewardTypeValue, so
// code keyed on these names does not fit it.
template <>
struct JsonNames<CarnivalRewardSave> {
    static constexpr const char* kNames[] = {"RewardTypeValue", "ItemId", "Quantity"};
};

template <>
struct JsonNames<CarnivalSaveData> {
    // Rows read across, not down: index 3 is SummaryShown and index 4 is Tasks, the first name of
    // the second row. The padding lies outside the quotes and is not part of any name.
    static constexpr const char* kNames[] = {"HasStarted", "StartDayTimestamp", "Settled", "SummaryShown",
                                             "Tasks",      "ClaimedMilestones", "Packs",   "SummaryRewards"};
};

template <>
struct JsonNames<ChallengeProgressData> {
    // The names show two time units, milliseconds in LastDailyRecoveryUnixMs and seconds in
    // CardAttemptsCreditedEndTimeSeconds, so the two values cannot be compared without converting
    // one.
    static constexpr const char* kNames[] = {"ChallengeType",
                                             "HighestClearedDifficulty",
                                             "BonusClaimedDifficulties",
                                             "AttemptsRemaining",
                                             "LastDailyRecoveryUnixMs",
                                             "ExtraAttemptsUsedToday",
                                             "CardAttemptsGranted",
                                             "CardAttemptsCreditedEndTimeSeconds",
                                             "CurrentDifficulty"};
};

// After the equipment repair, OwnerId is at least 1 and unique in the list, and AcquiredAtUnixMs
// is not negative. RarityType is an enumeration and is saved as its number, so renumbering the
// enumeration would change what stored items mean.
template <>
struct JsonNames<EquipmentItemSaveData> {
    static constexpr const char* kNames[] = {"OwnerId", "ItemId", "RarityType", "IsNew", "AcquiredAtUnixMs"};
};

// OwnerId refers to the item with the same OwnerId in EquipmentOwnedList. An empty slot of type 0
// is saved after the repair as {"EquipmentType":0,"OwnerId":0,"Level":1}.
template <>
struct JsonNames<EquippedEquipmentSlotSaveData> {
    static constexpr const char* kNames[] = {"EquipmentType", "OwnerId", "Level"};
};

// RewardedAdClaimCount and GemPurchaseCount are at 2 and 3 here but at 3 and 5 in
// LuckySpinDailyShopSaveData, so an index from one table must not be used in the other.
template <>
struct JsonNames<FortuneDailyShopSaveData> {
    static constexpr const char* kNames[] = {"DayKey", "FreeClaimCount", "RewardedAdClaimCount",
                                             "GemPurchaseCount"};
};

// Both purchase counts also occur in LuckySpinSessionSaveData, but in the opposite order:
// ExchangePurchaseCountByOfferId comes before IapPurchaseCountByCategory here, at 3 and 4, and
// after it there, at 7 and 6.
template <>
struct JsonNames<FortuneStateSaveData> {
    static constexpr const char* kNames[] = {"PityCount",
                                             "TotalSuccessfulSpins",
                                             "ClaimedMilestoneIds",
                                             "ExchangePurchaseCountByOfferId",
                                             "IapPurchaseCountByCategory",
                                             "QuestProgressById",
                                             "ClaimedQuestIds",
                                             "DailyShop",
                                             "BannerOpened"};
};

// ItemId and Quantity are at 3 and 4 here, not at 1 and 2 as in the Carnival and Lucky Spin reward
// tables.
template <>
struct JsonNames<FortunePendingRewardSaveData> {
    static constexpr const char* kNames[] = {"FortuneTypeId", "QuestId",  "RewardTypeId",
                                             "ItemId",        "Quantity", "RarityTypeId"};
};

// SessionStartTimestamp and SessionEndTimestamp are also names in LuckySpinSaveData. They do not
// clash, because each record is written as a JSON object of its own.
template <>
struct JsonNames<FortuneSaveData> {
    static constexpr const char* kNames[] = {
        "HasInitialized",      "CurrentRotationIndex", "CurrentSequence",    "SessionStartTimestamp",
        "SessionEndTimestamp", "StateByType",          "PendingQuestRewards"};
};

// A record with a single member still gets its own object, so the saved path is GameResources,
// then Resources. Validation creates the two levels in that same order when they are absent.
template <>
struct JsonNames<GameResources> {
    static constexpr const char* kNames[] = {"Resources"};
};

// If a save lacks this whole record, validation creates a new one, and its members then hold their
// defaults.
template <>
struct JsonNames<MainMenuUpgradeData> {
    static constexpr const char* kNames[] = {"MaxHpLevel", "IncomeLevel", "PowerUpLevel", "LastStageId",
                                             "IsUnlocked"};
};

// HeroID ends in a capital ID, unlike PetId or SelectedHeroId. JSON names are case-sensitive, so
// HeroId would be a different property.
template <>
struct JsonNames<HeroMasteryData> {
    static constexpr const char* kNames[] = {"HeroID", "LevelMastery"};
};

template <>
struct JsonNames<LuckySpinWheelPitySaveData> {
    static constexpr const char* kNames[] = {"WheelId", "ConsecutiveMissCount"};
};

// The flag is IsClaimed here but Claimed in CarnivalTaskSave, although Progress is at index 1 in
// both.
template <>
struct JsonNames<LuckySpinQuestProgressSaveData> {
    static constexpr const char* kNames[] = {"QuestId", "Progress", "IsClaimed"};
};

// QuestProgressList is also a name in LuckySpinDailyQuestSaveData, at index 4 here and 2 there;
// the two are separate properties in separate objects.
template <>
struct JsonNames<LuckySpinSessionSaveData> {
    static constexpr const char* kNames[] = {"SessionId",
                                             "WheelId",
                                             "TotalSuccessfulSpins",
                                             "ClaimedMilestoneIds",
                                             "QuestProgressList",
                                             "LastResultSlotId",
                                             "IapPurchaseCountByCategory",
                                             "ExchangePurchaseCountByOfferId",
                                             "SelectedQuestIds",
                                             "QuestsInitialized"};
};

template <>
struct JsonNames<LuckySpinDailyShopSaveData> {
    // The two claim counts, at 1 and 3, are each followed by the matching timestamp, at 2 and 4;
    // GemPurchaseCount has none.
    static constexpr const char* kNames[] = {"DayKey",
                                             "DailyFreeClaimCount",
                                             "LastDailyFreeClaimTimestamp",
                                             "RewardedAdClaimCount",
                                             "LastRewardedAdClaimTimestamp",
                                             "GemPurchaseCount"};
};

template <>
struct JsonNames<LuckySpinDailyQuestSaveData> {
    static constexpr const char* kNames[] = {"DayKey", "ActiveQuestIds", "QuestProgressList"};
};

template <>
struct JsonNames<LuckySpinPendingRewardData> {
    static constexpr const char* kNames[] = {"RewardTypeValue", "ItemId", "Quantity", "RequiresGrant"};
};

template <>
struct JsonNames<LuckySpinSaveData> {
    // The order follows the members, not the subject: TokenAmount is at 1, while
    // EquipmentTokenAmount and PetTokenAmount are at 12 and 13. Moving them together would break
    // the match by position.
    static constexpr const char* kNames[] = {
        "HasInitialized",         "TokenAmount",          "CurrentRotationIndex",
        "CurrentSessionSequence", "CurrentSessionId",     "SessionStartTimestamp",
        "SessionEndTimestamp",    "LastSettledSessionId", "WheelPityDataById",
        "CurrentSessionData",     "DailyShopData",        "PendingSessionRewards",
        "EquipmentTokenAmount",   "PetTokenAmount",       "AppliedSessionScheduleVersion",
        "DailyQuestData"};
};

template <>
struct JsonNames<BoosterData> {
    static constexpr const char* kNames[] = {"SampleBooster"};
};

template <>
struct JsonNames<DailyGiftSaveData> {
    static constexpr const char* kNames[] = {"WeekId", "DayProcess", "DayClaimed",
                                             "LastClaimDailyGiftTimeString"};
};

template <>
struct JsonNames<PetProgressData> {
    static constexpr const char* kNames[] = {"PetId", "Shards", "Owned", "Level", "IsNew"};
};

template <>
struct JsonNames<PetOfferClaimData> {
    static constexpr const char* kNames[] = {"OfferId", "PeriodKey", "Count"};
};

template <>
struct JsonNames<PetSaveData> {
    // Rows are filled by width and have no meaning of their own: the first holds six names, so
    // AdsCooldownStart is index 5 and OfferClaims, on the next row, is index 6.
    static constexpr const char* kNames[] = {
        "Pets",        "EquippedPetIds",      "TotalSummonXp", "AdsUsed", "AdsDate", "AdsCooldownStart",
        "OfferClaims", "CompletedOperations", "LegacyMigrated"};
};

// The root object of the save. The six names for linked accounts, from googleId to
// gameCenterUnlinkedAt, begin in lower case and the others with a capital. Evening out the style
// would make them different properties, and values in existing saves would no longer be found
// under them.
template <>
struct JsonNames<PlayerData> {
    // NextEquipmentOwnerId has to be kept together with EquipmentOwnedList. Without the counter,
    // the repair could only start from the highest id still in the list and might reuse the id of
    // an item merged away. The stage repair looks for milestone ids in
    // UnlockedProgressionMilestoneIds, not in the list whose name begins with Legacy.
    static constexpr const char* kNames[] = {"DeviceId",
                                             "CreateTimeString",
                                             "NickName",
                                             "LevelDisplay",
                                             "LevelProgress",
                                             "IsNative",
                                             "RemoveImperativeAds",
                                             "RateUsValue",
                                             "DayPlayCount",
                                             "LastLoginTimeString",
                                             "IsLoseFirst",
                                             "ClaimWinFree",
                                             "TimePlayInGame",
                                             "LastGetFreeGoldTimeString",
                                             "CurrentHeart",
                                             "MaxHeart",
                                             "InfiniteHeartTimeString",
                                             "TransactionDataList",
                                             "TutorialDataList",
                                             "AvatarId",
                                             "AvatarOwnedList",
                                             "NewAvatarOwnedList",
                                             "FrameId",
                                             "FrameOwnedList",
                                             "NewFrameOwnedList",
                                             "PackAppearanceData",
                                             "DailyGiftData",
                                             "BoosterData",
                                             "LastWeekBoughtWeekendSale",
                                             "SubscriptionDataList",
                                             "googleId",
                                             "gameCenterId",
                                             "googleLinkedAt",
                                             "gameCenterLinkedAt",
                                             "googleUnlinkedAt",
                                             "gameCenterUnlinkedAt",
                                             "PlayerStats",
                                             "PlayerUpgradeStats",
                                             "GameResources",
                                             "MainMenuUpgradeData",
                                             "SelectedHeroId",
                                             "EnergyClaimedWinCount",
                                             "EnergyRewardedAdDateString",
                                             "EnergyRewardedAdCount",
                                             "SelectedEnergyMultiplierTier",
                                             "LastEnergyConsumeTimeString",
                                             "GemFreeClaimDateString",
                                             "GemRewardedAdDateString",
                                             "GemRewardedAdCount",
                                             "HeroMasteryDataList",
                                             "CompletedRunCount",
                                             "LastEndGameInterstitialRun",
                                             "HasShownFirstEndGameInterstitial",
                                             "LastRemoveAdsPopupDateString",
                                             "EnemyKillHighScore",
                                             "LegacyUnlockedProgressionMilestoneIds",
                                             "UnlockedProgressionLayers",
                                             "HasInitializedHeartFromProgression",
                                             "UnlockedProgressionMilestoneIds",
                                             "EnergyRewardedAdCooldownStartTimeString",
                                             "GemRewardedAdCooldownStartTimeString",
                                             "EndGameRewardedAdDateUtcString",
                                             "EndGameRewardedAdCount",
                                             "StageAttempt",
                                             "StagePurchaseStageOffer",
                                             "HasShownStarterPackOffer",
                                             "CardPassEndTimes",
                                             "CardPassLastClaimDays",
                                             "EquipmentOwnedList",
                                             "EquippedEquipmentSlotList",
                                             "NextEquipmentOwnerId",
                                             "ChestAdQuotaList",
                                             "ChallengeProgressList",
                                             "PiggyBankEnergyCurrentPoint",
                                             "PiggyBankEnergyCurrentTierId",
                                             "PiggyBankEnergyHasShownUnlockPopup",
                                             "StageAttemptStageNumber",
                                             "ChallengeStagePlayCounts",
                                             "EquipmentOpenCount",
                                             "EquipmentMergeCount",
                                             "SilverChestOpenCount",
                                             "GoldChestOpenCount",
                                             "CurrentGrowthFundStage",
                                             "GrowthFundClaimedFreeIds",
                                             "GrowthFundClaimedPurchaseIds",
                                             "CampaignWaveProgressStage",
                                             "CampaignWaveProgressCount",
                                             "GrowthFundShownStage",
                                             "PetData",
                                             "DeluxeStarterPackClaimedDays",
                                             "DeluxeStarterPackLastClaimDay",
                                             "DeluxeStarterPackShownAfterGame",
                                             "DeluxeStarterPackPurchaseDay",
                                             "DeluxeStarterPackClaimedMask",
                                             "UpdatedAt",
                                             "LuckySpinData",
                                             "TrackedSegmentId",
                                             "FirstAppVersion",
                                             "TrackedAppVersion",
                                             "FortuneData",
                                             "CarnivalData",
                                             "X2SpeedEndTimeSeconds",
                                             "X2SpeedStarterGranted",
                                             "X2SpeedFrozenSinceSeconds",
                                             "X2SpeedFundSource",
                                             "X2SpeedStarterPending"};
};

// Four names return in PlayerUpgradeStats at other positions: RatePunch is at 6 here and 0 there,
// and GoldMul at 10 here and 4 there. A value must be looked up with the table of its own record.
template <>
struct JsonNames<PlayerStats> {
    static constexpr const char* kNames[] = {
        "DamagePunch", "RangePunch", "CriticalChange",    "CriticalDamage",     "KnockBack", "LifeSteal",
        "RatePunch",   "Health",     "MaxEnemiesHitLeft", "MaxEnemiesHitRight", "GoldMul"};
};

template <>
struct JsonNames<PlayerUpgradeStats> {
    static constexpr const char* kNames[] = {"RatePunch",        "MaxEnemiesHitLeft", "MaxEnemiesHitRight",
                                             "ExpMul",           "GoldMul",           "SkillOwnedList",
                                             "PassiveOwnedList", "PetOwnedList"};
};

template <>
struct JsonNames<ResourceData> {
    static constexpr const char* kNames[] = {"ResourceType", "Value", "ResId"};
};

// ProductId and TransactionId differ in case from ProductID and TransactionID in
// SubscriptionSaveData, so the names cannot be shared between the two records.
template <>
struct JsonNames<TransactionData> {
    static constexpr const char* kNames[] = {"ProductId", "TransactionId", "Receipt"};
};

// PackAppearanceData is the record type here, while the same text in the PlayerData table is a
// property name; renaming the type does not change the saved text.
template <>
struct JsonNames<PackAppearanceData> {
    static constexpr const char* kNames[] = {"ProductId",         "DisplayCount",      "LastDisplayTime",
                                             "IsIgnoredLastTime", "CooldownStartTime", "LastSkipCount"};
};

// The single name Data adds one object level to the saved path, above whatever the member holds.
template <>
struct JsonNames<PackAppearanceSaveData> {
    static constexpr const char* kNames[] = {"Data"};
};

// TutorialID has the capital ID as well, and the spelling must stay as it is for saved values to
// be found.
template <>
struct JsonNames<TutorialSaveData> {
    static constexpr const char* kNames[] = {"TutorialID", "StepComplete"};
};

template <>
struct JsonNames<SubscriptionSaveData> {
    static constexpr const char* kNames[] = {"ProductID", "TransactionID",     "Store",
                                             "Payload",   "JwsRepresentation", "ExpiryTimeMs"};
};

// The equipment repair creates ChestAdQuotaList when it is absent but does not look at its
// entries, so values saved under these names pass through it unchanged.
template <>
struct JsonNames<ChestAdQuotaSaveData> {
    static constexpr const char* kNames[] = {"KeyType", "ViewedAdsCount", "CooldownStartTimeString",
                                             "LastViewedAdsDateString"};
};

}  // namespace game
