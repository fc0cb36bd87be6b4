/*
 * Holds the saved state of a carnival: its flags and start, the tasks, packs and claimed
 * milestones, and the rewards for its summary. CarnivalSaveData owns the smaller records through
 * lists. Each record's Describe hands its members, by name and in a fixed order, to a visitor, so
 * a new field must be added there as well as to the struct.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/reward_item.h"
#include "core/reward_type.h"
#include "data/records/record_types.h"

namespace game {

struct CarnivalTaskSave {
    Text TaskId;
    int32_t Progress = 0;
    bool Claimed = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    static constexpr const char* kTypeName = "CarnivalTaskSave";
    // Self can be deduced as const or not, so one member list can serve a visitor that reads the
    // record and one that fills it.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TaskId", self.TaskId);
        v.Member("Progress", self.Progress);
        v.Member("Claimed", self.Claimed);
    }
    // Compares member by member, so a newly added field takes part without further code.
    bool operator==(const CarnivalTaskSave&) const = default;
};

struct CarnivalPackSave {
    Text PackId;
    int32_t PurchaseCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    static constexpr const char* kTypeName = "CarnivalPackSave";
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("PackId", self.PackId);
        v.Member("PurchaseCount", self.PurchaseCount);
    }
    bool operator==(const CarnivalPackSave&) const = default;
};

// A reward kept for the end-of-event summary: its type, item and quantity (the rarity is not kept).
struct CarnivalRewardSave {
    // Kept as a plain number: the constructor casts the reward type in and ToRewardItem casts it
    // back, with no check that the number names a known type.
    int32_t RewardTypeValue = 0;
    int32_t ItemId = 0;
    int32_t Quantity = 0;

    // Declaring the other constructors removes the implicit default one, so it is asked for here.
    CarnivalRewardSave() = default;
    CarnivalRewardSave(int32_t rewardTypeValue, int32_t itemId, int32_t quantity)
        : RewardTypeValue(rewardTypeValue), ItemId(itemId), Quantity(quantity) {}
    // Explicit, because the conversion loses the rarity and should not happen unnoticed.
    explicit CarnivalRewardSave(const RewardItem& reward)
        : RewardTypeValue(static_cast<int32_t>(reward.RewardType)),
          ItemId(reward.ItemId),
          Quantity(reward.Quantity) {}

    // A new reward of the kept values, of the default rarity.
    RewardItem ToRewardItem() const {
        // Takes the rarity from a fresh RewardItem, so it follows that type's default if it
        // changes.
        return RewardItem{static_cast<RewardType>(RewardTypeValue), ItemId, Quantity,
                          RewardItem{}.RarityType};
    }

    static constexpr RecordForm kForm = RecordForm::Plain;
    static constexpr const char* kTypeName = "CarnivalRewardSave";
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RewardTypeValue", self.RewardTypeValue);
        v.Member("ItemId", self.ItemId);
        v.Member("Quantity", self.Quantity);
    }
    bool operator==(const CarnivalRewardSave&) const = default;
};

struct CarnivalSaveData {
    bool HasStarted = false;
    int64_t StartDayTimestamp = 0;
    bool Settled = false;
    bool SummaryShown = false;
    // Lists can be absent, so these start present but empty and a new record can be appended to at
    // once. A Nested entry can be absent too, so test it before use.
    List<Nested<CarnivalTaskSave>> Tasks = std::vector<Nested<CarnivalTaskSave>>{};
    List<int32_t> ClaimedMilestones = std::vector<int32_t>{};
    List<Nested<CarnivalPackSave>> Packs = std::vector<Nested<CarnivalPackSave>>{};
    List<Nested<CarnivalRewardSave>> SummaryRewards = std::vector<Nested<CarnivalRewardSave>>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
    static constexpr const char* kTypeName = "CarnivalSaveData";
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HasStarted", self.HasStarted);
        v.Member("StartDayTimestamp", self.StartDayTimestamp);
        v.Member("Settled", self.Settled);
        v.Member("SummaryShown", self.SummaryShown);
        v.Member("Tasks", self.Tasks);
        v.Member("ClaimedMilestones", self.ClaimedMilestones);
        v.Member("Packs", self.Packs);
        v.Member("SummaryRewards", self.SummaryRewards);
    }
    bool operator==(const CarnivalSaveData&) const = default;
};

}  // namespace game
