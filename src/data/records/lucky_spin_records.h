/*
 * Holds the saved state of the lucky spin feature as plain-form records under one root,
 * LuckySpinSaveData. What belongs to a single session sits in LuckySpinSessionSaveData, while
 * token balances, wheel pity, daily shop counters, daily quests and owed rewards sit in the root
 * or in records next to the session. Replacing the session record therefore resets spins,
 * milestones and session purchases together and leaves the rest alone. Rewards move between this
 * saved form and RewardItem through the two conversions in LuckySpinPendingRewardData.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/reward_item.h"
#include "data/records/record_types.h"

namespace game {

// Miss count of one wheel. The root files these records under a string key and the record names
// its wheel as well; nothing here ties the two, so an insert has to fill both alike.
struct LuckySpinWheelPitySaveData {
    Text WheelId;
    int32_t ConsecutiveMissCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    // Works for const and mutable records alike: Self is deduced, so the visitor gets read-only or
    // writable members to match.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("WheelId", self.WheelId);
        v.Member("ConsecutiveMissCount", self.ConsecutiveMissCount);
    }
    bool operator==(const LuckySpinWheelPitySaveData&) const = default;
};

// Progress on one quest, used by both the session's quest list and the daily one. The claim has a
// flag of its own, so Progress alone does not tell whether the reward was taken.
struct LuckySpinQuestProgressSaveData {
    Text QuestId;
    int32_t Progress = 0;
    bool IsClaimed = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("QuestId", self.QuestId);
        v.Member("Progress", self.Progress);
        v.Member("IsClaimed", self.IsClaimed);
    }
    bool operator==(const LuckySpinQuestProgressSaveData&) const = default;
};

// State of one session on one wheel; a default object is a fresh session with no spins, claims or
// purchases.
struct LuckySpinSessionSaveData {
    Text SessionId;
    Text WheelId;
    int32_t TotalSuccessfulSpins = 0;
    List<Text> ClaimedMilestoneIds = std::vector<Text>{};
    // This is a list, not a dictionary, so finding a quest means scanning for its QuestId, and the
    // type itself does not stop the same id from appearing twice.
    List<Nested<LuckySpinQuestProgressSaveData>> QuestProgressList =
        std::vector<Nested<LuckySpinQuestProgressSaveData>>{};
    Text LastResultSlotId;
    // Purchases are keyed by an integer category, while the exchange counts below are keyed by the
    // offer's text id, so the two cannot share a lookup.
    Dictionary<int32_t, int32_t> IapPurchaseCountByCategory = OrderedMap<int32_t, int32_t>{};
    Dictionary<std::string, int32_t> ExchangePurchaseCountByOfferId = OrderedMap<std::string, int32_t>{};
    List<Text> SelectedQuestIds = std::vector<Text>{};
    // Tells a session whose quests were not set up yet from one where the selection came out
    // empty, which an empty SelectedQuestIds cannot do on its own.
    bool QuestsInitialized = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("SessionId", self.SessionId);
        v.Member("WheelId", self.WheelId);
        v.Member("TotalSuccessfulSpins", self.TotalSuccessfulSpins);
        v.Member("ClaimedMilestoneIds", self.ClaimedMilestoneIds);
        v.Member("QuestProgressList", self.QuestProgressList);
        v.Member("LastResultSlotId", self.LastResultSlotId);
        v.Member("IapPurchaseCountByCategory", self.IapPurchaseCountByCategory);
        v.Member("ExchangePurchaseCountByOfferId", self.ExchangePurchaseCountByOfferId);
        v.Member("SelectedQuestIds", self.SelectedQuestIds);
        v.Member("QuestsInitialized", self.QuestsInitialized);
    }
    bool operator==(const LuckySpinSessionSaveData&) const = default;
};

// Counters of the token sources for one UTC day ("yyyyMMdd").
struct LuckySpinDailyShopSaveData {
    // The counts and claim times below go with this day; when the day changes, the key must not be
    // moved on without them, or old claims would count against the new day.
    Text DayKey;
    int32_t DailyFreeClaimCount = 0;
    int64_t LastDailyFreeClaimTimestamp = 0;
    int32_t RewardedAdClaimCount = 0;
    int64_t LastRewardedAdClaimTimestamp = 0;
    int32_t GemPurchaseCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DayKey", self.DayKey);
        v.Member("DailyFreeClaimCount", self.DailyFreeClaimCount);
        v.Member("LastDailyFreeClaimTimestamp", self.LastDailyFreeClaimTimestamp);
        v.Member("RewardedAdClaimCount", self.RewardedAdClaimCount);
        v.Member("LastRewardedAdClaimTimestamp", self.LastRewardedAdClaimTimestamp);
        v.Member("GemPurchaseCount", self.GemPurchaseCount);
    }
    bool operator==(const LuckySpinDailyShopSaveData&) const = default;
};

// Daily quests carry a day key of their own, separate from the one in the daily shop record, so
// updating one record does not roll the other over to a new day.
struct LuckySpinDailyQuestSaveData {
    Text DayKey;
    List<Text> ActiveQuestIds = std::vector<Text>{};
    // The progress entries are separate from ActiveQuestIds and are matched to it by QuestId, so
    // an active quest may have no progress entry yet.
    List<Nested<LuckySpinQuestProgressSaveData>> QuestProgressList =
        std::vector<Nested<LuckySpinQuestProgressSaveData>>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("DayKey", self.DayKey);
        v.Member("ActiveQuestIds", self.ActiveQuestIds);
        v.Member("QuestProgressList", self.QuestProgressList);
    }
    bool operator==(const LuckySpinDailyQuestSaveData&) const = default;
};

// A reward owed from a session's unclaimed milestone.
struct LuckySpinPendingRewardData {
    // The reward kind as a plain number; the conversions below cast it from and to RewardType and
    // carry the number over unchanged.
    int32_t RewardTypeValue = 0;
    int32_t ItemId = 0;
    int32_t Quantity = 0;
    bool RequiresGrant = false;

    // Kind, item id and quantity of the reward, not to be granted again.
    static LuckySpinPendingRewardData FromRewardItem(const RewardItem& reward) {
        // The braces fill the fields in declaration order. Swapping two of the integer fields
        // above would still compile here and silently mix up kind, item and quantity.
        return {static_cast<int32_t>(reward.RewardType), reward.ItemId, reward.Quantity, false};
    }
    // A pending reward keeps no rarity: the item comes back Common.
    RewardItem ToRewardItem() const {
        // Item 12 with quantity 3 comes back as item 12 with quantity 3, but RequiresGrant has no
        // place in a RewardItem, so a caller that needs it has to read it from this record.
        return RewardItem{static_cast<RewardType>(RewardTypeValue), ItemId, Quantity, RarityType::Common};
    }

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RewardTypeValue", self.RewardTypeValue);
        v.Member("ItemId", self.ItemId);
        v.Member("Quantity", self.Quantity);
        v.Member("RequiresGrant", self.RequiresGrant);
    }
    bool operator==(const LuckySpinPendingRewardData&) const = default;
};

// Root record of the feature. HasInitialized is false in a default object, which lets a caller
// tell it from one that has been set up.
struct LuckySpinSaveData {
    bool HasInitialized = false;
    int32_t TokenAmount = 0;
    int32_t CurrentRotationIndex = 0;
    int64_t CurrentSessionSequence = 0;
    // CurrentSessionData holds a SessionId too. They are separate fields, so starting a session
    // has to write both.
    Text CurrentSessionId;
    int64_t SessionStartTimestamp = 0;
    int64_t SessionEndTimestamp = 0;
    Text LastSettledSessionId;
    // A wheel id can be present with an empty record behind it, since the value is Nested; test
    // both before reading the miss count.
    Dictionary<std::string, Nested<LuckySpinWheelPitySaveData>> WheelPityDataById =
        OrderedMap<std::string, Nested<LuckySpinWheelPitySaveData>>{};
    Nested<LuckySpinSessionSaveData> CurrentSessionData = LuckySpinSessionSaveData{};
    Nested<LuckySpinDailyShopSaveData> DailyShopData = LuckySpinDailyShopSaveData{};
    // Kept outside CurrentSessionData, so rewards still owed remain when the session record is
    // replaced.
    List<Nested<LuckySpinPendingRewardData>> PendingSessionRewards =
        std::vector<Nested<LuckySpinPendingRewardData>>{};
    // This balance and the next are separate from TokenAmount above. They stand after the earlier
    // members, which leaves the order of those members in Describe untouched.
    int32_t EquipmentTokenAmount = 0;
    int32_t PetTokenAmount = 0;
    int32_t AppliedSessionScheduleVersion = 0;
    Nested<LuckySpinDailyQuestSaveData> DailyQuestData = LuckySpinDailyQuestSaveData{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        // The visitor meets the members in this order, so a new one goes at the end, where it
        // shifts none of the earlier ones.
        v.Member("HasInitialized", self.HasInitialized);
        v.Member("TokenAmount", self.TokenAmount);
        v.Member("CurrentRotationIndex", self.CurrentRotationIndex);
        v.Member("CurrentSessionSequence", self.CurrentSessionSequence);
        v.Member("CurrentSessionId", self.CurrentSessionId);
        v.Member("SessionStartTimestamp", self.SessionStartTimestamp);
        v.Member("SessionEndTimestamp", self.SessionEndTimestamp);
        v.Member("LastSettledSessionId", self.LastSettledSessionId);
        v.Member("WheelPityDataById", self.WheelPityDataById);
        v.Member("CurrentSessionData", self.CurrentSessionData);
        v.Member("DailyShopData", self.DailyShopData);
        v.Member("PendingSessionRewards", self.PendingSessionRewards);
        v.Member("EquipmentTokenAmount", self.EquipmentTokenAmount);
        v.Member("PetTokenAmount", self.PetTokenAmount);
        v.Member("AppliedSessionScheduleVersion", self.AppliedSessionScheduleVersion);
        v.Member("DailyQuestData", self.DailyQuestData);
    }
    // Covers the nested records as well, and wheel pity entries in another order make two
    // otherwise equal states differ.
    bool operator==(const LuckySpinSaveData&) const = default;
};

}  // namespace game
