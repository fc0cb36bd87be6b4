#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/carnival_go_target.h"
#include "core/iap_category.h"
#include "core/reward_item.h"
#include "events/carnival/carnival_task_type.h"

namespace game {

// One task of one carnival day. Its TaskId links it to its save entry.
struct CarnivalTaskConfig {
    std::string TaskId;
    // The task day (1-based) on which the task is shown and can be claimed.
    int Day = 1;
    CarnivalTaskType Type = CarnivalTaskType::LoginDays;
    // Progress needed; progress never goes above it.
    int Target = 1;
    // Only absolute reports of this level count (the slot level of SlotsAtLevel).
    int Level = 0;
    // Localisation term of the task text; empty: the type's default term.
    std::string Description;
    int CupPoints = 3;
    RewardList Rewards;
    CarnivalGoTarget GoTarget = CarnivalGoTarget::MainMenu;
    // Localisation term of the message shown while the destination is locked.
    std::string LockedToast;

    // Description, or the type's default term when it is empty.
    std::string_view DescriptionTerm() const;
    // The fixed term of the type ("ls_quest_kill_enemies", ...); empty outside the enumeration.
    static std::string_view DefaultDescriptionTerm(CarnivalTaskType type);

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TaskId", self.TaskId);
        v.Member("Day", self.Day);
        v.Member("Type", self.Type);
        v.Member("Target", self.Target);
        v.Member("Level", self.Level);
        v.Member("Description", self.Description);
        v.Member("CupPoints", self.CupPoints);
        v.Member("Rewards", self.Rewards);
        v.Member("GoTarget", self.GoTarget);
        v.Member("LockedToast", self.LockedToast);
    }
};

// A cup milestone. CupRequired is its identity in the save record: no two milestones share it.
struct CarnivalMilestoneConfig {
    int CupRequired = 0;
    RewardList Rewards;
    // The milestone whose reward is the featured hero.
    bool IsHeroMilestone = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("CupRequired", self.CupRequired);
        v.Member("Rewards", self.Rewards);
        v.Member("IsHeroMilestone", self.IsHeroMilestone);
    }
};

// A pack of one day: free, for gems or a store product. A pack with both a gem cost and a category is a
// gem pack wherever the kinds are tested gems first.
struct CarnivalPackConfig {
    std::string PackId;
    // Localisation term of the title; empty: the default title.
    std::string Title;
    int Day = 1;
    IAPCategory IapCategory = IAPCategory::None;
    int GemCost = 0;
    // Reference price kept with the configuration; nothing reads it.
    int OriginalGemCost = 0;
    // How many times the pack can be taken.
    int Limit = 1;
    RewardList Rewards;

    bool IsFree() const { return IapCategory == IAPCategory::None && GemCost < 1; }
    bool IsGemPack() const { return GemCost > 0; }
    bool IsIapPack() const { return IapCategory != IAPCategory::None; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("PackId", self.PackId);
        v.Member("Title", self.Title);
        v.Member("Day", self.Day);
        v.Member("IapCategory", self.IapCategory);
        v.Member("GemCost", self.GemCost);
        v.Member("OriginalGemCost", self.OriginalGemCost);
        v.Member("Limit", self.Limit);
        v.Member("Rewards", self.Rewards);
    }
};

// One carnival: its days, tasks, cup milestones and packs ("CarnivalConfigSO.json"). Read-only at run time;
// absent entries of the lists are skipped by every reader.
class CarnivalConfigSO {
public:
    // False switches the whole event off.
    bool Enabled = true;
    // Task days; the current day never goes past it.
    int TaskDays = 7;
    // Event length in days from the start day.
    int DurationDays = 14;
    // Completed runs the player needs before the event starts.
    int UnlockCompletedRuns = 5;
    std::vector<std::shared_ptr<CarnivalTaskConfig>> Tasks;
    std::vector<std::shared_ptr<CarnivalMilestoneConfig>> Milestones;
    std::vector<std::shared_ptr<CarnivalPackConfig>> Packs;

    // The first task of that id; null when there is none.
    const CarnivalTaskConfig* GetTask(std::string_view taskId) const;
    const CarnivalPackConfig* GetPack(std::string_view packId) const;
    // Null for None; otherwise the first pack of that store category.
    const CarnivalPackConfig* GetPackByIap(IAPCategory category) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("TaskDays", self.TaskDays);
        v.Member("DurationDays", self.DurationDays);
        v.Member("UnlockCompletedRuns", self.UnlockCompletedRuns);
        v.Member("Tasks", self.Tasks);
        v.Member("Milestones", self.Milestones);
        v.Member("Packs", self.Packs);
    }
};

}  // namespace game
