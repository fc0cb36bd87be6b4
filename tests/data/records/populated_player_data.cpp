/*
 * Builds a save record filled with fixed values, so that tests can encode it, read it back and
 * compare. PopulatedPlayerData sets the top-level members and calls the helpers above it for the
 * larger nested records, while MapOf fills the dictionaries. Nothing comes from a clock, a file or
 * a random source, so two calls give equal records. The round-trip test compares each encoded
 * member with that of a default PlayerData, so a member added to the record also needs a differing
 * value here. Several lists and dictionaries mix present and absent entries on purpose of
 * coverage.
 */
#include "data/records/populated_player_data.h"

#include <utility>

namespace game::testing {
namespace {

// The key and value types are spelled out at the calls because nested braces give the compiler
// nothing to deduce them from. Entries go in through Set one at a time, in the order they are
// written.
template <typename K, typename V>
OrderedMap<K, V> MapOf(std::initializer_list<std::pair<K, V>> entries) {
    OrderedMap<K, V> map;
    for (const auto& [key, value] : entries) map.Set(key, value);
    return map;
}

PetSaveData PopulatedPets() {
    PetSaveData pets;
    // The second pet is absent, so the list has to keep a missing record in its place instead of
    // dropping it.
    pets.Pets = std::vector<Nested<PetProgressData>>{PetProgressData{7, 3, true, 12, true}, std::nullopt};
    pets.EquippedPetIds = std::vector<int32_t>{7, 0, 9};
    // Too large for 32 bits, which end at about 4.29 billion, so a total cut to that width would
    // not compare equal.
    pets.TotalSummonXp = 1234567890123;
    pets.AdsUsed = 2;
    pets.AdsDate = "2024-05-01";
    // Empty, not absent: the two are stored differently and have to come back as they were.
    pets.AdsCooldownStart = "";
    pets.OfferClaims = std::vector<Nested<PetOfferClaimData>>{PetOfferClaimData{2, "2024-04-29", 1}};
    // An absent text sits between two present ones. The last is four characters but five bytes in
    // UTF-8, so a length counted in the wrong unit shows up.
    pets.CompletedOperations = std::vector<Text>{"op-1", std::nullopt, "op-ü"};
    pets.LegacyMigrated = true;
    return pets;
}

LuckySpinSaveData PopulatedLuckySpin() {
    LuckySpinSaveData spin;
    spin.HasInitialized = true;
    spin.TokenAmount = 15;
    spin.CurrentRotationIndex = 2;
    spin.CurrentSessionSequence = 41;
    // Joins the sequence 41, the wheel id and the start time. The same id is repeated in the
    // session below, so a change to one of these values has to be carried through to both.
    spin.CurrentSessionId = "41:wheel_a:1714521600";
    spin.SessionStartTimestamp = 1714521600;
    // 604800 seconds after the start, which is seven days. The settled session below has sequence
    // 40 and a start time seven days before this one's.
    spin.SessionEndTimestamp = 1715126400;
    spin.LastSettledSessionId = "40:wheel_b:1713916800";
    // wheel_b has a key but no record, which is not the same as the key being missing.
    spin.WheelPityDataById = MapOf<std::string, Nested<LuckySpinWheelPitySaveData>>(
        {{"wheel_a", LuckySpinWheelPitySaveData{"wheel_a", 6}}, {"wheel_b", std::nullopt}});
    LuckySpinSessionSaveData session;
    session.SessionId = "41:wheel_a:1714521600";
    session.WheelId = "wheel_a";
    session.TotalSuccessfulSpins = 33;
    session.ClaimedMilestoneIds = std::vector<Text>{"m10", "m20"};
    session.QuestProgressList =
        std::vector<Nested<LuckySpinQuestProgressSaveData>>{LuckySpinQuestProgressSaveData{"q1", 4, true}};
    session.LastResultSlotId = "slot_3";
    session.IapPurchaseCountByCategory = MapOf<int32_t, int32_t>({{202, 1}, {301, 2}});
    session.ExchangePurchaseCountByOfferId = MapOf<std::string, int32_t>({{"offer_x", 3}});
    session.SelectedQuestIds = std::vector<Text>{"q1", "q2"};
    session.QuestsInitialized = true;
    spin.CurrentSessionData = session;
    spin.DailyShopData = LuckySpinDailyShopSaveData{"20240501", 1, 1714550000, 2, 1714560000, 3};
    spin.PendingSessionRewards =
        std::vector<Nested<LuckySpinPendingRewardData>>{LuckySpinPendingRewardData{6, 11, 500, true}};
    spin.EquipmentTokenAmount = 8;
    spin.PetTokenAmount = 9;
    spin.AppliedSessionScheduleVersion = 3;
    spin.DailyQuestData = LuckySpinDailyQuestSaveData{
        "20240501", std::vector<Text>{"dq1"},
        std::vector<Nested<LuckySpinQuestProgressSaveData>>{LuckySpinQuestProgressSaveData{"dq1", 1, false}}};
    return spin;
}

FortuneSaveData PopulatedFortune() {
    FortuneStateSaveData state;
    state.PityCount = 4;
    state.TotalSuccessfulSpins = 17;
    state.ClaimedMilestoneIds = std::vector<Text>{"fm1"};
    state.ExchangePurchaseCountByOfferId = MapOf<std::string, int32_t>({{"ex1", 2}});
    state.IapPurchaseCountByCategory = MapOf<int32_t, int32_t>({{404, 1}});
    // fq2 has an entry holding 0, so a zero count must survive as an entry and not vanish from the
    // dictionary.
    state.QuestProgressById = MapOf<std::string, int32_t>({{"fq1", 5}, {"fq2", 0}});
    state.ClaimedQuestIds = std::vector<Text>{"fq1"};
    state.DailyShop = FortuneDailyShopSaveData{"20240501", 1, 2, 3};
    state.BannerOpened = true;

    FortuneSaveData fortune;
    fortune.HasInitialized = true;
    fortune.CurrentRotationIndex = 1;
    fortune.CurrentSequence = 12;
    fortune.SessionStartTimestamp = 1714521600;
    // 259200 seconds after the start, which is three days.
    fortune.SessionEndTimestamp = 1714780800;
    // Key 2 goes in before key 1, so the keys are not in ascending order, and key 1 has no state.
    fortune.StateByType = MapOf<int32_t, Nested<FortuneStateSaveData>>({{2, state}, {1, std::nullopt}});
    fortune.PendingQuestRewards = std::vector<Nested<FortunePendingRewardSaveData>>{
        FortunePendingRewardSaveData{2, "fq9", 3, 1003, 1, 4}};
    return fortune;
}

CarnivalSaveData PopulatedCarnival() {
    CarnivalSaveData carnival;
    carnival.HasStarted = true;
    carnival.StartDayTimestamp = 1714521600;
    carnival.Settled = true;
    carnival.SummaryShown = true;
    carnival.Tasks = std::vector<Nested<CarnivalTaskSave>>{CarnivalTaskSave{"t1", 5, true}, std::nullopt};
    carnival.ClaimedMilestones = std::vector<int32_t>{10, 30};
    carnival.Packs = std::vector<Nested<CarnivalPackSave>>{CarnivalPackSave{"p1", 2}};
    carnival.SummaryRewards = std::vector<Nested<CarnivalRewardSave>>{CarnivalRewardSave{1, 0, 250}};
    return carnival;
}

ChallengeProgressData PopulatedChallenge() {
    ChallengeProgressData challenge;
    // Matches the key under which PopulatedPlayerData files this record.
    challenge.ChallengeType = ChallengeType::Equipment;
    // The current difficulty is computed from this value, 4 giving 5, and is encoded as the last
    // member; it is not set here.
    challenge.HighestClearedDifficulty = 4;
    challenge.BonusClaimedDifficulties = std::vector<int32_t>{1, 2, 4};
    challenge.AttemptsRemaining = 2;
    // In milliseconds, while the card end time below is in seconds: this is 05:00 UTC on
    // 2024-05-01.
    challenge.LastDailyRecoveryUnixMs = 1714539600000;
    challenge.ExtraAttemptsUsedToday = 1;
    challenge.CardAttemptsGranted = 3;
    challenge.CardAttemptsCreditedEndTimeSeconds = 1717200000;
    return challenge;
}

PackAppearanceSaveData PopulatedPackAppearance() {
    // The name given to the constructor is repeated as the dictionary key below. The version
    // tolerance tests look up "StarterPack" and use its value directly, so this entry has to stay
    // present.
    PackAppearanceData starter("StarterPack");
    starter.DisplayCount = 3;
    starter.LastDisplayTime = "2024-05-01 10:00:00";
    starter.IsIgnoredLastTime = true;
    starter.CooldownStartTime = "2024-04-30 09:00:00";
    starter.LastSkipCount = 1;
    PackAppearanceSaveData save;
    save.Data =
        MapOf<std::string, Nested<PackAppearanceData>>({{"StarterPack", starter}, {"Gold300", std::nullopt}});
    return save;
}

}  // namespace

PlayerData PopulatedPlayerData() {
    PlayerData p;
    p.DeviceId = "device-1f2e";
    p.CreateTimeString = "2024-01-02 03:04:05";
    // Mixes one-, two- and four-byte characters: 18 bytes in UTF-8 but 12 units in UTF-16, where
    // the emoji takes a surrogate pair.
    p.NickName = "KW_Ünïcödé😀";
    p.LevelDisplay = 57;
    p.LevelProgress = 17;
    p.IsNative = true;
    p.RemoveImperativeAds = true;
    p.RateUsValue = 2;
    p.DayPlayCount = 40;
    p.LastLoginTimeString = "2024-05-01 08:00:00";
    p.IsLoseFirst = true;
    p.ClaimWinFree = 3;
    p.TimePlayInGame = 12345.5f;
    p.LastGetFreeGoldTimeString = "2024-05-01 07:00:00";
    p.CurrentHeart = 25;
    p.MaxHeart = 30;
    p.InfiniteHeartTimeString = "";
    p.TransactionDataList = std::vector<Nested<TransactionData>>{
        TransactionData{"com.game.gold300", "GPA.1234", "{receipt}"},
        TransactionData{"com.game.vip", "restore_com.game.vip", ""}, std::nullopt};
    // The second tutorial has a record whose list is absent, a different state from an empty list
    // or a missing record.
    p.TutorialDataList = MapOf<std::string, Nested<TutorialSaveData>>(
        {{"hero_layer_tutorial", TutorialSaveData{"hero_layer_tutorial", std::vector<int32_t>{1, 2, 4}}},
         {"pet_layer_tutorial", TutorialSaveData{"pet_layer_tutorial", std::nullopt}}});
    p.AvatarId = 3;
    p.AvatarOwnedList = std::vector<int32_t>{1, 3};
    p.NewAvatarOwnedList = std::vector<int32_t>{3};
    p.FrameId = 2;
    p.FrameOwnedList = std::vector<int32_t>{0, 2};
    p.NewFrameOwnedList = std::vector<int32_t>{2};
    p.PackAppearanceData = PopulatedPackAppearance();
    p.DailyGiftData = DailyGiftSaveData{1, 4, 3, "2024-05-01 06:00:00"};
    p.BoosterData = game::BoosterData{5};
    p.LastWeekBoughtWeekendSale = 2818;
    p.SubscriptionDataList = std::vector<Nested<SubscriptionSaveData>>{
        SubscriptionSaveData{"sub.weekly", "T-9", "GooglePlay", "payload", "jws.token", 1717200000000}};
    p.GoogleId = "g-123";
    p.GameCenterId = "gc-456";
    // The four link times differ by one millisecond each, so reading one member in place of
    // another makes the comparison fail.
    p.GoogleLinkedAtUnixMs = 1714000000000;
    p.GameCenterLinkedAtUnixMs = 1714000000001;
    p.GoogleUnlinkedAtUnixMs = 1714000000002;
    p.GameCenterUnlinkedAtUnixMs = 1714000000003;
    p.PlayerStats = game::PlayerStats{4.5f, 4.5f, 0.05f, 1.5f, 0.5f, 0.1f, 1.2f, 120, 2, 3, 0.25f};
    p.PlayerUpgradeStats = game::PlayerUpgradeStats{
        0.1f, 1, 2, 0.2f, 0.3f, std::vector<int32_t>{101}, std::vector<int32_t>{205}, std::nullopt};
    // The nested record has to exist before ChangeResource can be called through it.
    p.GameResources.emplace();
    p.GameResources->ChangeResource(ResourceTypes::Gold, 5000);
    p.GameResources->ChangeResource(ResourceTypes::Key, 2, static_cast<int32_t>(KeyType::Gold));
    // Goes past ChangeResource to put an absent entry in the list. Resources is dereferenced here,
    // so it must already hold a list.
    p.GameResources->Resources->push_back(std::nullopt);
    p.MainMenuUpgradeData = game::MainMenuUpgradeData{5, 12, 7, 16, true};
    p.SelectedHeroId = 2;
    p.EnergyClaimedWinCount = 6;
    p.EnergyRewardedAdDateString = "2024-05-01";
    p.EnergyRewardedAdCount = 2;
    p.SelectedEnergyMultiplierTier = 1;
    p.LastEnergyConsumeTimeString = "2024-05-01 09:30:00";
    p.GemFreeClaimDateString = "2024-05-01";
    p.GemRewardedAdDateString = "2024-04-30";
    p.GemRewardedAdCount = 1;
    p.HeroMasteryDataList =
        std::vector<Nested<HeroMasteryData>>{HeroMasteryData{4, 1}, HeroMasteryData{2, 6}};
    p.CompletedRunCount = 88;
    p.LastEndGameInterstitialRun = 85;
    p.HasShownFirstEndGameInterstitial = true;
    p.LastRemoveAdsPopupDateString = "2024-04-28";
    p.EnemyKillHighScore = 412;
    // The second id is an empty text, which must stay an element of the list.
    p.LegacyUnlockedProgressionMilestoneIds = std::vector<Text>{"legacy_a", ""};
    // The second layer is given as a bare number, so the value itself has to survive, whatever
    // name it may have.
    p.UnlockedProgressionLayers = std::vector<LayerType>{LayerType::ShopLayer, static_cast<LayerType>(77)};
    p.HasInitializedHeartFromProgression = true;
    p.UnlockedProgressionMilestoneIds = std::vector<int32_t>{1, 2, 3};
    p.EnergyRewardedAdCooldownStartTimeString = "2024-05-01 01:00:00";
    p.GemRewardedAdCooldownStartTimeString = "2024-05-01 02:00:00";
    p.EndGameRewardedAdDateUtcString = "2024-05-01";
    p.EndGameRewardedAdCount = 3;
    p.StageAttempt = 4;
    p.StagePurchaseStageOffer = std::vector<int32_t>{10, 20};
    p.HasShownStarterPackOffer = true;
    p.CardPassEndTimes =
        MapOf<CardType, int64_t>({{CardType::GemCard, 1717200000}, {CardType::EnergyCard, 1717286400}});
    // A day number, unlike the end times above, which are in seconds: 19844 times 86400 is
    // 1714521600, the start of 2024-05-01 in UTC.
    p.CardPassLastClaimDays = MapOf<CardType, int64_t>({{CardType::SpeedCard, 19844}});
    p.EquipmentOwnedList = std::vector<Nested<EquipmentItemSaveData>>{
        EquipmentItemSaveData{7, 1003, RarityType::Rare, true, 1700000000000},
        EquipmentItemSaveData{8, 2001, RarityType::Mythic, false, 1700000000500}};
    // The ring slot refers to 7, the first item above. The amulet slot holds 0, which matches
    // neither item.
    p.EquippedEquipmentSlotList = std::vector<Nested<EquippedEquipmentSlotSaveData>>{
        EquippedEquipmentSlotSaveData{EquipmentType::Ring, 7, 3},
        EquippedEquipmentSlotSaveData{EquipmentType::Amulet, 0, 2}};
    // One above 8, the highest owner number in the list above.
    p.NextEquipmentOwnerId = 9;
    p.ChestAdQuotaList = std::vector<Nested<ChestAdQuotaSaveData>>{
        ChestAdQuotaSaveData{KeyType::Gold, 2, "2024-05-01 05:00:00", "2024-05-01"}};
    p.ChallengeProgressList = MapOf<ChallengeType, Nested<ChallengeProgressData>>(
        {{ChallengeType::Equipment, PopulatedChallenge()}, {ChallengeType::Pet, std::nullopt}});
    p.PiggyBankEnergyCurrentPoint = 70;
    p.PiggyBankEnergyCurrentTierId = 2;
    p.PiggyBankEnergyHasShownUnlockPopup = true;
    p.StageAttemptStageNumber = 57;
    p.ChallengeStagePlayCounts = MapOf<std::string, int32_t>({{"Energy_3", 2}, {"Equipment_1", 5}});
    p.EquipmentOpenCount = 31;
    p.EquipmentMergeCount = 4;
    p.SilverChestOpenCount = 20;
    p.GoldChestOpenCount = 11;
    p.CurrentGrowthFundStage = 2;
    // Key 2 maps to an absent list, while the purchase dictionary below maps its key to a list
    // that is present but empty. Both forms must survive.
    p.GrowthFundClaimedFreeIds =
        MapOf<int32_t, List<int32_t>>({{1, std::vector<int32_t>{1, 2, 3}}, {2, std::nullopt}});
    p.GrowthFundClaimedPurchaseIds = MapOf<int32_t, List<int32_t>>({{1, std::vector<int32_t>{}}});
    p.CampaignWaveProgressStage = 57;
    p.CampaignWaveProgressCount = 6;
    p.GrowthFundShownStage = 50;
    p.PetData = PopulatedPets();
    p.DeluxeStarterPackClaimedDays = 3;
    // A midnight in seconds, not a day number like the card pass claim days. The purchase day
    // below is 259200 seconds, or three days, earlier.
    p.DeluxeStarterPackLastClaimDay = 1714521600;
    p.DeluxeStarterPackShownAfterGame = true;
    p.DeluxeStarterPackPurchaseDay = 1714262400;
    // Three low bits set, in step with the three claimed days above.
    p.DeluxeStarterPackClaimedMask = 0b111;
    // In milliseconds with a remainder of 123, which would be lost if the time were cut to whole
    // seconds.
    p.UpdatedAt = 1714550000123;
    p.LuckySpinData = PopulatedLuckySpin();
    p.TrackedSegmentId = "segment_b";
    p.FirstAppVersion = "1.0.3";
    p.TrackedAppVersion = "1.2.0";
    p.FortuneData = PopulatedFortune();
    p.CarnivalData = PopulatedCarnival();
    p.X2SpeedEndTimeSeconds = 1714560000;
    p.X2SpeedStarterGranted = true;
    // 5000 seconds before the end time above, so the frozen state still has time left.
    p.X2SpeedFrozenSinceSeconds = 1714555000;
    p.X2SpeedFundSource = "starter";
    p.X2SpeedStarterPending = true;
    return p;
}

}  // namespace game::testing
