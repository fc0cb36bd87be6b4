#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/record_types.h"

namespace game {

struct LuckySpinWheelPitySaveData {
    Text WheelId;
    int32_t ConsecutiveMissCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.WheelId);
        v.Member(self.ConsecutiveMissCount);
    }
    bool operator==(const LuckySpinWheelPitySaveData&) const = default;
};

struct LuckySpinQuestProgressSaveData {
    Text QuestId;
    int32_t Progress = 0;
    bool IsClaimed = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.QuestId);
        v.Member(self.Progress);
        v.Member(self.IsClaimed);
    }
    bool operator==(const LuckySpinQuestProgressSaveData&) const = default;
};

struct LuckySpinSessionSaveData {
    Text SessionId;
    Text WheelId;
    int32_t TotalSuccessfulSpins = 0;
    List<Text> ClaimedMilestoneIds = std::vector<Text>{};
    List<Nested<LuckySpinQuestProgressSaveData>> QuestProgressList =
        std::vector<Nested<LuckySpinQuestProgressSaveData>>{};
    Text LastResultSlotId;
    Dictionary<int32_t, int32_t> IapPurchaseCountByCategory = OrderedMap<int32_t, int32_t>{};
    Dictionary<std::string, int32_t> ExchangePurchaseCountByOfferId = OrderedMap<std::string, int32_t>{};
    List<Text> SelectedQuestIds = std::vector<Text>{};
    bool QuestsInitialized = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.SessionId);
        v.Member(self.WheelId);
        v.Member(self.TotalSuccessfulSpins);
        v.Member(self.ClaimedMilestoneIds);
        v.Member(self.QuestProgressList);
        v.Member(self.LastResultSlotId);
        v.Member(self.IapPurchaseCountByCategory);
        v.Member(self.ExchangePurchaseCountByOfferId);
        v.Member(self.SelectedQuestIds);
        v.Member(self.QuestsInitialized);
    }
    bool operator==(const LuckySpinSessionSaveData&) const = default;
};

// Counters of the token sources for one UTC day ("yyyyMMdd").
struct LuckySpinDailyShopSaveData {
    Text DayKey;
    int32_t DailyFreeClaimCount = 0;
    int64_t LastDailyFreeClaimTimestamp = 0;
    int32_t RewardedAdClaimCount = 0;
    int64_t LastRewardedAdClaimTimestamp = 0;
    int32_t GemPurchaseCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.DayKey);
        v.Member(self.DailyFreeClaimCount);
        v.Member(self.LastDailyFreeClaimTimestamp);
        v.Member(self.RewardedAdClaimCount);
        v.Member(self.LastRewardedAdClaimTimestamp);
        v.Member(self.GemPurchaseCount);
    }
    bool operator==(const LuckySpinDailyShopSaveData&) const = default;
};

struct LuckySpinDailyQuestSaveData {
    Text DayKey;
    List<Text> ActiveQuestIds = std::vector<Text>{};
    List<Nested<LuckySpinQuestProgressSaveData>> QuestProgressList =
        std::vector<Nested<LuckySpinQuestProgressSaveData>>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.DayKey);
        v.Member(self.ActiveQuestIds);
        v.Member(self.QuestProgressList);
    }
    bool operator==(const LuckySpinDailyQuestSaveData&) const = default;
};

// A reward owed from a session's unclaimed milestone.
struct LuckySpinPendingRewardData {
    int32_t RewardTypeValue = 0;
    int32_t ItemId = 0;
    int32_t Quantity = 0;
    bool RequiresGrant = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.RewardTypeValue);
        v.Member(self.ItemId);
        v.Member(self.Quantity);
        v.Member(self.RequiresGrant);
    }
    bool operator==(const LuckySpinPendingRewardData&) const = default;
};

struct LuckySpinSaveData {
    bool HasInitialized = false;
    int32_t TokenAmount = 0;
    int32_t CurrentRotationIndex = 0;
    int64_t CurrentSessionSequence = 0;
    Text CurrentSessionId;
    int64_t SessionStartTimestamp = 0;
    int64_t SessionEndTimestamp = 0;
    Text LastSettledSessionId;
    Dictionary<std::string, Nested<LuckySpinWheelPitySaveData>> WheelPityDataById =
        OrderedMap<std::string, Nested<LuckySpinWheelPitySaveData>>{};
    Nested<LuckySpinSessionSaveData> CurrentSessionData = LuckySpinSessionSaveData{};
    Nested<LuckySpinDailyShopSaveData> DailyShopData = LuckySpinDailyShopSaveData{};
    List<Nested<LuckySpinPendingRewardData>> PendingSessionRewards =
        std::vector<Nested<LuckySpinPendingRewardData>>{};
    int32_t EquipmentTokenAmount = 0;
    int32_t PetTokenAmount = 0;
    int32_t AppliedSessionScheduleVersion = 0;
    Nested<LuckySpinDailyQuestSaveData> DailyQuestData = LuckySpinDailyQuestSaveData{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member(self.HasInitialized);
        v.Member(self.TokenAmount);
        v.Member(self.CurrentRotationIndex);
        v.Member(self.CurrentSessionSequence);
        v.Member(self.CurrentSessionId);
        v.Member(self.SessionStartTimestamp);
        v.Member(self.SessionEndTimestamp);
        v.Member(self.LastSettledSessionId);
        v.Member(self.WheelPityDataById);
        v.Member(self.CurrentSessionData);
        v.Member(self.DailyShopData);
        v.Member(self.PendingSessionRewards);
        v.Member(self.EquipmentTokenAmount);
        v.Member(self.PetTokenAmount);
        v.Member(self.AppliedSessionScheduleVersion);
        v.Member(self.DailyQuestData);
    }
    bool operator==(const LuckySpinSaveData&) const = default;
};

}  // namespace game
