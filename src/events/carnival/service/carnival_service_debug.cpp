/*
 * Lets the development tool shift the event's time and edit its progress without granting task
 * rewards. Time shifts go through debugOffsetSeconds_ and then Refresh(true), so the event reacts
 * to the new time. Edits to the record end in Commit instead. The offset lives in the service, not
 * in the record.
 */
#include <algorithm>
#include <string>

#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "events/carnival/service/carnival_service.h"

namespace game {
namespace {

// Every task of the day (every task for a day of 0 or less) in configuration order.
std::vector<const CarnivalTaskConfig*> CarnivalDebugTasks(const CarnivalConfigSO& config, int day) {
    std::vector<const CarnivalTaskConfig*> tasks;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config.Tasks) {
        if (task && (day <= 0 || task->Day == day)) tasks.push_back(task.get());
    }
    return tasks;
}

}  // namespace

// Adds to any earlier offset: 2 days add 172800 seconds. Values below 1 are refused, so this never
// turns time back.
bool CarnivalService::TryAdvanceDaysForDebug(int days) {
    if (days < 1 || !IsRunning()) return false;
    debugOffsetSeconds_ += static_cast<int64_t>(days) * SecondsPerDay;
    return Refresh(true);
}

bool CarnivalService::TryFinishEventForDebug() {
    if (!IsRunning()) return false;
    // Now already includes the offset, so only the time still left is added: with an hour to go,
    // 3600 seconds.
    debugOffsetSeconds_ += std::max<int64_t>(0, EndTimestamp() - Now());
    return Refresh(true);
}

// Covers tasks of days not open yet too. Claimed is left alone, so finished tasks still wait to be
// claimed.
bool CarnivalService::TryCompleteAllTasksForDebug() {
    if (!config_ || !IsRunning()) return false;
    for (const CarnivalTaskConfig* task : CarnivalDebugTasks(*config_, 0))
        GetTaskSave(task->TaskId)->Progress = task->Target;
    Commit();
    return true;
}

bool CarnivalService::TryCompleteDayTasksForDebug(int day) {
    if (!config_ || !IsRunning()) return false;
    for (const CarnivalTaskConfig* task : GetDayTasks(day))
        GetTaskSave(task->TaskId)->Progress = task->Target;
    Commit();
    return true;
}

bool CarnivalService::TryClaimCompletedTasksForDebug(int day) {
    if (!config_ || !IsRunning()) return false;
    for (const CarnivalTaskConfig* task : CarnivalDebugTasks(*config_, day)) {
        CarnivalTaskSave* entry = GetTaskSave(task->TaskId);
        if (!entry->Claimed && entry->Progress >= task->Target) entry->Claimed = true;
    }
    Commit();
    return true;
}

int CarnivalService::TryAddCupsForDebug(int cups) {
    if (cups < 1 || !config_ || !IsRunning()) return 0;
    std::vector<const CarnivalTaskConfig*> tasks;
    for (const CarnivalTaskConfig* task : CarnivalDebugTasks(*config_, 0)) {
        // Tasks without cup points would be claimed for no gain.
        if (task->CupPoints > 0) tasks.push_back(task);
    }
    // Stable, so tasks of one day keep their configuration order.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const auto* a, const auto* b) { return a->Day < b->Day; });
    int added = 0;
    for (const CarnivalTaskConfig* task : tasks) {
        // Tasks are claimed whole, so the total can overshoot: asking for 25 with tasks worth 10
        // each claims three and returns 30. It falls short when the tasks run out.
        if (added >= cups) break;
        CarnivalTaskSave* entry = GetTaskSave(task->TaskId);
        if (entry->Claimed) continue;
        entry->Progress = std::max(entry->Progress, task->Target);
        entry->Claimed = true;
        added += task->CupPoints;
    }
    Commit();
    return added;
}

// Pack counts, the start and the settled state stay as they are.
void CarnivalService::ResetProgressForDebug() {
    CarnivalSaveData* data = SaveData();
    if (data == nullptr) return;
    data->Tasks->clear();
    data->ClaimedMilestones->clear();
    Commit();
}

void CarnivalService::ResetClockForDebug() {
    debugOffsetSeconds_ = 0;
    Refresh(true);
    // Raised whatever Refresh returned, so listeners also learn of the changed clock.
    GameEventBus::OnCarnivalDataChanged.Invoke();
}

// Replaces the whole carnival record, pack counts and summary included. No Refresh follows, so a
// new start waits for the next one.
void CarnivalService::ResetForDebug() {
    if (!DataManager::PlayerData) return;
    debugOffsetSeconds_ = 0;
    DataManager::PlayerData->CarnivalData = CarnivalSaveData{};
    Commit();
}

// The offset is shown in whole days, rounded down: 90000 seconds read as 1.
std::string CarnivalService::DebugStatus() const {
    return "Ngày " + std::to_string(CurrentDay()) + " • Cup " + std::to_string(GetCups()) + "/" +
           std::to_string(MaxCups()) + " • " + (IsRunning() ? "Đang chạy" : "Đã kết thúc") + " • lệch giờ " +
           std::to_string(debugOffsetSeconds_ / SecondsPerDay) + " ngày";
}

}  // namespace game
