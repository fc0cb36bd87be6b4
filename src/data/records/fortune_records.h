/*
 * Holds the saved state of the fortune feature as a tree of plain-form records. FortuneSaveData is
 * the root: it keeps the rotation, sequence and session times, a dictionary of states under
 * integer keys, and a flat list of rewards still owed. Each state nests its own daily shop
 * counters. A visitor walks a record through Describe, which passes the members in declaration
 * order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/record_types.h"

namespace game {

// Token-shop counters of one UTC day ("yyyyMMdd").
struct FortuneDailyShopSaveData {
    // The counters below have meaning only together with this key, so a change of day has to
    // replace the key and the counts in one go.
    Text DayKey;
    int32_t FreeClaimCount = 0;
    int32_t RewardedAdClaimCount = 0;
    int32_t GemPurchaseCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DayKey", self.DayKey);
        v.Member("FreeClaimCount", self.FreeClaimCount);
        v.Member("RewardedAdClaimCount", self.RewardedAdClaimCount);
        v.Member("GemPurchaseCount", self.GemPurchaseCount);
    }
    bool operator==(const FortuneDailyShopSaveData&) const = default;
};

// State of one wheel type.
struct FortuneStateSaveData {
    int32_t PityCount = 0;
    int32_t TotalSuccessfulSpins = 0;
    // Starts as a present but empty list. A List can also be absent, as the test in
    // GameResources::FindResource shows, so a reader has to check for that before walking it.
    List<Text> ClaimedMilestoneIds = std::vector<Text>{};
    Dictionary<std::string, int32_t> ExchangePurchaseCountByOfferId = OrderedMap<std::string, int32_t>{};
    Dictionary<int32_t, int32_t> IapPurchaseCountByCategory = OrderedMap<int32_t, int32_t>{};
    Dictionary<std::string, int32_t> QuestProgressById = OrderedMap<std::string, int32_t>{};
    List<Text> ClaimedQuestIds = std::vector<Text>{};
    Nested<FortuneDailyShopSaveData> DailyShop = FortuneDailyShopSaveData{};
    bool BannerOpened = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("PityCount", self.PityCount);
        v.Member("TotalSuccessfulSpins", self.TotalSuccessfulSpins);
        v.Member("ClaimedMilestoneIds", self.ClaimedMilestoneIds);
        v.Member("ExchangePurchaseCountByOfferId", self.ExchangePurchaseCountByOfferId);
        v.Member("IapPurchaseCountByCategory", self.IapPurchaseCountByCategory);
        v.Member("QuestProgressById", self.QuestProgressById);
        v.Member("ClaimedQuestIds", self.ClaimedQuestIds);
        v.Member("DailyShop", self.DailyShop);
        v.Member("BannerOpened", self.BannerOpened);
    }
    // Dictionaries compare entry by entry in stored order, so two states whose offers were first
    // bought as a, b and as b, a differ even when the counts agree.
    bool operator==(const FortuneStateSaveData&) const = default;
};

// One reward item owed from an ended session.
struct FortunePendingRewardSaveData {
    // This id, the reward type and the rarity are plain integers rather than enums, so a reader
    // has to convert them itself.
    int32_t FortuneTypeId = 0;
    Text QuestId;
    int32_t RewardTypeId = 0;
    int32_t ItemId = 0;
    int32_t Quantity = 0;
    int32_t RarityTypeId = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("FortuneTypeId", self.FortuneTypeId);
        v.Member("QuestId", self.QuestId);
        v.Member("RewardTypeId", self.RewardTypeId);
        v.Member("ItemId", self.ItemId);
        v.Member("Quantity", self.Quantity);
        v.Member("RarityTypeId", self.RarityTypeId);
    }
    bool operator==(const FortunePendingRewardSaveData&) const = default;
};

struct FortuneSaveData {
    bool HasInitialized = false;
    int32_t CurrentRotationIndex = 0;
    int64_t CurrentSequence = 0;
    int64_t SessionStartTimestamp = 0;
    int64_t SessionEndTimestamp = 0;
    // The value type is Nested, so a key may exist while the state behind it is empty; finding the
    // key is not enough to read the state.
    Dictionary<int32_t, Nested<FortuneStateSaveData>> StateByType =
        OrderedMap<int32_t, Nested<FortuneStateSaveData>>{};
    // Rewards sit beside the states, not inside them, so each one carries its own FortuneTypeId
    // and remains when the state of that type is replaced.
    List<Nested<FortunePendingRewardSaveData>> PendingQuestRewards =
        std::vector<Nested<FortunePendingRewardSaveData>>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HasInitialized", self.HasInitialized);
        v.Member("CurrentRotationIndex", self.CurrentRotationIndex);
        v.Member("CurrentSequence", self.CurrentSequence);
        v.Member("SessionStartTimestamp", self.SessionStartTimestamp);
        v.Member("SessionEndTimestamp", self.SessionEndTimestamp);
        v.Member("StateByType", self.StateByType);
        v.Member("PendingQuestRewards", self.PendingQuestRewards);
    }
    bool operator==(const FortuneSaveData&) const = default;
};

}  // namespace game
