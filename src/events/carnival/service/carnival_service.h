#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/iap_category.h"
#include "core/reward_item.h"
#include "data/records/carnival_records.h"
#include "engine/delegate.h"
#include "engine/platform/device_clock.h"
#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_error.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/carnival_task_state.h"
#include "events/carnival/carnival_task_type.h"

namespace game {

// The carnival's rules: when the event starts for the player (after enough completed runs, from the UTC
// midnight of that day), which task day is current, how reports move tasks, cups, milestones, packs, and
// the settling of what is left when the event ends. All state is PlayerData.CarnivalData; the service keeps
// none of its own beyond its clock. Main thread only; saves are asked for, never awaited.
//
// Sources: carnival_service.cpp (clock, queries, refresh, reports, settling), carnival_service_claims.cpp
// (claims, packs, summary), carnival_service_debug.cpp (the development tool's operations).
class CarnivalService {
public:
    using TimePoint = engine::DeviceClock::TimePoint;
    // The device's UTC time; the debug offset is added on top.
    using Clock = std::function<TimePoint()>;

    static constexpr int64_t SecondsPerDay = 86400;

    // Without a clock: the installed device clock's UTC reading.
    explicit CarnivalService(std::shared_ptr<const CarnivalConfigSO> config, Clock clock = {});
    ~CarnivalService();
    CarnivalService(const CarnivalService&) = delete;
    CarnivalService& operator=(const CarnivalService&) = delete;

    const std::shared_ptr<const CarnivalConfigSO>& Config() const { return config_; }
    int64_t DebugOffsetSeconds() const { return debugOffsetSeconds_; }

    // --- Time and status (no side effect beyond the record repair and GetTaskSave's new entries) ---
    TimePoint ClockNow() const;
    TimePoint UtcNow() const { return ClockNow(); }
    // ClockNow in whole Unix seconds.
    int64_t Now() const;
    // The loaded record's carnival part, created (with its lists) when missing; null without a record.
    CarnivalSaveData* SaveData() const;
    bool IsUnlocked() const;
    bool IsRunning() const;
    int64_t EndTimestamp() const;
    int64_t RemainingSeconds() const;
    // 1 to TaskDays while started (never below 1, also with the clock set back); 0 before the start.
    int CurrentDay() const;
    // The same over DurationDays: the calendar day of the whole event.
    int EventDay() const;
    bool IsDayUnlocked(int day) const;
    int64_t SecondsUntilDayUnlock(int day) const;
    std::vector<const CarnivalTaskConfig*> GetDayTasks(int day) const;
    // The task's entry, appended {taskId, 0, false} when missing; null without a record.
    CarnivalTaskSave* GetTaskSave(std::string_view taskId) const;
    CarnivalTaskState GetTaskState(const CarnivalTaskConfig& task) const;
    int GetCups() const;
    int MaxCups() const;
    bool HasClaimableTask(int day) const;
    bool HasFreePack(int day) const;
    // The badge: running and a claimable task or free pack of an open day, or a claimable milestone.
    bool HasRedDot() const;
    bool IsMilestoneClaimed(const CarnivalMilestoneConfig& milestone) const;
    bool IsMilestoneClaimable(const CarnivalMilestoneConfig& milestone) const;
    int GetPackCount(std::string_view packId) const;
    // Asked before a store purchase: a pack that is not free, of an open day, below its limit.
    bool CanPurchasePack(const CarnivalPackConfig* pack) const;
    // What the floors below read through CarnivalRuntime.
    CarnivalStatus Status() const;

    // --- Lifecycle ---
    // Follows the one-second tick, then refreshes with a save.
    void Start();
    void Stop();
    // Starts, advances and ends the event; false without an enabled configuration or a loaded record.
    bool Refresh(bool save);

    // --- Progress: true when a task changed (no save; the caller schedules it) ---
    bool ReportProgress(CarnivalTaskType type, int amount);
    // Raises the tasks of that type and level to the value; never lowers them.
    bool ReportProgressAbsolute(CarnivalTaskType type, int value, int level);

    // --- Claims: on None, the granted list and the grant's follow-up action; both emptied otherwise. A
    // refused grant changes nothing: the claim is written in the grant's own save. ---
    CarnivalError ClaimTask(std::string_view taskId, RewardList& rewards,
                            engine::Action& rewardChangedAction);
    CarnivalError ClaimMilestone(int cupRequired, RewardList& rewards, engine::Action& rewardChangedAction);
    // A free pack.
    CarnivalError ClaimPack(std::string_view packId, RewardList& rewards,
                            engine::Action& rewardChangedAction);
    CarnivalError BuyPackWithGem(std::string_view packId, RewardList& rewards,
                                 engine::Action& rewardChangedAction);
    // Counts a pack the store sold (the store grants its rewards); false for no pack or no running event.
    bool RecordIapPurchase(IAPCategory category);

    // --- End-of-event summary: none unless settled with the summary not shown yet ---
    std::optional<RewardList> PeekSummary() const;
    void MarkSummaryClaimed();
    std::optional<RewardList> ConsumeSummary();

    // --- Development tool ---
    bool TryAdvanceDaysForDebug(int days);
    bool TryFinishEventForDebug();
    bool TryCompleteAllTasksForDebug();
    bool TryCompleteDayTasksForDebug(int day);
    // Claims without rewards every complete task of the day (all days for 0 or less).
    bool TryClaimCompletedTasksForDebug(int day);
    // Claims tasks without rewards, earliest day first, until at least `cups` were added; the cups added.
    int TryAddCupsForDebug(int cups);
    void ResetProgressForDebug();
    void ResetClockForDebug();
    void ResetForDebug();
    std::string DebugStatus() const;

    // Wires CarnivalRuntime::StatusSource to the runtime's service.
    static void LinkRuntimeStatus();

private:
    bool IsEnabled() const;
    int DayWithin(int days) const;
    void OnSecondTick();
    bool SyncLoginDays();
    // Collects and grants what is left and settles; false while a pet change holds the grant back (the next
    // refresh settles).
    bool Settle(CarnivalSaveData& data);
    // Grants the rewards; the claim mark runs with the grant and is saved in the grant's save. False when
    // the grant was refused (nothing changed).
    bool GrantWithClaim(const RewardList& rewards, const std::string& source,
                        const std::function<void()>& mark, engine::Action& rewardChangedAction);
    void Commit();
    void AddPackCount(std::string_view packId);
    void SendTaskEvent(const CarnivalTaskConfig& task, const char* action) const;
    void SendMilestoneEvent(const CarnivalMilestoneConfig& milestone, const char* action) const;
    void SendReachEvents(int cupsBefore) const;
    // The non-null milestones by ascending CupRequired.
    std::vector<const CarnivalMilestoneConfig*> SortedMilestones() const;
    const CarnivalMilestoneConfig* FindMilestone(int cupRequired) const;

    std::shared_ptr<const CarnivalConfigSO> config_;
    Clock clock_;
    bool ticking_ = false;
    int lastDay_ = -1;
    int64_t debugOffsetSeconds_ = 0;
};

}  // namespace game
