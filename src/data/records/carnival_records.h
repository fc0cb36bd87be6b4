#pragma once

#include <cstdint>
#include <vector>

#include "data/records/record_types.h"

namespace game {

struct CarnivalTaskSave {
    Text TaskId;
    int32_t Progress = 0;
    bool Claimed = false;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TaskId", self.TaskId);
        v.Member("Progress", self.Progress);
        v.Member("Claimed", self.Claimed);
    }
    bool operator==(const CarnivalTaskSave&) const = default;
};

struct CarnivalPackSave {
    Text PackId;
    int32_t PurchaseCount = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("PackId", self.PackId);
        v.Member("PurchaseCount", self.PurchaseCount);
    }
    bool operator==(const CarnivalPackSave&) const = default;
};

struct CarnivalRewardSave {
    int32_t RewardTypeValue = 0;
    int32_t ItemId = 0;
    int32_t Quantity = 0;

    static constexpr RecordForm kForm = RecordForm::Plain;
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
    List<Nested<CarnivalTaskSave>> Tasks = std::vector<Nested<CarnivalTaskSave>>{};
    List<int32_t> ClaimedMilestones = std::vector<int32_t>{};
    List<Nested<CarnivalPackSave>> Packs = std::vector<Nested<CarnivalPackSave>>{};
    List<Nested<CarnivalRewardSave>> SummaryRewards = std::vector<Nested<CarnivalRewardSave>>{};

    static constexpr RecordForm kForm = RecordForm::Plain;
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
