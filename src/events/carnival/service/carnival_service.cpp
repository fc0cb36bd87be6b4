/*
 * Runs the carnival's calendar, task progress and final settlement on the record kept in the
 * player data. Refresh moves the event through its stages: it starts it once enough runs are
 * completed, brings the login-day tasks up to date and settles it when its duration is over. Start
 * hooks the service to the second tick, which calls Refresh when the day changes or the end is
 * reached. Reports raise progress only while the event runs. Day, task state and cups are worked
 * out from the record on each call.
 */
#include "events/carnival/service/carnival_service.h"

#include <algorithm>
#include <utility>

#include "core/debug.h"
#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "events/carnival/service/carnival_rewards.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

constexpr const char* kCarnivalType = UserBehaviorTracker::LiveopsTypeCarnival7Day;

// Gives an absent list an empty value and keeps a present one, so users of SaveData can
// dereference the lists without a test.
template <typename T>
void EnsureCarnivalList(List<T>& list) {
    if (!list) list.emplace();
}

}  // namespace

CarnivalService::CarnivalService(std::shared_ptr<const CarnivalConfigSO> config, Clock clock)
    : config_(std::move(config)), clock_(std::move(clock)) {}

CarnivalService::~CarnivalService() {
    // The tick handler is bound to this object and must be gone before the object is.
    Stop();
}

// Both the day and the end are judged by this clock, so the debug offset moves them together.
CarnivalService::TimePoint CarnivalService::ClockNow() const {
    const TimePoint device = clock_ ? clock_() : engine::DeviceClock::Current()->UtcNow();
    return device + std::chrono::seconds(debugOffsetSeconds_);
}

int64_t CarnivalService::Now() const {
    return std::chrono::floor<std::chrono::seconds>(ClockNow()).time_since_epoch().count();
}

// Although const, this creates a missing record and its missing lists in the player data. Null
// means only that no player data is loaded.
CarnivalSaveData* CarnivalService::SaveData() const {
    if (!DataManager::PlayerData) return nullptr;
    Nested<CarnivalSaveData>& record = DataManager::PlayerData->CarnivalData;
    if (!record) record.emplace();
    EnsureCarnivalList(record->Tasks);
    EnsureCarnivalList(record->ClaimedMilestones);
    EnsureCarnivalList(record->Packs);
    EnsureCarnivalList(record->SummaryRewards);
    return &*record;
}

bool CarnivalService::IsEnabled() const {
    return config_ && config_->Enabled;
}

bool CarnivalService::IsUnlocked() const {
    return config_ && DataManager::PlayerData &&
           DataManager::PlayerData->CompletedRunCount >= config_->UnlockCompletedRuns;
}

bool CarnivalService::IsRunning() const {
    const CarnivalSaveData* data = SaveData();
    return data != nullptr && data->HasStarted && !data->Settled;
}

// The end is exclusive: at this very second Refresh already tries to settle. Without a record the
// start counts as 0, so callers check that the event has started first.
int64_t CarnivalService::EndTimestamp() const {
    const CarnivalSaveData* data = SaveData();
    const int64_t start = data != nullptr ? data->StartDayTimestamp : 0;
    return start + static_cast<int64_t>(config_ ? config_->DurationDays : 0) * SecondsPerDay;
}

int64_t CarnivalService::RemainingSeconds() const {
    if (!IsRunning()) return 0;
    // Stays at 0 between the end and the refresh that settles the event, when the difference would
    // be negative.
    return std::max<int64_t>(0, EndTimestamp() - Now());
}

// Gives 0 before the start and otherwise a day from 1 up to the limit: 2 days and 5 hours after
// the start is day 3, and with a limit of 7 the tenth day still reads 7.
int CarnivalService::DayWithin(int days) const {
    const CarnivalSaveData* data = SaveData();
    if (data == nullptr || !data->HasStarted) return 0;
    // Truncated toward zero and floored at 0: a clock set back before the start still reads day 1.
    const int64_t elapsedDays = std::max<int64_t>(0, (Now() - data->StartDayTimestamp) / SecondsPerDay);
    return static_cast<int>(std::min<int64_t>(days, elapsedDays + 1));
}

// Stops at the last day that has tasks, while EventDay counts on to the end. With 5 task days in a
// duration of 7, the sixth day gives 5 here and 6 there.
int CarnivalService::CurrentDay() const {
    return DayWithin(config_ ? config_->TaskDays : 0);
}

int CarnivalService::EventDay() const {
    return DayWithin(config_ ? config_->DurationDays : 0);
}

// Days read as locked again once the event is settled, and a day beyond the configured task days
// never unlocks because CurrentDay stops before it.
bool CarnivalService::IsDayUnlocked(int day) const {
    return day > 0 && IsRunning() && CurrentDay() >= day;
}

// Day 1 opens at the start itself and day 3 two full days later. The answer is 0 both for an open
// day and for an event that hasn't started, so use IsDayUnlocked to tell whether a day is open.
int64_t CarnivalService::SecondsUntilDayUnlock(int day) const {
    const CarnivalSaveData* data = SaveData();
    if (data == nullptr || !data->HasStarted) return 0;
    return std::max<int64_t>(0,
                             data->StartDayTimestamp + static_cast<int64_t>(day - 1) * SecondsPerDay - Now());
}

// The pointers belong to the configuration and are good only as long as it lives.
std::vector<const CarnivalTaskConfig*> CarnivalService::GetDayTasks(int day) const {
    std::vector<const CarnivalTaskConfig*> tasks;
    if (!config_) return tasks;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (task && task->Day == day) tasks.push_back(task.get());
    }
    return tasks;
}

// Finds the task's entry or appends one with no progress, so even a query can add to the record.
// Use the pointer before looking up another task, since an append may move the entries.
CarnivalTaskSave* CarnivalService::GetTaskSave(std::string_view taskId) const {
    CarnivalSaveData* data = SaveData();
    if (data == nullptr) return nullptr;
    for (Nested<CarnivalTaskSave>& entry : *data->Tasks) {
        if (entry && entry->TaskId == taskId) return &*entry;
    }
    data->Tasks->push_back(CarnivalTaskSave{std::string(taskId), 0, false});
    return &*data->Tasks->back();
}

// Claimed is tested first, so raising a target later doesn't reopen a claimed task. The day lock
// plays no part here: a task of a later day can read as claimable, which is why HasClaimableTask
// tests the day as well.
CarnivalTaskState CarnivalService::GetTaskState(const CarnivalTaskConfig& task) const {
    const CarnivalTaskSave* entry = GetTaskSave(task.TaskId);
    if (entry == nullptr) return CarnivalTaskState::InProgress;
    if (entry->Claimed) return CarnivalTaskState::Claimed;
    return entry->Progress >= task.Target ? CarnivalTaskState::Claimable : CarnivalTaskState::InProgress;
}

// Cups are summed from the claimed tasks on each call, so a task removed from the configuration or
// given other points changes the total.
int CarnivalService::GetCups() const {
    if (!config_ || SaveData() == nullptr) return 0;
    int cups = 0;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (task && GetTaskSave(task->TaskId)->Claimed) cups += task->CupPoints;
    }
    return cups;
}

int CarnivalService::MaxCups() const {
    if (!config_) return 0;
    int cups = 0;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (task) cups += task->CupPoints;
    }
    return cups;
}

bool CarnivalService::HasClaimableTask(int day) const {
    if (!IsDayUnlocked(day)) return false;
    const std::vector<const CarnivalTaskConfig*> tasks = GetDayTasks(day);
    return std::any_of(tasks.begin(), tasks.end(), [this](const CarnivalTaskConfig* task) {
        return GetTaskState(*task) == CarnivalTaskState::Claimable;
    });
}

bool CarnivalService::HasFreePack(int day) const {
    if (!config_ || !IsDayUnlocked(day)) return false;
    return std::any_of(config_->Packs.begin(), config_->Packs.end(), [this, day](const auto& pack) {
        return pack && pack->Day == day && pack->IsFree() && GetPackCount(pack->PackId) < pack->Limit;
    });
}

bool CarnivalService::HasRedDot() const {
    if (!config_ || !IsRunning()) return false;
    // Only days opened so far are searched; the milestones after the loop depend on cups alone.
    for (int day = 1; day <= CurrentDay(); ++day) {
        if (HasClaimableTask(day) || HasFreePack(day)) return true;
    }
    return std::any_of(config_->Milestones.begin(), config_->Milestones.end(), [this](const auto& milestone) {
        return milestone && IsMilestoneClaimable(*milestone);
    });
}

// The save knows a milestone by its cup requirement. Changing that number in the configuration
// makes a claimed milestone read as unclaimed.
bool CarnivalService::IsMilestoneClaimed(const CarnivalMilestoneConfig& milestone) const {
    const CarnivalSaveData* data = SaveData();
    if (data == nullptr) return false;
    const std::vector<int32_t>& claimed = *data->ClaimedMilestones;
    return std::find(claimed.begin(), claimed.end(), milestone.CupRequired) != claimed.end();
}

bool CarnivalService::IsMilestoneClaimable(const CarnivalMilestoneConfig& milestone) const {
    return !IsMilestoneClaimed(milestone) && GetCups() >= milestone.CupRequired;
}

// Adds no entry for an unknown pack, unlike GetTaskSave; it simply reads as 0 purchases.
int CarnivalService::GetPackCount(std::string_view packId) const {
    const CarnivalSaveData* data = SaveData();
    if (data == nullptr) return 0;
    for (const Nested<CarnivalPackSave>& entry : *data->Packs) {
        if (entry && entry->PackId == packId) return entry->PurchaseCount;
    }
    return 0;
}

// Covers paid packs only; free ones answer false here and are found by HasFreePack.
bool CarnivalService::CanPurchasePack(const CarnivalPackConfig* pack) const {
    return pack != nullptr && !pack->IsFree() && IsDayUnlocked(pack->Day) &&
           GetPackCount(pack->PackId) < pack->Limit;
}

CarnivalStatus CarnivalService::Status() const {
    const CarnivalSaveData* data = SaveData();
    if (data == nullptr) return {};
    // The order is Running, Ongoing, SummaryPending. Before the start this gives false, true,
    // false; after a settlement whose summary is still to be shown, false, false, true.
    return {data->HasStarted && !data->Settled, !data->Settled, data->Settled && !data->SummaryShown};
}

void CarnivalService::LinkRuntimeStatus() {
    // Reads the current service on each call instead of capturing one, so the link stays valid
    // when the service is replaced or cleared.
    CarnivalRuntime::StatusSource = [] {
        const std::shared_ptr<CarnivalService>& service = CarnivalRuntime::Service;
        return service ? service->Status() : CarnivalStatus{};
    };
}

void CarnivalService::Start() {
    // Guards the tick handler against being added twice; the refresh below runs on each call.
    if (!ticking_) {
        ticking_ = true;
        TimeService::OnSecondTick.Add(engine::Action::Bind<&CarnivalService::OnSecondTick>(this));
    }
    Refresh(true);
}

void CarnivalService::Stop() {
    if (!ticking_) return;
    TimeService::OnSecondTick.Remove(engine::Action::Bind<&CarnivalService::OnSecondTick>(this));
    ticking_ = false;
}

void CarnivalService::OnSecondTick() {
    // The tick never starts an event: a player who has just qualified waits for a Refresh from
    // elsewhere, such as the one after a run.
    if (!IsRunning()) return;
    // lastDay_ is what the latest Refresh saw, so a new day passes here once. Past the end every
    // tick passes, which retries a settlement that was put off.
    if (CurrentDay() == lastDay_ && Now() < EndTimestamp()) return;
    Refresh(true);
}

// True means the event could be evaluated, not that something changed. False means it is disabled,
// has no player data or is still locked.
bool CarnivalService::Refresh(bool save) {
    if (!IsEnabled() || !DataManager::PlayerData) return false;
    CarnivalSaveData& data = *SaveData();
    const bool wasStarted = data.HasStarted;
    if (!wasStarted) {
        if (!IsUnlocked()) return false;
        data.HasStarted = true;
        // Integer division rounds down to the start of the UTC day: with 86400 seconds a day,
        // 200000 becomes 172800. Day 2 thus opens at the next UTC midnight, whatever the hour of
        // the unlock.
        data.StartDayTimestamp = Now() / SecondsPerDay * SecondsPerDay;
        UserBehaviorTracker::SendLiveopsUnlockTracking(kCarnivalType, true);
    }
    bool changed = false;
    bool ended = false;
    if (data.Settled) {
        changed = !wasStarted;
    } else {
        // Login days are counted before the end is tested, so a task they complete is still among
        // those Settle collects.
        const bool synced = SyncLoginDays();
        // Settle runs only once the end is reached. When it answers false the event stays
        // unsettled and a later refresh tries again.
        if (Now() < EndTimestamp() || !Settle(data)) {
            changed = !wasStarted || synced;
        } else {
            ended = true;
            changed = true;
        }
    }
    const int day = CurrentDay();
    // Stored before the events below are raised, so a handler that calls Refresh doesn't see the
    // same day change again.
    const int previousDay = std::exchange(lastDay_, day);
    if (changed || day != previousDay) {
        // A mere change of day notifies the screens but isn't saved, because the day is derived
        // from the start. A settlement is saved even when the caller asked for no save.
        if (changed && (save || ended)) DataManager::SavePlayerData().Forget();
        GameEventBus::OnCarnivalDataChanged.Invoke();
    }
    if (ended) GameEventBus::OnCarnivalEnded.Invoke();
    return true;
}

// Uses the event's day, not a count of logins: someone who returns on day 4 after day 1 gets
// progress 4, or the target if that is lower. Progress never falls when the clock is set back. The
// caller must have made sure of the configuration and the record.
bool CarnivalService::SyncLoginDays() {
    const int day = CurrentDay();
    bool changed = false;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (!task || task->Type != CarnivalTaskType::LoginDays) continue;
        const int value = std::min(task->Target, day);
        CarnivalTaskSave* entry = GetTaskSave(task->TaskId);
        if (entry->Claimed || entry->Progress >= value) continue;
        entry->Progress = value;
        if (value >= task->Target) SendTaskEvent(*task, UserBehaviorTracker::LiveopsActionComplete);
        changed = true;
    }
    return changed;
}

// Adds the amount to each unclaimed task of the type, including those of days still locked, and
// answers whether any entry changed. The caller has to save; this only notifies.
bool CarnivalService::ReportProgress(CarnivalTaskType type, int amount) {
    if (amount < 1 || type == CarnivalTaskType::LoginDays || !config_ || !IsRunning()) return false;
    bool changed = false;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (!task || task->Type != type) continue;
        CarnivalTaskSave* entry = GetTaskSave(task->TaskId);
        if (entry->Claimed || entry->Progress >= task->Target) continue;
        // Added in 64 bits so that a large amount can't overflow, then cut at the target: 8 of 10
        // plus 5 gives 10.
        entry->Progress =
            static_cast<int>(std::min<int64_t>(task->Target, int64_t{entry->Progress} + amount));
        // Sent once per task, since an entry at its target is skipped above on the next report.
        if (entry->Progress >= task->Target) SendTaskEvent(*task, UserBehaviorTracker::LiveopsActionComplete);
        changed = true;
    }
    if (changed) GameEventBus::OnCarnivalDataChanged.Invoke();
    return changed;
}

// Raises progress to the measured value but never lowers it: with a target of 5 and progress 3, a
// report of 2 changes nothing and a report of 9 gives 5. A task must match the level exactly.
bool CarnivalService::ReportProgressAbsolute(CarnivalTaskType type, int value, int level) {
    if (value < 1 || type == CarnivalTaskType::LoginDays || !config_ || !IsRunning()) return false;
    bool changed = false;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (!task || task->Type != type || task->Level != level) continue;
        const int target = std::min(task->Target, value);
        CarnivalTaskSave* entry = GetTaskSave(task->TaskId);
        if (entry->Claimed || entry->Progress >= target) continue;
        entry->Progress = target;
        if (target >= task->Target) SendTaskEvent(*task, UserBehaviorTracker::LiveopsActionComplete);
        changed = true;
    }
    if (changed) GameEventBus::OnCarnivalDataChanged.Invoke();
    return changed;
}

// Orders the milestones by cups, as their reported positions need; equal requirements keep their
// configured order.
std::vector<const CarnivalMilestoneConfig*> CarnivalService::SortedMilestones() const {
    std::vector<const CarnivalMilestoneConfig*> milestones;
    if (!config_) return milestones;
    for (const std::shared_ptr<CarnivalMilestoneConfig>& milestone : config_->Milestones) {
        if (milestone) milestones.push_back(milestone.get());
    }
    std::stable_sort(milestones.begin(), milestones.end(),
                     [](const auto* a, const auto* b) { return a->CupRequired < b->CupRequired; });
    return milestones;
}

const CarnivalMilestoneConfig* CarnivalService::FindMilestone(int cupRequired) const {
    for (const CarnivalMilestoneConfig* milestone : SortedMilestones()) {
        if (milestone->CupRequired == cupRequired) return milestone;
    }
    return nullptr;
}

// Collects everything still claimable, grants it in one go and closes the event. False means that
// it was put off with nothing changed.
bool CarnivalService::Settle(CarnivalSaveData& data) {
    // The plan first, so that a refused grant leaves every task and milestone as it was.
    const int cupsBefore = GetCups();
    std::vector<const CarnivalTaskConfig*> tasks;
    RewardList collected;
    int cupsAfter = cupsBefore;
    for (const std::shared_ptr<CarnivalTaskConfig>& task : config_->Tasks) {
        if (!task || GetTaskState(*task) != CarnivalTaskState::Claimable) continue;
        tasks.push_back(task.get());
        // Counts cups the tasks are about to give: 40 cups and two claimable tasks of 10 make 60,
        // so milestones at 50 and 60 are collected in the same settlement.
        cupsAfter += task->CupPoints;
        for (const RewardItemPtr& reward : CopyCarnivalRewards(task->Rewards)) collected.push_back(reward);
    }
    std::vector<const CarnivalMilestoneConfig*> milestones;
    for (const CarnivalMilestoneConfig* milestone : SortedMilestones()) {
        if (IsMilestoneClaimed(*milestone) || cupsAfter < milestone->CupRequired) continue;
        milestones.push_back(milestone);
        for (const RewardItemPtr& reward : CopyCarnivalRewards(milestone->Rewards))
            collected.push_back(reward);
    }
    // Asked before anything is marked or granted, so waiting leaves the event exactly as it was.
    if (DataManager::ShouldWaitForPetRewardTransaction(collected)) return false;
    auto markCollected = [this, &tasks, &milestones] {
        for (const CarnivalTaskConfig* task : tasks) GetTaskSave(task->TaskId)->Claimed = true;
        for (const CarnivalMilestoneConfig* milestone : milestones)
            SaveData()->ClaimedMilestones->push_back(milestone->CupRequired);
    };
    engine::Action afterGrant;
    if (!GrantWithClaim(collected, "carnival_settle", markCollected, afterGrant)) {
        Debug::LogError(
            "[Carnival] The rewards left at the end could not be granted; the event ends without them.");
        // Emptied so that the code below reports no automatic claims and stores no summary for
        // rewards that weren't given; the event is still settled.
        tasks.clear();
        milestones.clear();
        collected.clear();
    }
    afterGrant();
    for (const CarnivalTaskConfig* task : tasks)
        SendTaskEvent(*task, UserBehaviorTracker::LiveopsActionAutoClaim);
    // Compares the cups from before the settlement with the present ones, so it has to come after
    // the tasks are marked as claimed.
    SendReachEvents(cupsBefore);
    for (const CarnivalMilestoneConfig* milestone : milestones)
        SendMilestoneEvent(*milestone, UserBehaviorTracker::LiveopsActionAutoClaim);
    data.Settled = true;
    // With nothing collected there is no summary to show, so it counts as shown and Status doesn't
    // report one as pending.
    data.SummaryShown = collected.empty();
    data.SummaryRewards->clear();
    // Random equipment was already drawn when the list was collected, so the summary names those
    // same pieces.
    for (const RewardItemPtr& reward : MergeCarnivalRewards(collected))
        data.SummaryRewards->push_back(CarnivalRewardSave(*reward));
    return true;
}

void CarnivalService::SendTaskEvent(const CarnivalTaskConfig& task, const char* action) const {
    UserBehaviorTracker::SendLiveopsSeasonQuestTracking(kCarnivalType, EventDay(), task.TaskId, task.Day,
                                                        IsDayUnlocked(task.Day), action, GetCups());
}

void CarnivalService::SendMilestoneEvent(const CarnivalMilestoneConfig& milestone, const char* action) const {
    const std::vector<const CarnivalMilestoneConfig*> milestones = SortedMilestones();
    // Searches by address, so the milestone must be an object of this service's configuration. The
    // reported position counts from 1 in order of cups.
    const auto position = std::find(milestones.begin(), milestones.end(), &milestone);
    const int index = static_cast<int>(position - milestones.begin()) + 1;
    UserBehaviorTracker::SendLiveopsSeasonMilestoneTracking(kCarnivalType, EventDay(), index,
                                                            milestone.CupRequired, action, GetCups());
}

void CarnivalService::SendReachEvents(int cupsBefore) const {
    const int cupsNow = GetCups();
    if (cupsBefore >= cupsNow) return;
    for (const CarnivalMilestoneConfig* milestone : SortedMilestones()) {
        // The lower end is excluded and the upper included: going from 40 to 60 cups reports
        // milestones at 50 and 60, but not the one at 40, which had been reached before.
        if (cupsBefore < milestone->CupRequired && milestone->CupRequired <= cupsNow)
            SendMilestoneEvent(*milestone, UserBehaviorTracker::LiveopsActionReach);
    }
}

}  // namespace game
